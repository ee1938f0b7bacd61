#pragma once
// A list box for names of unknown length (cities from the data files): the chosen name, when
// longer than the box, is shown ended with "…"; the open list shows every name whole.
#include <QComboBox>

namespace widgets {

class TElidingComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets

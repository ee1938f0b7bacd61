#pragma once
// The tip-of-the-day window: a small window above the others with one tip at a time. It is
// made on first use and kept, so opening it again shows the tip it last showed.
#include <QDialog>
#include <QString>

#include "shell/TipOfTheDay.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Dialogs;
}

class TNewTipForm : public QDialog {
 public:
  // `tipFile`: TIPS.TXT beside the running program. `draw` chooses each tip.
  TNewTipForm(QString tipFile, platform::Dialogs& dialogs, shell::TipDraw draw, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;  // the tip
  QLabel* Memo2 = nullptr;
  QPushButton* Button3 = nullptr;  // close
  QPushButton* Button4 = nullptr;  // next tip

  // Clears the tip and shows a random one (also at creation). A tip file that cannot be read
  // is told in a message and leaves the tip empty.
  void FormCreate() { Button4Click(); }
  void Button4Click();
  // Closes the window; it is only hidden.
  void Button3Click() { hide(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString tipFile_;
  platform::Dialogs& dialogs_;
  shell::TipDraw draw_;
};

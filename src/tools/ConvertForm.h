#pragma once
// The conversion window: a value in one unit converted into every unit of a family, for
// every family the conversion registry holds (the six standard ones and the currencies).
#include <QWidget>
#include <vector>

#include "tools/ConversionRegistry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;

namespace widgets {
class TUpDown;
}

namespace tools {

struct TCurrencyState;

// Puts the text on the clipboard; a clipboard that cannot be had is passed over in silence.
void CopyTextToClipboard(const QString& text);

class TConvertForm1 : public QWidget {
  Q_OBJECT
 public:
  // The window reads `registry` and the rates date of `currency` whenever it is shown; both
  // must outlive it.
  TConvertForm1(const TConversionRegistry& registry, const TCurrencyState& currency, QWidget* parent = nullptr);

  // The family tabs (sorted by description), the family's types, the value and its
  // spinner, the results, the chosen result line and its number, the two copy buttons
  // (BitBtn1 the number, BitBtn2 the line) and the date of the rates.
  QTabBar* ConvFamilies = nullptr;
  QListWidget* ConvTypes = nullptr;
  QLineEdit* ConvValue = nullptr;
  widgets::TUpDown* ConvValueIncDec = nullptr;
  QListWidget* ConvResults = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* RxCalcEdit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QLabel* Label1 = nullptr;

  void FormCreate();
  // Each showing: the tabs rebuilt, the third family and its second type selected (the
  // first where there are fewer), the value converted, the rates date shown.
  void FormShow();
  void ConvFamiliesChange();
  void ConvTypesClick() { ConvValueChange(); }
  void ConvValueChange();
  void ConvResultsClick(int row);
  void BitBtn1Click();
  void BitBtn2Click();
  void ConvValueIncDecMouseDown(Qt::MouseButton button);

  // The families of the tabs and the types of the list, by index.
  const std::vector<TConvFamily>& TabFamilies() const { return tabFamilies_; }
  const std::vector<TConvType>& ListedTypes() const { return listedTypes_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();  // ConvertFormPage.cpp
  void RebuildTabs();
  void SelectTab(int index);
  void SelectType(int index);
  QString RatesText() const;

  const TConversionRegistry& registry_;
  const TCurrencyState& currency_;
  std::vector<TConvFamily> tabFamilies_;
  std::vector<TConvType> listedTypes_;
};

}  // namespace tools

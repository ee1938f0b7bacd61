/*
 * Each showing rebuilds the tabs from the registry, then selects a tab and a type; user changes
 * enter the same chain further down. A change of family refills the type list and then recomputes
 * the results, while a change of type or value only recomputes them. tabFamilies_ and listedTypes_
 * run parallel to the rows of their widgets and translate a row into a registry identifier, so
 * each must be refilled together with its widget. Widget signals are blocked during these updates
 * and the next step is called directly.
 */
#include "tools/ConvertForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>

#include "tools/ConvertResults.h"
#include "tools/Currencies.h"
#include "widgets/UpDown.h"

namespace tools {

namespace {

// What FormShow selects: the third tab and the second type.
constexpr int kShownTab = 2;
constexpr int kShownType = 1;

}  // namespace

void CopyTextToClipboard(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

TConvertForm1::TConvertForm1(const TConversionRegistry& registry, const TCurrencyState& currency, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), registry_(registry), currency_(currency) {
  // Must come first: FormCreate writes to Label1, which is null until the controls exist.
  BuildControls();
  FormCreate();
}

QString TConvertForm1::RatesText() const { return QStringLiteral("Xch Rates: ") + currency_.RatesDate; }

void TConvertForm1::FormCreate() { Label1->setText(RatesText()); }

void TConvertForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TConvertForm1::FormShow() {
  RebuildTabs();
  // The tab goes before the type, because selecting it refills the list that SelectType picks
  // from.
  SelectTab(kShownTab);
  SelectType(kShownType);
  Label1->setText(RatesText());
}

void TConvertForm1::RebuildTabs() {
  // Removing tabs changes the current index, which would otherwise be signalled while tabFamilies_
  // still describes the old tabs.
  const QSignalBlocker blocker(ConvFamilies);
  while (ConvFamilies->count() > 0) ConvFamilies->removeTab(0);
  tabFamilies_.clear();
  for (const TFamilyTab& tab : SortedFamilyTabs(registry_)) {
    ConvFamilies->addTab(tab.Description);
    tabFamilies_.push_back(tab.Family);
  }
}

void TConvertForm1::SelectTab(int index) {
  if (tabFamilies_.empty()) return;
  {
    const QSignalBlocker blocker(ConvFamilies);
    // With only two families, index 2 falls back to 0.
    ConvFamilies->setCurrentIndex(index < static_cast<int>(tabFamilies_.size()) ? index : 0);
  }
  ConvFamiliesChange();
}

void TConvertForm1::SelectType(int index) {
  if (listedTypes_.empty()) return;
  {
    const QSignalBlocker blocker(ConvTypes);
    ConvTypes->setCurrentRow(index < static_cast<int>(listedTypes_.size()) ? index : 0);
  }
  ConvValueChange();
}

void TConvertForm1::ConvFamiliesChange() {
  {
    const QSignalBlocker blocker(ConvTypes);
    ConvTypes->clear();
    listedTypes_.clear();
    // The index is -1 when there are no tabs, which leaves the type list empty.
    const int tab = ConvFamilies->currentIndex();
    if (tab >= 0 && tab < static_cast<int>(tabFamilies_.size()))
      for (const TConvType type : registry_.GetConvTypes(tabFamilies_[tab])) {
        ConvTypes->addItem(registry_.ConvTypeToDescription(type));
        listedTypes_.push_back(type);
      }
    if (!listedTypes_.empty()) ConvTypes->setCurrentRow(0);
  }
  ConvValueChange();
}

void TConvertForm1::ConvValueChange() {
  const QSignalBlocker blocker(ConvResults);
  const int row = ConvTypes->currentRow();
  // With no row selected, currentRow is -1 and kNoConversion is passed on as the source type.
  const TConvType selected = row >= 0 && row < static_cast<int>(listedTypes_.size()) ? listedTypes_[row] : kNoConversion;
  ConvResults->clear();
  ConvResults->addItems(ConversionResultLines(registry_, listedTypes_, selected, ConvValue->text()));
}

void TConvertForm1::ConvResultsClick(int row) {
  // Null for a row outside the list, such as -1; both edits then keep their texts.
  const QListWidgetItem* item = ConvResults->item(row);
  if (!item) return;
  MaskEdit1->setText(item->text());
  RxCalcEdit1->setText(ResultNumberText(item->text()));
}

void TConvertForm1::BitBtn1Click() { CopyTextToClipboard(RxCalcEdit1->text()); }

void TConvertForm1::BitBtn2Click() { CopyTextToClipboard(MaskEdit1->text()); }

void TConvertForm1::ConvValueIncDecMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) ConvValue->setText(QStringLiteral("0"));
}

}  // namespace tools

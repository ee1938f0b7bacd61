// The controls of the page-setup dialog, at fixed places in a 520 x 456 window.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "printing/FormSettings.h"
#include "printing/PageSetupForm.h"
#include "printing/PreviewPrinter.h"
#include "widgets/NamedControl.h"

namespace printing {

namespace {

using widgets::NewControl;

// The tag links a button to an enum value: SetRadioByTag finds the button by it and GetRadioTag
// reads it back. The parent matters as much, since buttons with the same parent exclude one
// another and are searched as one group.
QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption, int tag, const QRect& geometry) {
  auto* radio = NewControl<QRadioButton>(parent, name, geometry);
  radio->setText(caption);
  radio->setProperty("Tag", tag);
  return radio;
}

// The label gets an empty name and no member of the form points to it, as its text does not change
// later.
void Caption(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = NewControl<QLabel>(parent, "", geometry);
  label->setText(text);
}

// A sheet with a few lines of text on it, upright or on its side.
QPixmap SheetPicture(bool landscape) {
  // The transparent ground lets the group box show around the sheet. The upright sheet is centred:
  // 17 + 54 + 17 and 6 + 76 + 6 both make 88.
  QPixmap picture(88, 88);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QRect sheet = landscape ? QRect(6, 20, 76, 54) : QRect(17, 6, 54, 76);
  painter.fillRect(sheet, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(sheet);
  painter.setPen(Qt::darkGray);
  // QRect's bottom is top + height - 1, so the upright sheet ends at 81 and its lines run from 14
  // to 70 in steps of 7, nine of them. The sheet on its side ends at 73 and gets six, from 28 to
  // 63.
  for (int y = sheet.top() + 8; y < sheet.bottom() - 6; y += 7) painter.drawLine(sheet.left() + 6, y, sheet.right() - 6, y);
  return picture;
}

// Fills the header and the footer box with the same controls at the same places, so the two boxes
// line up. The pointers come back through references to the form's members, which stay null until
// this has run. Positions count from the group's corner, not the window's.
void BuildTextGroup(QGroupBox* group, const char* edit, const char* margin, const char* left, const char* centre,
                    const char* right, const char* font, QLineEdit*& editOut, QLineEdit*& marginOut,
                    QRadioButton*& leftOut, QRadioButton*& centreOut, QRadioButton*& rightOut, QPushButton*& fontOut) {
  Caption(group, QStringLiteral("Text:"), QRect(12, 26, 40, 20));
  editOut = NewControl<QLineEdit>(group, edit, QRect(56, 24, 260, 24));
  Caption(group, QStringLiteral("Margin:"), QRect(330, 26, 56, 20));
  marginOut = NewControl<QLineEdit>(group, margin, QRect(388, 24, 104, 24));
  // The three buttons are direct children of the group, where GetRadioTag looks for them. Their
  // tags are TAlignment values, of which ControlsToOptions accepts 0 to 2.
  leftOut = Radio(group, left, QStringLiteral("Left"), static_cast<int>(TAlignment::taLeftJustify), QRect(12, 54, 64, 24));
  centreOut = Radio(group, centre, QStringLiteral("Centre"), static_cast<int>(TAlignment::taCenter), QRect(80, 54, 72, 24));
  rightOut = Radio(group, right, QStringLiteral("Right"), static_cast<int>(TAlignment::taRightJustify), QRect(156, 54, 64, 24));
  // Made without a caption: ShowFontOnButton writes the font's name and size on it.
  fontOut = NewControl<QPushButton>(group, font, QRect(280, 52, 212, 28));
}

}  // namespace

// Has to run before anything uses the form's control pointers, so the constructor calls it ahead
// of loading settings and connecting signals. Qt's Tab key follows the order in which widgets are
// made, so moving a block here also changes how the keyboard walks through the dialog.
void BuildPageSetupFormPage(TPageSetupForm& form) {
  // No layout manages the controls, so the size is fixed to match their coordinates. The lowest
  // row ends at 420 + 28 = 448, which leaves 8 pixels below it.
  form.setFixedSize(520, 456);

  form.PageMarginGroup = NewControl<QGroupBox>(&form, "PageMarginGroup", QRect(8, 8, 250, 130));
  form.PageMarginGroup->setTitle(QStringLiteral("Margins"));
  QGroupBox* margins = form.PageMarginGroup;
  // ControlsToOptions takes only tags 0 and 1 for the units, so another unit needs a button here
  // and a wider test there.
  form.InchBut = Radio(margins, "InchBut", QStringLiteral("Inches"), static_cast<int>(TUnits::unInches), QRect(12, 24, 90, 22));
  form.CentBut = Radio(margins, "CentBut", QStringLiteral("Centimetres"), static_cast<int>(TUnits::unCentimeters),
                       QRect(110, 24, 120, 22));
  Caption(margins, QStringLiteral("Left:"), QRect(12, 60, 46, 20));
  // The edits start empty; OptionsToControls fills them with the printer's margins.
  form.LeftEdit = NewControl<QLineEdit>(margins, "LeftEdit", QRect(58, 58, 60, 24));
  Caption(margins, QStringLiteral("Right:"), QRect(128, 60, 54, 20));
  form.RightEdit = NewControl<QLineEdit>(margins, "RightEdit", QRect(184, 58, 56, 24));
  Caption(margins, QStringLiteral("Top:"), QRect(12, 94, 46, 20));
  form.TopEdit = NewControl<QLineEdit>(margins, "TopEdit", QRect(58, 92, 60, 24));
  Caption(margins, QStringLiteral("Bottom:"), QRect(128, 94, 54, 20));
  form.BotEdit = NewControl<QLineEdit>(margins, "BotEdit", QRect(184, 92, 56, 24));

  // Starts 8 pixels right of the margins box (8 + 250 + 8 = 266) and ends at 512, level with the
  // wide boxes below.
  form.PageOrientGroup = NewControl<QGroupBox>(&form, "PageOrientGroup", QRect(266, 8, 246, 130));
  form.PageOrientGroup->setTitle(QStringLiteral("Orientation"));
  QGroupBox* orientation = form.PageOrientGroup;
  form.PortBut = Radio(orientation, "PortBut", QStringLiteral("Portrait"),
                       static_cast<int>(TPrinterOrientation::poPortrait), QRect(12, 36, 110, 22));
  form.LandBut = Radio(orientation, "LandBut", QStringLiteral("Landscape"),
                       static_cast<int>(TPrinterOrientation::poLandscape), QRect(12, 76, 110, 22));
  form.PortBut->setChecked(true);  // every printed calendar is laid out on a portrait page
  // Both pictures get the same rectangle, and PortButClick decides which of them shows.
  form.PortShape = NewControl<QLabel>(orientation, "PortShape", QRect(140, 28, 88, 88));
  form.PortShape->setPixmap(SheetPicture(false));
  form.LandShape = NewControl<QLabel>(orientation, "LandShape", QRect(140, 28, 88, 88));
  form.LandShape->setPixmap(SheetPicture(true));
  // Done by hand because PortBut's signal is not connected yet; this matches the portrait button
  // checked above.
  form.LandShape->hide();

  // The boxes are stacked with gaps of 4 pixels: 144 + 88 = 232 puts the footer at 236, and 236 +
  // 88 = 324 puts the page numbers at 328. A change of one height moves everything beneath it.
  form.HeaderGroup = NewControl<QGroupBox>(&form, "HeaderGroup", QRect(8, 144, 504, 88));
  form.HeaderGroup->setTitle(QStringLiteral("Header"));
  BuildTextGroup(form.HeaderGroup, "HeaderEdit", "HdrMarginEdit", "HdrLeftBut", "HdrCenterBut", "HdrRightBut",
                 "HdrFontBut", form.HeaderEdit, form.HdrMarginEdit, form.HdrLeftBut, form.HdrCenterBut, form.HdrRightBut,
                 form.HdrFontBut);
  form.FooterGroup = NewControl<QGroupBox>(&form, "FooterGroup", QRect(8, 236, 504, 88));
  form.FooterGroup->setTitle(QStringLiteral("Footer"));
  BuildTextGroup(form.FooterGroup, "FooterEdit", "FtrMarginEdit", "FtrLeftBut", "FtrCenterBut", "FtrRightBut",
                 "FtrFontBut", form.FooterEdit, form.FtrMarginEdit, form.FtrLeftBut, form.FtrCenterBut, form.FtrRightBut,
                 form.FtrFontBut);

  form.PageNumGroup = NewControl<QGroupBox>(&form, "PageNumGroup", QRect(8, 328, 504, 84));
  form.PageNumGroup->setTitle(QStringLiteral("Page Number"));
  QGroupBox* numbers = form.PageNumGroup;
  // Two separate choices share this box, so each has a panel of its own. Placed directly in the
  // box, the six buttons would exclude one another and position and alignment could not be chosen
  // independently.
  form.Panel1 = NewControl<QWidget>(numbers, "Panel1", QRect(8, 22, 260, 26));
  // The tag, not the order on screen, says what a button means, so these three can be rearranged
  // freely.
  form.PageBotBut = Radio(form.Panel1, "PageBotBut", QStringLiteral("Bottom"),
                          static_cast<int>(TPrintPageNumber::pnBottom), QRect(4, 2, 76, 22));
  form.PageTopBut = Radio(form.Panel1, "PageTopBut", QStringLiteral("Top"), static_cast<int>(TPrintPageNumber::pnTop),
                          QRect(86, 2, 70, 22));
  form.PageNoneBut = Radio(form.Panel1, "PageNoneBut", QStringLiteral("None"),
                           static_cast<int>(TPrintPageNumber::pnNone), QRect(160, 2, 80, 22));
  // Lies below the first panel, and ControlsToOptions reads it separately as the alignment of the
  // page number.
  form.Panel2 = NewControl<QWidget>(numbers, "Panel2", QRect(8, 52, 260, 26));
  form.PageLeftBut = Radio(form.Panel2, "PageLeftBut", QStringLiteral("Left"),
                           static_cast<int>(TAlignment::taLeftJustify), QRect(4, 2, 76, 22));
  form.PageCenterBut = Radio(form.Panel2, "PageCenterBut", QStringLiteral("Centre"),
                             static_cast<int>(TAlignment::taCenter), QRect(86, 2, 70, 22));
  form.PageRightBut = Radio(form.Panel2, "PageRightBut", QStringLiteral("Right"),
                            static_cast<int>(TAlignment::taRightJustify), QRect(160, 2, 80, 22));
  Caption(numbers, QStringLiteral("Text:"), QRect(280, 24, 40, 20));
  // Stands outside both panels, to the right of their edge at 8 + 260 = 268.
  form.PageNumEdit = NewControl<QLineEdit>(numbers, "PageNumEdit", QRect(320, 22, 172, 24));
  form.PageNumFontBut = NewControl<QPushButton>(numbers, "PageNumFontBut", QRect(280, 50, 212, 28));

  form.PrinterSetupBut = NewControl<QPushButton>(&form, "PrinterSetupBut", QRect(8, 420, 124, 28));
  form.PrinterSetupBut->setText(QStringLiteral("Printer Setup..."));
  form.SetDefaultBut = NewControl<QPushButton>(&form, "SetDefaultBut", QRect(140, 420, 124, 28));
  form.SetDefaultBut->setText(QStringLiteral("Set as Default"));
  form.OKBut = NewControl<QPushButton>(&form, "OKBut", QRect(340, 420, 82, 28));
  form.OKBut->setText(QStringLiteral("OK"));
  // Enter in one of the edits presses OK. Escape needs no such line, as QDialog rejects on it by
  // itself.
  form.OKBut->setDefault(true);
  form.CancelBut = NewControl<QPushButton>(&form, "CancelBut", QRect(430, 420, 82, 28));
  form.CancelBut->setText(QStringLiteral("Cancel"));

  // These are not shown with the page, but they hold the chosen fonts while it is open. They must
  // exist before OptionsToControls, which puts the printer's fonts into them through
  // ShowFontOnButton.
  form.FooterFontDialog = new TFontDialog("FooterFontDialog", &form);
  form.HeaderFontDialog = new TFontDialog("HeaderFontDialog", &form);
  form.PageNumFontDialog = new TFontDialog("PageNumFontDialog", &form);
}

}  // namespace printing

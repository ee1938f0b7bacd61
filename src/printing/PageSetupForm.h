#pragma once
// The page-setup dialog of the preview printer: margin units, orientation, and the header,
// footer and page-number texts, alignments, margins and fonts of its text options, with the
// printer's setup dialog and a button that stores the shown values as the defaults. Hidden,
// it loads those defaults into the printer at start-up (LoadDefaults). Its controls are made by
// PageSetupFormPage.cpp; each radio button carries the value it stands for in its "Tag"
// property.
#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace printing {

class TPreviewPrinter;
class TFontDialog;
class TFormSettings;
struct FontSpec;
struct PreviewEnvironment;

class TPageSetupForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPageSetupForm(TPreviewPrinter& printer, QWidget* parent = nullptr);
  ~TPageSetupForm() override;

  QGroupBox* PageMarginGroup = nullptr;
  QRadioButton* InchBut = nullptr;
  QRadioButton* CentBut = nullptr;
  QLineEdit* LeftEdit = nullptr;
  QLineEdit* RightEdit = nullptr;
  QLineEdit* TopEdit = nullptr;
  QLineEdit* BotEdit = nullptr;
  QGroupBox* PageOrientGroup = nullptr;
  QRadioButton* PortBut = nullptr;
  QRadioButton* LandBut = nullptr;
  QLabel* PortShape = nullptr;
  QLabel* LandShape = nullptr;
  QPushButton* OKBut = nullptr;
  QPushButton* CancelBut = nullptr;
  QGroupBox* HeaderGroup = nullptr;
  QLineEdit* HeaderEdit = nullptr;
  QLineEdit* HdrMarginEdit = nullptr;
  QRadioButton* HdrLeftBut = nullptr;
  QRadioButton* HdrCenterBut = nullptr;
  QRadioButton* HdrRightBut = nullptr;
  QPushButton* HdrFontBut = nullptr;
  QGroupBox* FooterGroup = nullptr;
  QLineEdit* FooterEdit = nullptr;
  QLineEdit* FtrMarginEdit = nullptr;
  QRadioButton* FtrLeftBut = nullptr;
  QRadioButton* FtrCenterBut = nullptr;
  QRadioButton* FtrRightBut = nullptr;
  QPushButton* FtrFontBut = nullptr;
  QGroupBox* PageNumGroup = nullptr;
  QWidget* Panel1 = nullptr;
  QRadioButton* PageBotBut = nullptr;
  QRadioButton* PageTopBut = nullptr;
  QRadioButton* PageNoneBut = nullptr;
  QWidget* Panel2 = nullptr;
  QRadioButton* PageLeftBut = nullptr;
  QRadioButton* PageCenterBut = nullptr;
  QRadioButton* PageRightBut = nullptr;
  QLineEdit* PageNumEdit = nullptr;
  QPushButton* PageNumFontBut = nullptr;
  QPushButton* PrinterSetupBut = nullptr;
  QPushButton* SetDefaultBut = nullptr;
  TFontDialog* FooterFontDialog = nullptr;
  TFontDialog* HeaderFontDialog = nullptr;
  TFontDialog* PageNumFontDialog = nullptr;
  TFormSettings* FormSettings1 = nullptr;

  void FormShow();
  void OKButClick();
  void PrinterSetupButClick();
  void PortButClick();
  void PageNumFontButClick();
  void HdrFontButClick();
  void FtrFontButClick();
  void SetDefaultButClick();

  void OptionsToControls();
  // Controls to the printer's options. A margin that is not a number and a group without a
  // chosen radio button keep the value the option had.
  void ControlsToOptions();
  // The stored defaults into the printer: options to controls, stored values over them,
  // controls back to options.
  void LoadDefaults();
  // Defaults were stored through the dialog ("Set Default") under `environment`'s registry
  // and title. Without them, LoadDefaults gives a new printer's built-in options back as they
  // are.
  static bool HasStoredDefaults(const PreviewEnvironment& environment);

  // The tag of the checked radio button among the group's children (the last when several
  // are), -1 when none is.
  static int GetRadioTag(const QWidget* group);
  static void SetRadioByTag(int value, QWidget* group);
  // "Arial 10 pt" on the button; the dialog takes the font.
  static void ShowFontOnButton(const FontSpec& font, QPushButton* button, TFontDialog* dialog);

 private:
  friend void BuildPageSetupFormPage(TPageSetupForm& form);
  void PickFont(QPushButton* button, TFontDialog* dialog);

  TPreviewPrinter& printer_;
};

// Margins as the dialog shows them ("%1.3n": 0.750, 1,000.000) and reads them back; nullopt for
// a text that is not a number.
QString MarginText(double value);
std::optional<double> MarginFromText(const QString& text);

}  // namespace printing

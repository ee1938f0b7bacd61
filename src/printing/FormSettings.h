#pragma once
// Saves and loads a window's position and the values of its controls under a registry key of
// the current user: "Software\<application title>\<window name>" unless KeyName names another.
//   section "Position": "Left", "Top", "Width", "Height", "WindowState" ("NORMAL",
//                       "MAXIMIZED" or "MINIMIZED")
//   section "Values":   each control's value under its object name (line and text edits: the
//                       text; check boxes and radio buttons: 1 or 0; lists and combo boxes: the
//                       item index) and, for each font dialog, seven values named by the dialog
//                       and "_Name", "_Size", "_Color", "_Bold", "_Italic", "_Underline",
//                       "_StrikeOut".
// A stored value of the wrong kind or out of range is ignored: the control keeps its value.
#include <QObject>
#include <QString>

#include "printing/PreviewPrinter.h"

class QWidget;

namespace platform {
class Registry;
}

namespace printing {

// A font dialog as a component of a window: the font it shows and returns.
class TFontDialog : public QObject {
  Q_OBJECT
 public:
  TFontDialog(const char* name, QObject* owner);
  FontSpec Font;
  // The platform's font dialog; false when cancelled.
  bool Execute(QWidget* parent);
};

enum TSaveValOpt : unsigned {
  svEdit = 1u << 0,
  svMemo = 1u << 1,
  svCheckBox = 1u << 2,
  svRadioButton = 1u << 3,
  svListBox = 1u << 4,
  svComboBox = 1u << 5,
  svFontDialog = 1u << 6,
};

class TFormSettings : public QObject {
  Q_OBJECT
 public:
  TFormSettings(QWidget* owner, platform::Registry* registry, const QString& applicationTitle);

  bool SavePosition = true;
  bool SaveValues = false;
  bool LoadValues = false;
  // Kept as a setting; every kind of control is handled whatever it holds.
  unsigned SaveValueOptions = svEdit | svMemo | svCheckBox | svRadioButton | svListBox | svComboBox | svFontDialog;
  QString KeyName;
  QWidget* RootControl = nullptr;  // none: the owner window

  QString GetKeyName() const;
  // The key a window named `windowName` keeps its settings under, without KeyName; empty
  // without a title. Its control values lie in the key's subkey ValuesSection.
  static QString KeyNameOf(const QString& applicationTitle, const QString& windowName);
  static QString ValuesSection(const QString& key) { return key + QStringLiteral("\\Values"); }
  void LoadSettings();
  void SaveSettings();

  static Qt::WindowState WindowStateFromText(const QString& text);
  static QString WindowStateText(Qt::WindowStates state);

 private:
  void LoadControlValues(const QString& section);
  void SaveControlValues(const QString& section);
  void LoadFontValues(const QString& section, const QString& name, FontSpec& font);
  void SaveFontValues(const QString& section, const QString& name, const FontSpec& font);
  QWidget* Root() const;

  QWidget* owner_;
  platform::Registry* registry_;
  QString applicationTitle_;
};

}  // namespace printing

/*
 * Moves a window's geometry, state and control values between the live widgets and the registry.
 * LoadSettings and SaveSettings both get the key from GetKeyName, do nothing without a registry,
 * owner or key, then handle the position and pass the values section to LoadControlValues or
 * SaveControlValues. Those two and the font methods rely on that check and use registry_ directly.
 * Loading starts each read from the present value and checks numbers before applying them, so
 * loading must follow the creation and filling of the controls.
 */
#include "printing/FormSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include "platform/Registry.h"

namespace printing {

namespace {

constexpr auto kRoot = platform::RegistryRoot::CurrentUser;
// The largest window side a stored size may give.
constexpr int kMaxWindowSide = 16384;

// The controls the window owns, without the parts Qt makes inside its own controls.
QList<QWidget*> OwnedControls(QWidget* root) {
  // findChildren searches at every depth, so controls inside nested panels are included. The
  // object name becomes the name of the registry value: a control without one is left out, and
  // renaming a control detaches it from what was stored before.
  QList<QWidget*> controls;
  for (QWidget* child : root->findChildren<QWidget*>()) {
    const QString name = child->objectName();
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) controls.append(child);
  }
  return controls;
}

}  // namespace

// The object name is the prefix of the dialog's stored values, and the owner must be the window or
// something below it for findChildren to reach the dialog.
TFontDialog::TFontDialog(const char* name, QObject* owner) : QObject(owner) { setObjectName(QString::fromLatin1(name)); }

// Font is both the starting choice and the result. It changes after acceptance, and its colour is
// left alone because the Qt dialog does not offer one.
bool TFontDialog::Execute(QWidget* parent) {
  QFont initial(Font.Name);
  initial.setPointSize(Font.Size);
  initial.setBold(Font.Bold);
  initial.setItalic(Font.Italic);
  initial.setUnderline(Font.Underline);
  initial.setStrikeOut(Font.StrikeOut);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
  if (!ok) return false;
  Font.Name = chosen.family();
  // pointSize() is -1 for a font sized in pixels; the previous size then stays.
  Font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : Font.Size;
  Font.Bold = chosen.bold();
  Font.Italic = chosen.italic();
  Font.Underline = chosen.underline();
  Font.StrikeOut = chosen.strikeOut();
  return true;
}

TFormSettings::TFormSettings(QWidget* owner, platform::Registry* registry, const QString& applicationTitle)
    : QObject(owner), owner_(owner), registry_(registry), applicationTitle_(applicationTitle) {
  setObjectName(QStringLiteral("FormSettings1"));
}

// KeyName is used exactly as given, with no "Software\" put before it. Otherwise a title "Diary"
// and a window "Main" give "Software\Diary\Main".
QString TFormSettings::GetKeyName() const {
  if (!KeyName.isEmpty()) return KeyName;
  if (!owner_) return {};
  return KeyNameOf(applicationTitle_, owner_->objectName());
}

QString TFormSettings::KeyNameOf(const QString& applicationTitle, const QString& windowName) {
  // The empty result makes LoadSettings and SaveSettings return early instead of using a key
  // directly under "Software".
  if (applicationTitle.isEmpty()) return {};
  return QStringLiteral("Software\\") + applicationTitle + u'\\' + windowName;
}

QWidget* TFormSettings::Root() const { return RootControl ? RootControl : owner_; }

Qt::WindowState TFormSettings::WindowStateFromText(const QString& text) {
  // Case does not matter, and unknown text counts as the normal state.
  const QString upper = text.toUpper();
  if (upper == QStringLiteral("MINIMIZED")) return Qt::WindowMinimized;
  if (upper == QStringLiteral("MAXIMIZED")) return Qt::WindowMaximized;
  return Qt::WindowNoState;
}

QString TFormSettings::WindowStateText(Qt::WindowStates state) {
  // The states are flags that can be set together, so a window both minimised and maximised is
  // stored as "MINIMIZED".
  if (state & Qt::WindowMinimized) return QStringLiteral("MINIMIZED");
  if (state & Qt::WindowMaximized) return QStringLiteral("MAXIMIZED");
  return QStringLiteral("NORMAL");
}

void TFormSettings::LoadSettings() {
  const QString key = GetKeyName();
  if (!registry_ || !owner_ || key.isEmpty()) return;
  if (SavePosition) {
    const QString section = key + QStringLiteral("\\Position");
    // The present geometry fills the four variables first, so a value that a read leaves alone
    // keeps the window as it is.
    const QRect old = owner_->geometry();
    qint32 left = old.x(), top = old.y(), width = old.width(), height = old.height();
    registry_->ReadInteger(kRoot, section, QStringLiteral("Left"), left, false);
    registry_->ReadInteger(kRoot, section, QStringLiteral("Top"), top, false);
    registry_->ReadInteger(kRoot, section, QStringLiteral("Width"), width, false);
    registry_->ReadInteger(kRoot, section, QStringLiteral("Height"), height, false);
    // Each side is judged by itself: a stored width of 0 with a height of 600 keeps the old width
    // and takes the 600.
    if (width <= 0 || width > kMaxWindowSide) width = old.width();
    if (height <= 0 || height > kMaxWindowSide) height = old.height();
    // The rectangle goes in before the state, so that a window then maximised has it as the size
    // to return to.
    owner_->setGeometry(left, top, width, height);
    QString state = QStringLiteral("Normal");
    registry_->ReadString(kRoot, section, QStringLiteral("WindowState"), state, false);
    owner_->setWindowState(WindowStateFromText(state));
  }
  if (LoadValues) LoadControlValues(ValuesSection(key));
}

void TFormSettings::SaveSettings() {
  const QString key = GetKeyName();
  if (!registry_ || !owner_ || key.isEmpty()) return;
  if (SavePosition) {
    const QString section = key + QStringLiteral("\\Position");
    // The normal position is kept while the window is maximised or minimised.
    if (!(owner_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
      const QRect now = owner_->geometry();
      registry_->WriteInteger(kRoot, section, QStringLiteral("Left"), now.x());
      registry_->WriteInteger(kRoot, section, QStringLiteral("Top"), now.y());
      registry_->WriteInteger(kRoot, section, QStringLiteral("Width"), now.width());
      registry_->WriteInteger(kRoot, section, QStringLiteral("Height"), now.height());
    }
    // The state is written even when the rectangle was skipped, so the next load sets the earlier
    // normal rectangle and then maximises or minimises.
    registry_->WriteString(kRoot, section, QStringLiteral("WindowState"), WindowStateText(owner_->windowState()));
  }
  if (SaveValues) SaveControlValues(ValuesSection(key));
}

void TFormSettings::LoadControlValues(const QString& section) {
  QWidget* root = Root();
  if (!root) return;
  // `current` is a copy that serves as both the default and the result, so the control itself is
  // not touched by the read.
  const auto readText = [&](const QString& name, QString current) {
    registry_->ReadString(kRoot, section, name, current, false);
    return current;
  };
  const auto readInteger = [&](const QString& name, qint32 current) {
    registry_->ReadInteger(kRoot, section, name, current, false);
    return current;
  };
  for (QWidget* control : OwnedControls(root)) {
    const QString name = control->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      edit->setText(readText(name, edit->text()));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
      memo->setPlainText(readText(name, memo->toPlainText()));
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
      // Plain text is what gets stored, so formatting in the control does not survive a load.
      rich->setPlainText(readText(name, rich->toPlainText()));
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
      const qint32 value = readInteger(name, check->isChecked());
      if (value == 0 || value == 1) check->setChecked(value == 1);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      const qint32 value = readInteger(name, radio->isChecked());
      // A stored 0 is not applied: checking one button of an exclusive group clears the others,
      // while Qt does not let the checked one be cleared directly.
      if (value == 1) radio->setChecked(true);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      const qint32 value = readInteger(name, list->currentRow());
      // -1 means no current row. The limit is the number of items at this moment: with 5 items, -1
      // to 4 are accepted and 5 is ignored, so the list must be filled before loading.
      if (value >= -1 && value < list->count()) list->setCurrentRow(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const qint32 value = readInteger(name, combo->currentIndex());
      if (value >= -1 && value < combo->count()) combo->setCurrentIndex(value);
    }
  }
  // Font dialogs belong to the window, whatever the root of the controls.
  for (TFontDialog* dialog : owner_->findChildren<TFontDialog*>()) LoadFontValues(section, dialog->objectName(), dialog->Font);
}

void TFormSettings::SaveControlValues(const QString& section) {
  QWidget* root = Root();
  if (!root) return;
  for (QWidget* control : OwnedControls(root)) {
    const QString name = control->objectName();
    // The kinds and their stored forms mirror LoadControlValues; a new kind of control has to be
    // added to both chains.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
      registry_->WriteString(kRoot, section, name, edit->text());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
      registry_->WriteString(kRoot, section, name, memo->toPlainText());
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
      registry_->WriteString(kRoot, section, name, rich->toPlainText());
    else if (auto* check = qobject_cast<QCheckBox*>(control))
      registry_->WriteInteger(kRoot, section, name, check->isChecked() ? 1 : 0);
    else if (auto* radio = qobject_cast<QRadioButton*>(control))
      registry_->WriteInteger(kRoot, section, name, radio->isChecked() ? 1 : 0);
    else if (auto* list = qobject_cast<QListWidget*>(control))
      registry_->WriteInteger(kRoot, section, name, list->currentRow());
    else if (auto* combo = qobject_cast<QComboBox*>(control))
      registry_->WriteInteger(kRoot, section, name, combo->currentIndex());
  }
  for (TFontDialog* dialog : owner_->findChildren<TFontDialog*>()) SaveFontValues(section, dialog->objectName(), dialog->Font);
}

// Each part of the font is checked alone, so one bad value does not stop the others from loading.
// A blank family, a size of 0 or a colour above 0xFFFFFF leaves that part as it was.
void TFormSettings::LoadFontValues(const QString& section, const QString& name, FontSpec& font) {
  QString family = font.Name;
  registry_->ReadString(kRoot, section, name + QStringLiteral("_Name"), family, false);
  if (!family.trimmed().isEmpty()) font.Name = family;
  qint32 size = font.Size;
  registry_->ReadInteger(kRoot, section, name + QStringLiteral("_Size"), size, false);
  if (size > 0 && size <= 1638) font.Size = size;
  qint32 colour = font.Color;
  registry_->ReadInteger(kRoot, section, name + QStringLiteral("_Color"), colour, false);
  if (colour >= 0 && colour <= 0xFFFFFF) font.Color = colour;
  // Reads through an integer because styles are stored as 1 or 0; another number leaves the style
  // unchanged.
  const auto readStyle = [&](const char* suffix, bool& style) {
    qint32 value = style;
    registry_->ReadInteger(kRoot, section, name + QString::fromLatin1(suffix), value, false);
    if (value == 0 || value == 1) style = value == 1;
  };
  readStyle("_Bold", font.Bold);
  readStyle("_Italic", font.Italic);
  readStyle("_Underline", font.Underline);
  readStyle("_StrikeOut", font.StrikeOut);
}

// The suffixes must stay equal to those in LoadFontValues, or the stored part is no longer found.
void TFormSettings::SaveFontValues(const QString& section, const QString& name, const FontSpec& font) {
  registry_->WriteString(kRoot, section, name + QStringLiteral("_Name"), font.Name);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_Size"), font.Size);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_Color"), font.Color);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_Bold"), font.Bold);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_Italic"), font.Italic);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_Underline"), font.Underline);
  registry_->WriteInteger(kRoot, section, name + QStringLiteral("_StrikeOut"), font.StrikeOut);
}

}  // namespace printing

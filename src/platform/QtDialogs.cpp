#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {
namespace {

// A box of a window that stays on top stays on top too: owned alone, it would stand in the
// normal layer, below its own window, on some window managers.
void StandAbove(QWidget& dialog, const QWidget* asking) {
  if (asking && asking->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace

QString MessageText(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

QStringList ButtonCaptions(unsigned buttons, const QStringList& captions) {
  QStringList result;
  for (unsigned flag : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore}) {
    if (!(buttons & flag)) continue;
    result << captions.value(result.size());
  }
  return result;
}

QString ToolkitFileFilter(const QString& filter) {
  if (!filter.contains(u'|')) return filter;
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    entries.append(parts[i] + QStringLiteral(" (") + patterns + u')');
  }
  return entries.join(QStringLiteral(";;"));
}

int QtDialogs::MessageDlg(const QString& text, MsgType type, unsigned buttons, const QString& caption) {
  return Show(text, type, buttons, caption, {});
}

int QtDialogs::MessageDlgWithCaptions(const QString& text, MsgType type, unsigned buttons,
                                      const QStringList& captions) {
  return Show(text, type, buttons, {}, captions);
}

QWidget* QtDialogs::AskingWindow() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  return owner_;
}

int QtDialogs::Show(const QString& text, MsgType type, unsigned buttons, const QString& caption,
                    const QStringList& captions) {
  QWidget* asking = AskingWindow();
  QMessageBox box(asking);
  StandAbove(box, asking);
  box.setWindowTitle(caption.isEmpty() ? title_ : caption);
  // Messages carry file names and downloaded texts: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(text));
  switch (type) {
    case MsgType::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgType::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgType::Information: box.setIcon(QMessageBox::Information); break;
    case MsgType::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MsgType::Custom: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct Map { unsigned flag; QMessageBox::StandardButton button; int result; };
  static const Map kMap[] = {
      {mbYes, QMessageBox::Yes, mrYes},         {mbNo, QMessageBox::No, mrNo},
      {mbOK, QMessageBox::Ok, mrOk},            {mbCancel, QMessageBox::Cancel, mrCancel},
      {mbAbort, QMessageBox::Abort, mrAbort},   {mbRetry, QMessageBox::Retry, mrRetry},
      {mbIgnore, QMessageBox::Ignore, mrIgnore}};
  QMessageBox::StandardButtons set;
  for (const Map& m : kMap)
    if (buttons & m.flag) set |= m.button;
  if (!set) set = QMessageBox::Ok;
  box.setStandardButtons(set);
  const QStringList own = ButtonCaptions(buttons, captions);
  int present = 0;
  for (const Map& m : kMap) {
    if (!(buttons & m.flag)) continue;
    if (present < own.size() && !own[present].isEmpty()) box.button(m.button)->setText(own[present]);
    ++present;
  }
  const int pressed = box.exec();
  for (const Map& m : kMap)
    if (pressed == m.button) return m.result;
  return (buttons & mbCancel) ? mrCancel : mrNone;
}

void QtDialogs::ShowMessage(const QString& text) { MessageDlg(text, MsgType::Custom, mbOK, {}); }

void QtDialogs::ShowException(const QString& message) { MessageDlg(message, MsgType::Error, mbOK, {}); }

namespace {

// A file chooser owned by `asking`; an empty answer when it was cancelled.
QString ChooseFile(QWidget* asking, const QString& title, const QString& folder, const QString& filter,
                   QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
  QFileDialog dialog(asking, title, folder, filter);
  dialog.setAcceptMode(accept);
  dialog.setFileMode(mode);
  if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
  StandAbove(dialog, asking);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace

QString QtDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter) {
  return ChooseFile(AskingWindow(), title, folder, ToolkitFileFilter(filter), QFileDialog::AcceptOpen,
                    QFileDialog::ExistingFile);
}

QString QtDialogs::SaveFileName(const QString& title, const QString& folder, const QString& filter) {
  return ChooseFile(AskingWindow(), title, folder, ToolkitFileFilter(filter), QFileDialog::AcceptSave,
                    QFileDialog::AnyFile);
}

QString QtDialogs::ChooseFolder(const QString& title, const QString& folder) {
  return ChooseFile(AskingWindow(), title, folder, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

bool QtDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  QWidget* asking = AskingWindow();
  QInputDialog dialog(asking);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(value);
  StandAbove(dialog, asking);
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue();
  return true;
}

QColor QtDialogs::ChooseColour(const QColor& initial) {
  QWidget* asking = AskingWindow();
  QColorDialog dialog(initial, asking);
  dialog.setWindowTitle(title_);
  StandAbove(dialog, asking);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedColor();
}

}  // namespace platform

#include "platform/QtDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QAbstractButton>
#include <QMessageBox>

namespace platform {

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

int QtDialogs::Show(const QString& text, MsgType type, unsigned buttons, const QString& caption,
                    const QStringList& captions) {
  QMessageBox box(owner_);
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

QString QtDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, title, folder, ToolkitFileFilter(filter));
}

QString QtDialogs::SaveFileName(const QString& title, const QString& folder, const QString& filter) {
  return QFileDialog::getSaveFileName(owner_, title, folder, ToolkitFileFilter(filter));
}

QString QtDialogs::ChooseFolder(const QString& title, const QString& folder) {
  return QFileDialog::getExistingDirectory(owner_, title, folder);
}

bool QtDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  bool ok = false;
  const QString typed = QInputDialog::getText(owner_, caption, prompt, QLineEdit::Normal, value, &ok);
  if (ok) value = typed;
  return ok;
}
QColor QtDialogs::ChooseColour(const QColor& initial) { return QColorDialog::getColor(initial, owner_, title_); }

}  // namespace platform

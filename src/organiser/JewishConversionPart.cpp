// The Jewish-date conversion of the chosen date (Ctrl+J on the main window).
#include <QKeySequence>
#include <QShortcut>

#include "calendartexts/JewishConversionText.h"
#include "shell/TForm1.h"

void OrganiserPart::BuildJewishDateCommand() {
  TForm1& form = Form();
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), &form);
  shortcut->setObjectName(QStringLiteral("JewishDateShortcut"));
  QObject::connect(shortcut, &QShortcut::activated, &form, [&form] { form.RunGuarded([&form] { form.JewishDateConversion(); }); });
}

void OrganiserPart::JewishDateConversion() {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  // Without the mail program the link has nothing to open: the message then, rather than
  // a command that does nothing.
  if (!form.Settings.Lx2005.OutlookLink || form.ShiftKeyDown() || !form.Startup.OutlookInstalled) {
    dialogs.MessageDlg(calendar::JewishConversionMessage(form.Calendar, form.ChosenYear, form.ChosenMonth, form.ChosenDay),
                       platform::MsgType::Information, platform::mbOK);
    return;
  }
  // The mail program's calendar opens at today. No keys are sent to move it to the chosen
  // date: they would go to whatever window has the focus by then.
  try {
    OutlookConnect1->SetConnected(true);
    if (const auto folder = OutlookConnect1->GetCalendarFolder()) (void)folder->Call(QStringLiteral("Display"));
  } catch (const std::exception& e) {
    dialogs.MessageDlg(QStringLiteral("The Outlook calendar could not be opened.\r\r") + QString::fromLocal8Bit(e.what()),
                       platform::MsgType::Warning, platform::mbOK);
  }
}

// Help: the topic of the page on view, the page help buttons and the support mail.
#include <QFileInfo>
#include <QUrl>

#include "platform/HtmlHelp.h"
#include "platform/PlatformServices.h"
#include "shell/PageRules.h"
#include "shell/ShellPart.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

// Shows `topic` of `manual` in the help window; a topic that cannot be shown (its page is
// missing from the help folder, or there is no help window) is told, once per request.
void ShowHelpTopic(platform::PlatformServices& services, const QString& manual, const QString& topic) {
  if (services.help && services.help->ShowTopic(manual, topic)) return;
  services.dialogs.MessageDlg(QStringLiteral("The help page \"%1\" of the %2 manual cannot be found.\r"
                                             "The Help folder of the program may be incomplete.")
                                  .arg(topic, manual),
                              platform::MsgType::Information, platform::mbOK);
}

}  // namespace

void ShellPart::CaptionHelpClick() {
  const QString topic = shell::HelpTopicOfPage(PageControl1->ActivePageIndex());
  if (topic.isEmpty()) return;
  // Every version this program knows takes the same road on this system.
  Vista_HelpJump(topic);
}

void ShellPart::Vista_HelpJump(const QString& topic) {
  // The manual is the application's help file (LXMANUAL.HLP in the program folder).
  const QString manual = HelpFile.isEmpty() ? QString::fromLatin1(shell::kManual) : QFileInfo(HelpFile).completeBaseName();
  ShowHelpTopic(Services(), manual, topic);
}

void ShellPart::Vista_HelpJump2(const QString& topic) {
  ShowHelpTopic(Services(), QString::fromLatin1(shell::kOldManual), topic);
}

void ShellPart::Button8Click() { Vista_HelpJump(QStringLiteral("HDK3B9ACA1A")); }

// The window is not put on top here: the help window would then open behind it, and the
// user's "Always on top" choice would no longer match the window.
void ShellPart::ShowOldManualTopicOrLink(const QString& topic, const QString& link) {
  if (!platform::HelpTopicFile(ProgramFolder, QString::fromLatin1(shell::kOldManual), topic).isEmpty())
    Vista_HelpJump2(topic);
  else
    OpenWebSite(Settings.News.WebLinks.value(link));
}

void ShellPart::Button10Click() { ShowOldManualTopicOrLink(QStringLiteral("New7"), QStringLiteral("Revisions")); }
void ShellPart::Button11Click() { ShowOldManualTopicOrLink(QStringLiteral("Bugs7"), QStringLiteral("Bugs")); }

void ShellPart::ToolButton34Click() { Vista_HelpJump(QStringLiteral("HDKEventEditor")); }
void ShellPart::ToolButton36Click() { Vista_HelpJump(QStringLiteral("HDKReports")); }
void ShellPart::ToolButton42Click() { Vista_HelpJump(shell::HelpTopicOfPage(kLocationPage)); }

void ShellPart::Button30Click() {
  // Without a mail program nothing happens.
  (void)Services().launcher.OpenUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kSupportAddress)));
}

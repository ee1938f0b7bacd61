#include "platform/HtmlHelp.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include "core/ProgramPaths.h"

namespace platform {

QString HelpTopicFile(const QString& programFolder, const QString& manual, const QString& topic) {
  // Topic and manual names come from the program; anything else never becomes a path.
  static const QRegularExpression kPlainName(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
  if (programFolder.isEmpty() || !kPlainName.match(manual).hasMatch() || !kPlainName.match(topic).hasMatch())
    return {};
  const QString path = core::JoinPath(programFolder, QStringLiteral("Help/%1/%2.html").arg(manual, topic));
  return core::FileExists(path) ? path : QString();
}

HtmlHelp::HtmlHelp(std::function<QString()> programFolder) : programFolder_(std::move(programFolder)) {}

HtmlHelp::~HtmlHelp() { delete window_.data(); }

bool HtmlHelp::ShowTopic(const QString& manual, const QString& topic) {
  const QString file = HelpTopicFile(programFolder_ ? programFolder_() : QString(), manual, topic);
  if (file.isEmpty()) return false;
  if (!window_) {
    window_ = new QTextBrowser;
    window_->setObjectName(QStringLiteral("HelpWindow"));
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setWindowTitle(QStringLiteral("Orlenda Help"));
    // Links between topics stay in the window; web links go to the desktop's browser.
    window_->setOpenExternalLinks(true);
    window_->resize(560, 480);
  }
  window_->setSource(QUrl::fromLocalFile(file));
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

}  // namespace platform

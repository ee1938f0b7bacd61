#pragma once
// The help window of this system: the manuals are folders of HTML pages, one page per topic
// ("Help/LXMANUAL/HDK3B9ACA1D.html" in the program folder), shown in a window of our own.
#include <QPointer>
#include <QTextBrowser>
#include <functional>

#include "platform/Help.h"

namespace platform {

// The page of `topic` of `manual` under `programFolder`, resolved without regard to case;
// empty when a name is not a plain topic name (letters, digits, '_' and '-') or when the
// page does not exist.
QString HelpTopicFile(const QString& programFolder, const QString& manual, const QString& topic);

class HtmlHelp final : public Help {
 public:
  // `programFolder` gives the folder at the time of each request (start-up settles it).
  explicit HtmlHelp(std::function<QString()> programFolder);
  ~HtmlHelp() override;
  // Shows the topic's page in the help window (made on first use, then kept and brought to
  // the front); false when the page is missing.
  bool ShowTopic(const QString& manual, const QString& topic) override;
  // The window, once made (tests look at it).
  QTextBrowser* Window() const { return window_; }

 private:
  std::function<QString()> programFolder_;
  QPointer<QTextBrowser> window_;
};

}  // namespace platform

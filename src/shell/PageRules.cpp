#include "shell/PageRules.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>

namespace shell {

QString HelpTopicOfPage(int page) {
  // Page 13 has no topic; 14 shares the compact view's.
  static constexpr std::array<const char*, 19> kTopics = {
      "HDK3B9ACA1D", "HDK3B9ACA1E", "HDK3B9ACA1F", "HDK3B9ACA20", "HDK3B9ACA21", "HDK3B9ACA22", "HDK3B9ACA23",
      "HDK3B9ACA24", "HDK3B9ACA25", "HDK3B9ACA26", "HDK3B9ACA27", "HDK3B9ACA2B", "HDK3B9ACA28", "",
      "HDK3B9ACA28", "HDK3B9ACA29", "HDK3B9ACA2C", "HDK3B9ACA2A", "HDK3B9ACA2D"};
  if (page < 0 || page >= int(kTopics.size())) return {};
  return QString::fromLatin1(kTopics[std::size_t(page)]);
}

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

int CompactClientHeight(bool topPanelShown) { return topPanelShown ? 288 : 258; }

QPoint CentredCompactOrigin(QSize screen, int clientHeight) {
  // The window's frame is counted as 236 wide here, so the small window sits a little right
  // of the middle; integer division truncates toward zero.
  return {(screen.width() - 236) / 2, (screen.height() - clientHeight) / 2};
}

int CompactBoxTop(bool topPanelShown) { return topPanelShown ? 26 : -4; }

QImage FadeStep(const QImage& source, QSize size, int step) {
  const QImage rgb = source.format() == QImage::Format_RGB888 ? source : source.convertToFormat(QImage::Format_RGB888);
  const QSize cut = size.boundedTo(rgb.size());
  QImage work(cut, QImage::Format_RGB888);
  const int s = std::clamp(step, 0, kFadeSteps);
  for (int y = 0; y < cut.height(); ++y) {
    const uchar* from = rgb.constScanLine(y);
    uchar* to = work.scanLine(y);
    for (int x = 0; x < cut.width() * 3; ++x) to[x] = uchar((from[x] * s) >> 6);
  }
  return work;
}

}  // namespace shell

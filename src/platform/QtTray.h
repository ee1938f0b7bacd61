#pragma once
// The notification-area icons on QSystemTrayIcon. An icon is shown even when no
// notification area is there yet: the toolkit puts it there once one appears.
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/Tray.h"

class QSystemTrayIcon;

namespace platform {

class QtTray final : public QObject, public Tray {
 public:
  QtTray();
  ~QtTray() override;
  bool Available() const override;
  void Show(int id, const QIcon& icon, const QString& tip) override;
  void SetIcon(int id, const QIcon& icon) override;
  void SetTip(int id, const QString& tip) override;
  void Hide(int id) override;
  void ShowBalloon(int id, const QString& title, const QString& text, BalloonIcon icon, int msecs) override;
  void SetClickHandler(std::function<void(int id, TrayClick click)> handler) override;

  // While held, Show gives an icon its picture and tip but leaves putting it into the
  // notification area (a few round trips to the display, and on some desktops to the session
  // bus) to Release; a balloon for such an icon waits with it. Start-up holds the icons until
  // its window is first drawn. Hide in between cancels the icon's waiting show and balloons.
  void Hold();
  void Release();
  // Whether icon `id` is in the notification area (or would be, were there one).
  bool Visible(int id) const;

 private:
  QSystemTrayIcon* Icon(int id);
  std::map<int, std::unique_ptr<QSystemTrayIcon>> icons_;
  std::function<void(int, TrayClick)> handler_;
  bool held_ = false;
  std::set<int> waitingShows_;
  std::vector<std::pair<int, std::function<void()>>> waitingBalloons_;
};

}  // namespace platform

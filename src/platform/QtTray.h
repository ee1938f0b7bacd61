#pragma once
// The notification-area icons on QSystemTrayIcon. An icon is shown even when no
// notification area is there yet: the toolkit puts it there once one appears.
#include <QObject>
#include <map>
#include <memory>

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

 private:
  QSystemTrayIcon* Icon(int id);
  std::map<int, std::unique_ptr<QSystemTrayIcon>> icons_;
  std::function<void(int, TrayClick)> handler_;
};

}  // namespace platform

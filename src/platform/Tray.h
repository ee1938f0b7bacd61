#pragma once
// The notification-area icons: the main icon and the news icon with its balloon tips.
#include <QIcon>
#include <QString>
#include <functional>

namespace platform {

// Balloon: the user clicked the icon's balloon.
enum class TrayClick { Left, Double, Right, Middle, Balloon };
enum class BalloonIcon { None, Information, Warning, Error };

class Tray {
 public:
  virtual ~Tray() = default;
  // False when the desktop has no notification area (the window then stays reachable).
  virtual bool Available() const = 0;
  // Icon `id` 0 is the main icon, 1 the news icon.
  virtual void Show(int id, const QIcon& icon, const QString& tip) = 0;
  virtual void SetIcon(int id, const QIcon& icon) = 0;
  virtual void SetTip(int id, const QString& tip) = 0;
  virtual void Hide(int id) = 0;
  virtual void ShowBalloon(int id, const QString& title, const QString& text, BalloonIcon icon, int msecs) = 0;
  // Called on the GUI thread with the icon's id and the click.
  virtual void SetClickHandler(std::function<void(int id, TrayClick click)> handler) = 0;
};

}  // namespace platform

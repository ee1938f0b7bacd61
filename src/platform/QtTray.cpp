#include "platform/QtTray.h"

#include <QSystemTrayIcon>

namespace platform {

QtTray::QtTray() = default;
QtTray::~QtTray() = default;

bool QtTray::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

QSystemTrayIcon* QtTray::Icon(int id) {
  std::unique_ptr<QSystemTrayIcon>& icon = icons_[id];
  if (!icon) {
    icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon.get(), &QSystemTrayIcon::activated, this, [this, id](QSystemTrayIcon::ActivationReason why) {
      if (!handler_) return;
      switch (why) {
        case QSystemTrayIcon::Trigger: handler_(id, TrayClick::Left); break;
        case QSystemTrayIcon::DoubleClick: handler_(id, TrayClick::Double); break;
        case QSystemTrayIcon::Context: handler_(id, TrayClick::Right); break;
        case QSystemTrayIcon::MiddleClick: handler_(id, TrayClick::Middle); break;
        case QSystemTrayIcon::Unknown: break;
      }
    });
    QObject::connect(icon.get(), &QSystemTrayIcon::messageClicked, this, [this, id] {
      if (handler_) handler_(id, TrayClick::Balloon);
    });
  }
  return icon.get();
}

void QtTray::Show(int id, const QIcon& icon, const QString& tip) {
  QSystemTrayIcon* tray = Icon(id);
  tray->setIcon(icon);
  tray->setToolTip(tip);
  if (held_)
    waitingShows_.insert(id);
  else
    tray->show();
}

void QtTray::SetIcon(int id, const QIcon& icon) { Icon(id)->setIcon(icon); }
void QtTray::SetTip(int id, const QString& tip) { Icon(id)->setToolTip(tip); }

void QtTray::Hide(int id) {
  waitingShows_.erase(id);
  std::erase_if(waitingBalloons_, [id](const auto& balloon) { return balloon.first == id; });
  const auto it = icons_.find(id);
  if (it != icons_.end()) it->second->hide();
}

void QtTray::ShowBalloon(int id, const QString& title, const QString& text, BalloonIcon icon, int msecs) {
  QSystemTrayIcon::MessageIcon kind = QSystemTrayIcon::NoIcon;
  switch (icon) {
    case BalloonIcon::None: kind = QSystemTrayIcon::NoIcon; break;
    case BalloonIcon::Information: kind = QSystemTrayIcon::Information; break;
    case BalloonIcon::Warning: kind = QSystemTrayIcon::Warning; break;
    case BalloonIcon::Error: kind = QSystemTrayIcon::Critical; break;
  }
  if (waitingShows_.count(id)) {
    waitingBalloons_.emplace_back(id, [this, id, title, text, kind, msecs] {
      Icon(id)->showMessage(title, text, kind, msecs);
    });
    return;
  }
  Icon(id)->showMessage(title, text, kind, msecs);
}

void QtTray::Hold() { held_ = true; }

bool QtTray::Visible(int id) const {
  const auto it = icons_.find(id);
  return it != icons_.end() && it->second->isVisible();
}

void QtTray::Release() {
  held_ = false;
  const std::set<int> shows = std::exchange(waitingShows_, {});
  for (int id : shows) Icon(id)->show();
  const auto balloons = std::exchange(waitingBalloons_, {});
  for (const auto& balloon : balloons) balloon.second();
}

void QtTray::SetClickHandler(std::function<void(int, TrayClick)> handler) { handler_ = std::move(handler); }

}  // namespace platform

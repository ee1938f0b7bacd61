#include "widgets/DrawnIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace widgets {

namespace {

class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(std::function<QPixmap()> draw) : picture_(std::make_shared<Picture>()) {
    picture_->draw = std::move(draw);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The size asked for is already in device pixels: the outer icon sets the ratio.
    return Drawn().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Drawn().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("drawn"); }
  // Copies share the picture: it is drawn once, whichever copy asks first.
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

 private:
  struct Picture {
    std::function<QPixmap()> draw;
    QIcon icon;
  };
  const QIcon& Drawn() {
    if (picture_->draw) {
      picture_->icon = QIcon(std::exchange(picture_->draw, {})());
    }
    return picture_->icon;
  }
  std::shared_ptr<Picture> picture_;
};

}  // namespace

QIcon DrawnIcon(std::function<QPixmap()> draw) { return QIcon(new DrawnIconEngine(std::move(draw))); }

}  // namespace widgets

#pragma once
// The icons on the desktop, as the desktop's own list of them: captions, positions in the
// desktop's client coordinates, and its auto-arrange switch.
#include <QPoint>
#include <QString>

namespace platform {

class DesktopIconHost {
 public:
  virtual ~DesktopIconHost() = default;
  virtual int Count() const = 0;
  // The caption and position of icon `index` (0 .. Count() - 1).
  virtual QString Caption(int index) const = 0;
  virtual QPoint Position(int index) const = 0;
  // The first icon with that caption; -1 when there is none.
  virtual int Find(const QString& caption) const = 0;
  virtual void SetPosition(int index, QPoint position) = 0;
  virtual bool AutoArrange() const = 0;
  virtual void SetAutoArrange(bool on) = 0;
};

// Linux desktops share no list of their icons with other programs: this host has none.
class NoDesktopIcons final : public DesktopIconHost {
 public:
  int Count() const override { return 0; }
  QString Caption(int) const override { return {}; }
  QPoint Position(int) const override { return {}; }
  int Find(const QString&) const override { return -1; }
  void SetPosition(int, QPoint) override {}
  bool AutoArrange() const override { return false; }
  void SetAutoArrange(bool) override {}
};

}  // namespace platform

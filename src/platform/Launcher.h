#pragma once
// Opening web pages, documents and folders, and starting programs. Programs are started
// with an argument list, never through a shell.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // The default handler of the address (browser, mail program).
  virtual bool OpenUrl(const QUrl& url) = 0;
  // A document or folder with its default application.
  virtual bool OpenFile(const QString& path) = 0;
  // Starts a program detached; false when it cannot be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) = 0;
  // The full path of the program of that name on PATH; empty when there is none.
  virtual QString FindProgram(const QString& name) const = 0;
};

class DesktopLauncher final : public Launcher {
 public:
  bool OpenUrl(const QUrl& url) override;
  bool OpenFile(const QString& path) override;
  bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
  QString FindProgram(const QString& name) const override;
};

}  // namespace platform

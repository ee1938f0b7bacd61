#include "platform/ModuleHttp.h"

#include <QTimer>
#include <cstdio>

#include "core/ProgramPaths.h"
#include "platform/ProgramModule.h"

namespace platform {

ModuleHttp::ModuleHttp(QString folder) : folder_(std::move(folder)) {}
ModuleHttp::~ModuleHttp() = default;

Http* ModuleHttp::Loaded() const {
  if (tried_) return http_.get();
  tried_ = true;
  QString why;
  const auto make = reinterpret_cast<MakeHttpFunction>(ResolveModuleEntry(folder_, kNetworkModule, kNetworkEntry, &why));
  if (make) {
    http_.reset(make());
  } else {
    error_ = QStringLiteral("The network module cannot be loaded (%1).").arg(why);
    std::fprintf(stderr, "Orlenda: %s Nothing is downloaded.\n", qPrintable(error_));
  }
  return http_.get();
}

ConnectionState ModuleHttp::Connection() const {
  const Http* http = Loaded();
  return http ? http->Connection() : ConnectionState::Offline;
}

void ModuleHttp::PrepareDownloads() {
  if (preparing_) return;
  preparing_ = true;
  if (Http* http = Loaded()) prepared_ = WorkAhead([http] { http->PrepareDownloads(); });
}

void ModuleHttp::Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                          std::function<void(const DownloadResult&)> done) {
  if (Http* http = Loaded())
    return http->Download(url, core::ResolvePath(targetFile), maxBytes, timeoutMs, std::move(done));
  // As the module's own failures come: from the event loop, never inside the call.
  DownloadResult result;
  result.error = error_;
  QTimer::singleShot(0, [done = std::move(done), result] {
    if (done) done(result);
  });
}

}  // namespace platform

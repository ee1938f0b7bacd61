#pragma once
// The downloads and the connection state, from the network module (orlenda-net.so) loaded
// from the program's folder with the first question. Without the module the computer counts
// as offline and every download fails with the reason, told once on the error output as well.
#include <QString>
#include <memory>

#include "platform/Http.h"
#include "platform/StartAhead.h"

namespace platform {

class ModuleHttp final : public Http {
 public:
  // `folder` holds the module; empty for the running program's own folder.
  explicit ModuleHttp(QString folder = {});
  ~ModuleHttp() override;
  ConnectionState Connection() const override;
  void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                std::function<void(const DownloadResult&)> done) override;
  // Loads the module here and what its downloads need on a thread of its own, once.
  void PrepareDownloads() override;

 private:
  Http* Loaded() const;

  QString folder_;
  mutable bool tried_ = false;
  mutable std::unique_ptr<Http> http_;
  mutable QString error_;
  bool preparing_ = false;
  WorkAhead prepared_;  // after http_: waited for before the module's adapter goes
};

}  // namespace platform

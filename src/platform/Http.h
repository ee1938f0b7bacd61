#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

enum class ConnectionState { Offline, Lan, Modem, Proxy, ModemBusy, Unknown };

struct DownloadResult {
  bool ok = false;
  int httpStatus = 0;
  QString error;
};

// Downloads of one address to one file: a temporary file, a size cap and a time-out, then an
// atomic replace of the target. The callback runs on the GUI thread.
class Http {
 public:
  virtual ~Http() = default;
  virtual ConnectionState Connection() const = 0;
  virtual void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                        std::function<void(const DownloadResult&)> done) = 0;
};

}  // namespace platform

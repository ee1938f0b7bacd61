#pragma once
// Downloads over Qt Network and the connection state. Only http: and https: addresses are
// fetched, a redirect is followed only to another such address (at most five times), the
// body is capped and the whole download is timed; the body goes to a temporary file beside
// the target, which replaces the target only once the answer is complete (status 2xx, every
// byte the server announced), so a failed download leaves the old file as it was.
#include <QObject>
#include <QString>

#include "platform/Http.h"

class QNetworkAccessManager;

namespace platform {

// The state from what the system's network information says (its reachability when it knows
// it) and, failing that, from whether an interface other than loopback is up with an address.
enum class Reachability { Unknown, Disconnected, Local, Site, Online };
ConnectionState ConnectionFrom(Reachability reachability, bool otherThanLoopbackUp);

class QtHttp final : public QObject, public Http {
 public:
  QtHttp();
  ~QtHttp() override;
  ConnectionState Connection() const override;
  void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                std::function<void(const DownloadResult&)> done) override;

 private:
  QNetworkAccessManager* manager_;
};

}  // namespace platform

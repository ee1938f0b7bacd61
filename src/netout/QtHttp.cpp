// Downloads over Qt Network and the connection state: the module the download adapter loads
// with the first question to the network (platform/ModuleHttp.h). Only http: and https:
// addresses are fetched, a redirect is followed only to another such address (at most five
// times), the body is capped and the whole download is timed; the body goes to a temporary
// file beside the target, which replaces the target only once the answer is complete (status
// 2xx, every byte the server announced), so a failed download leaves the old file as it was.
#include <QNetworkAccessManager>
#include <QNetworkAddressEntry>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslSocket>
#include <QTimer>
#include <memory>

#include "platform/Http.h"

namespace platform {
namespace {

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool OtherThanLoopbackUp() {
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    const QNetworkInterface::InterfaceFlags flags = face.flags();
    if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp) ||
        !flags.testFlag(QNetworkInterface::IsRunning))
      continue;
    for (const QNetworkAddressEntry& entry : face.addressEntries())
      if (!entry.ip().isLoopback() && !entry.ip().isLinkLocal()) return true;
  }
  return false;
}

Reachability SystemReachability() {
  static const bool loaded = QNetworkInformation::loadDefaultBackend();
  const QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return Reachability::Unknown;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected: return Reachability::Disconnected;
    case QNetworkInformation::Reachability::Local: return Reachability::Local;
    case QNetworkInformation::Reachability::Site: return Reachability::Site;
    case QNetworkInformation::Reachability::Online: return Reachability::Online;
    case QNetworkInformation::Reachability::Unknown: break;
  }
  return Reachability::Unknown;
}

// One download under way: owns its reply and its temporary file, and reports once.
class Transfer : public QObject {
 public:
  // A child of the reply's manager, made after the reply: when the manager goes first, its
  // replies go before their transfers.
  Transfer(QNetworkReply* reply, std::unique_ptr<QSaveFile> file, qint64 maxBytes, int timeoutMs,
           std::function<void(const DownloadResult&)> done)
      : QObject(reply->manager()), reply_(reply), file_(std::move(file)), maxBytes_(maxBytes), done_(std::move(done)) {
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& to) {
      if (IsWebAddress(to))
        emit reply_->redirectAllowed();
      else
        Fail(QStringLiteral("The server redirected to an address that is not a web address."));
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
      const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid() && length.toLongLong() > maxBytes_) Fail(TooLarge());
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this] { Take(); });
    connect(reply_, &QNetworkReply::finished, this, [this] { Finished(); });
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this,
            [this] { Fail(QStringLiteral("The server did not answer in time.")); });
    timer_.start(timeoutMs);
  }

 private:
  QString TooLarge() const { return QStringLiteral("The answer is larger than %1 bytes.").arg(maxBytes_); }

  void Take() {
    if (reported_) return;
    // A redirect's own body is not the answer.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply_->readAll();
    if (status >= 300 && status < 400) return;
    received_ += data.size();
    if (received_ > maxBytes_) return Fail(TooLarge());
    if (file_->write(data) != data.size()) Fail(QStringLiteral("The download could not be stored: ") + file_->errorString());
  }

  void Finished() {
    if (reported_) return;
    Take();
    if (reported_) return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result_.httpStatus = status;
    if (reply_->error() != QNetworkReply::NoError) return Fail(reply_->errorString());
    if (status < 200 || status > 299) return Fail(QStringLiteral("The server answered with status %1.").arg(status));
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != received_)
      return Fail(QStringLiteral("The answer ended after %1 of %2 bytes.").arg(received_).arg(length.toLongLong()));
    if (!file_->commit()) return Fail(QStringLiteral("The download could not be stored: ") + file_->errorString());
    result_.ok = true;
    Report();
  }

  void Fail(const QString& why) {
    if (reported_) return;
    result_.ok = false;
    result_.error = why;
    file_->cancelWriting();
    Report();
    // Stops the transfer; its finished signal finds the report made.
    if (reply_ && reply_->isRunning()) reply_->abort();
  }

 public:
  ~Transfer() override {
    if (reply_) reply_->deleteLater();
  }

 private:

  void Report() {
    reported_ = true;
    timer_.stop();
    if (!result_.ok) file_.reset();  // the temporary file goes; the target is untouched
    auto done = std::move(done_);
    deleteLater();
    if (done) done(result_);
  }

  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  qint64 maxBytes_;
  qint64 received_ = 0;
  std::function<void(const DownloadResult&)> done_;
  QTimer timer_;
  DownloadResult result_;
  bool reported_ = false;
};

class QtHttp final : public QObject, public Http {
 public:
  QtHttp() : manager_(new QNetworkAccessManager(this)) {}
  ConnectionState Connection() const override;
  void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                std::function<void(const DownloadResult&)> done) override;
  void PrepareDownloads() override;

 private:
  QNetworkAccessManager* manager_;
};

void QtHttp::PrepareDownloads() {
  // Every request asks for the default TLS settings, whose first use loads the TLS backend
  // and OpenSSL and reads OpenSSL's configuration; Qt does it once, under its own lock.
#if QT_CONFIG(ssl)
  QSslSocket::supportsSsl();
#endif
}

ConnectionState QtHttp::Connection() const {
  const Reachability reachability = SystemReachability();
  return ConnectionFrom(reachability, reachability == Reachability::Unknown && OtherThanLoopbackUp());
}

void QtHttp::Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                      std::function<void(const DownloadResult&)> done) {
  const auto failLater = [this, &done](const QString& why) {
    DownloadResult result;
    result.error = why;
    QTimer::singleShot(0, this, [done = std::move(done), result] {
      if (done) done(result);
    });
  };
  if (!IsWebAddress(url)) return failLater(QStringLiteral("Only http: and https: addresses are downloaded."));
  auto file = std::make_unique<QSaveFile>(targetFile);
  if (!file->open(QIODevice::WriteOnly))
    return failLater(QStringLiteral("The download could not be stored: ") + file->errorString());
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // The body as sent, so that its length can be checked against what the server announced.
  request.setRawHeader("Accept-Encoding", "identity");
  new Transfer(manager_->get(request), std::move(file), maxBytes, timeoutMs, std::move(done));
}

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::Http* orlenda_make_http() { return new platform::QtHttp; }

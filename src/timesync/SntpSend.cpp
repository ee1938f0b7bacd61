#include "timesync/SntpSend.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cmath>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/SystemError.h"
#include "platform/Clock.h"
#include "platform/SystemClock.h"

namespace timesync {

namespace {

QDateTime UtcOfDayCount(core::TDateTime value) {
  QDateTime local = platform::FromDateTimeValue(value);
  return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString FaultText(ReplyFault fault) {
  switch (fault) {
    case ReplyFault::None: return {};
    case ReplyFault::TooShort: return QStringLiteral("The reply is shorter than an SNTP packet.");
    case ReplyFault::Unsynchronised: return QStringLiteral("The server's clock is not synchronised.");
    case ReplyFault::NotServerMode: return QStringLiteral("The reply is not a server's answer.");
    case ReplyFault::BadStratum: return QStringLiteral("The server refused the request or has no usable stratum.");
    case ReplyFault::WrongOriginate: return QStringLiteral("The reply does not answer the request.");
    case ReplyFault::NoReceiveTime: return QStringLiteral("The reply has no receive time.");
    case ReplyFault::NoTransmitTime: return QStringLiteral("The reply has no transmit time.");
  }
  return {};
}

// The socket address of `host` (a name or an address) at `port`: IPv4 first, as most time
// servers answer there. Empty when the name does not resolve. With `numericOnly` nothing is
// looked up, so it never waits.
QByteArray ServerAddress(const QString& host, quint16 port, bool numericOnly) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV | (numericOnly ? AI_NUMERICHOST : 0);
  // A name in another script goes to the resolver in its ASCII form.
  QByteArray name = QUrl::toAce(host);
  if (name.isEmpty()) name = host.toUtf8();
  addrinfo* found = nullptr;
  if (::getaddrinfo(name.constData(), QByteArray::number(port).constData(), &hints, &found) != 0) return {};
  const addrinfo* chosen = found;
  for (const addrinfo* a = found; a; a = a->ai_next)
    if (a->ai_family == AF_INET) {
      chosen = a;
      break;
    }
  QByteArray address;
  if (chosen) address = QByteArray(reinterpret_cast<const char*>(chosen->ai_addr), qsizetype(chosen->ai_addrlen));
  ::freeaddrinfo(found);
  return address;
}

// The lookups' threads: a resolver that hangs (it cannot be stopped) holds up none of the
// program's other work. The application owns the pool, so it outlives every client.
QThreadPool* LookupPool() {
  QCoreApplication* app = QCoreApplication::instance();
  const QString name = QStringLiteral("orlenda-name-lookups");
  if (auto* pool = app->findChild<QThreadPool*>(name, Qt::FindDirectChildrenOnly)) return pool;
  auto* pool = new QThreadPool(app);
  pool->setObjectName(name);
  pool->setMaxThreadCount(4);
  return pool;
}

}  // namespace

TSNTPSend::TSNTPSend(platform::SystemClock& clock, QObject* parent)
    : QObject(parent), clock_(clock), replyTimer_(new QTimer(this)) {
  replyTimer_->setSingleShot(true);
  connect(replyTimer_, &QTimer::timeout, this, [this] { Finish(false, QStringLiteral("No reply from the server in time.")); });
  connect(&lookup_, &QFutureWatcherBase::finished, this, [this] { HostFound(); });
}

// A lookup still under way finishes on its thread and is not heard.
TSNTPSend::~TSNTPSend() { CloseSocket(); }

core::TDateTime TSNTPSend::GetUtcNow() const { return platform::ToDateTimeValue(clock_.ReadUtc().toUTC()); }

bool TSNTPSend::SetUtcClock(core::TDateTime utc) {
  QString error;
  if (clock_.SetUtc(UtcOfDayCount(utc), &error)) return true;
  LastError = error.isEmpty() ? QStringLiteral("The system did not accept the new time.") : error;
  return false;
}

void TSNTPSend::QueryServerTime(std::function<void(bool)> done) { Start(std::move(done)); }

void TSNTPSend::QueryAndSetClock(std::function<void(bool, bool)> done) {
  Start([this, done = std::move(done)](bool valid) {
    bool set = false;
    if (valid) {
      if (std::fabs(ServerTime - RequestTime) * 86400 <= MaxSetDifference)
        set = SetUtcClock(ServerTime);
      else
        LastError = QStringLiteral("The difference is larger than the largest correction allowed.");
    }
    done(valid, set);
  });
}

void TSNTPSend::Start(std::function<void(bool)> done) {
  // A query under way ends without its answer.
  lookup_.setFuture(QFuture<QByteArray>());
  replyTimer_->stop();
  CloseSocket();
  LastError.clear();
  LastFault = ReplyFault::None;
  done_ = std::move(done);
  const quint64 query = ++query_;
  const QByteArray address = ServerAddress(ServerHost, ServerPort, true);
  if (!address.isEmpty()) {
    // The answer always comes from the event loop, also when nothing had to be looked up.
    QMetaObject::invokeMethod(
        this, [this, address, query] { if (query == query_ && Busy()) Connect(address); }, Qt::QueuedConnection);
    return;
  }
  // The system's resolver runs on a thread of its own; its time-out is the system's.
  lookup_.setFuture(
      QtConcurrent::run(LookupPool(), [host = ServerHost, port = ServerPort] { return ServerAddress(host, port, false); }));
}

void TSNTPSend::HostFound() {
  if (!Busy() || lookup_.isCanceled()) return;
  const QByteArray address = lookup_.result();
  lookup_.setFuture(QFuture<QByteArray>());
  if (address.isEmpty()) return Finish(false, QStringLiteral("The server's name does not resolve."));
  Connect(address);
}

void TSNTPSend::Connect(const QByteArray& address) {
  // Connected: the system drops datagrams from any other address or port. A datagram socket
  // connects at once (no packet goes out).
  const auto* peer = reinterpret_cast<const sockaddr*>(address.constData());
  socket_ = ::socket(peer->sa_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0 || ::connect(socket_, peer, socklen_t(address.size())) != 0) return Finish(false, core::LastSystemError());
  replies_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
  connect(replies_, &QSocketNotifier::activated, this, [this] { ReadReply(); });
  SendRequest();
}

void TSNTPSend::SendRequest() {
  RequestTime = GetUtcNow();
  sent_ = EncodeTimestamp(RequestTime);
  const QByteArray request = BuildRequest(sent_);
  if (::send(socket_, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != kSntpPacketSize)
    return Finish(false, core::LastSystemError());
  replyTimer_->start(ReplyTimeout);
}

void TSNTPSend::ReadReply() {
  const core::TDateTime t4 = GetUtcNow();
  // The datagram whole, whatever its size.
  // A refusal from the server's host (nothing listens there) is read as an error and left to
  // the time-out, as silence is.
  const ssize_t size = ::recv(socket_, nullptr, 0, MSG_PEEK | MSG_TRUNC);
  if (size < 0) return;
  QByteArray datagram(size, '\0');
  const ssize_t read = ::recv(socket_, datagram.data(), size_t(datagram.size()), 0);
  if (read < 0 || !Busy() || !replyTimer_->isActive()) return;
  ReplyBuffer = datagram.left(read);

  TSntpReply reply;
  LastFault = CheckReply(ReplyBuffer, sent_, reply);
  if (ReplyBuffer.size() >= kSntpPacketSize) {
    Reply = ReplyBuffer.left(kSntpPacketSize);
    LeapIndicator = reply.LeapIndicator;
    VersionNumber = reply.VersionNumber;
    ReplyMode = reply.ReplyMode;
  }
  if (LastFault != ReplyFault::None) return Finish(false, FaultText(LastFault));
  const TSntpExchange exchange = ComputeExchange(RequestTime, reply.ReceiveTime, reply.TransmitTime, t4);
  ServerTime = exchange.ServerTime;
  ClockOffset = exchange.ClockOffset;
  RoundTripDelay = exchange.RoundTripDelay;
  Finish(true);
}

void TSNTPSend::CloseSocket() {
  if (replies_) {
    // Its signal may be the one that runs now: it goes once that is over.
    replies_->setEnabled(false);
    replies_->deleteLater();
    replies_ = nullptr;
  }
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

void TSNTPSend::Finish(bool valid, const QString& error) {
  replyTimer_->stop();
  if (!valid && LastError.isEmpty()) LastError = error;
  // Nothing more is heard from this server: a late datagram is not taken for the next request.
  CloseSocket();
  std::function<void(bool)> done = std::move(done_);
  done_ = nullptr;
  if (done) done(valid);
}

}  // namespace timesync

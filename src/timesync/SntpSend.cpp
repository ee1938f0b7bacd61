#include "timesync/SntpSend.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <cmath>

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

}  // namespace

TSNTPSend::TSNTPSend(platform::SystemClock& clock, QObject* parent)
    : QObject(parent), Socket(std::make_unique<QUdpSocket>()), clock_(clock), replyTimer_(new QTimer(this)) {
  replyTimer_->setSingleShot(true);
  connect(replyTimer_, &QTimer::timeout, this, [this] { Finish(false, QStringLiteral("No reply from the server in time.")); });
  connect(Socket.get(), &QUdpSocket::readyRead, this, [this] { ReadReply(); });
}

TSNTPSend::~TSNTPSend() {
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
}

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
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
  replyTimer_->stop();
  Socket->abort();
  LastError.clear();
  LastFault = ReplyFault::None;
  done_ = std::move(done);
  const quint64 query = ++query_;
  QHostAddress address;
  if (address.setAddress(ServerHost)) {
    // The answer always comes from the event loop, also when nothing had to be looked up.
    QMetaObject::invokeMethod(
        this, [this, address, query] { if (query == query_ && Busy()) Connect(address); }, Qt::QueuedConnection);
    return;
  }
  // The system's resolver runs on a thread of its own; its time-out is the system's.
  lookupId_ = QHostInfo::lookupHost(ServerHost, this, &TSNTPSend::HostFound);
}

void TSNTPSend::HostFound(const QHostInfo& info) {
  if (info.lookupId() != lookupId_) return;
  lookupId_ = -1;
  // IPv4 first, as most time servers answer there.
  const QList<QHostAddress> found = info.addresses();
  QHostAddress address = found.isEmpty() ? QHostAddress() : found.first();
  for (const QHostAddress& a : found)
    if (a.protocol() == QAbstractSocket::IPv4Protocol) {
      address = a;
      break;
    }
  if (info.error() != QHostInfo::NoError || address.isNull())
    return Finish(false, QStringLiteral("The server's name does not resolve."));
  Connect(address);
}

void TSNTPSend::Connect(const QHostAddress& address) {
  // Connected: the system drops datagrams from any other address or port. A datagram socket
  // connects at once (no packet goes out).
  Socket->connectToHost(address, ServerPort);
  if (Socket->state() != QAbstractSocket::ConnectedState) return Finish(false, Socket->errorString());
  SendRequest();
}

void TSNTPSend::SendRequest() {
  RequestTime = GetUtcNow();
  sent_ = EncodeTimestamp(RequestTime);
  if (Socket->write(BuildRequest(sent_)) != kSntpPacketSize) return Finish(false, Socket->errorString());
  replyTimer_->start(ReplyTimeout);
}

void TSNTPSend::ReadReply() {
  if (!Busy() || !replyTimer_->isActive() || !Socket->hasPendingDatagrams()) return;
  const core::TDateTime t4 = GetUtcNow();
  ReplyBuffer = Socket->receiveDatagram().data();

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

void TSNTPSend::Finish(bool valid, const QString& error) {
  replyTimer_->stop();
  if (!valid && LastError.isEmpty()) LastError = error;
  // Nothing more is heard from this server: a late datagram is not taken for the next request.
  Socket->abort();
  std::function<void(bool)> done = std::move(done_);
  done_ = nullptr;
  if (done) done(valid);
}

}  // namespace timesync

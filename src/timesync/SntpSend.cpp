#include "timesync/SntpSend.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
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

// The server's address: a dotted address as it stands, a name through the resolver (IPv4
// first, as most time servers answer there). Null when the name does not resolve.
QHostAddress ServerAddress(const QString& host) {
  QHostAddress address;
  if (address.setAddress(host)) return address;
  const QList<QHostAddress> found = QHostInfo::fromName(host).addresses();
  for (const QHostAddress& a : found)
    if (a.protocol() == QAbstractSocket::IPv4Protocol) return a;
  return found.isEmpty() ? QHostAddress() : found.first();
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

TSNTPSend::TSNTPSend(platform::SystemClock& clock) : Socket(std::make_unique<QUdpSocket>()), clock_(clock) {}

TSNTPSend::~TSNTPSend() = default;

core::TDateTime TSNTPSend::GetUtcNow() const { return platform::ToDateTimeValue(clock_.ReadUtc().toUTC()); }

bool TSNTPSend::SetUtcClock(core::TDateTime utc) {
  QString error;
  if (clock_.SetUtc(UtcOfDayCount(utc), &error)) return true;
  LastError = error.isEmpty() ? QStringLiteral("The system did not accept the new time.") : error;
  return false;
}

bool TSNTPSend::Exchange(core::TDateTime& t1) {
  LastError.clear();
  LastFault = ReplyFault::None;
  Socket->abort();
  const QHostAddress address = ServerAddress(ServerHost);
  if (address.isNull()) {
    LastError = QStringLiteral("The server's name does not resolve.");
    return false;
  }
  // Connected: the system drops datagrams from any other address or port.
  Socket->connectToHost(address, ServerPort);
  if (!Socket->waitForConnected(ReplyTimeout)) {
    LastError = Socket->errorString();
    return false;
  }

  t1 = GetUtcNow();
  const TSntpTimestamp sent = EncodeTimestamp(t1);
  if (Socket->write(BuildRequest(sent)) != kSntpPacketSize) {
    LastError = Socket->errorString();
    return false;
  }

  const QDeadlineTimer deadline(ReplyTimeout);
  while (!Socket->hasPendingDatagrams()) {
    if (deadline.hasExpired() || !Socket->waitForReadyRead(int(deadline.remainingTime()))) {
      LastError = QStringLiteral("No reply from the server in time.");
      return false;
    }
  }
  const core::TDateTime t4 = GetUtcNow();
  ReplyBuffer = Socket->receiveDatagram().data();

  TSntpReply reply;
  LastFault = CheckReply(ReplyBuffer, sent, reply);
  if (ReplyBuffer.size() >= kSntpPacketSize) {
    Reply = ReplyBuffer.left(kSntpPacketSize);
    LeapIndicator = reply.LeapIndicator;
    VersionNumber = reply.VersionNumber;
    ReplyMode = reply.ReplyMode;
  }
  if (LastFault != ReplyFault::None) {
    LastError = FaultText(LastFault);
    return false;
  }
  const TSntpExchange exchange = ComputeExchange(t1, reply.ReceiveTime, reply.TransmitTime, t4);
  ServerTime = exchange.ServerTime;
  ClockOffset = exchange.ClockOffset;
  RoundTripDelay = exchange.RoundTripDelay;
  return true;
}

bool TSNTPSend::QueryServerTime() {
  core::TDateTime t1 = 0;
  return Exchange(t1);
}

bool TSNTPSend::QueryAndSetClock(bool& clockWasSet) {
  clockWasSet = false;
  core::TDateTime t1 = 0;
  if (!Exchange(t1)) return false;
  if (std::fabs(ServerTime - t1) * 86400 <= MaxSetDifference) {
    clockWasSet = SetUtcClock(ServerTime);
  } else {
    LastError = QStringLiteral("The difference is larger than the largest correction allowed.");
  }
  return true;
}

}  // namespace timesync

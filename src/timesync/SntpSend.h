#pragma once
// A small SNTP client: one request to a time server, the reply checked, the server time, the
// clock offset and the round-trip delay worked out, and the PC clock set when asked.
//
// The socket is connected to the server's address and port, so the system passes on only
// that peer's datagrams; a reply must echo our request's transmit time (SntpPacket.h has the
// other checks). The wait for the reply blocks the calling thread for up to ReplyTimeout.
#include <QByteArray>
#include <QString>
#include <memory>

#include "core/DateTimeBase.h"
#include "timesync/SntpPacket.h"

class QUdpSocket;

namespace platform {
class SystemClock;
}

namespace timesync {

class TSNTPSend {
 public:
  explicit TSNTPSend(platform::SystemClock& clock);
  ~TSNTPSend();
  TSNTPSend(const TSNTPSend&) = delete;
  TSNTPSend& operator=(const TSNTPSend&) = delete;

  QByteArray Reply;                 // the first 48 bytes of the reply last received
  core::TDateTime ServerTime = 0;   // UTC day count: the transmit time with half the delay added
  double ClockOffset = 0;           // seconds the PC clock is behind the server (positive: PC slow)
  double RoundTripDelay = 0;        // seconds
  double MaxSetDifference = 7200;   // the largest difference, in seconds, QueryAndSetClock corrects
  QString ServerHost = QStringLiteral("127.0.0.1");
  int ReplyTimeout = 5000;          // milliseconds
  quint16 ServerPort = kNtpPort;
  std::unique_ptr<QUdpSocket> Socket;
  QByteArray ReplyBuffer;           // the datagram last received, whole
  quint8 LeapIndicator = 0;
  quint8 VersionNumber = 0;
  quint8 ReplyMode = 0;

  // Why the last exchange gave no valid reply, or why the clock was not set; empty after
  // success.
  QString LastError;
  ReplyFault LastFault = ReplyFault::None;

  // The system clock in UTC.
  core::TDateTime GetUtcNow() const;
  // Sets the system clock to a UTC day count (to the millisecond). False when the system
  // refused (LastError says why).
  [[nodiscard]] bool SetUtcClock(core::TDateTime utc);

  // One exchange; true when a valid reply came. Fills the reply fields, ServerTime,
  // ClockOffset and RoundTripDelay. Never touches the clock.
  [[nodiscard]] bool QueryServerTime();
  // The same exchange, then sets the clock to ServerTime when it differs from the time the
  // request was sent by MaxSetDifference seconds at most. `clockWasSet` tells whether it was
  // set; the result whether a valid reply came.
  [[nodiscard]] bool QueryAndSetClock(bool& clockWasSet);

 private:
  bool Exchange(core::TDateTime& t1);
  platform::SystemClock& clock_;
};

}  // namespace timesync

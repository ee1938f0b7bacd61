#pragma once
// A small SNTP client: one request to a time server, the reply checked, the server time, the
// clock offset and the round-trip delay worked out, and the PC clock set when asked.
//
// The socket is connected to the server's address and port, so the system passes on only
// that peer's datagrams; a reply must echo our request's transmit time (SntpPacket.h has the
// other checks). Nothing waits: the name is looked up (by the system's resolver, on a thread
// of its own) and the reply awaited while the event loop goes on (a silent server or name
// server never freezes a window), and the answer comes to a callback on the event loop.
#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>

#include "core/DateTimeBase.h"
#include "timesync/SntpPacket.h"

class QSocketNotifier;
class QTimer;

namespace platform {
class SystemClock;
}

namespace timesync {

class TSNTPSend : public QObject {
  Q_OBJECT
 public:
  explicit TSNTPSend(platform::SystemClock& clock, QObject* parent = nullptr);
  ~TSNTPSend() override;
  TSNTPSend(const TSNTPSend&) = delete;
  TSNTPSend& operator=(const TSNTPSend&) = delete;

  QByteArray Reply;                 // the first 48 bytes of the reply last received
  core::TDateTime ServerTime = 0;   // UTC day count: the transmit time with half the delay added
  double ClockOffset = 0;           // seconds the PC clock is behind the server (positive: PC slow)
  double RoundTripDelay = 0;        // seconds
  double MaxSetDifference = 7200;   // the largest difference, in seconds, QueryAndSetClock corrects
  QString ServerHost = QStringLiteral("127.0.0.1");
  int ReplyTimeout = 5000;          // milliseconds from the request to the reply
  quint16 ServerPort = kNtpPort;
  QByteArray ReplyBuffer;           // the datagram last received, whole
  quint8 LeapIndicator = 0;
  quint8 VersionNumber = 0;
  quint8 ReplyMode = 0;
  // The PC's UTC time when the last request was sent (t1).
  core::TDateTime RequestTime = 0;

  // Why the last exchange gave no valid reply, or why the clock was not set; empty after
  // success.
  QString LastError;
  ReplyFault LastFault = ReplyFault::None;

  // The system clock in UTC.
  core::TDateTime GetUtcNow() const;
  // Sets the system clock to a UTC day count (to the millisecond). False when the system
  // refused (LastError says why).
  [[nodiscard]] bool SetUtcClock(core::TDateTime utc);

  // Starts one exchange; `done` runs on the event loop with true when a valid reply came,
  // after the reply fields, ServerTime, ClockOffset and RoundTripDelay are filled. Never
  // touches the clock. A query started while another is under way ends the earlier one
  // (its `done` never runs).
  void QueryServerTime(std::function<void(bool valid)> done);
  // The same exchange, then the clock set to ServerTime when it differs from the time the
  // request was sent by MaxSetDifference seconds at most; `clockWasSet` tells whether it was.
  void QueryAndSetClock(std::function<void(bool valid, bool clockWasSet)> done);
  // An exchange is under way.
  bool Busy() const { return static_cast<bool>(done_); }

 private:
  void Start(std::function<void(bool)> done);
  void HostFound();
  // `address` holds the system's socket address of the server, port included.
  void Connect(const QByteArray& address);
  void SendRequest();
  void ReadReply();
  void CloseSocket();
  void Finish(bool valid, const QString& error = {});

  platform::SystemClock& clock_;
  QTimer* replyTimer_ = nullptr;
  std::function<void(bool)> done_;
  TSntpTimestamp sent_{};
  int socket_ = -1;
  QSocketNotifier* replies_ = nullptr;
  // The name's lookup under way: its answer is a socket address, empty when none was found.
  QFutureWatcher<QByteArray> lookup_;
  quint64 query_ = 0;  // counts the queries started: a step of an ended one does nothing
};

}  // namespace timesync

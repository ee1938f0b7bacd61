#pragma once
// Replies of the loopback time server, made from the request they answer.
#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include "support/LoopbackSntpServer.h"
#include "timesync/SntpPacket.h"
#include "timesync/SntpSend.h"

namespace timesynctest {

// The request's transmit time, as the server reads it.
inline core::TDateTime RequestTime(const QByteArray& request) {
  const timesync::TSntpTimestamp sent = timesync::TimestampAt(request, timesync::kTransmitOffset);
  return timesync::DecodeTimestamp(sent.Seconds, sent.Fraction);
}

// A good server reply (no leap warning, version 4, mode 4, stratum 2) to `request` from a
// server whose clock is `aheadSeconds` ahead: the request takes 30 ms to arrive and the
// server 40 ms to answer.
inline QByteArray GoodReply(const QByteArray& request, double aheadSeconds) {
  const core::TDateTime t1 = RequestTime(request);
  const core::TDateTime t2 = t1 + (aheadSeconds + 0.03) / 86400;
  const core::TDateTime t3 = t2 + 0.04 / 86400;
  QByteArray reply(timesync::kSntpPacketSize, '\0');
  reply[0] = char(0x24);
  reply[1] = char(2);
  reply.replace(timesync::kOriginateOffset, 8, request.mid(timesync::kTransmitOffset, 8));
  timesync::PutTimestamp(reply, timesync::kReceiveOffset, timesync::EncodeTimestamp(t2));
  timesync::PutTimestamp(reply, timesync::kTransmitOffset, timesync::EncodeTimestamp(t3));
  return reply;
}

// A server that is `aheadSeconds` ahead and answers every request well.
inline testsupport::LoopbackSntpServer::Script ServerAhead(double aheadSeconds) {
  return [aheadSeconds](const QByteArray& request) {
    return std::vector<testsupport::LoopbackSntpServer::Answer>{{GoodReply(request, aheadSeconds)}};
  };
}

// The client's answers, waited for on the event loop as the program's window does (the client
// itself never waits). A minute is the most a test waits.
template <class Start>
void WaitForAnswer(Start&& start) {
  QEventLoop loop;
  bool answered = false;
  start([&] {
    answered = true;
    loop.quit();
  });
  if (!answered) {
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
  }
}
inline bool Ask(timesync::TSNTPSend& client) {
  bool valid = false;
  WaitForAnswer([&](auto answered) {
    client.QueryServerTime([&valid, answered](bool v) {
      valid = v;
      answered();
    });
  });
  return valid;
}
inline bool AskAndSet(timesync::TSNTPSend& client, bool& clockWasSet) {
  bool valid = false;
  WaitForAnswer([&](auto answered) {
    client.QueryAndSetClock([&valid, &clockWasSet, answered](bool v, bool set) {
      valid = v;
      clockWasSet = set;
      answered();
    });
  });
  return valid;
}

}  // namespace timesynctest

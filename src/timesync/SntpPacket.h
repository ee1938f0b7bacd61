#pragma once
// The SNTP datagram (version 4 layout of RFC 4330): 48 bytes, multi-byte fields big-endian.
//
//   offset  0  leap indicator (bits 7-6), version (bits 5-3), mode (bits 2-0)
//           1  stratum          2  poll interval      3  precision
//           4  root delay       8  root dispersion   12  reference identifier
//          16  reference timestamp                   24  originate timestamp
//          32  receive timestamp (t2)                40  transmit timestamp (t3)
//
// A timestamp is 32 bits of whole seconds since 1 January 1900 00:00 UTC and 32 bits of
// fraction. Its seconds wrap on 7 February 2036: a seconds field whose top bit is clear
// counts from that day (era 1), one whose top bit is set from 1900 (era 0), so the times from
// 1968 to 2104 all read back as themselves.
//
// Times here are the program's day counts (days since 30 December 1899, the time as the
// fraction), in UTC; day 2 is 1 January 1900 00:00, the start of the count.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include "core/DateTimeBase.h"

namespace timesync {

inline constexpr int kSntpPacketSize = 48;
inline constexpr quint16 kNtpPort = 123;  // the "ntp" service
inline constexpr int kOriginateOffset = 24;
inline constexpr int kReceiveOffset = 32;
inline constexpr int kTransmitOffset = 40;

struct TSntpTimestamp {
  quint32 Seconds = 0;
  quint32 Fraction = 0;
  friend bool operator==(const TSntpTimestamp&, const TSntpTimestamp&) = default;
};

// Seconds since the start of the count, wrapped to 32 bits, and the fraction kept to 0.1 ms
// (truncated) and scaled by 4294967295. A time before 1900 gives zero.
TSntpTimestamp EncodeTimestamp(core::TDateTime utc);
// The day count of a timestamp; the fraction is kept to 0.1 ms (truncated), so a fraction
// field of 4294967295 is exactly one second.
core::TDateTime DecodeTimestamp(quint32 seconds, quint32 fraction);

void PutTimestamp(QByteArray& packet, int offset, TSntpTimestamp stamp);
// `packet` must hold offset + 8 bytes.
TSntpTimestamp TimestampAt(QByteArrayView packet, int offset);

// A client request: all zero but the first byte, 0x1B (no leap warning, version 3, mode 3 =
// client), and the transmit timestamp, which the server echoes as the reply's originate
// timestamp.
QByteArray BuildRequest(TSntpTimestamp transmit);

// Why a reply was refused.
enum class ReplyFault {
  None,
  TooShort,         // fewer than 48 bytes
  Unsynchronised,   // leap indicator 3: the server's clock is not synchronised
  NotServerMode,    // mode other than 4
  BadStratum,       // stratum 0 (a kiss-o'-death) or above 15
  WrongOriginate,   // not the answer to our request
  NoReceiveTime,    // zero seconds in the receive timestamp
  NoTransmitTime,   // zero seconds in the transmit timestamp
};

// What a reply says. The bit fields are filled whenever the reply has 48 bytes, also when it
// is refused for what they hold.
struct TSntpReply {
  quint8 LeapIndicator = 0;
  quint8 VersionNumber = 0;
  quint8 ReplyMode = 0;
  quint8 Stratum = 0;
  core::TDateTime ReceiveTime = 0;   // t2
  core::TDateTime TransmitTime = 0;  // t3
};

// Checks a datagram against the request whose transmit timestamp was `sent`; a longer
// datagram is read by its first 48 bytes.
ReplyFault CheckReply(QByteArrayView datagram, TSntpTimestamp sent, TSntpReply& reply);

// The exchange's results from the four times (t1 request sent, t2 request arrived at the
// server, t3 reply left the server, t4 reply arrived), all day counts.
struct TSntpExchange {
  core::TDateTime ServerTime = 0;  // t3 with half the round trip added
  double ClockOffset = 0;          // seconds the PC is behind the server (positive: PC slow)
  double RoundTripDelay = 0;       // seconds, without the server's own time
};
TSntpExchange ComputeExchange(core::TDateTime t1, core::TDateTime t2, core::TDateTime t3, core::TDateTime t4);

}  // namespace timesync

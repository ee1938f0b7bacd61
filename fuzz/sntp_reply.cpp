// A time server's reply as the SNTP client checks and reads it (timesync::CheckReply,
// ComputeExchange).
//
// Input: the datagram's bytes. The request it answers is the one whose transmit time the
// datagram echoes (so the other checks are reached), and, every other input, one it does not.
// Holds for any input: the check ends; a reply that is taken has at least 48 bytes, no
// leap warning 3, mode 4, a stratum of 1 to 15, our request's time as its originate time and
// non-zero receive and transmit seconds, and its times lie between January 1968 and February
// 2104 and give finite results; a time read from a timestamp encodes to the same timestamp to
// 0.3 ms (two cuts to 0.1 ms and the rounding of a day count), but for the end of 2104's era.
#include <cmath>

#include "FuzzSupport.h"
#include "timesync/SntpPacket.h"

using namespace timesync;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray datagram(reinterpret_cast<const char*>(data), qsizetype(size));
  TSntpTimestamp sent{0x12345678u, 0x9abcdef0u};
  if (datagram.size() >= kSntpPacketSize && (size % 2 == 0)) sent = TimestampAt(datagram, kOriginateOffset);

  TSntpReply reply;
  const ReplyFault fault = CheckReply(datagram, sent, reply);
  if (fault != ReplyFault::None) return 0;
  fuzz::Check(datagram.size() >= kSntpPacketSize, "a taken reply is a whole packet");
  fuzz::Check(reply.LeapIndicator != 3 && reply.ReplyMode == 4, "a taken reply is a synchronised server's");
  fuzz::Check(reply.Stratum >= 1 && reply.Stratum <= 15, "a taken reply has a usable stratum");
  fuzz::Check(TimestampAt(datagram, kOriginateOffset) == sent, "a taken reply answers the request");
  // Seconds with the high bit set are of the era from 1900 (from 20 January 1968), the others
  // of the era from 7 February 2036 (up to 26 February 2104): day 2 is 1 January 1900. A
  // fraction of all ones reads as a whole second, so the last second's end is reached.
  constexpr double kFirstDay = 2 + 2147483648.0 / 86400, kEndDay = 2 + 6442450944.0 / 86400;
  for (const core::TDateTime t : {reply.ReceiveTime, reply.TransmitTime}) {
    fuzz::Check(t >= kFirstDay && t <= kEndDay, "a reply's time lies in the two eras",
                QString::number(t, 'f', 6));
  }
  for (const int offset : {kReceiveOffset, kTransmitOffset}) {
    const TSntpTimestamp stamp = TimestampAt(datagram, offset);
    const core::TDateTime t = DecodeTimestamp(stamp.Seconds, stamp.Fraction);
    // The last second of the second era with a fraction of all ones reads as the era's end,
    // which no timestamp holds.
    if (t >= kEndDay) continue;
    const TSntpTimestamp again = EncodeTimestamp(t);
    const double drift = (DecodeTimestamp(again.Seconds, again.Fraction) - t) * 86400;
    // Both ways cut to 0.1 ms, and a time near 2104 is a day count whose seconds carry a
    // microsecond of rounding, which can cost the encoding one more step.
    fuzz::Check(std::fabs(drift) <= 0.0003, "a time read encodes to the same timestamp",
                QString::number(drift, 'g', 17));
  }
  const core::TDateTime t1 = reply.ReceiveTime - 0.5 / 86400;
  const TSntpExchange exchange = ComputeExchange(t1, reply.ReceiveTime, reply.TransmitTime, t1 + 1.0 / 86400);
  fuzz::Check(std::isfinite(exchange.ServerTime) && std::isfinite(exchange.ClockOffset) &&
                  std::isfinite(exchange.RoundTripDelay),
              "the results are finite");
  return 0;
}

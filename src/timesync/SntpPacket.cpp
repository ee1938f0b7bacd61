/*
 * Converts between day counts and SNTP packets and works out the clock's offset, touching neither
 * socket nor clock. The stamp given to BuildRequest must be kept and handed to CheckReply; once
 * that returns None, the reply's two times can go into ComputeExchange.
 */
#include "timesync/SntpPacket.h"

#include <QtEndian>
#include <cmath>

namespace timesync {

namespace {

using core::kSecondsPerDay;
constexpr double kFractionScale = 4294967295.0;
constexpr double kEraSeconds = 4294967296.0;
constexpr core::TDateTime kEpochDay = 2;  // 1 January 1900 00:00

}  // namespace

TSntpTimestamp EncodeTimestamp(core::TDateTime utc) {
  const double s = (utc - kEpochDay) * kSecondsPerDay;
  // Written as a negation so that NaN also gives the zero stamp.
  if (!(s > 0)) return {};
  const double whole = std::trunc(s);
  const double f = s - whole;
  // The seconds of a later era are stored as the same 32-bit pattern.
  const double wrapped = std::fmod(whole, kEraSeconds);
  // As f is below 1, the product fits 32 bits: 0.5 gives 2147483647.
  const double fraction = std::trunc(std::trunc(f * 10000) / 10000 * kFractionScale);
  return {static_cast<quint32>(wrapped), static_cast<quint32>(fraction)};
}

core::TDateTime DecodeTimestamp(quint32 seconds, quint32 fraction) {
  const double q = std::trunc(fraction / kFractionScale * 10000) / 10000;
  double whole = seconds;
  if ((seconds & 0x80000000u) == 0) whole += kEraSeconds;  // from 7 February 2036 on
  return (whole + q) / kSecondsPerDay + kEpochDay;
}

void PutTimestamp(QByteArray& packet, int offset, TSntpTimestamp stamp) {
  // Writes in place and never grows the packet, which must already hold offset + 8 bytes.
  qToBigEndian(stamp.Seconds, packet.data() + offset);
  qToBigEndian(stamp.Fraction, packet.data() + offset + 4);
}

TSntpTimestamp TimestampAt(QByteArrayView packet, int offset) {
  return {qFromBigEndian<quint32>(packet.data() + offset), qFromBigEndian<quint32>(packet.data() + offset + 4)};
}

QByteArray BuildRequest(TSntpTimestamp transmit) {
  QByteArray request(kSntpPacketSize, '\0');
  request[0] = char(0x1B);
  PutTimestamp(request, kTransmitOffset, transmit);
  return request;
}

ReplyFault CheckReply(QByteArrayView datagram, TSntpTimestamp sent, TSntpReply& reply) {
  // Cleared first, so a refused reply carries no times from an earlier one.
  reply = {};
  if (datagram.size() < kSntpPacketSize) return ReplyFault::TooShort;
  const auto first = static_cast<quint8>(datagram[0]);
  // For example 0x24 is leap 0, version 4, mode 4.
  reply.LeapIndicator = first >> 6;
  reply.VersionNumber = (first >> 3) & 7;
  reply.ReplyMode = first & 7;
  reply.Stratum = static_cast<quint8>(datagram[1]);
  if (reply.LeapIndicator == 3) return ReplyFault::Unsynchronised;
  if (reply.ReplyMode != 4) return ReplyFault::NotServerMode;
  if (reply.Stratum == 0 || reply.Stratum > 15) return ReplyFault::BadStratum;
  // Both halves must match, so a late answer to an earlier request with another stamp is refused.
  if (TimestampAt(datagram, kOriginateOffset) != sent) return ReplyFault::WrongOriginate;
  const TSntpTimestamp received = TimestampAt(datagram, kReceiveOffset);
  const TSntpTimestamp transmitted = TimestampAt(datagram, kTransmitOffset);
  if (received.Seconds == 0) return ReplyFault::NoReceiveTime;
  if (transmitted.Seconds == 0) return ReplyFault::NoTransmitTime;
  reply.ReceiveTime = DecodeTimestamp(received.Seconds, received.Fraction);
  reply.TransmitTime = DecodeTimestamp(transmitted.Seconds, transmitted.Fraction);
  return ReplyFault::None;
}

TSntpExchange ComputeExchange(core::TDateTime t1, core::TDateTime t2, core::TDateTime t3, core::TDateTime t4) {
  // In seconds, t1 = 0, t2 = 5.1, t3 = 5.2 and t4 = 0.3 give a delay of 0.2, an offset of 5.0 and
  // a server time of 5.3. Halving assumes that both ways take equally long; a difference between
  // them shifts the offset by half of it.
  const double d = (t4 - t1) - (t3 - t2);
  TSntpExchange result;
  result.ServerTime = t3 + d / 2;
  result.ClockOffset = ((t2 - t1) + (t3 - t4)) / 2 * kSecondsPerDay;
  result.RoundTripDelay = d * kSecondsPerDay;
  return result;
}

}  // namespace timesync

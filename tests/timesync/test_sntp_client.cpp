// The SNTP client against a loopback time server: the timestamp codec, the request, the
// results of a good reply, every refused reply and the clock setting, on the fake clock only.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>
#include <functional>

#include "SntpScript.h"
#include "core/DateTimeBase.h"
#include "platform/Clock.h"
#include "support/Fakes.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackSntpServer.h"
#include "timesync/SntpPacket.h"
#include "timesync/SntpSend.h"

namespace {

using testsupport::LoopbackSntpServer;
using timesync::DecodeTimestamp;
using timesync::EncodeTimestamp;
using timesync::TSNTPSend;
using timesynctest::Ask;
using timesynctest::AskAndSet;
using timesynctest::GoodReply;
using timesynctest::ServerAhead;

// Date-time values in these tests count days, so a difference between two of them is multiplied by
// this before it is compared with seconds.
constexpr double kSecondsPerDay = 86400.0;

// The 2 in the expected values is the day number of 1 January 1900, where the NTP count of seconds
// begins. A clear top bit selects the second era instead, which is why seconds 0 is read as 2036
// and not as 1900.
TEST(SntpTimestamp, DecodesBothErasAndTheFractionToATenthOfAMillisecond) {
  // 2^31 seconds: the top bit set, so the first era (January 1968).
  EXPECT_DOUBLE_EQ(DecodeTimestamp(2147483648u, 0), 2 + 2147483648.0 / kSecondsPerDay);
  // The fraction is scaled by 2^32 - 1: its largest value is one whole second.
  EXPECT_DOUBLE_EQ(DecodeTimestamp(2147483648u, 4294967295u), 2 + 2147483649.0 / kSecondsPerDay);
  // One step below the largest fraction is about 0.9999999998 s. The expected 0.9999 shows that
  // the fraction is cut down to a tenth of a millisecond, not rounded, or this would read as a
  // whole second.
  EXPECT_DOUBLE_EQ(DecodeTimestamp(2147483648u, 4294967294u), 2 + (2147483648.0 + 0.9999) / kSecondsPerDay);
  // Seconds 0 is 7 February 2036 06:28:16 UTC, the start of the second era.
  int y, m, d, h, n, s, ms;
  core::DecodeDate(DecodeTimestamp(0, 0), y, m, d);
  core::DecodeTime(DecodeTimestamp(0, 0), h, n, s, ms);
  EXPECT_EQ(std::vector<int>({y, m, d, h, n, s}), std::vector<int>({2036, 2, 7, 6, 28, 16}));
}

TEST(SntpTimestamp, EncodesAndDecodesTimesOnBothSidesOf2036) {
  for (const auto& [year, month, day] : {std::tuple{1999, 12, 31}, {2026, 12, 13}, {2036, 2, 7}, {2040, 3, 1},
                                         {2100, 6, 30}}) {
    SCOPED_TRACE(year);
    const core::TDateTime t = core::EncodeDate(year, month, day) + core::EncodeTime(9, 5, 7, 250);
    const timesync::TSntpTimestamp stamp = EncodeTimestamp(t);
    // The second era starts at 06:28:16 on 7 February 2036 and the test time is 09:05:07, so that
    // day already has the top bit clear. The year 2100 still fits, because the bit stays clear for
    // 2^31 seconds, about 68 years.
    EXPECT_EQ((stamp.Seconds & 0x80000000u) != 0, year < 2036 || (year == 2036 && month == 2 && day < 7));
    EXPECT_NEAR((DecodeTimestamp(stamp.Seconds, stamp.Fraction) - t) * kSecondsPerDay, 0, 0.0002);
  }
  // Before the count began there is nothing to send.
  EXPECT_EQ(EncodeTimestamp(1.5), timesync::TSntpTimestamp{});
}

// Each test gets its own fake clock, loopback server and client. The server plays whatever script
// was set last, so a test sets its script before it asks.
class SntpClient : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test goes on without a server port.
    ASSERT_NE(server.Port(), 0);
    client.ServerPort = server.Port();
    client.ReplyTimeout = 2000;
    clock.stepMsecs = 100;  // t4 comes 100 ms after t1
  }
  // Reads the clock's field directly, so that looking at the time does not itself move the
  // stepping clock. Taken just before a query, it equals the client's t1.
  core::TDateTime ClockNow() const { return platform::ToDateTimeValue(clock.utc); }

  testsupport::FakeSystemClock clock;
  LoopbackSntpServer server;
  // Declared after the clock it is built on, so it is constructed later and destroyed earlier.
  TSNTPSend client{clock};
};

TEST_F(SntpClient, SendsOneRequestCarryingItsTransmitTime) {
  server.SetScript(ServerAhead(0));
  const core::TDateTime t1 = ClockNow();
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  const std::vector<QByteArray> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  QByteArray expected(48, '\0');
  // 0x1B is 00 011 011 in bits: leap indicator 0, version 3, mode 3 (client). Apart from this byte
  // and the transmit time, the request must be all zeros.
  expected[0] = char(0x1B);
  timesync::PutTimestamp(expected, timesync::kTransmitOffset, EncodeTimestamp(t1));
  EXPECT_EQ(requests[0].toHex(), expected.toHex());
}

TEST_F(SntpClient, AGoodReplyGivesTheOffsetTheDelayAndTheServerTime) {
  server.SetScript(ServerAhead(10));
  const core::TDateTime t1 = ClockNow();
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  // 30 ms there, 40 ms at the server, 30 ms back.
  EXPECT_NEAR(client.ClockOffset, 10.0, 0.0005);
  // The time at the server is taken off the whole trip: 0.1 s between t1 and t4, less 0.04 s
  // between receipt and sending, leaves 0.06 s.
  EXPECT_NEAR(client.RoundTripDelay, 0.06, 0.0005);
  // ServerTime belongs to the moment the reply arrives, not to the request: 0.1 s of travel plus
  // the 10 s offset gives 10.1 s after t1.
  EXPECT_NEAR((client.ServerTime - t1) * kSecondsPerDay, 10.1, 0.0005);
  EXPECT_EQ(client.LeapIndicator, 0);
  EXPECT_EQ(client.VersionNumber, 4);
  EXPECT_EQ(client.ReplyMode, 4);
  EXPECT_EQ(client.Reply.size(), 48);
  EXPECT_TRUE(clock.setCalls.empty()) << "a query never sets the clock";

  // A PC that is ahead gives a negative offset.
  server.SetScript(ServerAhead(-2.5));
  ASSERT_TRUE(Ask(client));
  EXPECT_NEAR(client.ClockOffset, -2.5, 0.0005);

  // A server named, not numbered, is looked up first and answers the same.
  client.ServerHost = QStringLiteral("localhost");
  server.SetScript(ServerAhead(3));
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  EXPECT_NEAR(client.ClockOffset, 3.0, 0.0005);
}

TEST_F(SntpClient, ALongerDatagramIsReadByItsFirst48Bytes) {
  server.SetScript([](const QByteArray& request) {
    return std::vector<LoopbackSntpServer::Answer>{{GoodReply(request, 1) + QByteArray(12, '\x7f')}};
  });
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  // ReplyBuffer keeps the datagram as received, 48 + 12 bytes, while Reply holds just the part
  // that is decoded.
  EXPECT_EQ(client.ReplyBuffer.size(), 60);
  EXPECT_EQ(client.Reply.size(), 48);
  EXPECT_NEAR(client.ClockOffset, 1.0, 0.0005);
}

TEST_F(SntpClient, RefusesRepliesThatDoNotAnswerOrCannotBeTrusted) {
  // Each case damages one field of an otherwise good reply, so the reported fault can have one
  // cause. Bytes 24 to 31 hold the originate time, which must repeat the request's transmit time.
  // The first byte packs leap indicator, version and mode: 0x23 and 0x25 are version 4 with modes
  // 3 and 5, and 0xE4 is leap indicator 3 with version 4 and mode 4.
  struct Case {
    const char* name;
    std::function<void(QByteArray&)> spoil;
    timesync::ReplyFault fault;
  } cases[] = {
      {"wrong originate", [](QByteArray& r) { r[31] = char(r[31] ^ 1); }, timesync::ReplyFault::WrongOriginate},
      {"zero originate", [](QByteArray& r) { r.replace(24, 8, QByteArray(8, '\0')); },
       timesync::ReplyFault::WrongOriginate},
      {"mode 3", [](QByteArray& r) { r[0] = char(0x23); }, timesync::ReplyFault::NotServerMode},
      {"mode 5", [](QByteArray& r) { r[0] = char(0x25); }, timesync::ReplyFault::NotServerMode},
      {"stratum 0", [](QByteArray& r) { r[1] = 0; }, timesync::ReplyFault::BadStratum},
      {"stratum 16", [](QByteArray& r) { r[1] = 16; }, timesync::ReplyFault::BadStratum},
      {"leap indicator 3", [](QByteArray& r) { r[0] = char(0xE4); }, timesync::ReplyFault::Unsynchronised},
      {"zero transmit seconds", [](QByteArray& r) { r.replace(40, 4, QByteArray(4, '\0')); },
       timesync::ReplyFault::NoTransmitTime},
      {"zero receive seconds", [](QByteArray& r) { r.replace(32, 4, QByteArray(4, '\0')); },
       timesync::ReplyFault::NoReceiveTime},
      {"47 bytes", [](QByteArray& r) { r.chop(1); }, timesync::ReplyFault::TooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The script holds a reference to the case, which is valid because both queries below finish
    // before the loop moves on.
    server.SetScript([&c](const QByteArray& request) {
      QByteArray reply = GoodReply(request, 10);
      c.spoil(reply);
      return std::vector<LoopbackSntpServer::Answer>{{reply}};
    });
    // Cleared first, so that the zero offset checked below proves that a refused reply left no
    // result behind.
    client.ServerTime = client.ClockOffset = client.RoundTripDelay = 0;
    EXPECT_FALSE(Ask(client));
    EXPECT_EQ(client.LastFault, c.fault);
    EXPECT_FALSE(client.LastError.isEmpty());
    EXPECT_EQ(client.ClockOffset, 0);
    // Starts as true, so the false checked afterwards must have been written by the call.
    bool set = true;
    EXPECT_FALSE(AskAndSet(client, set));
    EXPECT_FALSE(set);
  }
  EXPECT_TRUE(clock.setCalls.empty());
}

TEST_F(SntpClient, OnlyTheServersOwnPortIsHeard) {
  // The first query below hears nothing it accepts and has to run to its time-out, so the wait is
  // kept short.
  client.ReplyTimeout = 300;
  server.SetScript([](const QByteArray& request) {
    return std::vector<LoopbackSntpServer::Answer>{{GoodReply(request, 10), true}};
  });
  bool set = true;
  EXPECT_FALSE(AskAndSet(client, set));
  EXPECT_FALSE(set);
  // The datagram from the other port is dropped before it is stored, so not even its raw bytes are
  // left for a caller.
  EXPECT_TRUE(client.ReplyBuffer.isEmpty());

  // A forged answer from another port first, then the server's: the server's counts.
  server.SetScript([](const QByteArray& request) {
    return std::vector<LoopbackSntpServer::Answer>{{GoodReply(request, 3600), true}, {GoodReply(request, 10)}};
  });
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  // An offset of 3600 would mean that the first datagram had ended the query. It must be passed
  // over while the client goes on listening.
  EXPECT_NEAR(client.ClockOffset, 10.0, 0.0005);
}

TEST_F(SntpClient, SilenceAndUnknownNamesEndInTheTimeOut) {
  client.ReplyTimeout = 250;
  QElapsedTimer waited;
  waited.start();
  // The question returns at once; its answer comes from the event loop at the time-out.
  bool answered = false, valid = true;
  // The callback writes to locals of this test, so the event loop has to deliver the answer before
  // they go out of scope.
  client.QueryServerTime([&](bool v) {
    answered = true;
    valid = v;
  });
  EXPECT_LT(waited.elapsed(), 100);
  EXPECT_FALSE(answered);
  EXPECT_TRUE(client.Busy());
  EXPECT_TRUE(testsupport::WaitFor([&] { return answered; }));  // no script: the server stays silent
  EXPECT_FALSE(valid);
  // The bound lies 50 ms below the time-out, because a timer may fire slightly early.
  EXPECT_GE(waited.elapsed(), 200);
  EXPECT_FALSE(client.Busy());
  // The .invalid domain is reserved and never resolves, so this fails at the name lookup on any
  // network.
  client.ServerHost = QStringLiteral("no-such-host.invalid");
  EXPECT_FALSE(Ask(client));
  EXPECT_FALSE(client.LastError.isEmpty());
}

TEST_F(SntpClient, SetsTheClockWithinTheLargestDifferenceOnly) {
  struct Case {
    double ahead;
    double maxSetDifference;
    bool set;
  } cases[] = {{10, 7200, true}, {-10, 7200, true}, {3 * 3600, 7200, false}, {3 * 3600, 3600, false},
               {3 * 3600, 10800.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ahead << " s ahead, largest " << c.maxSetDifference);
    clock.setCalls.clear();
    server.SetScript(ServerAhead(c.ahead));
    client.MaxSetDifference = c.maxSetDifference;
    // Taken anew for each case, because the clock carries on from wherever the previous case left
    // it.
    const QDateTime before = clock.utc;
    // Starts as the opposite of the expected result, so a call that never writes it fails the
    // check.
    bool set = !c.set;
    // A difference that is too large is not a failed query: the call still returns true, and only
    // the flag tells that the clock was left alone. Three hours are 10800 s, refused at 7200 and
    // accepted at 10800.5.
    ASSERT_TRUE(AskAndSet(client, set));
    EXPECT_EQ(set, c.set);
    if (c.set) {
      ASSERT_EQ(clock.setCalls.size(), 1u);
      // The request took 100 ms: the clock is the server's time at the reply's arrival.
      EXPECT_NEAR(before.msecsTo(clock.setCalls[0]), qint64(c.ahead * 1000) + 100, 1);
      EXPECT_EQ(clock.utc, clock.setCalls[0]);
      // QDateTime compares instants whatever their time zone, so the checks above would also pass
      // for a local time. The UTC form is therefore checked separately.
      EXPECT_EQ(clock.setCalls[0].timeSpec(), Qt::UTC);
    } else {
      EXPECT_TRUE(clock.setCalls.empty());
    }
  }
}

TEST_F(SntpClient, AClockThatRefusesTheNewTimeIsReportedNotSet) {
  clock.allowSet = false;
  server.SetScript(ServerAhead(10));
  bool set = true;
  // The return value reports the query and the flag reports the setting, so here they differ. The
  // clock is tried once, and its error text ends up in LastError.
  EXPECT_TRUE(AskAndSet(client, set));
  EXPECT_FALSE(set);
  EXPECT_EQ(clock.setCalls.size(), 1u);
  EXPECT_EQ(client.LastError, QStringLiteral("Operation not permitted"));
}

TEST_F(SntpClient, AServerTimeIn2040ReadsAs2040) {
  // All timestamps of this exchange lie in the second era. Read as first-era values they would
  // come out about 136 years early, in 1904.
  clock.utc = QDateTime(QDate(2040, 5, 17), QTime(8, 30, 0), Qt::UTC);
  server.SetScript(ServerAhead(10));
  ASSERT_TRUE(Ask(client)) << client.LastError.toStdString();
  int y, m, d;
  core::DecodeDate(client.ServerTime, y, m, d);
  EXPECT_EQ(y, 2040);
  EXPECT_EQ(m, 5);
  EXPECT_NEAR(client.ClockOffset, 10.0, 0.0005);
}

}  // namespace

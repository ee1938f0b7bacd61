// Downloads over Qt Network (the network module of the build's program folder) against a web
// server on the loopback interface: what reaches the target file, and that every failed
// download leaves the old file as it was, a missing module among the failures.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "platform/ModuleHttp.h"
#include "support/LoopbackHttpServer.h"

namespace {

using testsupport::LoopbackHttpServer;

// Runs downloads against a loopback server and checks both the reported result and what is left on
// disk. Each test starts with a target holding "old file", which tells a replaced file from an
// untouched one. An answer is registered with Serve before Get asks for it; Get then waits for the
// callback and checks that it came exactly once. The last test uses neither server nor files and
// covers only how the connection state is worked out.
class QtHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also skips the test body, since gtest does not run it after a failed
    // SetUp.
    ASSERT_NE(server.Port(), 0);
    target = dir.filePath(QStringLiteral("ruve2007.ini"));
    Write(target, "old file");
  }

  // ASSERT_TRUE needs a void function and returns only from this helper, so the calling test goes
  // on after a failure here.
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The marker tells a target that has vanished from one that is merely empty.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // Turns the callback's report into a return value. By default a download may bring 1 MiB (1 <<
  // 20 bytes) and take five seconds.
  platform::DownloadResult Get(const QUrl& url, qint64 maxBytes = 1 << 20, int timeoutMs = 5000) {
    std::optional<platform::DownloadResult> result;
    int calls = 0;
    http.Download(url, target, maxBytes, timeoutMs, [&](const platform::DownloadResult& r) {
      result = r;
      ++calls;
    });
    EXPECT_TRUE(testsupport::WaitFor([&] { return result.has_value(); }));
    // A late second report would reach a caller that has moved on.
    testsupport::WaitFor([] { return false; }, 50);
    EXPECT_EQ(calls, 1);
    // If no report came, a default result is returned, so the caller's checks can still run after
    // the failure noted above.
    return result.value_or(platform::DownloadResult{});
  }

  // Nothing but the target is left in the folder: no temporary file stays behind.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir dir;
  QString target;
  LoopbackHttpServer server;
  platform::ModuleHttp http{QStringLiteral(ORLENDA_PROGRAM_DIR)};
};

TEST_F(QtHttpTest, ACompleteAnswerReplacesTheTarget) {
  server.Serve(QStringLiteral("/ruve2007.ini"), "[News]\r\nDay: =5\r\n");
  const platform::DownloadResult result = Get(server.Url(QStringLiteral("/ruve2007.ini")));
  EXPECT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(result.httpStatus, 200);
  EXPECT_EQ(Read(target), "[News]\r\nDay: =5\r\n");
  EXPECT_EQ(Files(), QStringList{QStringLiteral("ruve2007.ini")});

  // A redirect to another web address is followed; a body without a length ends with the
  // connection.
  LoopbackHttpServer::Answer moved;
  moved.status = 302;
  moved.location = server.Url(QStringLiteral("/moved")).toEncoded();
  server.Serve(QStringLiteral("/old"), moved);
  LoopbackHttpServer::Answer open;
  open.body = "moved body";
  open.announceLength = false;
  server.Serve(QStringLiteral("/moved"), open);
  EXPECT_TRUE(Get(server.Url(QStringLiteral("/old"))).ok);
  EXPECT_EQ(Read(target), "moved body");
}

TEST_F(QtHttpTest, EveryFailedDownloadLeavesTheOldFile) {
  LoopbackHttpServer::Answer toFile;
  toFile.status = 302;
  toFile.location = "file:///etc/passwd";
  server.Serve(QStringLiteral("/to-file"), toFile);
  LoopbackHttpServer::Answer oversized;
  oversized.body = QByteArray(2000, 'x');
  server.Serve(QStringLiteral("/oversized"), oversized);
  // The same 2000 bytes without an announced length: the limit of 1000 can be noticed only while
  // the body arrives, not from the headers.
  LoopbackHttpServer::Answer unannounced = oversized;
  unannounced.announceLength = false;
  server.Serve(QStringLiteral("/unannounced"), unannounced);
  LoopbackHttpServer::Answer truncated;
  truncated.body = QByteArray(500, 'y');
  // The answer stops after 200 of its 500 bytes. Both sizes are under the limit of 1000, so only
  // the early end can make this download fail.
  truncated.sendOnly = 200;
  server.Serve(QStringLiteral("/truncated"), truncated);
  LoopbackHttpServer::Answer error;
  error.status = 500;
  // An error answer has a body as well, which must not be stored as if it were the file.
  error.body = "server error page";
  server.Serve(QStringLiteral("/error"), error);
  LoopbackHttpServer::Answer silent;
  silent.silent = true;
  server.Serve(QStringLiteral("/silent"), silent);

  // The rows without a registered answer fail in other ways: an unknown path, schemes other than
  // web ones, and a port where no server is expected. The silent row gets only 300 ms, as it
  // always runs to its timeout.
  const struct {
    QUrl url;
    int timeoutMs;
  } cases[] = {
      {server.Url(QStringLiteral("/to-file")), 5000},      {server.Url(QStringLiteral("/oversized")), 5000},
      {server.Url(QStringLiteral("/unannounced")), 5000},  {server.Url(QStringLiteral("/truncated")), 5000},
      {server.Url(QStringLiteral("/error")), 5000},        {server.Url(QStringLiteral("/missing")), 5000},
      {server.Url(QStringLiteral("/silent")), 300},        {QUrl(QStringLiteral("file:///etc/passwd")), 5000},
      {QUrl(QStringLiteral("ftp://127.0.0.1/x")), 5000},   {QUrl(QStringLiteral("http://127.0.0.1:1/")), 5000},
  };
  for (const auto& c : cases) {
    const platform::DownloadResult result = Get(c.url, 1000, c.timeoutMs);
    EXPECT_FALSE(result.ok) << c.url.toString().toStdString();
    EXPECT_FALSE(result.error.isEmpty()) << c.url.toString().toStdString();
    // The target is not written again between rows, so a row that changes it makes the later ones
    // fail too; the first one reported is the one to look at.
    EXPECT_EQ(Read(target), "old file") << c.url.toString().toStdString();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("ruve2007.ini")}) << c.url.toString().toStdString();
  }
}

// A program folder without the module: offline, and a download says why it failed.
TEST_F(QtHttpTest, WithoutTheModuleNothingIsDownloadedAndTheReasonIsGiven) {
  server.Serve(QStringLiteral("/ruve2007.ini"), "new file");
  // The temporary folder holds only the target, so no module can be found there, while the server
  // does have the file to offer.
  platform::ModuleHttp missing(dir.path());
  EXPECT_EQ(missing.Connection(), platform::ConnectionState::Offline);
  std::optional<platform::DownloadResult> result;
  missing.Download(server.Url(QStringLiteral("/ruve2007.ini")), target, 1000, 5000,
                   [&](const platform::DownloadResult& r) { result = r; });
  EXPECT_FALSE(result.has_value());  // from the event loop, as every answer comes
  ASSERT_TRUE(testsupport::WaitFor([&] { return result.has_value(); }));
  EXPECT_FALSE(result->ok);
  EXPECT_TRUE(result->error.contains(QStringLiteral("orlenda-net.so"))) << result->error.toStdString();
  EXPECT_EQ(Read(target), "old file");
}

TEST(ConnectionState, FromTheSystemOrTheInterfaces) {
  using platform::ConnectionState;
  using platform::Reachability;
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Online, false), ConnectionState::Lan);
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Site, false), ConnectionState::Lan);
  // The second argument counts only when the system's answer is Unknown: here Local stays Offline
  // in spite of true, and Online above is Lan in spite of false.
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Local, true), ConnectionState::Offline);
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Disconnected, true), ConnectionState::Offline);
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Unknown, true), ConnectionState::Lan);
  EXPECT_EQ(platform::ConnectionFrom(Reachability::Unknown, false), ConnectionState::Offline);
}

}  // namespace

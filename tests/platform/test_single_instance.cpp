// One running copy per program folder: a later start hands its command line over, a lock left
// by a killed copy is taken over, a lock held for long by a live copy is not, and a folder that
// cannot be written still has one copy.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/SingleInstance.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

namespace {

using platform::SingleInstance;
using Claim = SingleInstance::Claim;

class SingleInstanceTest : public testsupport::ProgramFolderTest {
 protected:
  // Starts the handler of a running copy that records what later starts send.
  void Record(SingleInstance& running) {
    running.SetLaterStartHandler([this](const QStringList& arguments) { received.append(arguments); });
  }
  QList<QStringList> received;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsArgumentsToTheRunningCopy) {
  SingleInstance running(ProgramFolder());
  ASSERT_EQ(running.ClaimFolder({}), Claim::Running);
  EXPECT_TRUE(QFile::exists(SingleInstance::LockFilePath(ProgramFolder())));
  Record(running);

  // An argument that reads like the message's end, and an empty one, arrive as they were given.
  const QStringList sent = {QStringLiteral("-s"), QStringLiteral("a b\nc%d"), QStringLiteral("é"), QStringLiteral("END"),
                            QString(), QStringLiteral("+")};
  // The same folder spelt another way is the same folder.
  SingleInstance later(ProgramFolder() + QStringLiteral("./"));
  QString error;
  EXPECT_EQ(later.ClaimFolder(sent, &error), Claim::HandedOver) << error.toStdString();
  ASSERT_TRUE(testsupport::WaitFor([this] { return !received.isEmpty(); }));
  EXPECT_EQ(received, QList<QStringList>{sent});

  SingleInstance none(ProgramFolder());
  EXPECT_EQ(none.ClaimFolder({}), Claim::HandedOver);
  ASSERT_TRUE(testsupport::WaitFor([this] { return received.size() == 2; }));
  EXPECT_EQ(received[1], QStringList());

  // Another folder has a copy of its own.
  QTemporaryDir other;
  SingleInstance elsewhere(other.path());
  EXPECT_EQ(elsewhere.ClaimFolder({}), Claim::Running);
}

TEST_F(SingleInstanceTest, StartsThatComeBeforeTheHandlerWait) {
  SingleInstance running(ProgramFolder());
  ASSERT_EQ(running.ClaimFolder({}), Claim::Running);
  SingleInstance later(ProgramFolder());
  EXPECT_EQ(later.ClaimFolder({QStringLiteral("-d")}), Claim::HandedOver);
  // Start-up is still under way: nothing is lost, and it comes once the handler is there.
  QCoreApplication::processEvents();
  Record(running);
  ASSERT_TRUE(testsupport::WaitFor([this] { return !received.isEmpty(); }));
  EXPECT_EQ(received, QList<QStringList>{{QStringLiteral("-d")}});
}

// A lock names its process: one whose process is gone (killed, or crashed) is taken over, one
// whose process lives is kept however old it is.
TEST_F(SingleInstanceTest, ALockOfAKilledCopyIsTakenOverAndALiveOneIsNot) {
  QProcess gone;
  gone.start(QStringLiteral("true"));
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  const QString lock = SingleInstance::LockFilePath(ProgramFolder());
  WriteFile(lock, QByteArray::number(pid) + "\norlenda\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  {
    SingleInstance running(ProgramFolder());
    ASSERT_EQ(running.ClaimFolder({}), Claim::Running);

    // A day old, held by this live process: still held.
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    file.close();
    SingleInstance later(ProgramFolder());
    EXPECT_EQ(later.ClaimFolder({}), Claim::HandedOver);
  }
  // The running copy ended: the next start runs.
  EXPECT_FALSE(QFile::exists(lock));
  SingleInstance next(ProgramFolder());
  EXPECT_EQ(next.ClaimFolder({}), Claim::Running);
}

TEST_F(SingleInstanceTest, AFolderThatCannotBeWrittenStillHasOneCopy) {
  testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
  SingleInstance running(ProgramFolder());
  ASSERT_EQ(running.ClaimFolder({}), Claim::Running);
  EXPECT_FALSE(QFile::exists(SingleInstance::LockFilePath(ProgramFolder())));
  Record(running);
  SingleInstance later(ProgramFolder());
  EXPECT_EQ(later.ClaimFolder({QStringLiteral("-s")}), Claim::HandedOver);
  ASSERT_TRUE(testsupport::WaitFor([this] { return !received.isEmpty(); }));
}

// The socket is the user's alone and goes with its copy; one left by a killed copy gives way.
// A command line too long to hand over is not reported as handed over.
TEST_F(SingleInstanceTest, TheSocketIsTheUsersAloneAndALeftOneGivesWay) {
  const QString path = SingleInstance::SocketPath(ProgramFolder());
  WriteFile(path, "left by a killed copy");
  {
    SingleInstance running(ProgramFolder());
    ASSERT_EQ(running.ClaimFolder({}), Claim::Running);
    struct stat placed {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &placed), 0);
    EXPECT_TRUE(S_ISSOCK(placed.st_mode));
    EXPECT_EQ(placed.st_mode & 0777, 0600u);
    Record(running);

    SingleInstance later(ProgramFolder());
    QString error;
    EXPECT_EQ(later.ClaimFolder({QString(SingleInstance::kMaxMessageBytes, u'x')}, &error), Claim::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(later.ClaimFolder({QStringLiteral("-s")}), Claim::HandedOver);
    ASSERT_TRUE(testsupport::WaitFor([this] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QList<QStringList>{{QStringLiteral("-s")}});
  }
  EXPECT_FALSE(QFile::exists(path));
}

// Only a whole message of its own kind is taken; anything else on the socket is dropped.
TEST_F(SingleInstanceTest, OtherTalkOnTheSocketIsDropped) {
  SingleInstance running(ProgramFolder());
  ASSERT_EQ(running.ClaimFolder({}), Claim::Running);
  Record(running);
  for (const QByteArray& talk : {QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray("ORLENDA-START 1\n-s\n"), QByteArray("ORLENDA-START 1\n-s\nEND\n"),
                                 QByteArray("ORLENDA-START 1\n") + QByteArray(SingleInstance::kMaxMessageBytes, 'x') +
                                     "\nEND\n"}) {
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::SocketPath(ProgramFolder()));
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(talk);
    ASSERT_TRUE(socket.waitForBytesWritten(2000));
    socket.disconnectFromServer();
  }
  SingleInstance later(ProgramFolder());
  EXPECT_EQ(later.ClaimFolder({QStringLiteral("-d")}), Claim::HandedOver);
  ASSERT_TRUE(testsupport::WaitFor([this] { return !received.isEmpty(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(received, QList<QStringList>{{QStringLiteral("-d")}});
}

}  // namespace

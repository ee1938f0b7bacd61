#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <utility>

namespace platform {
namespace {

constexpr QByteArrayView kHeader = "ORLENDA-START 1\n";
constexpr QByteArrayView kEnd = "END\n";
// How long a later start tries to reach the running copy: it may have taken the lock a moment
// ago and not be listening yet.
constexpr int kHandOverMs = 5000;

QString CanonicalFolder(const QString& folder) {
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The user's runtime folder (its files are the user's only), else the temporary folder.
QString RuntimeFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// A short name for a program folder: two spellings of one folder give the same name.
QString FolderKey(const QString& folder) {
  return QString::fromLatin1(
      QCryptographicHash::hash(CanonicalFolder(folder).toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}

}  // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent)
    : QObject(parent), folder_(programFolder) {}

SingleInstance::~SingleInstance() = default;

QByteArray SingleInstance::LaterStartMessage(const QStringList& arguments) {
  QByteArray message = kHeader.toByteArray();
  // Each argument is a line of its own that starts with '+', so no argument (not even "END")
  // can pass for the end of the message, and an empty one is kept.
  for (const QString& argument : arguments) message += '+' + QUrl::toPercentEncoding(argument) + '\n';
  return message + kEnd.toByteArray();
}

bool SingleInstance::ReadLaterStartMessage(const QByteArray& message, QStringList& arguments) {
  arguments.clear();
  // The end is a line of its own: the header's line break comes before it.
  if (message.size() > kMaxMessageBytes || message.size() < kHeader.size() + kEnd.size() ||
      !message.startsWith(kHeader) || !message.endsWith(kEnd) || message[message.size() - kEnd.size() - 1] != '\n')
    return false;
  const QByteArray body = message.mid(kHeader.size(), message.size() - kHeader.size() - kEnd.size());
  QStringList read;
  for (const QByteArray& line : body.split('\n')) {
    if (line.isEmpty()) continue;  // after the last line break
    if (!line.startsWith('+')) return false;
    read << QUrl::fromPercentEncoding(line.sliced(1));
  }
  arguments = std::move(read);
  return true;
}

QString SingleInstance::LockFilePath(const QString& programFolder) {
  return QDir(CanonicalFolder(programFolder)).filePath(QStringLiteral("Orlenda.lock"));
}

QString SingleInstance::SocketPath(const QString& programFolder) {
  return RuntimeFolder() + QStringLiteral("/orlenda-") + FolderKey(programFolder) + QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::ClaimFolder(const QStringList& arguments, QString* error) {
  const QString fallBack = RuntimeFolder() + QStringLiteral("/orlenda-") + FolderKey(folder_) + QStringLiteral(".lock");
  for (const QString& path : {LockFilePath(folder_), fallBack}) {
    lock_ = std::make_unique<QLockFile>(path);
    // A running copy holds its lock for days: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
      QString why;
      // Without its socket the copy still runs alone: later starts cannot reach it and say so.
      if (!Listen(&why)) qWarning().noquote() << why;
      return Claim::Running;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
      lock_.reset();
      return HandOver(arguments, error) ? Claim::HandedOver : Claim::Failed;
    }
    // The program folder cannot hold the lock (read-only): the runtime folder holds it.
  }
  lock_.reset();
  if (error) *error = QStringLiteral("Orlenda cannot make its lock file %1.").arg(fallBack);
  return Claim::Failed;
}

bool SingleInstance::Listen(QString* error) {
  const QString path = SocketPath(folder_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // The lock is ours: a socket left there belongs to a copy that was killed.
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) {
    if (error) *error = QStringLiteral("Orlenda cannot listen on %1: %2").arg(path, server_->errorString());
    return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        QStringList arguments;
        if (buffer->size() > kMaxMessageBytes) {
          socket->abort();
        } else if (ReadLaterStartMessage(*buffer, arguments)) {
          buffer->clear();
          socket->disconnectFromServer();
          Deliver(arguments);
        }
      });
    }
  });
  return true;
}

bool SingleInstance::HandOver(const QStringList& arguments, QString* error) {
  const QString path = SocketPath(folder_);
  const QDeadlineTimer deadline(kHandOverMs);
  QString why;
  do {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(500)) {
      socket.write(LaterStartMessage(arguments));
      if (socket.waitForBytesWritten(2000)) {
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
        return true;
      }
    }
    why = socket.errorString();
    QThread::msleep(100);
  } while (!deadline.hasExpired());
  if (error)
    *error = QStringLiteral("Orlenda already runs on the program folder %1 but does not answer (%2).")
                 .arg(QDir::toNativeSeparators(folder_), why);
  return false;
}

void SingleInstance::SetLaterStartHandler(std::function<void(const QStringList&)> handler) {
  handler_ = std::move(handler);
  const QList<QStringList> waiting = std::exchange(pending_, {});
  for (const QStringList& arguments : waiting)
    QMetaObject::invokeMethod(this, [this, arguments] { Deliver(arguments); }, Qt::QueuedConnection);
}

void SingleInstance::Deliver(const QStringList& arguments) {
  if (handler_)
    handler_(arguments);
  else
    pending_.append(arguments);
}

}  // namespace platform

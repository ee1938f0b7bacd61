#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "core/SystemError.h"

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

// The socket address of a path; false when the path is too long for one.
bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return true;
}

// Whether the process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// A descriptor closed when it goes out of scope, unless taken.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

enum class LockTaken { Taken, Held, CannotMake };

// The lock: the file at `path` opened and locked with flock. The system lets go of it when the
// copy ends, however it ends, so a lock file left by a killed copy holds nothing, and nothing
// needs to be on the disk before the copy goes on (a lock whose file names its process has to
// be written through to the disk, a wait of milliseconds at every start).
LockTaken TakeLock(const QByteArray& path, int& locked) {
  // A copy that ends removes its file while it holds the lock: a file opened just before that
  // is locked in vain, and the one now at the path is tried again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    Descriptor file(::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) return LockTaken::CannotMake;
    int taken;
    do taken = ::flock(file.get(), LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) return errno == EWOULDBLOCK ? LockTaken::Held : LockTaken::CannotMake;
    struct stat opened {}, named {};
    if (::fstat(file.get(), &opened) != 0 || ::stat(path.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino)
      continue;
    // The file names the copy that holds it, for whoever looks.
    const QByteArray holder = QByteArray::number(qint64(::getpid())) + "\norlenda\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n";
    if (::ftruncate(file.get(), 0) == 0) (void)!::pwrite(file.get(), holder.constData(), size_t(holder.size()), 0);
    locked = file.release();
    return LockTaken::Taken;
  }
  return LockTaken::CannotMake;
}

// One try at handing `message` to the copy listening on `path`: true once all of it is in the
// socket (the running copy reads it when its event loop comes to it).
bool SendOnce(const QByteArray& path, const QByteArray& message, QString& why) {
  sockaddr_un address;
  if (!SocketAddress(path, address)) {
    why = QStringLiteral("the socket's name is too long");
    return false;
  }
  const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) {
    why = core::LastSystemError();
    return false;
  }
  // A copy that takes no callers (its queue full) holds this start for two seconds at most.
  const timeval wait{2, 0};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    why = core::LastSystemError();
    return false;
  }
  // Only a copy of the user's own gets the command line (the socket may be in the shared
  // temporary folder).
  if (!PeerIsThisUser(socket.get())) {
    why = QStringLiteral("the socket belongs to another user");
    return false;
  }
  qsizetype sent = 0;
  while (sent < message.size()) {
    const ssize_t written = ::send(socket.get(), message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      why = core::LastSystemError();
      return false;
    }
    sent += written;
  }
  return true;
}

}  // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent)
    : QObject(parent), folder_(programFolder) {}

SingleInstance::~SingleInstance() {
  for (auto& [socket, caller] : callers_) {
    delete caller.notifier;
    ::close(socket);
  }
  if (listener_ >= 0) {
    delete accepting_;
    ::close(listener_);
    // The socket goes with the copy that listened on it, before its lock does.
    ::unlink(QFile::encodeName(socketPath_).constData());
  }
  if (lock_ >= 0) {
    // Removed while still held, so that no later start locks a file no longer at the path.
    ::unlink(lockPath_.constData());
    ::close(lock_);
  }
}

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
    const QByteArray name = QFile::encodeName(path);
    switch (TakeLock(name, lock_)) {
      case LockTaken::Taken: {
        lockPath_ = name;
        QString why;
        // Without its socket the copy still runs alone: later starts cannot reach it and say so.
        if (!Listen(&why)) qWarning().noquote() << why;
        return Claim::Running;
      }
      case LockTaken::Held: return HandOver(arguments, error) ? Claim::HandedOver : Claim::Failed;
      // The program folder cannot hold the lock (read-only, or no locks on its file system): the
      // runtime folder holds it.
      case LockTaken::CannotMake: break;
    }
  }
  if (error) *error = QStringLiteral("Orlenda cannot make its lock file %1.").arg(fallBack);
  return Claim::Failed;
}

bool SingleInstance::Listen(QString* error) {
  const QString path = SocketPath(folder_);
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("Orlenda cannot listen on %1: %2").arg(path, why);
    return false;
  };
  const QByteArray target = QFile::encodeName(path);
  sockaddr_un address;
  if (!SocketAddress(target, address)) return fail(QStringLiteral("the socket's name is too long"));
  // The socket is made in a folder of the user's alone and moved into place once only the
  // user may connect to it, so no one else can reach it in between.
  QByteArray staging = QFile::encodeName(RuntimeFolder()) + "/orlenda-XXXXXX";
  if (!::mkdtemp(staging.data())) return fail(core::LastSystemError());
  const QByteArray made = staging + "/socket";
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  // The lock is ours: a socket left at the place belongs to a copy that was killed, and the
  // move replaces it.
  const bool listening = socket.get() >= 0 && SocketAddress(made, address) &&
                         ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         ::chmod(made.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket.get(), 16) == 0 &&
                         ::rename(made.constData(), target.constData()) == 0;
  const QString why = listening ? QString() : core::LastSystemError();
  ::unlink(made.constData());
  ::rmdir(staging.constData());
  if (!listening) return fail(why);

  listener_ = socket.release();
  socketPath_ = path;
  accepting_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(accepting_, &QSocketNotifier::activated, this, [this] { Accept(); });
  return true;
}

void SingleInstance::Accept() {
  for (;;) {
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;  // none left waiting
      // Out of descriptors or memory: the caller waits in the queue, and the socket is looked
      // at again in a second rather than at once, over and over.
      qWarning().noquote() << QStringLiteral("Orlenda cannot take a later start now: %1").arg(core::LastSystemError());
      accepting_->setEnabled(false);
      QTimer::singleShot(1000, this, [this] { accepting_->setEnabled(true); });
      return;
    }
    // The socket's mode lets only the user in; the caller's user is checked as well.
    if (!PeerIsThisUser(socket)) {
      ::close(socket);
      continue;
    }
    Caller& caller = callers_[socket];
    caller.notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(caller.notifier, &QSocketNotifier::activated, this, [this, socket] { Read(socket); });
  }
}

void SingleInstance::Read(int socket) {
  const auto found = callers_.find(socket);
  if (found == callers_.end()) return;
  QByteArray& received = found->second.received;
  bool ended = false;
  char chunk[4096];
  for (;;) {
    const ssize_t read = ::read(socket, chunk, sizeof chunk);
    if (read > 0) {
      received.append(chunk, read);
      if (received.size() > kMaxMessageBytes) return Drop(socket);
      continue;
    }
    if (read < 0 && errno == EINTR) continue;
    // Nothing more for now, or the caller hung up (or failed).
    ended = read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  QStringList arguments;
  if (ReadLaterStartMessage(received, arguments)) {
    Drop(socket);
    Deliver(arguments);
  } else if (ended) {
    Drop(socket);  // anything but a whole message is dropped
  }
}

void SingleInstance::Drop(int socket) {
  const auto found = callers_.find(socket);
  if (found == callers_.end()) return;
  // The notifier may be the one whose signal runs now: it goes once that is over.
  found->second.notifier->setEnabled(false);
  found->second.notifier->deleteLater();
  callers_.erase(found);
  ::close(socket);
}

bool SingleInstance::HandOver(const QStringList& arguments, QString* error) {
  const QByteArray path = QFile::encodeName(SocketPath(folder_));
  const QByteArray message = LaterStartMessage(arguments);
  const QDeadlineTimer deadline(kHandOverMs);
  QString why;
  // The running copy would drop it.
  if (message.size() > kMaxMessageBytes) {
    if (error)
      *error = QStringLiteral("Orlenda already runs on the program folder %1, and this command line is too long to hand to it.")
                   .arg(QDir::toNativeSeparators(folder_));
    return false;
  }
  do {
    if (SendOnce(path, message, why)) return true;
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

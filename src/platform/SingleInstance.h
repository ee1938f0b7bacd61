#pragma once
// One running copy per program folder. Two copies on one folder would each keep their own
// lists and save over each other's edits, so a later start hands its command line to the
// copy that runs and ends.
//
// The running copy holds a lock file in the program folder ("Orlenda.lock"; in the user's
// runtime folder when the program folder cannot hold it: read-only, or a file system without
// locks) and listens on a local socket of the user's own (its name made from the program
// folder's path). A lock whose copy was killed is taken over: the lock is the system's
// (flock), let go of when its process ends. Only the user's own processes can reach the
// socket; what they send is a list of arguments, of which the running copy takes the switches
// it knows.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& programFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Claim {
    Running,     // this is the one running copy
    HandedOver,  // another copy runs on the folder and has the arguments
    Failed,      // another copy holds the folder but could not be reached (`error` says why)
  };
  // Takes the folder for this copy, or hands `arguments` to the copy that has it.
  Claim ClaimFolder(const QStringList& arguments, QString* error = nullptr);

  // The running copy: `handler` gets the arguments of each later start, on the event loop.
  // Later starts that came before the handler was set are given to it at once.
  void SetLaterStartHandler(std::function<void(const QStringList&)> handler);

  // The lock file and the socket of a program folder (for tests and messages).
  static QString LockFilePath(const QString& programFolder);
  static QString SocketPath(const QString& programFolder);

  // The largest message a later start sends: its arguments, one a line.
  static constexpr qsizetype kMaxMessageBytes = 64 * 1024;
  // What a later start sends, and its reading by the running copy: false for anything that is
  // not one whole message (the arguments are then left empty).
  static QByteArray LaterStartMessage(const QStringList& arguments);
  static bool ReadLaterStartMessage(const QByteArray& message, QStringList& arguments);

 private:
  // One later start that has connected: what it sent so far.
  struct Caller {
    QSocketNotifier* notifier = nullptr;
    QByteArray received;
  };

  bool Listen(QString* error);
  void Accept();
  void Read(int socket);
  void Drop(int socket);
  bool HandOver(const QStringList& arguments, QString* error);
  void Deliver(const QStringList& arguments);

  QString folder_;
  int lock_ = -1;
  QByteArray lockPath_;
  int listener_ = -1;
  QString socketPath_;
  QSocketNotifier* accepting_ = nullptr;
  std::map<int, Caller> callers_;
  std::function<void(const QStringList&)> handler_;
  QList<QStringList> pending_;
};

}  // namespace platform

#pragma once
// A web server on the loopback interface for the download tests: it listens on an ephemeral
// TCP port of 127.0.0.1 and answers each GET from a table of paths. It runs on the GUI thread,
// so a test lets the event loop run (WaitFor) while a download is under way.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

class LoopbackHttpServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray location;       // a "Location:" header (redirects)
    qsizetype sendOnly = -1;   // send this many bytes of the body, announce all of it, then close
    bool announceLength = true;  // false: no "Content-Length:", the body ends with the connection
    bool silent = false;       // never answer
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer() override;

  quint16 Port() const;
  // "http://127.0.0.1:<port>" and that with a path.
  QString Base() const;
  QUrl Url(const QString& path) const { return QUrl(Base() + path); }
  // The answer to GET `path`; paths without one are answered 404.
  void Serve(const QString& path, const Answer& answer) { answers_[path] = answer; }
  void Serve(const QString& path, const QByteArray& body) { Answer answer;
    answer.body = body;
    answers_[path] = answer; }
  void Forget(const QString& path) { answers_.remove(path); }
  // The paths asked for, in order.
  const QStringList& Requests() const { return requests_; }

 private:
  void Read(QTcpSocket* socket);
  QTcpServer* server_;
  QHash<QString, Answer> answers_;
  QStringList requests_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

// Runs the event loop until `done` holds or `timeoutMs` passed; gives `done()`.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace testsupport

#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer() : server_(new QTcpServer(this)) {
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
    }
  });
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

quint16 LoopbackHttpServer::Port() const { return server_->serverPort(); }

QString LoopbackHttpServer::Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

void LoopbackHttpServer::Read(QTcpSocket* socket) {
  QByteArray& request = pending_[socket];
  request += socket->readAll();
  if (!request.contains("\r\n\r\n")) return;
  const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
  const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
  requests_ << path;
  request.clear();
  const auto it = answers_.constFind(path);
  Answer missing;
  missing.status = 404;
  missing.body = "not here";
  const Answer answer = it != answers_.constEnd() ? *it : missing;
  if (answer.silent) return;
  QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
  if (answer.announceLength) reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
  if (!answer.location.isEmpty()) reply += "Location: " + answer.location + "\r\n";
  reply += "Connection: close\r\n\r\n";
  reply += answer.sendOnly >= 0 ? answer.body.left(answer.sendOnly) : answer.body;
  socket->write(reply);
  socket->flush();
  socket->disconnectFromHost();
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace testsupport

#include "support/LoopbackSntpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

int OpenLoopbackSocket() {
  const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

}  // namespace

LoopbackSntpServer::LoopbackSntpServer() {
  socket_ = OpenLoopbackSocket();
  otherSocket_ = OpenLoopbackSocket();
  if (socket_ < 0 || otherSocket_ < 0) return;
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return;
  port_ = ntohs(bound.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackSntpServer::~LoopbackSntpServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (socket_ >= 0) ::close(socket_);
  if (otherSocket_ >= 0) ::close(otherSocket_);
}

void LoopbackSntpServer::SetScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

std::vector<QByteArray> LoopbackSntpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackSntpServer::Run() {
  while (!stop_) {
    pollfd wait{socket_, POLLIN, 0};
    if (::poll(&wait, 1, 20) <= 0) continue;
    char buffer[2048];
    sockaddr_in client{};
    socklen_t length = sizeof client;
    const ssize_t got = ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &length);
    if (got < 0) continue;
    const QByteArray request(buffer, int(got));
    Script script;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      script = script_;
    }
    if (!script) continue;
    for (const Answer& answer : script(request)) {
      const int from = answer.fromOtherPort ? otherSocket_ : socket_;
      (void)::sendto(from, answer.datagram.constData(), size_t(answer.datagram.size()), 0,
                     reinterpret_cast<const sockaddr*>(&client), length);
    }
  }
}

}  // namespace testsupport

#pragma once
// A time server on the loopback interface for the SNTP client's tests: it listens on an
// ephemeral UDP port and answers each request with the datagrams a script makes from it. It
// runs on its own thread, since the client blocks while it waits for the answer.
#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackSntpServer {
 public:
  struct Answer {
    QByteArray datagram;
    // Sent from a second socket of the server, so it comes from another port.
    bool fromOtherPort = false;
  };
  using Script = std::function<std::vector<Answer>(const QByteArray& request)>;

  LoopbackSntpServer();
  ~LoopbackSntpServer();
  LoopbackSntpServer(const LoopbackSntpServer&) = delete;
  LoopbackSntpServer& operator=(const LoopbackSntpServer&) = delete;

  // The port the server listens on (0 when it could not be opened).
  quint16 Port() const { return port_; }
  // What the server answers from now on; without a script it stays silent.
  void SetScript(Script script);
  // Every request received, in order.
  std::vector<QByteArray> Requests() const;

 private:
  void Run();
  int socket_ = -1;
  int otherSocket_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  Script script_;
  std::vector<QByteArray> requests_;
  std::thread thread_;
};

}  // namespace testsupport

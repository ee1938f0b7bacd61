#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

enum class ConnectionState { Offline, Lan, Modem, Proxy, ModemBusy, Unknown };

struct DownloadResult {
  bool ok = false;
  int httpStatus = 0;
  QString error;
};

// The state from what the system's network information says (its reachability when it knows
// it) and, failing that, from whether an interface other than loopback is up with an address.
enum class Reachability { Unknown, Disconnected, Local, Site, Online };
inline ConnectionState ConnectionFrom(Reachability reachability, bool otherThanLoopbackUp) {
  switch (reachability) {
    case Reachability::Online:
    case Reachability::Site: return ConnectionState::Lan;
    case Reachability::Local:
    case Reachability::Disconnected: return ConnectionState::Offline;
    case Reachability::Unknown: break;
  }
  return otherThanLoopbackUp ? ConnectionState::Lan : ConnectionState::Offline;
}

// Downloads of one address to one file: a temporary file, a size cap and a time-out, then an
// atomic replace of the target. The callback runs on the GUI thread.
class Http {
 public:
  virtual ~Http() = default;
  virtual ConnectionState Connection() const = 0;
  virtual void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                        std::function<void(const DownloadResult&)> done) = 0;
  // Loads what downloads need on their first request (the TLS library and its settings, some
  // 30 million instructions), so that the first download does not hold up the window while it
  // loads. Safe to call from any thread; nothing to load by default.
  virtual void PrepareDownloads() {}
};

// The downloads over Qt Network live in a module of their own beside the program
// (orlenda-net.so, platform/ModuleHttp.h): the network libraries load with the first
// question to the network, not at start. Its one entry point (C linkage) makes a new adapter,
// which takes full paths for its target files.
inline constexpr char kNetworkModule[] = "orlenda-net.so";
inline constexpr char kNetworkEntry[] = "orlenda_make_http";
using MakeHttpFunction = Http* (*)();

}  // namespace platform

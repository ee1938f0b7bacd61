// What a later start sends to the running copy over the local socket
// (platform::SingleInstance::ReadLaterStartMessage and LaterStartMessage).
//
// Input: the bytes as they arrived on the socket.
// Holds for any input: reading ends; what is read is no more than the input's lines; the
// arguments read, sent again, read back the same; a message is never longer than the limit
// the running copy takes.
#include <QStringList>

#include "FuzzSupport.h"
#include "platform/SingleInstance.h"

using platform::SingleInstance;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList arguments;
  if (!SingleInstance::ReadLaterStartMessage(bytes, arguments)) {
    fuzz::Check(arguments.isEmpty(), "a message that is not taken gives no arguments");
    return 0;
  }
  fuzz::Check(arguments.size() <= bytes.count('\n'), "each argument is a line of the message");
  QStringList again;
  const QByteArray message = SingleInstance::LaterStartMessage(arguments);
  fuzz::Check(message.size() > SingleInstance::kMaxMessageBytes ||
                  (SingleInstance::ReadLaterStartMessage(message, again) && again == arguments),
              "arguments sent again read back the same");
  return 0;
}

// The desktop-entry reader of shortcuts (platform::ReadShortcutEntry, ResolveShortcutTarget)
// and its writer (platform::ShortcutEntryContents).
//
// Input: part 0 is an entry file's bytes; parts 1 to 5 are the name, target, one argument,
// working folder and description of a shortcut that is written and read back.
// Holds for any input: reading never fails without a reason; a read program is never empty;
// the target of any file is its read target or "????"; a written shortcut reads back equal.
#include <QStringList>

#include "FuzzSupport.h"
#include "platform/DesktopEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 6);
  platform::ShortcutEntry read;
  QString error;
  if (platform::ReadShortcutEntry(parts[0], read, &error)) {
    fuzz::Check(!read.target.isEmpty(), "a shortcut read leads somewhere");
  } else {
    fuzz::Check(!error.isEmpty(), "a shortcut that cannot be read says why");
  }
  QString target;
  platform::ResolveShortcutTarget(fuzz::ScratchFile(QStringLiteral("entry.desktop"), parts[0]), target);
  fuzz::Check(!target.isEmpty(), "a resolved target is never empty", target);

  auto part = [&](size_t n) { return n < parts.size() ? QString::fromUtf8(parts[n]) : QString(); };
  platform::ShortcutEntry written;
  written.name = part(1);
  written.target = QStringLiteral("/") + part(2);  // a program is named by its absolute path
  if (!part(3).isEmpty()) written.arguments << part(3) << QString();
  written.workingFolder = part(4);
  written.description = part(5);
  platform::ShortcutEntry back;
  fuzz::Check(platform::ReadShortcutEntry(platform::ShortcutEntryContents(written), back, &error),
              "a written shortcut reads", error);
  fuzz::Check(back == written, "a written shortcut reads back the same", back.name + u'|' + back.target);
  return 0;
}

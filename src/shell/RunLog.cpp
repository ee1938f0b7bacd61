// The run log of start-up: a checkpoint number per line, so that the last number shows
// where a failed start stopped.
#include "core/DelphiFormat.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "platform/PlatformServices.h"
#include "shell/ShellPart.h"
#include "shell/TForm1.h"

void ShellPart::WriteRunLog(int checkpoint) {
  if (!DiagnosticsOn || ProgramFolder.isEmpty()) return;
  const QString log = core::JoinPath(ProgramFolder, u"Diagnostics\\LXRUNLOG.TXT");
  const QString number = QString::number(checkpoint);
  if (checkpoint != 0 && core::FileExists(log)) {
    core::AppendLogLine(log, number, ProgramFolder);
    return;
  }
  // A new log: the moment it starts, an empty line, the first checkpoint. A missing
  // Diagnostics folder is made; other file errors are not reported.
  core::ForceDirectories(core::JoinPath(ProgramFolder, u"Diagnostics"));
  const QString started = core::DateTimeToStr(platform::ToDateTimeValue(Services().clock.Now()));
  (void)core::WriteTextLines(log, {started, QString(), number}, nullptr, ProgramFolder);
}

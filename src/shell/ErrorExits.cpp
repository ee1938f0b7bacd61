// The exits that end the program because something went wrong, in the one order every exit
// keeps: the closing flag and the timers first (so no tick or alarm runs while the message
// is open), then the message, the error-log line, the astronomy library, the process.
#include <QLibrary>
#include <QDebug>
#include <QTimer>
#include <cstdlib>

#include "core/DelphiFormat.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "shell/ShellPart.h"
#include "shell/TForm1.h"

namespace {
const QString kErrorLog = QStringLiteral("DIAGNOSTICS\\LXERRLOG.TXT");
}

ShellPart::ShellPart() = default;
// The library stays mapped until the process ends unless an exit released it.
ShellPart::~ShellPart() = default;

void ShellPart::BeginClosingDown() {
  Exit.ClosingDown = true;
  if (Timer1) Timer1->stop();
  if (Timer2) Timer2->stop();
}

void ShellPart::FreeAstroLib() {
  if (!AstroLibHandle) return;
  AstroLibHandle->unload();
  AstroLibHandle.reset();
}

void ShellPart::EndProcess(int exitCode) {
  FreeAstroLib();
  Exit.UnderWay = true;
  Services().exit.Exit(exitCode);
  std::abort();  // not reached: every ProcessExit ends the process or throws
}

bool ShellPart::AppendErrorLogLine(const QString& what, const QString& detail) {
  // Before the program folder is known there is no log to write to.
  if (ProgramFolder.isEmpty()) return false;
  const QString log = core::JoinPath(ProgramFolder, kErrorLog);
  // A missing DIAGNOSTICS folder would lose the line: make it.
  core::ForceDirectories(core::JoinPath(ProgramFolder, u"DIAGNOSTICS"));
  const double now = platform::ToDateTimeValue(Services().clock.Now());
  return core::AppendLogLine(log, what + QStringLiteral(": ") + core::DateTimeToStr(now) + QStringLiteral(", ") + detail,
                             ProgramFolder);
}

void ShellPart::LogTermination(const QString& fileName) {
  (void)AppendErrorLogLine(QStringLiteral("Last Program Termination"), fileName);
}

void ShellPart::LogError(const QString& what, const QString& detail) {
  // A program folder that cannot be written has no log either: standard error keeps it.
  if (!AppendErrorLogLine(what, detail)) qWarning().noquote() << what + QStringLiteral(": ") + detail;
}

void ShellPart::ShowExitMessage(const QString& message, ExitBox box) {
  if (box == ExitBox::ExceptionBox)
    Services().dialogs.ShowException(message);
  else
    Services().dialogs.MessageDlg(message, platform::MsgType::Error, platform::mbOK);
}

void ShellPart::ErrorExit(const QString& message, const QString* loggedFile, ExitBox box) {
  BeginClosingDown();
  ShowExitMessage(message, box);
  if (loggedFile) LogTermination(*loggedFile);
  EndProcess(1);
}

void ShellPart::FileError(const QString& fileName) {
  if (core::FileExists(fileName)) return;
  MissingFileExit(fileName);
}

void ShellPart::MissingFileExit(const QString& fileName) {
  ErrorExit(QStringLiteral("Orlenda file missing! \r\r") + fileName + QStringLiteral("\r\rPlease re-install Orlenda."),
            &fileName);
}

void ShellPart::FileError2(QString& moonPhasePicturePath, QString& astronomyPicturePath, QString& eventsPicturePath) {
  struct Picture {
    QString& path;
    const char16_t* fallBack;
  };
  Picture pictures[] = {{moonPhasePicturePath, u"Backgrounds\\Lunar Surface.JPG"},
                        {astronomyPicturePath, u"Backgrounds\\Mars.JPG"},
                        {eventsPicturePath, u"Backgrounds\\Seashore.JPG"}};
  for (Picture& picture : pictures) {
    if (core::FileExists(picture.path)) continue;
    const QString fallBack = core::JoinPath(ProgramFolder, QStringView(picture.fallBack));
    if (core::FileExists(fallBack)) {
      picture.path = fallBack;  // in memory only: the settings keep the user's choice until applied
      continue;
    }
    const QString missing = picture.path;
    ErrorExit(QStringLiteral("Orlenda file missing! \r") + missing +
                  QStringLiteral("\r\rPlease re-install the Orlenda background pictures."),
              &missing);
  }
}

void ShellPart::AppException(const QString& message) { ErrorExit(message, nullptr, ExitBox::ExceptionBox); }

void ShellPart::HandleEscapedException(std::exception_ptr error) {
  if (Exit.UnderWay) std::rethrow_exception(error);
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = QStringLiteral("An unexpected error occurred.");
  }
  AppException(message);
}

#include <QApplication>
#include <QCursor>

#include "core/ProgramPaths.h"
#include "settings/SettingsStore.h"
#include "shell/TForm1.h"

void ShellPart::BitBtnApplyClick() {
  TForm1& form = Form();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  Startup.RefreshNeeded = true;
  const QString snap = core::JoinPath(ProgramFolder, QStringLiteral("Sounds/SNAP.WAV"));
  if (platform::Sound* sound = form.Services().sound; sound && core::FileExists(snap)) sound->Play(snap, false);
  // A file that could not be written has been told to the user (once a run); the others
  // were written.
  (void)settings::ApplySettings(ProgramFolder, Settings, Settings.Lx600.RunAtStartup, ProgramFile,
                                form.Services().dialogs, &saveFailuresShown_);
  QApplication::restoreOverrideCursor();
}

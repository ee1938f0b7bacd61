#include <QApplication>
#include <QCursor>

#include "core/ProgramPaths.h"
#include "settings/SettingsStore.h"
#include "shell/TForm1.h"

void ShellPart::PlaySnapSound() {
  const QString snap = core::JoinPath(ProgramFolder, QStringLiteral("Sounds/SNAP.WAV"));
  if (platform::Sound* sound = Services().sound; sound && core::FileExists(snap)) sound->Play(snap, false);
}

void ShellPart::BitBtnApplyClick() {
  TForm1& form = Form();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  Startup.RefreshNeeded = true;
  PlaySnapSound();
  // A file that could not be written has been told to the user (once a run); the others
  // were written.
  (void)settings::ApplySettings(ProgramFolder, Settings, Settings.Lx600.RunAtStartup, ProgramFile,
                                form.Services().dialogs, &saveFailuresShown_);
  QApplication::restoreOverrideCursor();
}

#pragma once
// A main window started on the program folder (a copy of the shipped one, for the page
// renders) at a fixed moment, with the pictures' folder of $ORLENDA_PNG_DIR (or /tmp).
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>
#include <memory>

#include "core/ProfileFile.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "widgets/TabSheets.h"

namespace testsupport {

struct ShippedWindow {
  ShippedWindow(const QString& programFile, const QDateTime& now) {
    fakes.clock.Set(now);
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFile = programFile;
    // A start after the first few, which would greet, remind and make the shortcuts.
    core::ProfileFile lx600(QFileInfo(programFile).path() + QStringLiteral("/LX600.INI"));
    lx600.WriteInteger(u"Settings", u"Times LX Used: ", 6);
    (void)lx600.UpdateFile();
    form->FormCreate();
    QDir().mkpath(PngFolder);
  }

  // The event editor opened on the first event of the scheme that is no calculated one.
  void EditFirstOwnEvent() {
    form->PageControl1->SetActivePageIndex(TForm1::kEventEditorPage);
    const auto& events = form->EventScheme.Store.Events();
    for (size_t i = 0; i < events.size(); ++i)
      if (!events[i].IsCalculated()) {
        form->EventEditorListView->setCurrentIndex(form->EventEditorListBox.index(int(i)));
        break;
      }
    form->EditEventButtonClick();
  }

  QTemporaryDir windows;
  FakePlatform fakes;
  std::unique_ptr<TForm1> form;
  const QString PngFolder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
};

}  // namespace testsupport

// The screen tools of the main window: the magnifier, the snapshot keys and the diagnostics
// report with its button on the About page.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "core/AtomicFile.h"
#include "core/Jpeg.h"
#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "settings/RegistryValues.h"
#include "shell/Diagnostics.h"
#include "shell/Magnifier.h"
#include "shell/NamedControl.h"
#include "shell/ShellPart.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

// Adds the magnifier, the snapshot keys and the diagnostics button to the main window, and carries
// out what they ask. BuildScreenTools connects each of them through RunGuarded; it needs
// AboutTabSheet and MainMenu1 made before it runs. A snapshot goes from FormKeyDown to
// TakeSnapshot, which gets its picture from CaptureDesktop and writes it under ProgramFolder. The
// report goes from Button45Click, which settles the folders, through GatherDiagnosticFacts to a
// text file. Both tell the user of a failed save and stop there, and otherwise offer to open the
// file.
QString FolderOf(const QString& file) {
  const QString normalised = core::NormaliseSeparators(file);
  // The slash stays on the result: "/opt/app/prog" gives "/opt/app/". With no slash lastIndexOf is
  // -1, so left(0) gives an empty string.
  return normalised.left(normalised.lastIndexOf(u'/') + 1);
}

// An empty folder stays empty, since a lone slash would name the root of the file system.
QString WithSlash(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  return folder;
}

}  // namespace

void ShellPart::BuildScreenTools() {
  TForm1& form = Form();
  Button45 = shell::NewControl<QPushButton>(AboutTabSheet, "Button45", QRect(8, 392, 140, 25),
                                            QStringLiteral("Diagnostics Report"));
  QObject::connect(Button45, &QAbstractButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.Button45Click(); }); });

  Magnifier1 = MainMenu1->addAction(QStringLiteral("Screen Magnifier"));
  Magnifier1->setObjectName(QStringLiteral("Magnifier1"));
  QObject::connect(Magnifier1, &QAction::triggered, &form,
                   [&form] { form.RunGuarded([&form] { form.Magnifier1Click(); }); });

  struct Key {
    QKeySequence sequence;
    int key;
    bool shift;
  };
  // Esc alone is no shortcut: it reaches the window only when no control took it
  // (TForm1::keyPressEvent), so an open list or an edit has it first.
  const Key keys[] = {{QKeySequence(Qt::SHIFT | Qt::Key_Escape), Qt::Key_Escape, true},
                      {QKeySequence(Qt::SHIFT | Qt::Key_F1), Qt::Key_F1, true}};
  for (const Key& key : keys) {
    auto* shortcut = new QShortcut(key.sequence, &form);
    // Key and shift are copied into the slot, because the array and the loop's reference are gone
    // by the time a shortcut fires.
    QObject::connect(shortcut, &QShortcut::activated, &form, [&form, key = key.key, shift = key.shift] {
      form.RunGuarded([&] { form.FormKeyDown(key, shift); });
    });
  }
}

// ---- The magnifier ----

void ShellPart::Magnifier1Click() {
  // The window is made on the first click and kept in Form11, so later clicks only show it and
  // bring it forward.
  if (!Form11) {
    TForm1& form = Form();
    Form11 = new TForm11(&form);
    platform::System* system = Services().system;
    // Without a system service the magnifier gets a null picture, not a call through a null
    // pointer.
    Form11->GrabArea = [system](const QRect& area) { return system ? system->GrabScreenArea(area) : QImage(); };
  }
  Form11->show();
  Form11->raise();
}

// ---- Snapshots ----

void ShellPart::FormKeyDown(int key, bool shift) {
  // The Shift test has to come before the plain Escape branch below, which does not look at shift:
  // in the other order Shift+Esc would close the window instead of taking a snapshot.
  if (key == Qt::Key_Escape && shift) {
    TakeSnapshot(SnapshotKind::Bitmap);
  } else if (key == Qt::Key_F1 && shift) {
    TakeSnapshot(SnapshotKind::Jpeg);
  } else if (key == Qt::Key_Escape) {
    // An open list or menu closes alone; the window stays.
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return;
    }
    Form().close();
  }
}

void ShellPart::CaptureDesktop(QImage& bitmap) {
  TForm1& form = Form();
  platform::System* system = Services().system;
  // The frame geometry takes in the title bar and borders, and a screen grab of that area can also
  // hold other windows lying over it. The fallback below renders the form alone, without its
  // frame.
  bitmap = system ? system->GrabScreenArea(form.frameGeometry()) : QImage();
  if (!bitmap.isNull()) return;
  bitmap = form.grab().toImage();
  if (!ScreenTools.OwnWindowToldOf) {
    // Set before the message opens, so a snapshot taken while it is still up does not bring a
    // second one.
    ScreenTools.OwnWindowToldOf = true;
    Services().dialogs.MessageDlg(
        QStringLiteral("This desktop does not let Orlenda read the screen, so snapshots show Orlenda's own window."),
        platform::MsgType::Information, platform::mbOK);
  }
}

void ShellPart::TakeSnapshot(SnapshotKind kind) {
  platform::PlatformServices& services = Services();
  const bool jpeg = kind == SnapshotKind::Jpeg;
  QImage picture;
  // The picture is taken before this method shows any message, so its own dialogs cannot appear in
  // it.
  CaptureDesktop(picture);
  const QString name = shell::SnapshotFileName(platform::ToDateTimeValue(services.clock.Now()), jpeg);
  const QString folder = core::JoinPath(ProgramFolder, u"Snapshots");
  const QString path = core::JoinPath(ProgramFolder, QStringLiteral("Snapshots/") + name);
  QString error;
  bool saved = false;
  // The folder is made only when it is missing. A failure leaves saved false and skips both
  // formats.
  if (!core::DirectoryExists(folder) && !core::ForceDirectories(folder)) {
    error = QStringLiteral("The folder cannot be made.");
  } else if (jpeg) {
    saved = core::SaveJpeg(picture, path, 100, &error, ProgramFolder);
  } else {
    // The bitmap is encoded in memory first, so a picture that cannot be encoded ends in an error
    // without a file being started.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
      error = QStringLiteral("The picture cannot be made.");
    else
      saved = core::WriteFileAtomically(path, bytes, &error, ProgramFolder);
  }
  // One message serves a missing folder, a failed encoding and a failed write; error holds the
  // reason.
  if (!saved) {
    services.dialogs.MessageDlg(QStringLiteral("Orlenda could not save the snapshot.\r\r") + path + u'\r' + error,
                                platform::MsgType::Error, platform::mbOK);
    return;
  }
  // The sound comes only after the file is written, so hearing it means the snapshot was kept.
  PlaySnapSound();
  const QString text = (jpeg ? QStringLiteral("Snapshot successfully taken in JPEG format!")
                             : QStringLiteral("Snapshot successfully taken in BITMAP format!")) +
                       QStringLiteral("\r\rImage can be found at the following location: \r") + path +
                       QStringLiteral("\r\rClick the OK button below to view the snapshot.");
  if (services.dialogs.MessageDlg(text, platform::MsgType::Information, platform::mbOK | platform::mbCancel) ==
      platform::mrOk)
    services.launcher.OpenFile(path);
}

// ---- The diagnostics report ----

void ShellPart::RegRead3(const QString& key, const QString& name, QString& text, int& status) {
  qint32 value = 0;
  status = Services().registry.ReadInteger(core::RegistryRoot::CurrentUser, key, name, value, /*createKey=*/true);
  // The caller's text is left as it was when the read fails, so status must be checked before text
  // is used.
  if (status == core::kRegDone) text = QString::number(value);
}

shell::DiagnosticFacts ShellPart::GatherDiagnosticFacts(const QString& registryPath) {
  platform::PlatformServices& services = Services();
  shell::DiagnosticFacts facts;
  facts.systemName = shell::RunningSystemName();
  // Zero stands for an unknown amount when there is no system service; the colour depth below does
  // the same.
  facts.totalMemoryBytes = services.system ? services.system->TotalMemoryBytes() : 0;
  WindowsFolderPath(facts.windowsFolder);
  shell::TempFolderPath(facts.tempFolder);
  facts.registryPath = registryPath;
  facts.drives = shell::FixedDrives();
  (void)shell::InternetExplorerVersion(services.registry, facts.browserVersion);  // empty: none
  facts.hasMouse = shell::HasMouse();
  facts.hasSoundCard = shell::HasSoundCard(services.sound);
  shell::DefaultPrinterName(facts.defaultPrinter);
  facts.bitsPerPixel = services.system ? services.system->ColourDepth() : 0;
  // With no screen the width and height keep the values the structure started with. Qt gives the
  // geometry in device-independent pixels: a screen 3840 pixels wide at a scale of 2 is reported
  // as 1920.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    facts.screenWidth = screen->geometry().width();
    facts.screenHeight = screen->geometry().height();
  }
  shell::LocaleInfoText(shell::kLocaleEnglishLanguage, facts.languageName);
  facts.currencyString = QLocale().currencySymbol();
  return facts;
}

// Two folders are settled here: base, where the report is written, and listing, whose files it
// describes. They can differ: with Shift held, base is the running program's folder while listing
// still follows the registered path.
void ShellPart::Button45Click() {
  platform::PlatformServices& services = Services();
  const QString ownFolder = FolderOf(RunningProgramFile());
  QString registryPath;
  int code = core::kRegDone;
  RegRead(QString::fromUtf16(settings::kProgramKey), QString::fromUtf16(settings::kProgramPathValue), registryPath,
          code);
  // This says only that the value was read. It may still be blank, which is why listing tests the
  // trimmed text as well.
  const bool registered = code == core::kRegDone;
  // The report's folder: the registered program folder (when it can be trusted) unless Shift
  // asks for the running program's own.
  const QString base = WithSlash(ShiftKeyDown() || !registered
                                     ? ownFolder
                                     : settings::ProgramFolderFromRegistry(services.registry, RunningProgramFile()));
  // Without a registered folder the listings are of the report's own.
  const QString listing = registered && !registryPath.trimmed().isEmpty()
                              ? WithSlash(core::ResolvePath(FolderOf(registryPath.trimmed())))
                              : base;

  // The override cursor covers the whole application and needs one restore for each set, so a
  // return added before the restore would leave it busy.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The facts carry the registered path as it was read, while listing uses it trimmed and
  // resolved.
  const QByteArray report = shell::DiagnosticsReport(GatherDiagnosticFacts(registryPath), base, listing);
  const QString folder = core::JoinPath(base, u"DIAGNOSTICS");
  const QString path = core::JoinPath(base, u"DIAGNOSTICS/DIAGNOSE.TXT");
  QString error;
  bool saved = false;
  if (!core::DirectoryExists(folder) && !core::ForceDirectories(folder))
    error = QStringLiteral("The folder cannot be made.");
  else
    saved = core::WriteFileAtomically(path, report, &error, base);
  // Restored before either message, so the user does not answer a dialog under a busy cursor.
  QApplication::restoreOverrideCursor();

  if (!saved) {
    services.dialogs.MessageDlg(
        QStringLiteral("Orlenda could not save the diagnostics report.\r\r") + path + u'\r' + error,
        platform::MsgType::Error, platform::mbOK);
    return;
  }
  // The folder name is appended straight to base, which relies on the slash WithSlash put at its
  // end.
  const QString text = QStringLiteral(
                           "Orlenda diagnostics successfully saved!\r\rData file DIAGNOSE.TXT can be found in the "
                           "following location: \r") +
                       base + QStringLiteral("DIAGNOSTICS\r\rClick the OK button below to view the diagnostics file.");
  // Cancel only skips the viewing; the report stays on disk.
  if (services.dialogs.MessageDlg(text, platform::MsgType::Information, platform::mbOK | platform::mbCancel) ==
      platform::mrOk)
    services.launcher.OpenFile(path);
}

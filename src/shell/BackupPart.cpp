// The backup window (TForm5) and how the main window opens and uses it.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/AtomicFile.h"
#include "core/DelphiFormat.h"
#include "core/PlainText.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "platform/StandInFolders.h"
#include "settings/RegistryValues.h"
#include "settings/SettingsStore.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "shell/TForm5.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"

namespace {

QString Now(TForm1& form, const char16_t* pattern) {
  return core::FormatDateTime(QStringView(pattern), platform::ToDateTimeValue(form.Services().clock.Now()));
}

constexpr char16_t kNoBackupText[] =
    u"No backup of Orlenda data found on hard-disk!\rClick the OK button to backup your Orlenda data.";

QString LastBackupQuestion(const QString& date, const QString& time) {
  return QStringLiteral("Last Orlenda backup on hard-disk: ") + date + QStringLiteral(" - ") + time +
         QStringLiteral("\rClick the OK button to overwrite this previous backup of your data.");
}

}  // namespace

TForm5::TForm5(TForm1& form) : QDialog(&form), form_(form) {
  using shell::NewControl;
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Backup and Restore"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setFixedSize(370, 226);
  RadioGroup1 = NewControl<QGroupBox>(this, "RadioGroup1", QRect(10, 8, 350, 170));
  RadioGroup1->setTitle(QStringLiteral("Choose what to do"));
  struct Choice {
    QRadioButton*& button;
    const char* name;
    const char* caption;
  };
  const Choice choices[] = {
      {Restore1, "Restore1", "Restore the factory settings"},
      {Restore2, "Restore2", "Restore the locations"},
      {Restore4, "Restore4", "Restore the event schemes"},
      {Restore5, "Restore5", "Back up the data to the floppy disk folder"},
      {Restore6, "Restore6", "Back up the data to the Windows drive folder"},
  };
  int y = 24;
  for (const Choice& c : choices) {
    c.button = NewControl<QRadioButton>(RadioGroup1, c.name, QRect(12, y, 330, 24), QString::fromLatin1(c.caption));
    y += 28;
  }
  Restore6->setChecked(true);
  Button2 = NewControl<QPushButton>(this, "Button2", QRect(186, 188, 84, 28), QStringLiteral("OK"));
  Button1 = NewControl<QPushButton>(this, "Button1", QRect(276, 188, 84, 28), QStringLiteral("Close"));
  connect(Button2, &QPushButton::clicked, this, [this] { form_.RunGuarded([this] { Button2Click(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { form_.RunGuarded([this] { Button1Click(); }); });
}

void TForm5::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  raise();
}

void TForm5::Button2Click() {
  if (Restore1->isChecked()) return Restore(shell::RestoreKind::FactorySettings);
  if (Restore2->isChecked()) return Restore(shell::RestoreKind::Locations);
  if (Restore4->isChecked()) return Restore(shell::RestoreKind::EventSchemes);
  if (Restore5->isChecked()) return BackupToFloppy();
  if (Restore6->isChecked()) return BackupToWindowsDrive();
}

void TForm5::Restore(shell::RestoreKind kind) {
  platform::Dialogs& dialogs = form_.Services().dialogs;
  hide();
  if (dialogs.MessageDlg(shell::RestoreQuestion(kind), platform::MsgType::Confirmation, platform::mbYes | platform::mbNo,
                         shell::RestoreCaption(kind)) != platform::mrYes)
    return;
  // The folder whose snapshot is restored: the program folder by start-up's own rule.
  const QString p = settings::ProgramFolderFromRegistry(form_.Services().registry, form_.RunningProgramFile());
  // A restore that cannot bring its files back changes nothing and keeps the program running.
  const QString missing = shell::MissingSnapshotPart(p, kind);
  if (!missing.isEmpty()) {
    dialogs.MessageDlg(shell::SnapshotMissingMessage(missing), platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // The quotation file is about to be replaced.
  if (kind == shell::RestoreKind::FactorySettings) form_.Quotes.QuoteFile.Close();
  QString error;
  if (!shell::RestoreSnapshotFiles(p, kind, &error)) {
    dialogs.MessageDlg(QStringLiteral("Orlenda could not restore all of its files:\r") + error,
                       platform::MsgType::Error, platform::mbOK);
    return;
  }
  settings::TLx600Settings& s = form_.Settings.Lx600;
  if (kind == shell::RestoreKind::Locations) {
    // The home location of the first run, in both files that hold it.
    s.MemLocation = 1, s.MemContinent = 10, s.LocationCode = 0, s.ContinentIndex = 10;
    core::ProfileFile lx600(core::JoinPath(p, settings::kLx600File));
    lx600.WriteInteger(u"Settings", u"Location Code: ", 0);
    lx600.WriteInteger(u"Settings", u"Continent: ", 10);
    lx600.WriteInteger(u"Settings", u"Mem Location: ", 1);
    lx600.WriteInteger(u"Settings", u"Mem Continent: ", 10);
    s.MemLocation = 2, s.MemContinent = 10, s.LocationCode = 1, s.ContinentIndex = 10;
    core::ProfileFile schemes(core::JoinPath(p, u"Data\\SCHEMES.INI"));
    schemes.WriteInteger(u"Location", u"Location Code: ", 1);
    schemes.WriteInteger(u"Location", u"Continent: ", 10);
    schemes.WriteInteger(u"Location", u"Mem Location: ", 2);
    schemes.WriteInteger(u"Location", u"Mem Continent: ", 10);
    if (!lx600.UpdateFile(&error, p) || !schemes.UpdateFile(&error, p)) {
      dialogs.MessageDlg(QStringLiteral("Orlenda could not restore all of its files:\r") + error,
                         platform::MsgType::Error, platform::mbOK);
      return;
    }
  } else if (kind == shell::RestoreKind::EventSchemes) {
    static const char* const kNames[] = {"Great Britain", "U.S.A.", "Australasia", "Europe", "Canada", "World"};
    core::ProfileFile lx600(core::JoinPath(p, settings::kLx600File));
    for (int k = 1; k <= settings::kSchemeSlots; ++k) {
      s.SchemeNames[k] = k <= 6 ? QString::fromLatin1(kNames[k - 1]) : QString();
      lx600.WriteString(u"Events", QStringLiteral("Scheme Name: %1").arg(k), s.SchemeNames[k]);
    }
    s.SchemeCount = 6;
    s.SchemeChosen = 1;
    lx600.WriteInteger(u"Settings", u"Scheme Count:", 6);
    lx600.WriteInteger(u"Settings", u"Scheme Chosen:", 1);
    if (!lx600.UpdateFile(&error, p)) {
      dialogs.MessageDlg(QStringLiteral("Orlenda could not restore all of its files:\r") + error,
                         platform::MsgType::Error, platform::mbOK);
      return;
    }
  }
  // The program ends, so that the next start reads the restored files; nothing else is saved.
  form_.BeginClosingDown();
  dialogs.MessageDlg(shell::RestoredMessage(kind), platform::MsgType::Warning, platform::mbOK);
  form_.FreeAstroLib();
  form_.EndProcess(1);
}

void TForm5::BackupToFloppy() {
  platform::Dialogs& dialogs = form_.Services().dialogs;
  const QString drive = platform::StandInFolder({}, QString::fromUtf16(platform::kDriveAStandIn));
  const QString t = drive.isEmpty() ? QString() : drive + u'/' + QString::fromUtf16(shell::kBackupFolder);
  hide();
  if (dialogs.MessageDlg(QStringLiteral("Please ensure you have a ready formatted floppy\rdisk in the drive and click Ok "
                                        "to continue"),
                         platform::MsgType::Warning, platform::mbOK | platform::mbCancel) != platform::mrOk)
    return;
  if (!t.isEmpty()) core::ForceDirectories(t);
  // The record consulted is the floppy folder's own.
  const shell::BackupRecord earlier = shell::ReadBackupRecord(t);
  QString question;
  if (earlier.found) {
    question = LastBackupQuestion(earlier.date, earlier.time);
  } else {
    question = QString::fromUtf16(kNoBackupText);
    const QString templateRecord = core::JoinPath(form_.ProgramFolder, u"Backups\\INI\\DATA.INI");
    dialogs.MessageDlg(core::JoinPath(form_.ProgramFolder, u"Backups\\INI") + QStringLiteral("\r") + t,
                       platform::MsgType::Information, platform::mbOK);
    // A missing template is no failure: the record is written in full after the copy.
    if (core::FileExists(templateRecord))
      (void)core::CopyFileAtomically(templateRecord, core::JoinPath(t, u"/DATA.INI"));
  }
  if (dialogs.MessageDlg(question, platform::MsgType::Warning, platform::mbOK | platform::mbCancel) != platform::mrOk)
    return;
  FinishBackup(t, {}, QStringLiteral("Data files successfully backed up to floppy disk.\r"));
}

void TForm5::BackupToWindowsDrive() {
  platform::Dialogs& dialogs = form_.Services().dialogs;
  QString w;
  form_.WindowsFolderPath(w);
  const QString t = w.isEmpty() ? QString() : w + QString::fromUtf16(shell::kBackupFolder);
  const QString v = t.isEmpty() ? QString() : t + u'/' + QString::fromUtf16(shell::kPreviousBackupFolder);
  hide();
  if (!t.isEmpty()) {
    core::ForceDirectories(t);
    core::ForceDirectories(v);
  }
  const shell::BackupRecord earlier = shell::ReadBackupRecord(t);
  QString question;
  if (earlier.found) {
    const core::ProfileFile record(core::JoinPath(t, u"/DATA.INI"));
    question = LastBackupQuestion(record.ReadString(u"Data Backup", u"Date: ", Now(form_, u"dddd, dd mmmm yyyy")),
                                  record.ReadString(u"Data Backup", u"Time: ", Now(form_, u"hh:nn:ss")));
  } else {
    question = QString::fromUtf16(kNoBackupText);
    const QString templateRecord = core::JoinPath(form_.ProgramFolder, u"Backups\\INI\\DATA.INI");
    if (core::FileExists(templateRecord))
      (void)core::CopyFileAtomically(templateRecord, core::JoinPath(t, u"/DATA.INI"));
  }
  if (!form_.Settings.Lx2006.AutoBackups &&
      dialogs.MessageDlg(question, platform::MsgType::Warning, platform::mbOK | platform::mbCancel) != platform::mrOk)
    return;
  FinishBackup(t, earlier.found ? v : QString(),
               QStringLiteral("Data files successfully backed up to your Windows drive.\r") + t + QStringLiteral("\r\r"));
}

void TForm5::FinishBackup(const QString& target, const QString& previous, const QString& doneMessage) {
  platform::Dialogs& dialogs = form_.Services().dialogs;
  QString error;
  const QString source = core::JoinPath(form_.ProgramFolder, u"Data");
  if (target.isEmpty() || !shell::BackupDataFolder(source, target, previous, &error, BackupProgress)) {
    if (!error.isEmpty()) form_.LogError(QStringLiteral("Backup Failed"), error);
    dialogs.MessageDlg(QString::fromUtf16(shell::kBackupFailedMessage), platform::MsgType::Error, platform::mbOK);
    return;
  }
  const QString d = Now(form_, shell::kBackupDatePattern);
  const QString h = Now(form_, shell::kBackupTimePattern);
  if (!shell::WriteBackupRecord(target, d, h, &error)) {
    form_.LogError(QStringLiteral("Backup Failed"), error);
    dialogs.MessageDlg(QString::fromUtf16(shell::kBackupFailedMessage), platform::MsgType::Error, platform::mbOK);
    return;
  }
  hide();
  form_.Startup.LastBackupText = QStringLiteral("Last Backup: ") + d + QStringLiteral(" - ") + h;
  widgets::SetFittedText(form_.Help526, form_.Startup.LastBackupText);
  dialogs.MessageDlg(doneMessage + d + QStringLiteral(" - ") + h, platform::MsgType::Information, platform::mbOK);
}

// ---- The main window's side ----

TForm5& ShellPart::Form5Window() {
  if (!Form5) {
    Form5 = new TForm5(Form());
    Startup.BackupFormFirstUse = false;
  }
  return *Form5;
}

void ShellPart::BackupRestore1Click() {
  TForm5& window = Form5Window();
  window.show();
  window.raise();
}

void ShellPart::Form5Button2Click() {
  TForm5& window = Form5Window();
  window.Restore6->setChecked(true);
  window.Button2Click();
}

void ShellPart::BuildBackupControls() {
  using shell::NewControl;
  BackupRestore1 = NewControl<QPushButton>(HelpTabSheet, "BackupRestore1", QRect(8, 272, 150, 25),
                                           QStringLiteral("Backup and Restore..."));
  CreateShortcut1 = NewControl<QPushButton>(HelpTabSheet, "CreateShortcut1", QRect(166, 272, 150, 25),
                                            QStringLiteral("Create Shortcuts"));
  QObject::connect(BackupRestore1, &QAbstractButton::clicked, HelpTabSheet,
                   [this] { RunGuarded([this] { BackupRestore1Click(); }); });
  QObject::connect(CreateShortcut1, &QAbstractButton::clicked, HelpTabSheet,
                   [this] { RunGuarded([this] { CreateShortcut1Click(); }); });
  AutoBackCheckBox = NewControl<QCheckBox>(HelpTabSheet, "AutoBackCheckBox", QRect(324, 268, 244, 16),
                                           QStringLiteral("Automatic backups without asking"));
  AutoBackCheckBox->setToolTip(QStringLiteral("Every 21st start backs up the data without asking first"));
  SynchCheckBox = NewControl<QCheckBox>(HelpTabSheet, "SynchCheckBox", QRect(324, 285, 244, 16),
                                        QStringLiteral("Set the PC clock from the internet"));
  SynchCheckBox->setToolTip(
      QStringLiteral("The internet check sets the PC clock from a time server, and checks again at 10:00, 15:00 and 20:00"));
  QObject::connect(AutoBackCheckBox, &QAbstractButton::clicked, HelpTabSheet,
                   [this] { RunGuarded([this] { AutoBackCheckBoxClick(); }); });
  QObject::connect(SynchCheckBox, &QAbstractButton::clicked, HelpTabSheet,
                   [this] { RunGuarded([this] { SynchCheckBoxClick(); }); });
}

// The options are the boxes' state: the backup window and the internet check read them
// through the settings the boxes write.
void ShellPart::AutoBackCheckBoxClick() { Settings.Lx2006.AutoBackups = AutoBackCheckBox->isChecked(); }
void ShellPart::SynchCheckBoxClick() { Settings.Lx2006.AtomicClockSync = SynchCheckBox->isChecked(); }

void ShellPart::ShowBackupAndSyncOptions() {
  AutoBackCheckBox->setChecked(Settings.Lx2006.AutoBackups);
  SynchCheckBox->setChecked(Settings.Lx2006.AtomicClockSync);
}

#pragma once
// The backup window: five choices, of which OK carries out the one checked. The restores
// bring back files from the first-run snapshot in Backups\ and end the program, which then
// starts afresh from them; the backups copy the data folder into a backup folder with a
// record of when, keeping the Windows drive's earlier backup in "Previous".
#include <QDialog>

#include "core/FolderCopy.h"
#include "shell/Backup.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TForm1;

class TForm5 : public QDialog {
 public:
  explicit TForm5(TForm1& form);

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* Restore1 = nullptr;  // the factory settings
  QRadioButton* Restore2 = nullptr;  // the locations
  QRadioButton* Restore4 = nullptr;  // the event schemes
  QRadioButton* Restore5 = nullptr;  // a backup to the floppy disk (its stand-in folder)
  QRadioButton* Restore6 = nullptr;  // a backup to the Windows drive (its stand-in folder)
  QPushButton* Button1 = nullptr;    // close
  QPushButton* Button2 = nullptr;    // OK

  void Button1Click() { hide(); }
  // Carries out the choice checked (the first in the order above).
  void Button2Click();

  // Watches each file a backup copies (tests).
  core::CopyProgress BackupProgress;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Restore(shell::RestoreKind kind);
  void BackupToFloppy();
  void BackupToWindowsDrive();
  // The copy and what follows it: the record, the status line and the message.
  void FinishBackup(const QString& target, const QString& previous, const QString& doneMessage);

  TForm1& form_;
};

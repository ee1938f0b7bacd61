#pragma once
// The autorun manager window: every program the desktop starts by itself, with a tick each;
// Remove takes away the unticked ones, Add puts a program into the user's autostart folder.
#include <QDialog>

#include "shell/AutoRun.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
struct PlatformServices;
}

// (A QObject of its own kind, so that finding the open manager among the main window's
// children finds it and no other window.)
class TNewAutoRunForm : public QDialog {
  Q_OBJECT
 public:
  // Lists the entries at once (FormCreate); the folders are the user's and the system's
  // autostart folders.
  TNewAutoRunForm(platform::PlatformServices& services, QString userFolder, QStringList systemFolders,
                  QWidget* parent = nullptr);

  QFrame* Shape1 = nullptr;
  QLabel* Label1 = nullptr;        // where the selected entry lives
  QTreeWidget* ListView1 = nullptr;
  QPushButton* Button4 = nullptr;  // add for everyone: here the user's folder too (hidden)
  QPushButton* Button5 = nullptr;  // add to the user's autostart folder
  QPushButton* Button6 = nullptr;  // remove the unticked entries

  shell::TAutoRunList AutoRuns;
  int AutoRunSelected = 0;  // the entry of the item last chosen (its index + 1), 0 for none

  // Fills the list and sizes it and the window.
  void FormCreate();
  // The chosen item: Label1 tells where it lives.
  void ListView1ItemChosen(QTreeWidgetItem* item);
  // The chosen entry's command (a registry value) or program (a file).
  void ListView1DblClick();
  // Asks, then removes each entry whose tick is off now; tells what was removed and what
  // could not be. The list is kept; removed rows are greyed.
  void Button6Click();
  void Button4Click() { AddProgram(); }
  void Button5Click() { AddProgram(); }

  static constexpr int kWidth = 600;

 private:
  void AddProgram();
  platform::PlatformServices& services_;
  QString userFolder_;
  QStringList systemFolders_;
};

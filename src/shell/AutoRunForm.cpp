/*
 * Shows the autorun list with a tick for each removable entry and carries out removing and adding.
 * The constructor builds and connects the controls, then calls FormCreate, which loads AutoRuns,
 * fills the tree and sizes the window. Each tree item carries the index of its entry under
 * Qt::UserRole, and the handlers reach AutoRuns.Entries through it, so the tree and AutoRuns must
 * be filled together. Removal is left to shell::RemoveAutoRun and adding to the shell service;
 * both report through the dialogs service.
 */
#include "shell/AutoRunForm.h"

#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/PlatformServices.h"
#include "shell/NamedControl.h"
#include "widgets/FittedText.h"

namespace {

constexpr int kMargin = 8;
// The box above the list starts at 8 and is 24 high, which with another margin of 8 makes 40.
constexpr int kListTop = 40;
const QColor kInfoBackground(0xFF, 0xFF, 0xE1);  // the tooltip yellow of even rows

// Without an item the answer is -1, the same as for a row that is shown only. An item lacking the
// data would give 0, the first entry, so FormCreate must set it on each item.
int EntryOf(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : -1; }

}  // namespace

// The services are kept by reference and must outlive the window; the folders are moved into
// members because FormCreate, removing and adding all need them.
TNewAutoRunForm::TNewAutoRunForm(platform::PlatformServices& services, QString userFolder, QStringList systemFolders,
                                 QWidget* parent)
    : QDialog(parent),
      services_(services),
      userFolder_(std::move(userFolder)),
      systemFolders_(std::move(systemFolders)) {
  setObjectName(QStringLiteral("NewAutoRunForm"));
  setWindowTitle(QStringLiteral("Autorun Manager"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  const int inner = kWidth - 2 * kMargin;
  Shape1 = shell::NewControl<QFrame>(this, "Shape1", QRect(kMargin, kMargin, inner, 24));
  Shape1->setFrameShape(QFrame::Box);
  Label1 = shell::NewControl<QLabel>(this, "Label1", QRect(kMargin + 6, kMargin + 3, inner - 12, 18));
  // The label later shows paths and key names from entries, which Qt could otherwise take for rich
  // text.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setText(QStringLiteral("Untick the programs that should no longer start by themselves."));
  // The height of 100 lasts only until FormCreate sets the one that fits the rows; the buttons
  // below start with an empty rectangle for the same reason.
  ListView1 = shell::NewControl<QTreeWidget>(this, "ListView1", QRect(kMargin, kListTop, inner, 100));
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Command"), QStringLiteral("Location")});
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setTextElideMode(Qt::ElideMiddle);
  ListView1->header()->setStretchLastSection(true);
  ListView1->setColumnWidth(0, 170);
  ListView1->setColumnWidth(1, 230);
  Button4 = shell::NewControl<QPushButton>(this, "Button4", QRect(), QStringLiteral("Add for All Users..."));
  Button5 = shell::NewControl<QPushButton>(this, "Button5", QRect(), QStringLiteral("Add Program..."));
  Button6 = shell::NewControl<QPushButton>(this, "Button6", QRect(), QStringLiteral("Remove Unticked"));
  // Linux keeps no autostart folder for all users that a user may write: one add button.
  Button4->hide();
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  // Also fires with a null item when the current row disappears, for instance when the tree is
  // cleared.
  connect(ListView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item, QTreeWidgetItem*) { ListView1ItemChosen(item); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { ListView1DblClick(); });
  // Comes last because it fills and places the controls made above.
  FormCreate();
}

void TNewAutoRunForm::FormCreate() {
  AutoRuns = shell::ListAutoRuns(services_.registry, userFolder_, systemFolders_);
  ListView1->clear();
  int row = 0;
  for (const shell::TAutoRunRow& r : AutoRuns.Rows) {
    auto* item = new QTreeWidgetItem(ListView1, {r.Caption, r.Column1, r.Column2});
    item->setData(0, Qt::UserRole, r.Entry);
    // Setting a check state is what makes the tick box appear, so rows without an entry must not
    // get one. Entries start ticked, since each of them is active when listed.
    if (r.Entry >= 0) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Checked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);  // shown only
    }
    for (int column = 0; column < 3; ++column) {
      item->setBackground(column, row % 2 == 0 ? kInfoBackground : QColor(Qt::white));
      // The entries' names and commands come from other programs' files: shown as typed.
      item->setToolTip(column, widgets::PlainToolTip(item->text(column)));
    }
    ++row;
  }
  // Three rows give 17 * 3 + 23 = 74, so the buttons stand at 40 + 74 + 8 = 122 and the window is
  // 155 high. Fifteen rows give 278, and beyond that the list scrolls instead of growing.
  const int listHeight = shell::AutoRunListHeight(row);
  const int inner = kWidth - 2 * kMargin;
  ListView1->setGeometry(kMargin, kListTop, inner, listHeight);
  const int buttonsTop = kListTop + listHeight + kMargin;
  Button5->setGeometry(kMargin, buttonsTop, 150, 25);
  Button4->setGeometry(kMargin + 158, buttonsTop, 150, 25);
  Button6->setGeometry(kWidth - kMargin - 150, buttonsTop, 150, 25);
  // The positions are absolute, with no layout behind them, so the size is fixed to keep them
  // right.
  setFixedSize(kWidth, buttonsTop + 25 + kMargin);
}

void TNewAutoRunForm::ListView1ItemChosen(QTreeWidgetItem* item) {
  const int entry = EntryOf(item);
  // With no item the label and the last selection stay as they are.
  if (!item) return;
  // Stored one higher so that 0 can mean none: entry 4 becomes 5, and a shown-only row, -1,
  // becomes 0.
  AutoRunSelected = entry + 1;
  if (entry < 0) {
    // For the "Load" and "Run" rows the second column holds the full registry path.
    Label1->setText(item->text(1));
    return;
  }
  const shell::TAutoRunEntry& e = AutoRuns.Entries[static_cast<size_t>(entry)];
  Label1->setText(e.IsRegistry ? e.RootName + u'\\' + e.KeyPath : e.Command);
}

void TNewAutoRunForm::ListView1DblClick() {
  // Also stops the double click on a shown-only row, which has no entry to look up.
  if (AutoRunSelected <= 0) return;
  const shell::TAutoRunEntry& e = AutoRuns.Entries[static_cast<size_t>(AutoRunSelected - 1)];
  // Shows the half that Label1 does not: the label has the key of a registry value or the path of
  // a file, this has the command or the program.
  services_.dialogs.MessageDlg(e.IsRegistry ? e.Command : e.ValueName, platform::MsgType::Information,
                               platform::mbOK);
}

void TNewAutoRunForm::Button6Click() {
  platform::Dialogs& dialogs = services_.dialogs;
  if (dialogs.MessageDlg(QStringLiteral("Are you sure you want to go ahead?"), platform::MsgType::Confirmation,
                         platform::mbYes | platform::mbNo) != platform::mrYes)
    return;
  // Tested before the loop, so that registry values are not deleted in a run that could not trash
  // the files.
  if (!services_.shell) {
    dialogs.MessageDlg(QStringLiteral("The desktop's trash cannot be reached: nothing was removed."),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  shell::TRemoveOutcome outcome;
  // The ticks as they are now, whichever way (mouse or keys) they were changed.
  for (int row = 0; row < ListView1->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = ListView1->topLevelItem(row);
    const int entry = EntryOf(item);
    // The test for -1 must stay: a row without a tick box also reports Qt::Unchecked, and its
    // index would lie outside Entries.
    if (entry < 0 || item->checkState(0) != Qt::Unchecked) continue;
    shell::TAutoRunEntry& e = AutoRuns.Entries[static_cast<size_t>(entry)];
    // The outcome gathers over all rows; the old count marks where this entry's messages begin, so
    // each is shown once.
    const qsizetype told = outcome.Told.size();
    shell::RemoveAutoRun(e, services_.registry, *services_.shell, userFolder_, systemFolders_, outcome);
    for (qsizetype i = told; i < outcome.Told.size(); ++i)
      dialogs.MessageDlg(outcome.Told[i], platform::MsgType::Information, platform::mbOK);
    // The row is greyed rather than taken out. It stays unticked, and RemoveAutoRun passes over it
    // at the next press.
    if (e.Removed) item->setDisabled(true);
  }
  if (!outcome.Failed.isEmpty())
    dialogs.MessageDlg(QStringLiteral("These entries could not be removed:\r") + outcome.Failed.join(u'\r'),
                       platform::MsgType::Warning, platform::mbOK);
}

void TNewAutoRunForm::AddProgram() {
  platform::Dialogs& dialogs = services_.dialogs;
  const QString program = dialogs.OpenFileName(QStringLiteral("Open"), QString(), QStringLiteral("All Files|*"));
  // Cancelling either dialog ends the method without a message.
  if (program.isEmpty()) return;
  QString title;
  if (!dialogs.InputQuery(QStringLiteral("Autorun Program Title Confirmation"),
                          QStringLiteral("Please enter the title to appear in the Startup menu.\r"), title))
    return;
  title = title.trimmed();
  // Empty means no problem so far. The tests stop at the first one that fails, and only that one
  // is told.
  QString problem;
  if (title.isEmpty())
    problem = QStringLiteral("No title was given.");
  else if (!QFileInfo(program).isFile() || !QFileInfo(program).isExecutable())
    problem = program + QStringLiteral(" is not a program that can be started.");
  else if (!services_.shell)
    problem = QStringLiteral("The desktop's folders cannot be reached.");
  if (problem.isEmpty()) {
    // A free name is chosen, so an entry already in the folder is not replaced.
    const QString path = shell::NewAutostartFileName(userFolder_, title);
    platform::ShortcutEntry entry;
    entry.name = title;
    // Made absolute because the desktop starts the program from a working folder of its own.
    entry.target = QFileInfo(program).absoluteFilePath();
    entry.workingFolder = QFileInfo(program).absolutePath();
    if (!services_.shell->CreateShortcut(path, entry))
      problem = QStringLiteral("The file ") + path + QStringLiteral(" could not be written.");
  }
  if (!problem.isEmpty()) {
    dialogs.MessageDlg(QStringLiteral("The program was not added to your Startup folder.\r\r") + problem,
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  dialogs.MessageDlg(QStringLiteral("Program successfully added to your Startup folder:\r\r") + title,
                     platform::MsgType::Information, platform::mbOK);
}

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

namespace {

TEST(Dialogs, FileFiltersOfTheProgramBecomeTheToolkitsFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Enhanced MetaFiles|*.EMF|All Files|*.*", "Enhanced MetaFiles (*.EMF);;All Files (*.*)"},
      {"JPEG Files|*.jpg;*.jpeg|All Files|*.*", "JPEG Files (*.jpg *.jpeg);;All Files (*.*)"},
      {"Text (*.txt)", "Text (*.txt)"},
  };
  for (const auto& [program, toolkit] : cases)
    EXPECT_EQ(platform::ToolkitFileFilter(QString::fromUtf8(program)).toStdString(), toolkit);
}

// The box or chooser that opens next, as it stands once it is on view; it is then cancelled.
struct Opened {
  QWidget* parent = nullptr;
  bool onTop = false;
  QString kind;
};
Opened OpenAndCancel(const std::function<void()>& open) {
  Opened seen;
  QTimer::singleShot(0, [&seen] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    seen = {dialog->parentWidget(), dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            QString::fromLatin1(dialog->metaObject()->className())};
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
  });
  open();
  return seen;
}

// A box is owned by the window that asked for it, also when that window stays above the
// others; with none of the program's windows active, the main window owns it.
TEST(Dialogs, EachBoxIsOwnedByTheWindowThatAskedAndStandsAboveIt) {
  QWidget main;
  main.setObjectName(QStringLiteral("main"));
  main.show();
  QWidget manager(&main, Qt::Window | Qt::WindowStaysOnTopHint);
  manager.show();
  platform::QtDialogs dialogs(QStringLiteral("Orlenda"));
  dialogs.SetOwner(&main);

  QApplication::setActiveWindow(&manager);
  ASSERT_EQ(QApplication::activeWindow(), &manager);
  EXPECT_EQ(dialogs.AskingWindow(), &manager);
  const std::pair<const char*, std::function<void()>> asks[] = {
      {"QMessageBox", [&] { (void)dialogs.MessageDlg(QStringLiteral("Are you sure you want to go ahead?"),
                                                     platform::MsgType::Confirmation, platform::mbYes | platform::mbNo, {}); }},
      {"QFileDialog", [&] { (void)dialogs.OpenFileName(QStringLiteral("Open"), QString(), QStringLiteral("All Files|*")); }},
      {"QInputDialog", [&] {
         QString title = QStringLiteral("A program");
         (void)dialogs.InputQuery(QStringLiteral("Autorun Program Title Confirmation"), QStringLiteral("Title:"), title);
       }},
  };
  for (const auto& [kind, ask] : asks) {
    // (Without a window manager nothing gives the activation back when a box closes.)
    QApplication::setActiveWindow(&manager);
    const Opened seen = OpenAndCancel(ask);
    EXPECT_EQ(seen.kind, kind);
    EXPECT_EQ(seen.parent, &manager) << kind;
    EXPECT_TRUE(seen.onTop) << kind;
  }

  // Asked while no window of the program is active: the main window owns it, in its layer.
  QApplication::setActiveWindow(nullptr);
  const Opened seen = OpenAndCancel([&] { dialogs.ShowMessage(QStringLiteral("Tip file missing")); });
  EXPECT_EQ(seen.parent, &main);
  EXPECT_FALSE(seen.onTop);
}

}  // namespace

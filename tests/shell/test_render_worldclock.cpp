// Renders the comparison window and the desk clock after a start on the shipped folder, to be
// looked at (run on purpose only, ORLENDA_PNG_DIR naming the folder for the pictures):
//   build/tests/shell/test_shell --gtest_also_run_disabled_tests --gtest_filter='RenderWorldClock.*'
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "shell/TForm1.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "worldclock/CompareForm.h"
#include "worldclock/DeskClockForm.h"

namespace {

class RenderWorldClock : public testsupport::ProgramFolderTest {
 protected:
  // Also a copy three times as large (`path` with "-x3"), where the small clock's texts can
  // be told apart.
  static void Save(QWidget& w, const QString& path, bool enlarged = false) {
    QApplication::processEvents();
    const QPixmap picture = w.grab();
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    if (enlarged) {
      QString large = path;
      large.insert(large.size() - 4, QStringLiteral("-x3"));
      EXPECT_TRUE(picture.scaled(picture.size() * 3).save(large));
    }
  }
};

// At night with the away side in its day; at noon with a favourite half an hour off the hour.
TEST_F(RenderWorldClock, DISABLED_CompareWindow) {
  CopyFactoryFolder();
  for (const auto& [name, time, slot, halfHour] :
       {std::tuple{"night", QTime(2, 10, 5), 8, false}, std::tuple{"day", QTime(12, 40, 5), 6, true}}) {
    testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")), QDateTime(QDate(2026, 3, 5), time));
    TForm1& form = *window.form;
    if (halfHour) {
      form.Locations.FavouriteZoneOffsets[slot] = 5.5;
      form.Locations.FavouriteZoneTexts[slot] = QStringLiteral("+05.50");
      form.Locations.FavouriteDaylight[slot].HasRule = false;
    }
    form.CompareSlotMouseDown(slot);
    Save(*form.Form4, QStringLiteral("%1/compare-%2.png").arg(window.PngFolder, QLatin1String(name)));
  }
}

// The settings view, then the compact clock in each of the six layouts.
TEST_F(RenderWorldClock, DISABLED_DeskClock) {
  CopyFactoryFolder();
  testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")),
                                    QDateTime(QDate(2026, 3, 8), QTime(14, 2, 11)));
  TForm1& form = *window.form;
  form.Image3Click();
  worldclock::TForm6& clock = *form.Form6;
  clock.Timer1Timer();
  Save(clock, window.PngFolder + QStringLiteral("/deskclock-settings.png"), true);
  for (int layout = 0; layout < 6; ++layout) {
    clock.Image1Click();
    clock.LayoutClick(layout);
    clock.Timer1Timer();
    Save(clock, QStringLiteral("%1/deskclock-settings-%2.png").arg(window.PngFolder).arg(layout));
    clock.Button4Click();
    clock.Timer1Timer();
    Save(clock, QStringLiteral("%1/deskclock-layout-%2.png").arg(window.PngFolder).arg(layout), true);
  }
}

}  // namespace

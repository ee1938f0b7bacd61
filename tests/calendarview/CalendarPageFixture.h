/*
 * Gives each page test a fresh form, a fixed date and a fixed locale, and helpers that act as a
 * user would. A test usually calls Show or Press and then reads the form's fields and labels
 * directly.
 */
#pragma once
// A main window on fake platform services whose program folder holds the month pictures of
// the first picture set; the clock stands at 14 March 2012, 14:02:11.
#include <QApplication>
#include <QColor>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <memory>

#include "shell/TForm1.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/MonthPictures.h"
#include "support/ProgramFolderFixture.h"

namespace calendarviewtest {

inline const QColor kWhite(0xFF, 0xFF, 0xFF);

// Indexed by month - 1; the names are also the picture files' base names.
inline const char* const kMonthFiles[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

class CalendarPageTest : public testsupport::ProgramFolderTest {
 protected:
  // The program folder has to exist before the pictures are written into it, and the clock is set
  // before the form is built. The picture set written, 1, matches the wallpaper theme chosen at
  // the end.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    fakes.clock.Set(QDateTime(QDate(2012, 3, 14), QTime(14, 2, 11)));
    testsupport::WriteMonthPictures(ProgramFolder(), 1);
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->EventFileName = WriteEventScheme();
    form->Settings.Lx600.WallpaperTheme = 1;
  }
  // The form goes while its folder and the fake services still exist. The locale is process-wide,
  // so it is set again in case a test changed it.
  void TearDown() override {
    form.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProgramFolderTest::TearDown();
  }

  // Month 3 gives Seasons_Nature_01/March.JPG; the month must be 1 to 12, as the index is not
  // checked.
  QString MonthPicturePath(int month) const {
    return InProgramFolder(QStringLiteral("Seasons_Nature_01/%1.JPG").arg(QLatin1String(kMonthFiles[month - 1])));
  }

  // The road as every date-choosing control runs it: the picker first.
  void Show(QDate date, QTime time = QTime(0, 0)) {
    form->DateTimePicker1->setDateTime(QDateTime(date, time));
    form->DateTimePicker1Change();
  }
  QDate Shown() const { return QDate(form->ChosenYear, form->ChosenMonth, form->ChosenDay); }

  // sendEvent delivers directly, so the handlers have run when this returns. On release the button
  // is named as the cause but no longer counts as held.
  static void Press(QWidget* control, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), control->mapToGlobal(QPointF(4, 4)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), control->mapToGlobal(QPointF(4, 4)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
  }

  static QColor FontColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

  // Declared before the form, which is built on its services: members are destroyed in reverse
  // order, so the fakes outlive it.
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

}  // namespace calendarviewtest

// Renders pages of the main window after a start on the shipped folder to PNG files, to be
// looked at: clipped, overlapping or empty texts are defects a test of values can miss.
// Run on purpose only, with ORLENDA_PNG_DIR naming the folder for the pictures:
//   build/tests/shell/test_shell --gtest_also_run_disabled_tests --gtest_filter='RenderPages.*'
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/ProfileFile.h"
#include "organiser/EventEditorDialog.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"

namespace {

class RenderPages : public testsupport::ProgramFolderTest {
 protected:
  // Every control shown on the page lies inside it: one that reaches past the page's edge is
  // cut off on the screen. Controls inside a scrolled view may reach past it.
  static void ExpectInsidePage(QWidget* page) {
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(page) || !control->findChildren<QWidget*>().isEmpty()) continue;
      bool scrolled = false;
      for (QWidget* up = control->parentWidget(); up && up != page; up = up->parentWidget())
        scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
      // A control parked outside its own box (a marker put away) is not shown at all.
      if (scrolled || !control->parentWidget()->rect().intersects(control->geometry())) continue;
      const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
      EXPECT_TRUE(page->rect().contains(place))
          << page->objectName().toStdString() << ": " << control->objectName().toStdString() << " at ("
          << place.x() << ", " << place.y() << ", " << place.width() << " x " << place.height() << ") on a page of "
          << page->width() << " x " << page->height();
    }
  }

  // The main window started on the program folder (a copy of the shipped one) at the moment
  // all the pictures show.
  std::unique_ptr<testsupport::ShippedWindow> StartShipped() {
    return std::make_unique<testsupport::ShippedWindow>(InProgramFolder(QStringLiteral("orlenda")),
                                                        QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
  }

  // Starts on the shipped folder (with `quotes` as the quotation file when given) and saves
  // the pages as <prefix>-<page>.png.
  void StartAndRender(const QString& prefix, const QByteArray* quotes = nullptr) {
    CopyFactoryFolder();
    if (quotes) WriteFile(InProgramFolder(QStringLiteral("Data/QUOTES.DAT")), *quotes);
    {
      const std::unique_ptr<testsupport::ShippedWindow> started = StartShipped();
      TForm1& form = *started->form;
      const QString& folder = started->PngFolder;
      // Every page, by its tab as the user opens it (the News tab is shown for the picture).
      form.RSSTabSheet->SetTabVisible(true);
      for (int page = TForm1::kPageCount - 1; page >= 0; --page) {
        form.PageControl1->SelectByTab(page);
        QApplication::processEvents();
        const QString name = form.PageControl1->Sheet(page)->objectName();
        EXPECT_TRUE(form.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, prefix, name)));
        ExpectInsidePage(form.PageControl1->Sheet(page));
      }
      // The Location page's city view, with its map caption plain and in its hover look.
      form.PageControl1->SelectByTab(TForm1::kLocationPage);
      form.CityMapButton->setChecked(true);
      form.CityMapButtonClick();
      for (const bool hover : {false, true}) {
        if (hover) form.LinkMouseMove(form.Label356);
        QApplication::processEvents();
        // (The zone map is larger than its panel, which shows the part panned to.)
        EXPECT_TRUE(form.grab().save(QStringLiteral("%1/%2-cityview-%3.png").arg(folder, prefix, hover ? "hover" : "plain")));
      }
      form.CityMapButton->setChecked(false);
      form.CityMapButtonClick();
      // The compact view with the old-style calendar on, and the brightness sliders shown.
      form.PageControl1->SelectByTab(TForm1::kCompactPage);
      form.ToolButton9->click();
      QApplication::processEvents();
      EXPECT_TRUE(form.grab().save(QStringLiteral("%1/%2-oldstyle.png").arg(folder, prefix)));
      ExpectInsidePage(form.LXOriginalTabSheet);
      const struct {
        int page, slider;
      } sliders[] = {{TForm1::kEventsPage, 1}, {TForm1::kMoonPage, 3}, {TForm1::kAstronomyPage, 4}};
      for (const auto& s : sliders) {
        form.PageControl1->SelectByTab(s.page);
        form.ShowBrightnessSlider(s.slider);
        QApplication::processEvents();
        EXPECT_TRUE(form.grab().save(QStringLiteral("%1/%2-slider%3.png").arg(folder, prefix).arg(s.slider)));
        ExpectInsidePage(form.PageControl1->Sheet(s.page));
      }
    }
  }
};

TEST_F(RenderPages, DISABLED_ShippedFolder) { StartAndRender(QStringLiteral("shipped")); }

TEST_F(RenderPages, DISABLED_QuotationOfNoise) {
  QByteArray noise(768, '\0');
  QRandomGenerator random(7);
  for (char& c : noise) c = char(random.bounded(256));
  noise[0] = char(255);
  StartAndRender(QStringLiteral("noise"), &noise);
}

// The Calendar page for a month of four moon phases and one of five (the side panel's rows).
TEST_F(RenderPages, DISABLED_CalendarMonths) {
  CopyFactoryFolder();
  const std::unique_ptr<testsupport::ShippedWindow> started = StartShipped();
  TForm1& form = *started->form;
  form.PageControl1->SelectByTab(TForm1::kCalendarPage);
  for (const QDate& date : {QDate(2026, 3, 5), QDate(2026, 5, 12)}) {
    form.DateTimePicker1->setDate(date);
    form.DateTimePicker1Change();
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(started->PngFolder + QStringLiteral("/calendar-%1.png").arg(date.toString(u"yyyy-MM"))));
  }
}

// The event editor window in edit mode on the first event of the shipped scheme that is no
// calculated one, without and with its month calendar.
TEST_F(RenderPages, DISABLED_EventEditor) {
  CopyFactoryFolder();
  const std::unique_ptr<testsupport::ShippedWindow> started = StartShipped();
  TForm1& form = *started->form;
  started->EditFirstOwnEvent();
  ASSERT_NE(form.Form2, nullptr);
  QWidget& dialog = *form.Form2;
  QApplication::processEvents();
  EXPECT_TRUE(dialog.grab().save(started->PngFolder + QStringLiteral("/editor-collapsed.png")));
  form.Form2->CalendarButtonClick();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.grab().save(started->PngFolder + QStringLiteral("/editor-expanded.png")));
}

}  // namespace

// The moon-phase displays in the Moon page's slots, the slots as links to their dates, the
// display buttons and the page's picture.
#include <QCursor>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>

#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "shell/AstronomyPart.h"
#include "shell/Brightness.h"
#include "shell/DisplayRoutines.h"
#include "shell/StartupFiles.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

// The label's width comes from an estimate of the text, so the text goes in together with its edge
// and each call places the label anew.
void RightAligned(QLabel* label, const QString& text, int rightEdge) {
  widgets::SetRightAlignedText(label, text, rightEdge, shell::TextPixelWidthEstimate(text));
}

}  // namespace

// The three displays ask SkyLibAvailable() before they call this, so SkyLib() is reached only once
// the library is known to be there.
skytexts::TMoonDisplayInputs AstronomyPart::MoonDisplayInputs() {
  return {SkyLib(), HomeSky(false), Form().Startup.HomeDSTStartDayFlag};
}

// With no library or a month outside 1 to 12 it returns before drawing, and the slots keep what
// they showed.
void AstronomyPart::MoonPhaseDisplayA() {
  const TForm1& form = Form();
  if (!SkyLibAvailable() || form.ChosenMonth < 1 || form.ChosenMonth > 12) return;
  ShowMoonPhaseDisplay(skytexts::MoonPhaseDisplayA(MoonDisplayInputs(), form.ChosenMonth, form.ChosenYear));
}

void AstronomyPart::MoonPhaseDisplayB() {
  const TForm1& form = Form();
  if (!SkyLibAvailable() || form.ChosenMonth < 1 || form.ChosenMonth > 12) return;
  ShowMoonPhaseDisplay(skytexts::MoonPhaseDisplayB(MoonDisplayInputs(), form.ChosenMonth, form.ChosenYear));
}

// This display covers a year, so the guard tests the year against 0 and leaves the chosen month
// out of account.
void AstronomyPart::MoonPhaseDisplayC() {
  const TForm1& form = Form();
  if (!SkyLibAvailable() || form.ChosenYear == 0) return;
  ShowMoonPhaseDisplay(skytexts::MoonPhaseDisplayC(MoonDisplayInputs(), form.ChosenYear));
}

// All three displays end here. An absent optional means "leave as it is", for a whole slot as for
// a single label, so a display that fills only some slots keeps the others' earlier contents and
// dates.
void AstronomyPart::ShowMoonPhaseDisplay(const skytexts::TMoonPhaseDisplay& display) {
  const auto& pictures = Form().Pictures.MoonBackBitmaps;
  // The enumerator's value is the index, so the order of MoonBackBitmaps has to match
  // TMoonSlotPicture.
  auto picture = [&pictures](skytexts::TMoonSlotPicture kind) -> const QImage& {
    return pictures[static_cast<int>(kind)];
  };
  for (int slot = 1; slot <= skytexts::kMoonSlotCount; ++slot) {
    // Slots counts from 0, while MoonSlots and MoonPhaseDates count from 1: slot 15 reads
    // Slots[14].
    const std::optional<skytexts::TMoonSlot>& shown = display.Slots[static_cast<std::size_t>(slot - 1)];
    if (!shown) continue;
    // Stored before the controls are looked at, so the date is kept even while the page has no
    // slots yet.
    if (shown->JumpDate) MoonPhaseDates[slot] = *shown->JumpDate;
    const TMoonSlotControls& c = MoonSlots[slot];
    // Slots not yet made: the page's first showing draws every one of them again (display B).
    if (!c.Picture) continue;
    if (shown->Phase) RightAligned(c.Phase, *shown->Phase, skytexts::kMoonPhaseRight);
    if (shown->Weekday) RightAligned(c.Weekday, *shown->Weekday, skytexts::kMoonWeekdayRight);
    if (shown->Date) {
      if (display.DateLabelsFromLeft)
        widgets::SetLeftAlignedText(c.Date, *shown->Date, skytexts::kMoonDateLeftC,
                                    shell::TextPixelWidthEstimate(*shown->Date));
      else
        RightAligned(c.Date, *shown->Date, skytexts::kMoonDateRight);
    }
    if (shown->YearAndTime) RightAligned(c.YearAndTime, *shown->YearAndTime, skytexts::kMoonYearAndTimeRight);
    c.Picture->SetPicture(picture(shown->Picture));
    // Without a JumpDate the earlier date stays in MoonPhaseDates, and so the cursor that belongs
    // to it stays too.
    if (shown->JumpDate) {
      // A slot that leads to a date looks like a link.
      const QCursor cursor(shown->HasJump() ? Qt::PointingHandCursor : Qt::ArrowCursor);
      for (QWidget* part : std::initializer_list<QWidget*>{c.Phase, c.Weekday, c.Date, c.YearAndTime, c.Picture})
        part->setCursor(cursor);
    }
  }
  // The panel's rows are used without a null check: BuildMoonPage must have made them before any
  // display runs.
  for (int row = 1; row <= skytexts::kMoonSlotsPerBlock; ++row) {
    const std::optional<skytexts::TMoonPanelSlot>& shown = display.Panel[static_cast<std::size_t>(row - 1)];
    if (!shown) continue;
    const TMoonPanelControls& c = MoonPanel[row];
    c.Weekday->setText(shown->Weekday);
    c.FullDate->setText(shown->FullDate);
    if (shown->Picture) {
      c.Picture->SetPicture(picture(*shown->Picture));
      // A month's unused row stays blank: the empty-slot picture is drawn for the Moon page's
      // night sky and stands out as a dark square on the calendar page's light panel.
      c.Picture->setVisible(*shown->Picture != skytexts::TMoonSlotPicture::Empty);
    }
  }
}

// Returns false before anything is changed; true means the date is set and the calendar page is in
// front. The range test comes first because slot indexes MoonPhaseDates.
bool AstronomyPart::SelectMoonWindow(int slot) {
  if (slot < 1 || slot > skytexts::kMoonSlotCount) return false;
  const skytexts::TSkyDate date = MoonPhaseDates[slot];
  // A zero day or month marks a slot that leads nowhere.
  if (date.Day == 0 || date.Month == 0) return false;
  TForm1& form = Form();
  form.DateTimePicker1->setDate(QDate(date.Year, date.Month, date.Day));
  form.PageControl1->SetActivePageIndex(ShellPart::kCalendarPage);
  return true;
}

void AstronomyPart::MoonImgClick(int slot) {
  // A slot without a date leaves the chosen date and the page as they were.
  if (SelectMoonWindow(slot)) Form().DateTimePicker1Change();
}

void AstronomyPart::ToolButton15Click() {
  MoonMiddle();
  MoonPhaseDisplayB();
}

void AstronomyPart::ToolButton16Click() {
  MoonLeft();
  MoonPhaseDisplayC();
}

// BuildMoonPage ties this to the tab change, so each return to the page draws display B over what
// ToolButton16Click left there.
void AstronomyPart::MoonTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.MoonTabSheet);
  MoonPhaseImage->SetPicture(form.Views.MoonPhaseImage);
  MoonPhaseDisplayB();
}

// Whatever can fail comes before the first assignment: a cancelled dialog, a wrong suffix or an
// unreadable picture leaves the settings and the page's picture untouched.
void AstronomyPart::ChangeMoonPhasesImageButtonClick() {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  const QString file = dialogs.OpenFileName(QStringLiteral("Open"), core::JoinPath(form.ProgramFolder, u"Backgrounds"),
                                            QStringLiteral("JPEG files (*.jpg)|*.JPG"));
  if (file.isEmpty()) return;
  // Only what follows the last dot counts, in either case: "a.b.JPG" passes, "moon.jpeg" is
  // refused.
  if (QFileInfo(file).suffix().compare(u"jpg", Qt::CaseInsensitive) != 0) {
    dialogs.MessageDlg(QStringLiteral("Not a recognized file type!"), platform::MsgType::Error, platform::mbOK);
    return;
  }
  QImage picture;
  QString reason;
  if (!shell::LoadPictureFile(file, picture, &reason)) {
    dialogs.MessageDlg(QStringLiteral("Orlenda cannot show the picture\r\r") + file + QStringLiteral("\r\r") + reason +
                           QStringLiteral("\r\rThe page keeps its picture."),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  form.Settings.Lx600.MoonPhasePicturePath = file;
  form.Pictures.LateMoonPhase = {};  // the new picture replaces one start-up left too
  form.Pictures.MoonPhaseJpeg = picture;
  form.Views.ThumbNail1 = picture;
  // The order matters: the source is replaced first, then brightened, and only then is
  // Views.MoonPhaseImage handed to the control, which would otherwise get the previous picture.
  form.Pictures.MoonPhaseSourceBitmap = shell::BrightnessSource(picture);
  form.BrightenMoonPhaseImage();
  MoonPhaseImage->SetPicture(form.Views.MoonPhaseImage);
}

// The chosen event scheme: its reading and writing, the year's events and the two lists.
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "core/ProgramPaths.h"
#include "organiser/EventRowsView.h"
#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"

namespace {

// The program shows the years 1753 to 2150.
constexpr int kFirstYear = 1753;
constexpr int kLastYear = 2150;

}  // namespace

organiser::TEventHome OrganiserPart::EventHome() {
  const TForm1& form = Form();
  return {form.Locations.HomeLatitude, form.Locations.HomeTimeZone, form.Settings.Lx600.DaylightType};
}

void OrganiserPart::ReadEvents(bool refillEditorList) {
  TForm1& form = Form();
  TEventsState& scheme = EventScheme;
  // A missing scheme ends the program.
  form.FileError(EventFileName);
  scheme.Store.EventFileName = EventFileName;
  scheme.Store.InsideFolder = form.ProgramFolder;
  QString problem;
  if (scheme.Store.ReadEvents(&problem) == organiser::TEventStore::ReadResult::Missing) return;

  std::vector<organiser::TEventRec>& events = scheme.Store.Events();
  if (refillEditorList) EventEditorListBox.Refill(events);
  const int year = std::clamp(form.ChosenYear, kFirstYear, kLastYear);
  const skytexts::SkyLibrary* sky = form.SkyLibAvailable() ? &form.SkyLib() : nullptr;
  organiser::DateYearEvents(events, scheme.Quantities.Get(year, EventHome(), sky), scheme.Year);
  // The marks of the active events are set again, also on items of an earlier refill.
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].IsActive()) EventEditorListBox.SetChecked(int(i), true);
  CopyEventListBox.SetPictures(&form.Pictures.EventCategoryBitmaps);
  CopyEventListBox.SetItems(scheme.Year.Items);

  // The scheme is read whenever a date is shown: a damaged one is told of once.
  if (!problem.isEmpty() && problem != scheme.ToldProblem)
    form.Services().dialogs.MessageDlg(problem, platform::MsgType::Warning, platform::mbOK);
  scheme.ToldProblem = problem;
}

bool OrganiserPart::WriteEventsToDisk(bool refillEditorList) {
  TForm1& form = Form();
  TEventsState& scheme = EventScheme;
  scheme.Store.EventFileName = EventFileName;
  scheme.Store.InsideFolder = form.ProgramFolder;
  QString message;
  const bool written = scheme.Store.WriteEventsToDisk(&message);
  if (!written) form.Services().dialogs.MessageDlg(message, platform::MsgType::Warning, platform::mbOK);
  // After a failure the old file is read again, so memory and file agree.
  ReadEvents(refillEditorList);
  return written;
}

void OrganiserPart::FindNextEvent(int year, int day, int month, int row, organiser::TNextEventSearch& search) {
  const TForm1& form = Form();
  organiser::FindNextEvent(year, day, month, row, form.ChosenYear, form.ChosenMonth, form.ChosenDay, search);
}

void OrganiserPart::EventDisplay2(bool reread, bool showNext, bool fillRows) {
  TForm1& form = Form();
  organiser::TMonthEventList& rows = EventScheme.Year.Rows;
  if (reread) {
    ReadEvents(true);
    organiser::SortEventRowsByDate(rows);
  }
  if (showNext) {
    if (!Saints.Read) {
      Saints.Texts = organiser::ReadSaintTexts(core::JoinPath(form.ProgramFolder, u"Data\\SAINTS.TXT"));
      Saints.Read = true;
    }
    const organiser::TEventLines lines = organiser::EventDisplayLines(
        rows, form.ChosenYear, form.ChosenMonth, form.ChosenDay, Saints.Texts, form.Settings.Lx2002.ShowSaints);
    // Long names lose their end on the labels and show whole in their tooltips.
    if (Label374) widgets::SetFittedTextWithTip(Label374, lines.Event);
    if (Label71) widgets::SetFittedTextWithTip(Label71, lines.Saint);
    if (Label279) widgets::SetFittedTextWithTip(Label279, lines.Next);
    if (RXEventLabel368) widgets::SetFittedTextWithTip(RXEventLabel368, lines.Next);
  }
  if (fillRows && EventRows) EventRows->SetRows(rows);
}

void OrganiserPart::SortByNameButtonClick() {
  EventsSortedByName = true;
  EventDisplay2(true, true, false);
}

void OrganiserPart::SortByDateButtonClick() {
  EventsSortedByName = false;
  EventDisplay2(true, true, false);
  CopyEventListBox.SetItems(organiser::DateOrderItems(EventScheme.Year.Rows, Form().ChosenYear));
}

void OrganiserPart::RefreshEventsAndRows() {
  if (EventsSortedByName)
    SortByNameButtonClick();
  else
    SortByDateButtonClick();
  EventDisplay2(false, false, true);
}

void OrganiserPart::EventsTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.EventsTabSheet);
  // Start-up opens its start page before it knows the scheme; it shows the page again then.
  if (EventFileName.isEmpty()) return;
  RefreshEventsAndRows();
  const int scheme = SchemeBox ? SchemeBox->currentIndex() + 1 : 0;
  const auto& names = form.Settings.Lx600.SchemeNames;
  const QString name = scheme >= 1 && scheme < int(names.size()) ? names[std::size_t(scheme)] : QString();
  if (EventLabel100) widgets::SetFittedTextWithTip(EventLabel100, QStringLiteral("Scheme: ") + name);
}

void OrganiserPart::SelectWindow(int row) {
  if (row < 1 || row > organiser::kMaxActiveEvents) return;
  TForm1& form = Form();
  const organiser::TEventListRec& r = EventScheme.Year.Rows[std::size_t(row)];
  if (r.DayText == QStringLiteral(">>")) return;
  // A row of a date the year does not have (an undated event) shows nothing.
  const QDate date(form.ChosenYear, r.Month, r.Day);
  if (!date.isValid()) return;
  form.ChosenDay = r.Day;
  form.ChosenMonth = r.Month;
  form.Shown.SpinnerMonth = static_cast<quint16>(r.Month);
  {
    const QSignalBlocker quiet(form.DateTimePicker1);
    form.DateTimePicker1->setDateTime(QDateTime(date, QTime(0, 0)));
  }
  form.PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
}

void OrganiserPart::EventRowClick(int row) {
  SelectWindow(row);
  Form().DateTimePicker1Change();
}

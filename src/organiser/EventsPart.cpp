// The chosen event scheme: its reading and writing, the year's events and the two lists.
#include <algorithm>

#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"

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

bool OrganiserPart::WriteEventsToDisk() {
  TForm1& form = Form();
  TEventsState& scheme = EventScheme;
  scheme.Store.EventFileName = EventFileName;
  scheme.Store.InsideFolder = form.ProgramFolder;
  QString message;
  const bool written = scheme.Store.WriteEventsToDisk(&message);
  if (!written) form.Services().dialogs.MessageDlg(message, platform::MsgType::Warning, platform::mbOK);
  ReadEvents(false);
  return written;
}

void OrganiserPart::FindNextEvent(int year, int day, int month, int row, organiser::TNextEventSearch& search) {
  const TForm1& form = Form();
  organiser::FindNextEvent(year, day, month, row, form.ChosenYear, form.ChosenMonth, form.ChosenDay, search);
}

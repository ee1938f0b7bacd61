// The diary views' handlers: fill the memos for the chosen date, count, store and save.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "organiser/DiaryViews.h"
#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"

namespace {

void SetMemo(QPlainTextEdit* memo, const QString& text, bool editable) {
  // Laying out a memo's text is the costly part of a shown date; a step to another day of
  // the same week shows the very same texts.
  if (memo->toPlainText() != text) {
    const QSignalBlocker quiet(memo);
    memo->setPlainText(text);
  }
  memo->setReadOnly(!editable);
}

// A year without a diary shows the line in place of the fields; a year with one, the fields.
void ShowYearsLine(OrganiserPart::TDiaryControls& c, const QDate& shown) {
  const bool kept = shell::HasDiary(shown.year());
  c.Memo4->setVisible(kept);
  c.DayYearsLine->setVisible(!kept);
  for (QPlainTextEdit* memo : c.WeekMemos) memo->setVisible(kept);
  c.WeekYearsLine->setVisible(!kept);
}

}  // namespace

void OrganiserPart::ShowDiaryView(int mode) {
  TDiaryControls& c = DiaryControls;
  const bool diary = mode == organiser::kDiaryDayMode || mode == organiser::kDiaryWeekMode;
  if (diary) BuildDiaryViews();
  if (c.DayView) {
    c.DayView->setVisible(mode == organiser::kDiaryDayMode);
    c.WeekView->setVisible(mode == organiser::kDiaryWeekMode);
    c.Label347->setVisible(mode == organiser::kDiaryDayMode);
  }
  c.Panel->setVisible(diary);
  if (diary) c.Panel->raise();
  ShowQuotationPlace();
}

void OrganiserPart::ShowQuotationPlace() {
  TForm1& form = Form();
  // The diary takes the quotation's place under the grid: no end of its lines shows beside it.
  // Else the new-version notice, while there is one, stands there in the quotation's stead.
  const bool diary = DiaryControls.Panel && !DiaryControls.Panel->isHidden();
  const bool notice = form.Startup.NewVersionShown;
  for (QLabel* line : {Label109, Label102})
    if (line) line->setVisible(!diary && !notice);
  if (notice)
    for (QWidget* part : {static_cast<QWidget*>(form.Shape31), static_cast<QWidget*>(form.Label369)})
      if (part) part->setVisible(!diary);
}

void OrganiserPart::DiaryDisplay() {
  TForm1& form = Form();
  const int mode = form.Settings.Lx2003.CalendarViewMode;
  if (mode != organiser::kDiaryDayMode && mode != organiser::kDiaryWeekMode) return;
  BuildDiaryViews();
  const QDate shown(form.ChosenYear, form.ChosenMonth, form.ChosenDay);
  if (shown != DiaryShownDate) DiaryYearsTold = false;
  DiaryShownDate = shown;
  TDiaryControls& c = DiaryControls;
  ShowYearsLine(c, shown);
  if (mode == organiser::kDiaryDayMode) {
    const organiser::TDiarySlot slot = organiser::DiaryDaySlot(shown);
    const QString text = organiser::DiarySlotText(form.DiaryTable, form.Diary2010, slot);
    SetMemo(c.Memo4, text, slot.Editable);
    SetMemo(c.TransMemo2, text, slot.Editable);
    const QString caption = organiser::DiaryDayCaption(shown);
    c.TextDiary->setText(caption);
    c.Label347->setText(caption);
    return;
  }
  const std::array<organiser::TDiarySlot, 7> week = organiser::DiaryWeekSlots(shown);
  for (std::size_t i = 0; i < 7; ++i) {
    c.WeekCaptions[i]->setText(organiser::DiaryWeekCaption(week[i].Date));
    SetMemo(c.WeekMemos[i], organiser::DiarySlotText(form.DiaryTable, form.Diary2010, week[i]), week[i].Editable);
  }
}

void OrganiserPart::ShowDiaryEditability() {
  TForm1& form = Form();
  // The memos' own date: what they show and where the store puts them.
  const QDate shown =
      DiaryShownDate.isValid() ? DiaryShownDate : QDate(form.ChosenYear, form.ChosenMonth, form.ChosenDay);
  TDiaryControls& c = DiaryControls;
  // Views not made yet take the rule when they are.
  if (!c.DayView) return;
  ShowYearsLine(c, shown);
  const bool dayEditable = organiser::DiaryDaySlot(shown).Editable;
  c.Memo4->setReadOnly(!dayEditable);
  c.TransMemo2->setReadOnly(!dayEditable);
  const std::array<organiser::TDiarySlot, 7> week = organiser::DiaryWeekSlots(shown);
  for (std::size_t i = 0; i < 7; ++i) c.WeekMemos[i]->setReadOnly(!week[i].Editable);
}

void OrganiserPart::DiaryYearsLineTouched() {
  if (DiaryYearsTold) return;
  DiaryYearsTold = true;
  Form().Services().dialogs.MessageDlg(organiser::DiaryYearsText(), platform::MsgType::Information, platform::mbOK);
}

void OrganiserPart::Memo4Change() {
  TDiaryControls& c = DiaryControls;
  const QString text = c.Memo4->toPlainText();
  // The two memos of the day view hold one text: the one typed is the one kept.
  if (c.TransMemo2->toPlainText() != text) {
    const QSignalBlocker quiet(c.TransMemo2);
    c.TransMemo2->setPlainText(text);
  }
  c.Label347->setText(organiser::DiaryCounterText(c.TextDiary->text(), text.size()));
}

void OrganiserPart::ToolButton53Click() {
  TForm1& form = Form();
  const int mode = form.Settings.Lx2003.CalendarViewMode;
  if (!DiaryShownDate.isValid()) return;
  if (!shell::HasDiary(DiaryShownDate.year())) {
    DiaryYearsLineTouched();
    return;
  }
  TDiaryControls& c = DiaryControls;
  bool stored = false;
  if (mode == organiser::kDiaryDayMode) {
    stored = organiser::StoreDiaryDay(form.DiaryTable, form.Diary2010, DiaryShownDate, c.TransMemo2->toPlainText());
  } else if (mode == organiser::kDiaryWeekMode) {
    std::array<QString, 7> texts;
    for (std::size_t i = 0; i < 7; ++i) texts[i] = c.WeekMemos[i]->toPlainText();
    stored = organiser::StoreDiaryWeek(form.DiaryTable, form.Diary2010, DiaryShownDate, texts);
  }
  // A failed save tells the user; the tables and the memos keep the edits for the next store.
  if (stored) (void)form.SaveDiaryFiles();
}

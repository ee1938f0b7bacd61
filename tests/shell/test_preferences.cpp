// The Preferences page's look and options, the tip window and the picture brightness.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "core/ProfileFile.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "shell/Appearance.h"
#include "shell/TipForm.h"
#include "support/ShippedWindow.h"
#include "widgets/ColourGrid.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

using settings::TAppearanceRec;

// ---- The ring and the font-size layout, without a window ----

TEST(AppearanceRing, ElevenSavesWrapToSlotOneAndLeavePositionTwo) {
  settings::TAppearanceSettings ring;
  ring.AppearancePosition = 1;
  // The ring is slots 1 to 10. The first ten saves land in the slot of their own number, and the
  // eleventh finds the position wrapped to 1 and overwrites "Font 1".
  for (int n = 1; n <= 11; ++n) {
    const int written = shell::SaveAppearance(ring, {QStringLiteral("Font %1").arg(n), 8 + n % 5, n, 0, 0, 0});
    EXPECT_EQ(written, n == 11 ? 1 : n);
  }
  EXPECT_EQ(ring.AppearancePosition, 2);
  EXPECT_EQ(ring.AppearanceSlots[1].FontName, u"Font 11");
  EXPECT_EQ(ring.AppearanceSlots[10].FontName, u"Font 10");
  // Slot 11 holds a copy of the latest save, as the current look. Slot 12 is no look at all: it
  // carries a marker name and keeps the next position in its font size field.
  EXPECT_EQ(ring.AppearanceSlots[11].FontName, u"Font 11");
  EXPECT_EQ(ring.AppearanceSlots[12].FontName, u"CurrentPosition");
  EXPECT_EQ(ring.AppearanceSlots[12].FontSize, 2);
  // A position a hand-edited file put outside the ring saves into slot 1.
  ring.AppearancePosition = 37;
  EXPECT_EQ(shell::SaveAppearance(ring, {QStringLiteral("X"), 9, 0, 0, 0, 0}), 1);
  // Slot 1 was written, so the next save goes to 2, just as after an ordinary save there.
  EXPECT_EQ(ring.AppearancePosition, 2);
}

TEST(AppearanceRing, RestoreKeepsThePositionAndRecordsTheColoursButSkipsEmptySlots) {
  settings::TAppearanceSettings ring;
  // A position of 4 that matches neither the restored slot nor the default shows that restoring
  // leaves it alone.
  ring.AppearancePosition = 4;
  ring.AppearanceSlots[2] = {QStringLiteral("Serif"), 12, 1, 2, 3, 4};
  ASSERT_TRUE(shell::RestoreAppearance(ring, 2));
  EXPECT_EQ(ring.AppearanceSlots[11].FontName, u"Serif");
  // Slot 12 mixes two things: its font size stays the ring position, while its four colours are
  // taken from the restored slot.
  const TAppearanceRec& position = ring.AppearanceSlots[12];
  EXPECT_EQ(position.FontSize, 4);
  EXPECT_EQ((std::array{position.TopText, position.TopBack, position.BottomText, position.BottomBack}),
            (std::array{1, 2, 3, 4}));
  EXPECT_FALSE(shell::RestoreAppearance(ring, 3));   // empty
  EXPECT_FALSE(shell::RestoreAppearance(ring, 11));  // not in the ring
  // A refused restore leaves the earlier current look in slot 11 untouched.
  EXPECT_EQ(ring.AppearanceSlots[11].FontName, u"Serif");
}

TEST(AppearanceRing, FontSizeLayoutTable) {
  struct Row {
    int size;
    shell::TFontSizeLayout layout;
  };
  // The sizes sit on both sides of each step. From 13 to 14 the last value turns from 0 to 1; from
  // 11 to 12 the third goes from 18 to 19 and the fifth from 18 to 20; from 10 to 11 the second,
  // fourth and fifth change. Sizes above 14 and below 10 keep the nearest row.
  for (const Row& row : {Row{16, {115, 116, 19, 20, 20, 1}}, Row{14, {115, 116, 19, 20, 20, 1}},
                         Row{13, {115, 116, 19, 20, 20, 0}}, Row{12, {115, 116, 19, 20, 20, 0}},
                         Row{11, {115, 116, 18, 20, 18, 0}}, Row{10, {115, 113, 18, 16, 15, 0}},
                         Row{7, {115, 113, 18, 16, 15, 0}}})
    EXPECT_EQ(shell::FontSizeLayout(row.size), row.layout) << row.size;
}

TEST(AppearanceRing, ColourValuesAreBlueGreenRedAndHeldInRange) {
  // Blue sits in the high byte and red in the low one, the reverse of the usual RGB order: 0x80 in
  // the top byte is blue 128. Reading a value as RGB would turn navy into dark red.
  EXPECT_EQ(shell::ColourOfValue(0x800000), QColor(0, 0, 128));  // navy
  EXPECT_EQ(shell::ValueOfColour(QColor(0, 0, 128)), 0x800000);
  // Values outside 0 to 0xFFFFFF are clamped, not masked: -5 becomes black and 0x7FFFFFFF becomes
  // white.
  EXPECT_EQ(shell::ColourOfValue(-5), QColor(0, 0, 0));
  EXPECT_EQ(shell::ColourOfValue(0x7FFFFFFF), QColor(255, 255, 255));
  // A font missing from the given list yields the fallback. A match ignores case and returns the
  // list's spelling, so "serif" comes back as "Serif".
  EXPECT_EQ(shell::CalendarFontFamily(QStringLiteral("no such font"), {QStringLiteral("Serif")}, QStringLiteral("Sans")),
            u"Sans");
  EXPECT_EQ(shell::CalendarFontFamily(QStringLiteral("serif"), {QStringLiteral("Serif")}, QStringLiteral("Sans")),
            u"Serif");
}

TEST(AppearanceRing, ReadingHoldsColoursAndSkipsDamagedKeys) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("LX600.INI")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Each damaged key sits beside a good one of the same slot, so the checks show that one bad
  // value costs neither its slot nor the rest of the file.
  file.write("[Fonts]\r\nFont Name: 1=Serif\r\nFont Size: 1=twelve\r\nFont Name: 2=Sans\r\nFont Size: 2=11\r\n"
             "Font Size: 12=44\r\n\r\n[Colours]\r\nTop Text: 1=-5\r\nTop Back: 1=99999999\r\nBottom Text: 2=%%\r\n"
             "Bottom Back: 2=255\r\n");
  file.close();
  settings::TSettings s;
  settings::ReadAppearanceRing(folder.path() + u'/', s);
  EXPECT_EQ(s.Appearance.AppearancePosition, 1);  // 44 is outside the ring
  EXPECT_EQ(s.Appearance.AppearanceSlots[1].FontName, u"Serif");
  EXPECT_EQ(s.Appearance.AppearanceSlots[1].FontSize, 0);  // not a number: the default stays
  // -5 is a number, so it is read and clamped to 0 rather than skipped.
  EXPECT_EQ(s.Appearance.AppearanceSlots[1].TopText, 0);
  // 99999999 is above 0xFFFFFF (16777215) and is held at that upper limit.
  EXPECT_EQ(s.Appearance.AppearanceSlots[1].TopBack, 0xFFFFFF);
  EXPECT_EQ(s.Appearance.AppearanceSlots[2].FontSize, 11);
  // "%%" is no number, so the default of 0 stays, while the valid 255 of the same slot is still
  // read.
  EXPECT_EQ(s.Appearance.AppearanceSlots[2].BottomText, 0);
  EXPECT_EQ(s.Appearance.AppearanceSlots[2].BottomBack, 255);
}

// ---- On the window ----

class PreferencesTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines after it use the form. The first-run settings
    // then replace whatever it had, and the look is applied again so that the controls agree with
    // them.
    FormTest::SetUp();
    form->Settings = settings::FirstRunSettings();
    form->ApplyCurrentAppearance();
  }
  // Returns the whole file as text, so a test can compare the full content or look for a single
  // key.
  QString Lx600() const { return QString::fromLatin1(ReadFile(InProgramFolder(QStringLiteral("LX600.INI")))); }
  // Setting the text is enough to apply a size: the tests check fonts and markers straight
  // afterwards without calling a handler.
  void ChooseSize(int size) { form->Edit1->setText(QString::number(size)); }
  static QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
  static QColor BackColour(const QWidget* w) { return w->palette().color(QPalette::Window); }
};

TEST_F(PreferencesTest, ElevenRingSavesWriteAllTwelveSlotsAsTheGoldenFile) {
  const QStringList fonts = QFontDatabase::families();
  ASSERT_FALSE(fonts.isEmpty());
  for (int n = 1; n <= 11; ++n) {
    // The made-up face names need not be installed, since a save stores the name and does not
    // check it against the system's fonts.
    form->Appearance.CalendarFontName = QStringLiteral("Face %1").arg(n);
    // Sizes run 8 to 14, then 7, 8, 9 and 10. The eleventh save has 11 % 8 = 3 and so size 10,
    // which is the number in "Face 11 (10)" below.
    ChooseSize(7 + n % 8);
    form->Appearance.TopTextColour = n;
    form->Appearance.TopBackColour = 0x800000 + n;
    form->Appearance.BottomTextColour = 0x100 * n;
    form->Appearance.BottomBackColour = 0xC0C0C0 - n;
    form->Button3Click();
  }
  EXPECT_EQ(form->Settings.Appearance.AppearancePosition, 2);
  // Eleven saves still give ten entries: the list leaves out slots 11 and 12, the current look and
  // the position.
  EXPECT_EQ(form->ComboBox3->count(), 10);
  EXPECT_EQ(form->ComboBox3->currentIndex(), 0);  // slot 1, written by the eleventh save
  EXPECT_EQ(form->ComboBox3->itemText(0), u"Face 11 (10)");
  QFile golden(QStringLiteral(ORLENDA_TEST_DATA_DIR "/appearance_ring_LX600.INI"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
  // The comparison covers the entire text, so a change in key order, key spelling or number format
  // fails here as much as a wrong value does.
  EXPECT_EQ(Lx600(), QString::fromLatin1(golden.readAll()));
}

TEST_F(PreferencesTest, SaveAtPositionTenWrapsAndSelectsTheTenthEntry) {
  // Slot 10 is the last of the ring, so this single save must both fill it and send the position
  // back to 1.
  form->Settings.Appearance.AppearancePosition = 10;
  form->Button3Click();
  EXPECT_EQ(form->Settings.Appearance.AppearancePosition, 1);
  // The list counts from 0 and the slots from 1, so slot 10 is index 9.
  EXPECT_EQ(form->ComboBox3->currentIndex(), 9);
  EXPECT_EQ(form->Settings.Appearance.AppearanceSlots[10].FontSize, 10);
}

TEST_F(PreferencesTest, RestoringASlotChangesTheCalendarFontAndTheBarColours) {
  const QStringList fonts = QFontDatabase::families();
  ASSERT_GE(fonts.size(), 1);
  // The family must be an installed one, because an unknown name would show the default font and
  // the check on the calendar cells would fail.
  const QString family = fonts.last();
  // The colours follow the record's order of top text, top back, bottom text and bottom back. With
  // red in the low byte they are red, green, blue and white.
  form->Settings.Appearance.AppearanceSlots[3] = {family, 12, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
  form->Settings.Appearance.AppearancePosition = 5;
  form->ApplyCurrentAppearance();  // lists the filled slots: only slot 3
  ASSERT_EQ(form->ComboBox3->count(), 1);
  // Index 0 means slot 3 here, since the empty slots are not listed. An entry's index therefore
  // can't be taken as its slot number less one.
  form->ComboBox3->setCurrentIndex(0);
  // The handler is called directly after the selection, standing in for the user's choice from the
  // list.
  form->ComboBox3Change();

  EXPECT_EQ(form->MainGrid.Cells[10]->font().family(), family);
  EXPECT_EQ(form->PreviewGrid.Headers[0]->font().pointSize(), 12);
  EXPECT_EQ(form->Edit1->text(), u"12");
  EXPECT_EQ(TextColour(form->Label489), QColor(255, 0, 0));
  EXPECT_EQ(BackColour(form->Label489), QColor(0, 255, 0));
  EXPECT_EQ(TextColour(form->Label279), QColor(0, 0, 255));
  EXPECT_EQ(BackColour(form->Panel14), QColor(0, 255, 0));
  EXPECT_EQ(BackColour(form->Shape6), QColor(255, 255, 255));
  // Restoring reads the ring without moving the position, so the next save still goes to slot 5.
  EXPECT_EQ(form->Settings.Appearance.AppearancePosition, 5);
  // A restore is written to the file at once, with the restored look under the keys of slot 11.
  EXPECT_TRUE(Lx600().contains(QStringLiteral("Font Name: 11=") + family));
  // A save after the restore carries the restored colours.
  form->Button3Click();
  EXPECT_EQ(form->Settings.Appearance.AppearanceSlots[5].TopBack, 0x00FF00);
  EXPECT_EQ(form->Settings.Appearance.AppearanceSlots[5].FontName, family);
}

TEST_F(PreferencesTest, AFontTheSystemLacksShowsTheDefaultFontAndKeepsItsName) {
  // Slot 11 is the current look, the one that ApplyCurrentAppearance puts on the window.
  form->Settings.Appearance.AppearanceSlots[11].FontName = QStringLiteral("No Such Font Anywhere");
  form->ApplyCurrentAppearance();
  // No entry is selected when the font is missing. Selecting the substitute instead would make it
  // look like the user's choice.
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(form->MainGrid.Cells[0]->font().family(), QApplication::font().family());
  form->Button3Click();
  // The save takes the name from the stored look and not from the font on screen, so settings
  // carried to a computer with the font still find it.
  EXPECT_EQ(form->Settings.Appearance.AppearanceSlots[1].FontName, u"No Such Font Anywhere");
}

TEST_F(PreferencesTest, FontSizeElevenAgainstTenMovesTheMarkersAndLargeFontsFlagTheView) {
  ChooseSize(11);
  // The heights match the fourth and fifth values of the font-size layout: 20 and 18 for size 11,
  // then 16 and 15 for size 10.
  EXPECT_EQ(form->Shape9->height(), 20);
  EXPECT_EQ(form->Shape46->height(), 18);
  EXPECT_EQ(form->MainGrid.Cells[5]->font().pointSize(), 11);
  ChooseSize(10);
  EXPECT_EQ(form->Shape9->height(), 16);
  EXPECT_EQ(form->Shape44->height(), 15);
  EXPECT_EQ(form->Appearance.LargeCalendarFont, 0);
  ChooseSize(14);
  // Size 14 is the first at which the layout's last value becomes 1, and the cell marker offset
  // becomes 1 with it.
  EXPECT_EQ(form->Appearance.LargeCalendarFont, 1);
  EXPECT_EQ(form->Shown.CellMarkerOffset, 1);
}

TEST_F(PreferencesTest, ColourPickingFollowsTheLastTarget) {
  // Label70 picks for the top bar with the second grid; the shape keeps that target.
  form->Label70MouseDown(Qt::LeftButton);
  EXPECT_TRUE(form->ColourPanel2->isVisible());
  EXPECT_FALSE(form->ColourPanel1->isVisible());
  // The grid's index is set first because the click handler reads the chosen colour from the grid.
  form->ColorGrid2->SetForegroundIndex(9);  // red
  form->ColorGrid2Click();
  EXPECT_EQ(form->Appearance.TopTextColour, 0x0000FF);
  EXPECT_EQ(TextColour(form->Label70), QColor(255, 0, 0));
  form->SaveColourButton2Click();
  EXPECT_FALSE(form->ColourPanel2->isVisible());

  // The answer has to be queued before the press, since the handler asks the dialog and uses its
  // result within the same call.
  fakes.dialogs.QueueColour(QColor(0, 128, 0));
  form->Shape45MouseDown(Qt::RightButton);
  ASSERT_EQ(fakes.dialogs.ColourRequests().size(), 1u);
  // The dialog opens on the target's present colour, which also proves that the shape's press
  // still meant the top bar.
  EXPECT_EQ(fakes.dialogs.ColourRequests()[0], QColor(0, 0, 128));  // the top bar's navy
  // Green 128 is the middle byte, hence 0x008000, which reads the same in either byte order.
  EXPECT_EQ(form->Appearance.TopBackColour, 0x008000);
  EXPECT_EQ(BackColour(form->Panel14), QColor(0, 128, 0));
  EXPECT_EQ(form->Appearance.BottomBackColour, 0xC0C0C0);

  // The bottom bar's labels pick with the first grid; a cancelled dialog changes nothing.
  form->Label279MouseDown(Qt::LeftButton);
  EXPECT_TRUE(form->ColourPanel1->isVisible());
  form->ColorGrid1->SetForegroundIndex(4);  // navy
  form->ColorGrid1Click();
  EXPECT_EQ(form->Appearance.BottomTextColour, 0x800000);
  form->SaveColourButtonClick();
  // No colour is queued for this press, so the dialog counts as cancelled and the bottom bar keeps
  // its silver.
  form->Label71MouseDown(Qt::RightButton);
  EXPECT_EQ(form->Appearance.BottomBackColour, 0xC0C0C0);
  // Nothing is written by picking alone.
  EXPECT_FALSE(QFile::exists(InProgramFolder(QStringLiteral("LX600.INI"))));
}

TEST_F(PreferencesTest, EveryOptionSwitchSetsItsFlag) {
  // The table below holds pointers into these settings, so the reference must be to the form's own
  // object; a copy would never see the handlers' changes.
  settings::TSettings& s = form->Settings;
  struct Row {
    QCheckBox* box;
    void (PreferencesPart::*click)();
    bool* flag;
    // Whether a click asks for a refresh can depend on the direction: CheckBox13 asks for one when
    // switched off and not when switched on.
    bool refreshesWhenOn, refreshesWhenOff;
  };
  const Row rows[] = {
      {form->OnTopCheckBox, &PreferencesPart::OnTopCheckBoxClick, &s.Lx600.AlwaysOnTop, false, false},
      {form->Hour24CheckBox, &PreferencesPart::Hour24CheckBoxClick, &s.Lx600.Clock24Hour, true, true},
      {form->CheckBox16, &PreferencesPart::CheckBox16Click, &s.Lx2002.ShowSaints, false, false},
      {form->CheckBox13, &PreferencesPart::CheckBox13Click, &s.Lx600.DisableSundial, false, true},
      {form->CheckBox15, &PreferencesPart::CheckBox15Click, &s.Lx2003.SolarEvent, false, false},
      {form->CheckBox5, &PreferencesPart::CheckBox5Click, &s.Lx2003.Win95Compatibility, false, false},
      {form->CheckBox6, &PreferencesPart::CheckBox6Click, &s.Lx600.TrayOneClick, false, false},
      {form->CheckBox10, &PreferencesPart::CheckBox10Click, &s.Lx600.AutoCentre, false, false},
      {form->CheckBox21, &PreferencesPart::CheckBox21Click, &s.Lx2003.NightDayIcon, false, false},
      {form->CheckBox17, &PreferencesPart::CheckBox17Click, &s.Lx2003.ShowQuotes, false, false},
      {form->CheckBox20, &PreferencesPart::CheckBox20Click, &s.Lx2003.RealTimeAstronomy, true, true},
      {form->CheckBox11, &PreferencesPart::CheckBox11Click, &s.Contrast.AutoBrightness, false, false},
      {form->CheckBox4, &PreferencesPart::CheckBox4Click, &s.Lx600.RunAtStartup, false, false},
      {form->CheckBox3, &PreferencesPart::CheckBox3Click, &s.Lx600.ShowAtStartup, false, false},
      {form->CheckBox2, &PreferencesPart::CheckBox2Click, &s.Lx2003.RestartPrompt, false, false},
  };
  for (const Row& row : rows) {
    // Going on and then off tests both directions, so a handler that does nothing is caught
    // whichever state the flag began in.
    for (bool on : {true, false}) {
      // Cleared before each click, or a request left by an earlier row would hide a handler that
      // makes none.
      form->Startup.RefreshNeeded = false;
      row.box->setChecked(on);
      ((*form).*row.click)();
      EXPECT_EQ(*row.flag, on) << row.box->objectName().toStdString();
      EXPECT_EQ(form->Startup.RefreshNeeded, on ? row.refreshesWhenOn : row.refreshesWhenOff)
          << row.box->objectName().toStdString() << " " << on;
    }
  }
}

TEST_F(PreferencesTest, TheSwitchesThatActAtOnce) {
  form->OnTopCheckBox->setChecked(true);
  form->OnTopCheckBoxClick();
  EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
  // Switching off from elsewhere must clear the box as well as the window flag, or the page would
  // show a state the window no longer has.
  form->AlwaysOnTopOff();
  EXPECT_FALSE(form->OnTopCheckBox->isChecked());
  EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);

  // The caption text is set by hand because the title is built from it once live astronomy goes
  // on.
  form->Locations.HomeCaptionText = QStringLiteral("London, England");
  form->CheckBox20->setChecked(true);
  form->CheckBox20Click();
  EXPECT_EQ(form->windowTitle(), u"Orlenda - London, England");
  form->CheckBox20->setChecked(false);
  form->CheckBox20Click();
  EXPECT_EQ(form->windowTitle(), u"Orlenda");
  EXPECT_EQ(form->AstroLabel4->text(), u"Thursday, 5 March 2026 at 2:02 pm");

  form->CheckBox11->setChecked(true);
  form->CheckBox11Click();
  // isHidden looks at the label's own state. isVisible would also be false when a parent, such as
  // a page not on show, is hidden.
  EXPECT_FALSE(form->dxfLabel16->isHidden());
}

// The Calendar page's top lines: the clock and the sky lines pick the top bar's colours, the
// live astronomy line switches itself, and twice is back where it started.
TEST_F(PreferencesTest, TheCalendarTopLinesPickTheTopBarOrSwitchTheLiveLine) {
  // Sends a real mouse event instead of calling a handler, so the link from the label to its
  // handler is tested too. sendEvent returns after delivery, and the checks can follow directly.
  const auto press = [](QWidget* control, Qt::MouseButton button) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, Qt::NoModifier);
    QApplication::sendEvent(control, &down);
  };
  for (QLabel* line : {form->Label489, form->Label490, form->Label493}) {
    SCOPED_TRACE(line->objectName().toStdString());
    // Starts from a different target, so the 1 checked below must come from this press and not
    // from the line before.
    form->Appearance.ColourTarget = 4;
    press(line, Qt::LeftButton);
    EXPECT_EQ(form->Appearance.ColourTarget, 1);
    EXPECT_TRUE(form->ColourPanel1->isVisible());
    // Closes the panel again, so the next label has to open it itself.
    form->SaveColourButtonClick();
  }

  form->Locations.HomeCaptionText = QStringLiteral("London, England");
  const bool before = form->Settings.Lx2003.RealTimeAstronomy;
  // Two presses go to the opposite state and back, which works whatever the first-run value is.
  for (bool on : {!before, before}) {
    form->Startup.RefreshNeeded = false;
    press(form->Label492, Qt::LeftButton);
    EXPECT_EQ(form->Settings.Lx2003.RealTimeAstronomy, on);
    EXPECT_EQ(form->CheckBox20->isChecked(), on);
    EXPECT_TRUE(form->Startup.RefreshNeeded);
    EXPECT_EQ(form->windowTitle(), on ? u"Orlenda - London, England" : u"Orlenda");
  }
}

// The frame comes and goes around the client area, which keeps its size: nothing of the
// pages is cut off when the caption is hidden.
TEST_F(PreferencesTest, TheCaptionSwitchFollowsTheBoxOnlyOnABorderedWindow) {
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->show();
  // QWidget::size leaves out the window frame, so this is the client area that must survive each
  // change of flags.
  const QSize client = form->size();
  form->CheckBox19->setChecked(true);
  form->CheckBox19Click();
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  // Qt hides a window when its flags change, so the handler has to show it again.
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->size(), client);
  EXPECT_TRUE(form->Settings.Lx600.HideTitleBar);
  form->CheckBox19->setChecked(false);
  form->CheckBox19Click();
  EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->size(), client);
  EXPECT_FALSE(form->Settings.Lx600.HideTitleBar);

  // Without a border there is no caption to remove: the box may be ticked, but neither the window
  // flag nor the stored setting may follow.
  form->WindowHasBorder = false;
  form->CheckBox19->setChecked(true);
  form->CheckBox19Click();
  EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->size(), client);
  EXPECT_FALSE(form->Settings.Lx600.HideTitleBar);
}

TEST_F(PreferencesTest, TheAlarmEditorWithNoButtonDownChangesOnlyTheSoundChoice) {
  // Edited at 0 means that no alarm is chosen, so changes in the date and time editors have
  // nowhere to go.
  ASSERT_EQ(form->Alarms.Edited, 0);
  // A copy taken before the edits, which the loop compares with the live settings afterwards.
  const auto before = form->Settings.Ve2004.AlarmTimes;
  form->DateTimePicker4->setDate(QDate(2027, 1, 2));
  form->DateTimePicker5->setTime(QTime(7, 8, 9));
  form->ComboBox9->setCurrentIndex(1);
  form->ComboBox9Change();
  // Alarm slots count from 1 to kAlarmCount inclusive.
  for (int k = 1; k <= settings::kAlarmCount; ++k) {
    EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[k].Hours, before[k].Hours);
    EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[k].Year, before[k].Year);
  }
  EXPECT_EQ(form->Settings.Lx2003.AlarmSoundChoice(), 1);
  fakes.dialogs.QueueFileName(QStringLiteral("/home/user/bell.wav"));
  form->SpeedButton86Click();
  EXPECT_EQ(form->Settings.Lx2003.AlarmSoundPath, u"/home/user/bell.wav");
}

// ---- Picture brightness ----

TEST_F(PreferencesTest, TheMoonSliderBrightensItsPictureFromTheUntouchedSource) {
  // The three pixels cover a channel that overflows when brightened, one already at 255, ordinary
  // middle values and plain black.
  QImage source(3, 1, QImage::Format_RGB888);
  source.setPixelColor(0, 0, QColor(230, 25, 0));
  source.setPixelColor(1, 0, QColor(255, 100, 128));
  source.setPixelColor(2, 0, QColor(0, 0, 0));
  form->Pictures.MoonPhaseSourceBitmap = source;
  // Moving the slider adds its value to each channel and holds the result within 0 to 255: 230 +
  // 40 stops at 255, 25 becomes 65 and 0 becomes 40.
  form->TrackBar3->setValue(40);
  EXPECT_EQ(form->Settings.Contrast.MoonContrast, 40);
  const QImage& shown = form->Views.MoonPhaseImage;
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 65, 40));
  EXPECT_EQ(shown.pixelColor(1, 0), QColor(255, 140, 168));
  EXPECT_EQ(shown.pixelColor(2, 0), QColor(40, 40, 40));
  form->TrackBar3->setValue(-40);
  // Worked out from the source again: 230 - 40 is 190. Starting from the brightened picture would
  // give 255 - 40 = 215, with the lost detail gone for good.
  EXPECT_EQ(form->Views.MoonPhaseImage.pixelColor(0, 0), QColor(190, 0, 0));
  EXPECT_EQ(form->Pictures.MoonPhaseSourceBitmap, source);
  form->TrackBar1->setValue(12);
  form->TrackBar4->setValue(-3);
  EXPECT_EQ(form->Settings.Contrast.EventsContrast, 12);
  EXPECT_EQ(form->Settings.Contrast.AstronomyContrast, -3);
  // Each slider is shown by a right click on its picture and hidden by a change of page.
  form->ShowBrightnessSlider(3);
  EXPECT_FALSE(form->TrackBar3->isHidden());
  form->PageControl1->setCurrentIndex(TForm1::kPreferencesPage);
  EXPECT_TRUE(form->TrackBar3->isHidden());
}

TEST_F(PreferencesTest, EachSliderShowsItsPictureAtOnceAndARightPressOnThePictureShowsTheSlider) {
  // An even grey of 100 makes the result the same at each pixel, so 100 + 40 = 140 can be checked
  // at the corner even where just a strip of the picture is shown.
  QImage grey(576, 400, QImage::Format_RGB888);
  grey.fill(QColor(100, 100, 100));
  form->Pictures.EventsSourceBitmap = grey;
  form->Pictures.MoonPhaseSourceBitmap = grey;
  form->Pictures.SunMoonSourceBitmap = grey;
  const struct {
    QSlider* slider;
    widgets::TPictureBox* picture;
    QSize shown;  // the Sun and Moon page shows the middle of its picture in a strip
  } cases[] = {{form->TrackBar1, form->EventsImage, {576, 400}},
               {form->TrackBar3, form->MoonPhaseImage, {576, 400}},
               {form->TrackBar4, form->SunAndMoonImage, form->SunAndMoonImage->size()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slider->objectName().toStdString());
    c.slider->setValue(40);
    EXPECT_EQ(c.picture->Picture().size(), c.shown);
    EXPECT_EQ(c.picture->Picture().pixelColor(0, 0), QColor(140, 140, 140));
    // Changing the value redraws the picture without bringing the slider into view; the right
    // press below does that.
    EXPECT_TRUE(c.slider->isHidden());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Sent to the picture box as an event, so the wiring from box to slider is covered as well as
    // the handler.
    QApplication::sendEvent(c.picture, &press);
    EXPECT_FALSE(c.slider->isHidden());
  }
  // The Events picture's right button also brings this year's events.
  EXPECT_EQ(form->Label195->text(), QString::number(form->ChosenYear));
}

// ---- Start-up ----

class PreferencesStartTest : public testsupport::ProgramFolderTest {
 protected:
  // Changes one key in a program file. The key names passed in keep their trailing colon and space
  // where the file has them, since these are part of the key. UpdateFile puts the change on disk,
  // and its failure is reported here.
  void Set(const char* file, const char16_t* section, const char16_t* key, const QString& value) {
    core::ProfileFile ini(InProgramFolder(QString::fromLatin1(file)));
    ini.WriteString(section, key, value);
    ASSERT_TRUE(ini.UpdateFile());
  }
};

TEST_F(PreferencesStartTest, StartUpShowsTheStoredOptionsAndTheCurrentLook) {
  // The shipped files go in first, so that the calls below change single keys in an otherwise
  // complete set.
  CopyFactoryFolder();
  Set("LX600.INI", u"Settings", u"Always On Top: ", QStringLiteral("1"));
  Set("LX600.INI", u"Settings", u"Hide Title Bar: ", QStringLiteral("1"));
  Set("LX600.INI", u"Settings", u"24 Hour Clock: ", QStringLiteral("1"));
  Set("LX2003.INI", u"Prefs 2003", u"Real Time Astronomy: ", QStringLiteral("1"));
  Set("CONTRAST.INI", u"Contrast", u"AutoBrightness: ", QStringLiteral("1"));
  Set("CONTRAST.INI", u"Contrast", u"Moon Contrast: ", QStringLiteral("40"));
  // Slot 11 is the look used at start-up, so the size and colour are written under its keys and
  // not under a ring slot.
  Set("LX600.INI", u"Fonts", u"Font Size: 11", QStringLiteral("12"));
  // 255 is 0x0000FF, which means red in this byte order and is checked as such on the clock label.
  Set("LX600.INI", u"Colours", u"Top Text: 11", QStringLiteral("255"));
  // The start-up switches, each the other way round from the shipped files.
  Set("LX600.INI", u"Settings", u"Run At Startup: ", QStringLiteral("1"));
  Set("LX600.INI", u"Settings", u"Show At Startup: ", QStringLiteral("0"));
  Set("LX2003.INI", u"Prefs 2003", u"Restart Prompt: ", QStringLiteral("0"));
  // Every file has to be written before this line, because the window takes its options from them
  // while it starts.
  testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")),
                                    QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
  TForm1& form = *window.form;
  EXPECT_TRUE(form.OnTopCheckBox->isChecked());
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(form.CheckBox19->isChecked());
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form.Hour24CheckBox->isChecked());
  EXPECT_TRUE(form.CheckBox20->isChecked());
  // Just the prefix is checked, since the place after it comes from the stored location.
  EXPECT_TRUE(form.windowTitle().startsWith(u"Orlenda - "));
  EXPECT_TRUE(form.CheckBox11->isChecked());
  EXPECT_FALSE(form.dxfLabel16->isHidden());
  EXPECT_EQ(form.TrackBar3->value(), 40);
  EXPECT_EQ(form.MainGrid.Cells[8]->font().pointSize(), 12);
  EXPECT_EQ(form.Edit1->text(), u"12");
  EXPECT_EQ(form.Label489->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(form.CheckBox4->isChecked());
  EXPECT_FALSE(form.CheckBox3->isChecked());
  EXPECT_FALSE(form.CheckBox2->isChecked());
  // Start-up with these options must raise no message.
  EXPECT_TRUE(window.fakes.dialogs.Messages().empty());
}

// ---- The tip of the day ----

class TipTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Tips are looked for beside the program file, so it is pointed at the test's folder.
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    // Replaces the random draw. It notes how many tips were on offer, then hands out the next
    // prepared number, or 0 once none are left.
    form->TipDraw = [this](int count) {
      counts.push_back(count);
      const int n = draws.empty() ? 0 : draws.front();
      if (!draws.empty()) draws.erase(draws.begin());
      return n;
    };
  }
  // Usable only after Button23Click, which creates the tip window.
  QString Tip() const { return form->NewTipForm->Memo1->toPlainText(); }
  // draws is a queue taken from the front; counts gathers the number of tips offered at each draw.
  std::vector<int> draws, counts;
};

TEST_F(TipTest, TheTipWindowShowsTheDrawnLinesInTurnAndKeepsItsTip) {
  WriteFile(InProgramFolder(QStringLiteral("TIPS.TXT")), "First tip\r\nSecond\ttip\r\nThird tip\r\n");
  // Draws count from 0, so 2 is the third line, then 0 the first and 1 the second.
  draws = {2, 0, 1};
  form->Button23Click();
  ASSERT_NE(form->NewTipForm, nullptr);
  EXPECT_TRUE(form->NewTipForm->isVisible());
  EXPECT_EQ(Tip(), u"Third tip");
  form->NewTipForm->Button4Click();
  EXPECT_EQ(Tip(), u"First tip");
  form->NewTipForm->Button4Click();
  // The tab in the file is shown as a space.
  EXPECT_EQ(Tip(), u"Second tip");
  // Three tips at each draw: the line break at the end of the file does not add a fourth, empty
  // one.
  EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
  // Closing only hides; opening again shows the same tip without a new draw.
  form->NewTipForm->Button3Click();
  EXPECT_FALSE(form->NewTipForm->isVisible());
  // Keeps the pointer to show that reopening brings back the same window and does not build
  // another.
  TNewTipForm* window = form->NewTipForm;
  form->Button23Click();
  EXPECT_EQ(form->NewTipForm, window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Tip(), u"Second tip");
  EXPECT_EQ(counts.size(), 3u);
}

TEST_F(TipTest, AnEmptyFileIsOneEmptyTipAndAMissingFileIsToldNotFatal) {
  WriteFile(InProgramFolder(QStringLiteral("TIPS.TXT")), "");
  form->Button23Click();
  EXPECT_EQ(Tip(), u"");
  // Even an empty file offers one tip, so the draw is not asked to choose from none.
  EXPECT_EQ(counts, (std::vector<int>{1}));
  // Removed while the window is open. The next tip reads the file again, so the loss is noticed on
  // that click.
  QFile::remove(InProgramFolder(QStringLiteral("TIPS.TXT")));
  form->NewTipForm->Button4Click();
  EXPECT_EQ(Tip(), u"");
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(u"The tips of the day could not be read"));
  // A missing tips file costs one message, and the program goes on running.
  EXPECT_FALSE(fakes.exit.Called());
}

}  // namespace

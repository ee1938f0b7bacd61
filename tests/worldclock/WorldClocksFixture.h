/*
 * Gives every test built on it the same frozen moment and the same city table, so expected times
 * and colours can be written as constants. SetUp fixes the locale and the clock, then creates the
 * window, then fills its location state. A test changes the form or the fakes, calls Refresh to
 * carry that state into the widgets, and reads the outcome through Label, Background and Text.
 */
#pragma once
// A main window with fake platform services and eight favourites loaded, London (slot 3) the
// home and New York (slot 5) the compared slot, at 14:00:30 on 15 June 2026 in London.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTimeZone>
#include <memory>

#include "LocationFixtures.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

namespace worldclocktest {

using namespace worldclock;

inline const QTimeZone kLondon("Europe/London");

class WorldClocksTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    fakes.clock.Set(QDateTime(QDate(2026, 6, 15), QTime(14, 0, 30), kLondon));
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->Settings.Lx600.Clock24Hour = true;
    form->CompareSlot = 5;  // as start-up sets it
    form->EnsureClockFacesPage();  // as the page's first show makes it
    TLocationState& loc = form->Locations;
    // A city's zone number counts these lines from 1: New York has zone 5 and so gets -05.00.
    loc.TimeZones = worldclocktest::ZoneLines({"+12.00", "+05.50", "+00.00", "-08.00", "-05.00", "+01.00", "+10.00", "+09.00"});
    const TSlotFile favourites = worldclocktest::Slots({
        City("Auckland", "New Zealand", "36.85", "S", "174.76", "E", 1, "Yes 0 6 9 1 6 4", "1"),
        City("Delhi", "India", "28.61", "N", "77.21", "E", 2, "No", "2"),
        City("London", "United Kingdom", "51.51", "N", "0.13", "W", 3, "Yes 0 6 3 0 6 10", "8"),
        City("Los Angeles", "USA", "34.05", "N", "118.24", "W", 4, "Yes 2 6 3 1 6 11", "3"),
        City("New York", "USA", "40.71", "N", "74.01", "W", 5, "Yes 2 6 3 1 6 11", "4"),
        City("Longyearbyen", "Norway", "78.22", "N", "15.65", "E", 6, "Yes 0 6 3 0 6 10", "5"),
        City("Sydney", "Australia", "33.87", "S", "151.21", "E", 7, "Yes 1 6 10 1 6 4", "6"),
        City("Tokyo", "Japan", "35.68", "N", "139.69", "E", 8, "No", "7"),
    });
    const QDateTime now = fakes.clock.Now();
    LoadFavourites(loc, favourites, 3, 0, now);
    SetHomeFromFavourite(loc, 3, 0, false, now);
  }

  void Refresh() {
    form->UpdateWorldLocations();
    form->UpdateWorldClocks();
  }

  // Null when the window has no label of that name.
  QLabel* Label(const char* name) const { return form->findChild<QLabel*>(QLatin1String(name)); }
  // The mask drops the alpha byte, so a result compares directly with a 0xRRGGBB number.
  static QRgb Background(const QWidget* w) { return w->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
  static QRgb Text(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

  // Declared before the form, so the fakes outlive the window that was given their services.
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

}  // namespace worldclocktest

// The world clocks' arithmetic and texts: a slot's local time and date from the PC clock,
// the spans and differences between clock times, the comparison window's hour grid, and
// every shipped zone and rule against the time-zone database through 2026 and 2027.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QLocale>
#include <QTimeZone>
#include <iterator>
#include <map>

#include "LocationFixtures.h"
#include "core/ProgramPaths.h"
#include "worldclock/AnalogClockGeometry.h"
#include "worldclock/LocationRecords.h"
#include "worldclock/TimeZoneList.h"
#include "worldclock/WorldClockRefresh.h"

using namespace worldclock;

namespace {

// The PC clock at a local date and time in a zone `utcOffsetHours` ahead of UTC.
TClockReading At(const QDate& date, const QTime& time, double utcOffsetHours) {
  return ReadClock(QDateTime(date, time, QTimeZone(static_cast<int>(utcOffsetHours * 3600))));
}

// A rule that is in force all year under rule type 1.
TSlotDaylight AlwaysDaylight() { return {true, {0, 6, 3, 0, 6, 10}, 0, 0, 0}; }

TEST(SlotTime, FollowsTheClockAcrossDaysMonthsAndYears) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  struct Case {
    const char* what;
    QDate date;
    QTime time;
    double pcOffset;  // the PC's zone, rule saving included
    double slotOffset;
    bool slotDaylight;
    const char* dateLabel;
    const char* time24;
  } cases[] = {
      {"home +1 in summer time at 00:30, slot -5", {2026, 3, 10}, {0, 30}, 2, -5, false, "Mon 9 Mar 2026", "17:30"},
      {"31 December, slot five hours ahead", {2026, 12, 31}, {23, 30}, 0, 5, false, "Fri 1 Jan 2027", "04:30"},
      {"1 January, slot five hours behind", {2027, 1, 1}, {1, 0}, 0, -5, false, "Thu 31 Dec 2026", "20:00"},
      {"28 February of a leap year rolls to the 29th", {2028, 2, 28}, {22, 0}, 0, 3, false, "Tue 29 Feb 2028", "01:00"},
      {"1 March rolls back to 29 February", {2028, 3, 1}, {1, 0}, 0, -3, false, "Tue 29 Feb 2028", "22:00"},
      {"exactly 24 is midnight of the next day", {2026, 6, 15}, {20, 0}, 0, 4, false, "Tue 16 Jun 2026", "00:00"},
      {"exactly 0 stays on today", {2026, 6, 15}, {4, 0}, 0, -4, false, "Mon 15 Jun 2026", "00:00"},
      {"half-hour zone", {2026, 6, 15}, {12, 0}, 0, 5.5, false, "Mon 15 Jun 2026", "17:30"},
      {"slot in summer time", {2026, 6, 15}, {23, 30}, 0, 0, true, "Tue 16 Jun 2026", "00:30"},
      {"home +14, slot -12", {2026, 6, 15}, {1, 0}, 14, -12, false, "Sat 13 Jun 2026", "23:00"},
      {"home -12, slot +14", {2026, 6, 15}, {23, 0}, -12, 14, false, "Wed 17 Jun 2026", "01:00"},
      {"zone +13.75", {2026, 6, 15}, {12, 0}, 0, 13.75, false, "Tue 16 Jun 2026", "01:45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSlotDaylight rule = c.slotDaylight ? AlwaysDaylight() : TSlotDaylight{};
    const TSlotTime t = SlotTimeAt(At(c.date, c.time, c.pcOffset), c.slotOffset, rule, 1);
    EXPECT_EQ(SlotDateLabel(t), QLatin1String(c.dateLabel));
    EXPECT_EQ(SlotTimeText(t, true), QLatin1String(c.time24));
    EXPECT_EQ(t.DaylightSaving, c.slotDaylight);
    EXPECT_GE(t.Hour, 0);
    EXPECT_LT(t.Hour, 24);
  }
}

TEST(SlotTime, JudgesDaylightSavingAtTheSlotsOwnDateAndHour) {
  TSlotDaylight london{true, {0, 6, 3, 0, 6, 10}, 0, 0, 0};  // last Sunday of March to last of October
  // 29 March 2026: the switch at 02:00 London standard time, whatever the PC's zone.
  EXPECT_EQ(SlotTimeAt(At({2026, 3, 29}, {12, 30}, 11), 0, london, 0).Hour, 1);  // 01:30 UTC, PC in Sydney
  EXPECT_EQ(SlotTimeAt(At({2026, 3, 29}, {13, 30}, 11), 0, london, 0).Hour, 3);  // 02:30 UTC: 03:30 BST
  EXPECT_EQ(london.Year, 2026);
  EXPECT_EQ(london.Start, 88);
  // A new year brings that year's days; the rule types 1 and 2 force it on and off.
  const TSlotTime winter = SlotTimeAt(At({2027, 1, 5}, {9, 0}, 0), 0, london, 0);
  EXPECT_FALSE(winter.DaylightSaving);
  EXPECT_EQ(london.Year, 2027);
  EXPECT_EQ(london.Start, 87);  // 28 March 2027
  EXPECT_TRUE(SlotTimeAt(At({2027, 1, 5}, {9, 0}, 0), 0, london, 1).DaylightSaving);
  EXPECT_FALSE(SlotTimeAt(At({2027, 7, 5}, {9, 0}, 0), 0, london, 2).DaylightSaving);
  TSlotDaylight none;
  EXPECT_FALSE(SlotTimeAt(At({2027, 7, 5}, {9, 0}, 0), 0, none, 1).DaylightSaving);
}

TEST(SlotTime, TextsInTwelveAndTwentyFourHourForm) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  TSlotTime t;
  t.Day = 5, t.Month = 2, t.Year = 2026, t.WeekdaySunFirst = 4;
  t.Hour = 0, t.Minute = 5;
  EXPECT_EQ(SlotTimeText(t, false), QStringLiteral("12:05 am"));
  EXPECT_EQ(SlotTimeText(t, true), QStringLiteral("00:05"));
  t.Hour = 13;
  EXPECT_EQ(SlotTimeText(t, false), QStringLiteral("1:05 pm"));
  EXPECT_EQ(SlotRowText(t, true), QStringLiteral("Thu 5 Feb, 13:05"));
  EXPECT_EQ(SlotZoneLabel(QStringLiteral("+05.50"), QStringLiteral("+5 hrs 30 mins")),
            QStringLiteral("TZ: +05.50; +5 hrs 30 mins"));
}

TEST(ClockSpans, ForwardFromTheFirstTimeToTheSecond) {
  EXPECT_EQ(ClockTimeSpan(10, 20, 10, 20), (TTimeSpan{0, 0}));
  EXPECT_EQ(ClockTimeSpan(23, 30, 0, 15), (TTimeSpan{0, 45}));
  EXPECT_EQ(ClockTimeSpan(10, 0, 9, 0), (TTimeSpan{23, 0}));
  EXPECT_EQ(ClockTimeSpan(10, 20, 16, 20), (TTimeSpan{6, 0}));
}

TEST(ClockSpans, DifferenceTextsBetweenSlots) {
  struct Case {
    int h1, m1, h2, m2, y1, y2, d1, d2;
    bool shortForm;
    const char* expected;
  } cases[] = {
      {14, 5, 14, 5, 2026, 2026, 100, 100, true, "0 hrs 0 mins"},
      {19, 35, 14, 5, 2026, 2026, 100, 100, true, "+5 hrs 30 mins"},
      {11, 5, 14, 5, 2026, 2026, 100, 100, false, "-3 hours, 0 mins"},
      {0, 30, 23, 30, 2026, 2026, 101, 100, true, "+1 hrs 0 mins"},    // already past midnight
      {23, 30, 0, 30, 2026, 2026, 100, 101, true, "-1 hrs 0 mins"},    // not yet past midnight
      {4, 30, 23, 30, 2027, 2026, 1, 365, true, "+5 hrs 0 mins"},      // 1 January against 31 December
      {13, 45, 0, 0, 2026, 2026, 101, 100, true, "+37 hrs 45 mins"},  // dates one day apart
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeDifferenceText(c.h1, c.m1, c.h2, c.m2, c.y1, c.y2, c.d1, c.d2, c.shortForm),
              QLatin1String(c.expected));
}

TEST(CompareWindow, HourGridWithAHalfHourZone) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const TClockReading clock = At({2026, 6, 15}, {13, 7}, 1);
  TSlotDaylight none;
  TCompareSide home{SlotTimeAt(clock, 1, none, 0), kDawn, QStringLiteral("51.51° N, 0.13° W"), 0, 0};
  TCompareSide away{SlotTimeAt(clock, 5.5, none, 0), kDusk, QStringLiteral("28.61° N, 77.21° E"), 0, 0};
  const TTimeSpan span = ClockTimeSpan(clock.LocalHour, clock.LocalMinute, away.Time.Hour, away.Time.Minute);
  away.DifHour = span.Hours, away.DifMinute = span.Minutes;
  EXPECT_EQ(away.DifMinute, 30);
  const TCompareClockTexts c = CompareClockTexts(home, away, true);
  EXPECT_EQ(c.Label3, QStringLiteral("Mon 15 Jun, 13:07"));
  EXPECT_EQ(c.Label6, QStringLiteral("Mon 15 Jun, 17:37"));
  EXPECT_EQ(c.Label5, away.Coordinates);
  EXPECT_EQ(c.Label9, QStringLiteral("0 hours, 0 mins"));
  EXPECT_EQ(c.Label12, QStringLiteral("+4 hours, 30 mins"));
  EXPECT_EQ(c.HolidayDifHour, 4);
  EXPECT_EQ(c.AwayColours, (TPanelColours{0x800000, 0xFFFFFF}));  // dusk: white on maroon
  EXPECT_EQ(c.HomeTextColour, 0x000080u);                          // the selected slot at dawn: navy text
  for (int k = 0; k < kHourColumns; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(c.AwayHours[k], QString::asprintf("%02d", (4 + k) % 24));
    EXPECT_EQ(c.AwayMinutes[k], k == 13 ? QStringLiteral("37") : QStringLiteral("30"));
    EXPECT_EQ(c.HomeMinutes[k], k == 13 ? QStringLiteral("07") : QStringLiteral("00"));
  }
}

// ---- Every shipped zone and rule against the time-zone database ----

struct ZoneOffsets {
  bool fitsModel = false;
  int first = 0;
  std::map<int, int> changes;  // minute since 2026-01-01 00:00 UTC -> offset from then on
  int At(int minute) const {
    auto it = changes.upper_bound(minute);
    return it == changes.begin() ? first : std::prev(it)->second;
  }
  bool NearChange(int minute) const {
    for (const auto& [at, offset] : changes)
      if (minute >= at - 60 && minute < at + 60) return true;
    return false;
  }
};

QHash<QString, ZoneOffsets> ReadZoneOffsets() {
  QHash<QString, ZoneOffsets> zones;
  QFile f(QStringLiteral(ORLENDA_TEST_DATA_DIR "/zone_offsets_2026_2027.txt"));
  if (!f.open(QIODevice::ReadOnly)) return zones;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
    const QStringList p = line.split(u'\t');
    if (p.size() != 5 || p[0] != u"zone") continue;
    ZoneOffsets z{p[2] == u"1", p[3].toInt(), {}};
    if (p[4] != u"-")
      for (const QString& change : p[4].split(u',')) z.changes[change.section(u':', 0, 0).toInt()] = change.section(u':', 1).toInt();
    zones.insert(p[1], z);
  }
  return zones;
}

// One city of the shipped files for each zone line and rule, with its zone's name.
struct Sample {
  QString name, zone;
  double offsetHours = 0;
  TSlotDaylight rule;
};

QList<Sample> ShippedSamples(const QHash<QString, ZoneOffsets>& zones) {
  QHash<QString, QString> zoneOfCity;  // "file/city" -> zone
  QFile f(QStringLiteral(ORLENDA_TEST_DATA_DIR "/dst_noon_2026.txt"));
  if (f.open(QIODevice::ReadOnly))
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
      const QStringList p = line.split(u'\t');
      if (p.size() == 4 && p[0] == u"city") zoneOfCity.insert(p[1] + u'/' + p[2], p[3]);
    }
  const QString folder = QStringLiteral(ORLENDA_FACTORY_DIR "/");
  QStringList zoneLines;
  if (!ReadTimeZoneList(core::JoinPath(folder, kTimeZonesFile), zoneLines)) return {};
  QList<Sample> samples;
  QSet<QString> seen;
  for (int region = kFirstRegion; region <= kFavouritesRegion; ++region) {
    const QString path = ContinentFileName(folder, region);
    QList<TLocationRec> records;
    if (!ReadCityFile(path, FieldsPerRecord(region), records)) continue;
    for (const TLocationRec& r : records) {
      const QString zone = zoneOfCity.value(path.section(u'/', -1) + u'/' + r.City);
      if (!zones.value(zone).fitsModel) continue;
      const TDSTRule rule = RuleOfRecord(r);
      const QString key = r.ZoneNumber + u' ' + (HasDaylightRule(r) ? QString::asprintf("%d %d %d %d %d %d",
          rule.StartDay, rule.StartWeekday, rule.StartMonth, rule.EndDay, rule.EndWeekday, rule.EndMonth) : QString());
      if (seen.contains(key)) continue;
      seen.insert(key);
      samples.append({r.City, zone, ZoneOffset(zoneLines, RecordInteger(r.ZoneNumber)).Hours,
                       {HasDaylightRule(r), rule, 0, 0, 0}});
    }
  }
  return samples;
}

TEST(SlotTime, EveryShippedZoneAndRuleMatchesTheTimeZoneDatabaseThrough2026And2027) {
  const QHash<QString, ZoneOffsets> zones = ReadZoneOffsets();
  ASSERT_GT(zones.size(), 250);
  QList<Sample> samples = ShippedSamples(zones);
  ASSERT_GT(samples.size(), 30);
  const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
  const QTimeZone pcZones[] = {QTimeZone("Europe/London"), QTimeZone("Australia/Sydney")};
  constexpr int kMinutes = (365 + 365) * 1440;
  int compared = 0, offByAnHour = 0;
  for (int minute = 0; minute < kMinutes; minute += 15) {
    const QDateTime utc = start.addSecs(qint64(minute) * 60);
    const QDateTime pc = utc.toTimeZone(pcZones[(minute / 15) % 2]);  // the two PCs take turns
    const TClockReading clock = ReadClock(pc);
    for (Sample& s : samples) {
      const TSlotTime t = SlotTimeAt(clock, s.offsetHours, s.rule, 0);
      const QDateTime expected = utc.addSecs(qint64(zones[s.zone].At(minute)) * 60);
      const int got = int(QDate(t.Year, t.Month, t.Day).toJulianDay() * 1440 + t.Hour * 60 + t.Minute);
      const int want = int(expected.date().toJulianDay() * 1440 + expected.time().hour() * 60 + expected.time().minute());
      ++compared;
      if (got == want) {
        // The analog clock shows the PC's time moved by the offsets, which is the slot's time.
        const TTimeSpan span = ClockTimeSpan(clock.LocalHour, clock.LocalMinute, t.Hour, t.Minute);
        const TShownTime shown = DecodeShiftedTime(clock.LocalHour, clock.LocalMinute, 0, span.Hours, span.Minutes);
        if (shown.Hour % 24 != t.Hour || shown.Minute != t.Minute)
          ADD_FAILURE() << s.name.toStdString() << " clock at " << utc.toString(Qt::ISODate).toStdString();
        continue;
      }
      ++offByAnHour;
      if (std::abs(got - want) != 60 || !zones[s.zone].NearChange(minute))
        ADD_FAILURE() << s.name.toStdString() << " (" << s.zone.toStdString() << ") at "
                      << utc.toString(Qt::ISODate).toStdString() << ": " << (got - want) << " minutes";
    }
  }
  RecordProperty("slot_times_compared", compared);
  RecordProperty("within_an_hour_of_a_change", offByAnHour);
  EXPECT_LT(offByAnHour, compared / 1000);
}

}  // namespace

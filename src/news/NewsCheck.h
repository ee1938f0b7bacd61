#pragma once
// The rules and texts of the internet check: when it runs, whether the news file names a
// later release or a later newsletter, whether a downloaded file may replace the old one,
// and what the news balloon and the status lines say.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "core/DateTimeBase.h"

namespace news {

// ---- When the check runs ----

// The check at second 45: `checkCount` counts this run's seconds 45 including this one. The
// first does nothing; after that the check runs until it has run once in the run, and again
// at 10:00, 15:00 and 20:00 when the clock synchronisation option is on.
bool InternetCheckDue(int checkCount, bool checkedThisRun, bool atomicClockSync, int hour, int minute);

// ---- Releases and newsletters ----

// Compares two version texts number by number ("1.10" after "1.9", "1.03" equal to "1.3"),
// a leading "v" ignored and a missing number counting as 0; a number with other characters
// after it compares those as text when the numbers are equal. Negative, 0 or positive.
int CompareVersions(QStringView a, QStringView b);
// The news file's release (version and build) is later than ours.
bool IsLaterRelease(QStringView version, QStringView build, QStringView ourVersion, QStringView ourBuild);

struct TNewsDate {
  int Day = 0, Month = 0, Year = 0;
};
// `a` is later than `b`: year, then month, then day.
bool IsLaterNews(const TNewsDate& a, const TNewsDate& b);

// ---- Downloaded files ----

// The largest download taken, and how long one may take.
inline constexpr qint64 kMaxDownloadBytes = qint64(1) << 20;
inline constexpr int kDownloadTimeoutMs = 20000;

// A downloaded news file may be read as one: text (no control character but the tab and the
// line ends) of at most kMaxDownloadBytes that has a [News] section. (An error page, an
// empty answer or binary data would lose the file's links and rates.) Whether it holds all
// that a news file holds is settings::NewsFileProblem's question.
bool IsNewsFileText(QByteArrayView data);

// ---- Texts ----

inline constexpr char16_t kFirewallText[] =
    u">> N.B. Firewall blocking Internet access or modem in Standby mode. Please investigate! <<";
inline constexpr char16_t kNewsIconTip[] = u"Orlenda update ready for download!";
inline constexpr char16_t kNewsIconFailure[] = u"Orlenda TaskBar icon creation failure!";
inline constexpr int kBalloonTimeoutMs = 30000;
inline constexpr int kMaxBalloonTitle = 63;
inline constexpr int kMaxBalloonText = 255;

// The balloon's title and text. `upToDate`: the news file names this release as the latest,
// so the news is a newsletter; otherwise it announces release `version`. The title is cut to
// kMaxBalloonTitle characters; control characters of the version never reach it.
QString NewsBalloonTitle(bool upToDate, int day, int month, int year, QStringView version);
QString NewsBalloonText(bool upToDate);

// ">> " + the backup line + " <<".
QString LastBackupStatusText(QStringView lastBackupText);
// ">> European Exchange Rates Downloaded: 5/3/2026 at 2:02 pm <<".
QString RatesDownloadedText(core::TDateTime now);

}  // namespace news

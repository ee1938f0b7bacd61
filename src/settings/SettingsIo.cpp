/*
 * Looks up texts in a settings file and records the keys that gave no usable value. The Reader's
 * text and number methods go through Find, which notes a missing key, while a text they reject
 * goes to NoteUnusable. Both notes end in ReadProblems::Note, which also keeps the list of
 * affected files.
 */
#include "settings/SettingsIo.h"

#include <utility>

#include "core/TextFile.h"

namespace settings {

void ReadProblems::Note(const QString& file, QStringView section, QStringView key, bool isUnusable) {
  // "FILE [Section] Key", made in one piece: a damaged file notes every key it lacks.
  QString entry;
  // The 4 counts the added characters: space and "[", then "]" and space.
  entry.reserve(file.size() + section.size() + key.size() + 4);
  entry.append(file).append(u" [").append(section).append(u"] ").append(key);
  (isUnusable ? unusable : missing).append(std::move(entry));
  if (!files.contains(file)) files.append(file);
}

// An absent file is noted once as a whole, and also joins the affected files.
void ReadProblems::NoteAbsent(const QString& file) {
  if (!absent.contains(file)) absent.append(file);
  if (!files.contains(file)) files.append(file);
}

// Order matters: VisitNewsFile walks indexes 0 to 25 (ending at Eclipses), 26 to 28 (ending at
// Tourist) and 29 to 40 as separate runs, so an inserted key shifts the later ones.
const QStringList& WebLinkKeys() {
  static const QStringList keys = {
      QStringLiteral("Updates"),   QStringLiteral("Bugs"),       QStringLiteral("Revisions"),
      QStringLiteral("Nasa"),      QStringLiteral("Sky"),        QStringLiteral("News"),
      QStringLiteral("NewsUS"),    QStringLiteral("Sports"),     QStringLiteral("SportsUS"),
      QStringLiteral("WeatherUK"), QStringLiteral("Weather"),    QStringLiteral("Currency"),
      QStringLiteral("TV"),        QStringLiteral("TVUS"),       QStringLiteral("History2"),
      QStringLiteral("Finance"),   QStringLiteral("FinanceUS"),  QStringLiteral("Chronicle2"),
      QStringLiteral("Chronicle"), QStringLiteral("Clothing"),   QStringLiteral("Unit"),
      QStringLiteral("Convert"),   QStringLiteral("Body"),       QStringLiteral("CIA"),
      QStringLiteral("Getty"),     QStringLiteral("Eclipses"),   QStringLiteral("Flexible"),
      QStringLiteral("Tax"),       QStringLiteral("Tourist"),    QStringLiteral("Weather01"),
      QStringLiteral("Weather02"), QStringLiteral("Weather03"),  QStringLiteral("Weather04"),
      QStringLiteral("Weather05"), QStringLiteral("Weather06"),  QStringLiteral("Weather07"),
      QStringLiteral("Weather08"), QStringLiteral("Weather09"),  QStringLiteral("Weather10"),
      QStringLiteral("Weather11"), QStringLiteral("Weather12")};
  return keys;
}

namespace detail {

void Reader::Slot(QStringView section, QStringView key, QString& v) {
  // Only a text found in the file is cut; a default is not.
  if (Find(section, key, v)) v = core::CutToSlot(v);
}

bool Reader::Find(QStringView section, QStringView key, QString& text) {
  if (file_.TryReadString(section, key, text)) return true;
  NoteMissing(section, key);
  return false;
}

void Reader::NoteMissing(QStringView section, QStringView key) {
  // Without a problems list the note is dropped and reading goes on.
  if (problems_) problems_->Note(label_, section, key, /*unusable=*/false);
}

void Reader::NoteUnusable(QStringView section, QStringView key) {
  if (problems_) problems_->Note(label_, section, key, /*unusable=*/true);
}

}  // namespace detail
}  // namespace settings

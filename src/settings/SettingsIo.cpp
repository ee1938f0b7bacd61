#include "settings/SettingsIo.h"

#include "core/TextFile.h"

namespace settings {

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
  Note(section, key);
  v = core::CutToSlot(file_.ReadString(section, key, v));
}

void Reader::Note(QStringView section, QStringView key) {
  if (missing_ && !file_.ValueExists(section, key))
    missing_->append(QStringLiteral("%1 [%2] %3").arg(label_, section.toString(), key.toString()));
}

}  // namespace detail
}  // namespace settings

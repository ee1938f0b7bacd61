#include "printing/TextMeasurer.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace printing {

namespace {

QString LookUpPrintFamily(const QString& name) {
  const QString trimmed = name.trimmed();
  if (!trimmed.isEmpty() && QFontDatabase::hasFamily(trimmed)) return trimmed;
  const QString folded = trimmed.toCaseFolded();
  if (folded == u"times new roman" || folded == u"times") return QStringLiteral("Liberation Serif");
  if (folded == u"courier new" || folded == u"courier") return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

// Whether a family is installed is asked of fontconfig's substitution rules each time (about a
// million instructions), and a page asks for every font of every text it measures. The answers
// are kept until the application's fonts change (the program installs its own at start). The
// database is not asked under the lock: Qt tells of a change with its own lock held.
struct KnownFamilies {
  QMutex mutex;
  QHash<QString, QString> families;
  QPointer<QGuiApplication> watched;
  quint64 generation = 0;
};

KnownFamilies& Known() {
  static KnownFamilies known;
  return known;
}

}  // namespace

QString PrintFamily(const QString& name) {
  KnownFamilies& known = Known();
  auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  quint64 generation = 0;
  {
    const QMutexLocker lock(&known.mutex);
    if (application == nullptr || known.watched != application) {
      // No application object, or a new one: what was kept may be out of date.
      known.families.clear();
      ++known.generation;
      known.watched = application;
      // Direct: a font added on another thread must not leave old answers for a while.
      if (application)
        QObject::connect(
            application, &QGuiApplication::fontDatabaseChanged, application,
            [] {
              KnownFamilies& changed = Known();
              const QMutexLocker lockChanged(&changed.mutex);
              changed.families.clear();
              ++changed.generation;
            },
            Qt::DirectConnection);
    }
    const auto found = known.families.constFind(name);
    if (found != known.families.cend()) return *found;
    generation = known.generation;
  }
  QString family = LookUpPrintFamily(name);
  const QMutexLocker lock(&known.mutex);
  // Kept only while an application object tells of font changes.
  if (known.generation == generation && application && known.watched == application)
    known.families.insert(name, family);
  return family;
}

QFont QFontOf(const PageFont& font) {
  QFont qfont(PrintFamily(font.Name));
  qfont.setPixelSize(std::max(1, font.Height));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setStrikeOut(font.StrikeOut);
  // Widths must not depend on the screen's hinting: a page is laid out once for every device.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

int FontTextMeasurer::TextWidth(const PageFont& font, const QString& text) const {
  return static_cast<int>(std::lround(QFontMetricsF(QFontOf(font)).horizontalAdvance(text)));
}

int FontTextMeasurer::TextHeight(const PageFont& font) const {
  return static_cast<int>(std::lround(QFontMetricsF(QFontOf(font)).height()));
}

double FontTextMeasurer::Ascent(const PageFont& font) const { return QFontMetricsF(QFontOf(font)).ascent(); }

double FontTextMeasurer::InkHeight(const PageFont& font) const {
  return QFontMetricsF(QFontOf(font)).tightBoundingRect(QStringLiteral("(|0AQgjpy)")).height();
}

const TextMeasurer& DefaultTextMeasurer() {
  static const FontTextMeasurer measurer;
  return measurer;
}

}  // namespace printing

// Writes the fuzz targets' seed corpora from the shipped program folder: small cuts of the
// factory's own files, so that fuzzing starts from inputs the program really reads.
//
//   fuzz_seed_maker <shipped program folder> <corpus folder>
//
// e.g. build/fuzz/fuzz_seed_maker build/factory-output/Orlenda fuzz/corpus
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "core/AtomicFile.h"
#include "core/Jpeg.h"
#include "core/RegistryStore.h"
#include "support/LibjpegWriter.h"
#include "support/MinimalFont.h"

namespace {

[[noreturn]] void Die(const QString& why) {
  std::fprintf(stderr, "fuzz_seed_maker: %s\n", qUtf8Printable(why));
  std::exit(1);
}

QByteArray Read(const QString& path) {
  QByteArray data;
  if (!core::ReadWholeFile(path, data, core::kNoReadLimit)) Die(QStringLiteral("cannot read %1").arg(path));
  return data;
}

// The first `count` lines of a text file, with their line ends.
QByteArray HeadLines(const QByteArray& data, int count) {
  qsizetype end = 0;
  for (int i = 0; i < count && end < data.size(); ++i) {
    const qsizetype next = data.indexOf('\n', end);
    end = next < 0 ? data.size() : next + 1;
  }
  return data.left(end);
}

// A seed that also drives a writer: the file, then NUL-separated texts for it to store.
QByteArray WithEdit(const QByteArray& file, std::initializer_list<const char*> texts) {
  QByteArray seed = file;
  for (const char* text : texts) {
    seed += '\0';
    seed += text;
  }
  return seed;
}

class Corpus {
 public:
  explicit Corpus(const QString& folder) : folder_(folder) {}
  void Add(const QString& target, const QString& name, const QByteArray& data) {
    const QString path = folder_ + u'/' + target + u'/' + name;
    QString error;
    if (!QDir().mkpath(folder_ + u'/' + target) || !core::WriteFileAtomically(path, data, &error)) Die(error);
    std::printf("%s (%lld bytes)\n", qUtf8Printable(path), static_cast<long long>(data.size()));
  }

 private:
  QString folder_;
};


}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Die(QStringLiteral("usage: fuzz_seed_maker <shipped program folder> <corpus folder>"));
  const QString from = QString::fromLocal8Bit(argv[1]);
  Corpus corpus(QString::fromLocal8Bit(argv[2]));
  auto file = [&](const char* name) { return Read(from + u'/' + QString::fromLatin1(name)); };

  // INI files: short settings files whole, the long ones cut.
  for (const char* name : {"CONTRAST.INI", "TIMEMEMO.INI", "LXCLOCK.INI", "Data/SCHEMES.INI"})
    corpus.Add(QStringLiteral("profile_file"), QFileInfo(QString::fromLatin1(name)).fileName(), file(name));
  corpus.Add(QStringLiteral("profile_file"), QStringLiteral("LX600.INI"), HeadLines(file("LX600.INI"), 40));
  corpus.Add(QStringLiteral("profile_file"), QStringLiteral("EURORATE.INI"), HeadLines(file("EURORATE.INI"), 12));
  corpus.Add(QStringLiteral("profile_file"), QStringLiteral("LXCLOCK.INI-store"),
             WithEdit(file("LXCLOCK.INI"), {"Clock", "Chime", "1"}));

  // The registry as the program leaves it.
  {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("registry.ini"));
    {
      core::RegistryStore store(path);
      const QString key = QStringLiteral("Software\\Orlenda\\");
      store.WriteString(core::RegistryRoot::LocalMachine, key, QStringLiteral("Path"),
                        QStringLiteral("/opt/Orlenda/orlenda"));
      store.WriteString(core::RegistryRoot::LocalMachine, key, QStringLiteral("Diagnostics"), QStringLiteral("0"));
      store.WriteString(core::RegistryRoot::CurrentUser, key + QStringLiteral("Notes"), QString(),
                        QStringLiteral("C:\\Data\nsecond line"));
      store.WriteInteger(core::RegistryRoot::CurrentUser, key, QStringLiteral("Runs"), 42);
      store.WriteBinary(core::RegistryRoot::CurrentUser, key, QStringLiteral("Window"), QByteArray("\x01\x00\xff", 3));
    }
    const QByteArray registry = Read(path);
    corpus.Add(QStringLiteral("registry_store"), QStringLiteral("registry.ini"), registry);
    corpus.Add(QStringLiteral("registry_store"), QStringLiteral("registry.ini-store"),
               WithEdit(registry, {"Software\\Orlenda", "Path", "/home/user/Orlenda/orlenda"}));
  }

  // Text data files: a few lines of each kind.
  corpus.Add(QStringLiteral("text_lines"), QStringLiteral("SAINTS.TXT"), HeadLines(file("Data/SAINTS.TXT"), 12));
  corpus.Add(QStringLiteral("text_lines"), QStringLiteral("Scheme601.TXT"), HeadLines(file("Data/Scheme601.TXT"), 12));
  corpus.Add(QStringLiteral("text_lines"), QStringLiteral("CONTACTS.TXT"), HeadLines(file("Data/CONTACTS.TXT"), 20));
  corpus.Add(QStringLiteral("scheme_file"), QStringLiteral("Scheme601.TXT"), file("Data/Scheme601.TXT"));

  // City files: three records of a region, the two eight-slot files whole.
  corpus.Add(QStringLiteral("city_file"), QStringLiteral("UK.TXT"), HeadLines(file("Data/UK.TXT"), 2 + 3 * 15));
  corpus.Add(QStringLiteral("city_file"), QStringLiteral("Memorised Locations.TXT"),
             file("Data/Memorised Locations.TXT"));
  corpus.Add(QStringLiteral("city_file"), QStringLiteral("User Defined.TXT"), file("Data/User Defined.TXT"));
  corpus.Add(QStringLiteral("zone_file"), QStringLiteral("TimeZones.TXT"), file("Data/TimeZones.TXT"));

  // Three contacts, and the same with a count that says more.
  const QByteArray contacts = HeadLines(file("Data/CONTACTS.TXT"), 2 + 3 * 22);
  const QByteArray afterCount = contacts.mid(contacts.indexOf('\r'));
  corpus.Add(QStringLiteral("contact_file"), QStringLiteral("CONTACTS.TXT"), "3" + afterCount);
  corpus.Add(QStringLiteral("contact_file"), QStringLiteral("CONTACTS-999.TXT"), "999" + afterCount);

  // Three quotations.
  corpus.Add(QStringLiteral("quote_file"), QStringLiteral("QUOTES.DAT"), file("Data/QUOTES.DAT").left(3 * 768));

  corpus.Add(QStringLiteral("diary_files"), QStringLiteral("DIARY_2010.TXT"), file("Data/DIARY_2010.TXT"));
  corpus.Add(QStringLiteral("diary_files"), QStringLiteral("DIARY.TXT"), HeadLines(file("Data/DIARY.TXT"), 80));
  // Three days of On This Day notes.
  corpus.Add(QStringLiteral("on_this_day"), QStringLiteral("OTHISDAY.TXT"), HeadLines(file("Data/OTHISDAY.TXT"), 30));
  // The tips of the day, a few of them.
  corpus.Add(QStringLiteral("tip_file"), QStringLiteral("TIPS.TXT"), HeadLines(file("TIPS.TXT"), 6));

  // Settings files as start-up reads them: each file in its place among the others (parts
  // split at NUL), the rest left to their first-run texts.
  {
    const char* settingsFiles[] = {"LX600.INI",   "Data/SCHEMES.INI", "LX2002.INI",  "LX2003.INI",
                                   "LX2005.INI",  "LX2006.INI",       "VE2004.INI",  "CONTRAST.INI",
                                   "LXCLOCK.INI", "ruve2007.ini",     "EURORATE.INI"};
    QByteArray before;
    for (const char* name : settingsFiles) {
      corpus.Add(QStringLiteral("settings_files"), QFileInfo(QString::fromLatin1(name)).fileName(),
                 before + file(name));
      before += '\0';
    }
  }

  // The clock synchronisation window's files: its settings, then the server list and the
  // record of the last setting. (The time server's replies of sntp_reply were made by hand.)
  corpus.Add(QStringLiteral("time_sync_files"), QStringLiteral("TIMEMEMO.INI"),
             file("TIMEMEMO.INI") + '\0' + file("TIMESERVER.TXT") + '\0' + "Sunday, 13 December 2026 at 9:05:07\r\n");

  // The euro rates page: the shipped rates as the page gives them, then the shipped
  // EURORATE.INI as the old file. (The newsletters of news_rtf were made by hand.)
  QByteArray page = "<wml><card><p>1 EUR =<br/>\r\n";
  for (const QByteArray& line : HeadLines(file("EURORATE.INI"), 12).split('\n'))
    if (line.contains(":=")) page += line.left(4) + ' ' + line.mid(5).trimmed() + "<br/>\r\n";
  page += "</p></card></wml>\r\n";
  corpus.Add(QStringLiteral("euro_rates"), QStringLiteral("euro.wml"), page + '\0' + file("EURORATE.INI"));

  // The map: the small layer and the environment whole. (The cuts of the big layers, and
  // huge-claim.lyr with its object that claims a billion points, were made by hand.)
  corpus.Add(QStringLiteral("globe_layer"), QStringLiteral("Can_Caps3.lyr"), file("Data/Can_Caps3.lyr"));
  corpus.Add(QStringLiteral("globe_environment"), QStringLiteral("tglobe.env"), file("tglobe.env"));

  // Pictures: a shipped background made small, as the program writes it and in the other
  // forms a user's picture may take.
  QImage picture;
  QString error;
  if (!core::LoadJpeg(from + QStringLiteral("/Backgrounds/Clouds.jpg"), picture, &error)) Die(error);
  picture = picture.scaled(24, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QByteArray baseline;
  if (!core::EncodeJpeg(picture, 75, baseline, &error)) Die(error);
  corpus.Add(QStringLiteral("jpeg"), QStringLiteral("Clouds.jpg"), baseline);
  corpus.Add(QStringLiteral("jpeg"), QStringLiteral("Clouds-grey.jpg"), testsupport::LibjpegEncode(picture, JCS_GRAYSCALE, false, 70));
  corpus.Add(QStringLiteral("jpeg"), QStringLiteral("Clouds-cmyk.jpg"), testsupport::LibjpegEncode(picture, JCS_CMYK, false, 70));
  corpus.Add(QStringLiteral("jpeg"), QStringLiteral("Clouds-progressive.jpg"), testsupport::LibjpegEncode(picture, JCS_RGB, true, 70));
  // The same picture as the bitmaps and PNGs the other pictures are read from.
  for (const char* format : {"BMP", "PNG"}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format)) Die(QStringLiteral("The seed picture cannot be written as ") + QLatin1String(format));
    corpus.Add(QStringLiteral("picture_bytes"), QStringLiteral("Clouds.") + QString::fromLatin1(format).toLower(), bytes);
  }

  // Fonts: a whole small one, and the head of a program font (its tables cut off).
  corpus.Add(QStringLiteral("font_face"), QStringLiteral("minimal.ttf"),
             testsupport::MinimalTrueTypeFont(QStringLiteral("Orlenda Seed"), QStringLiteral("Regular")));
  corpus.Add(QStringLiteral("font_face"), QStringLiteral("BROADWAY-head.ttf"), file("FONTS/BROADWAY.TTF").left(1024));
  return 0;
}

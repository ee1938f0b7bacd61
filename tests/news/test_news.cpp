// The readers and rules of the internet check: the search in a file, the rates page and
// EURORATE.INI, the newsletter's RTF, the version order and the check's timing and texts.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/DateTimeBase.h"
#include "news/EuroRates.h"
#include "news/FindInFile.h"
#include "news/NewsCheck.h"
#include "news/NewsRtf.h"
#include "support/QStringPrinter.h"

namespace {

QByteArray ReadData(const char* name) {
  QFile file(QStringLiteral(ORLENDA_TEST_DATA_DIR "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

class Scratch {
 public:
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

 private:
  QTemporaryDir dir_;
};

constexpr qint64 kEdge = news::kFindBlockBytes;

// ---- FindInFile ----

TEST(FindInFile, FindsTheFirstOccurrenceAcrossBlockBoundaries) {
  Scratch scratch;
  // "USD" wholly in the first block, straddling the edge by two and by one byte, at the
  // start of the second block, and deep in the fourth block.
  for (qint64 at : {qint64(0), kEdge - 3, kEdge - 2, kEdge - 1, kEdge, 3 * kEdge + 17}) {
    QByteArray page(4 * kEdge, 'x');
    page.replace(at, 3, "USD");
    const QString file = scratch.Write(QStringLiteral("page"), page);
    EXPECT_EQ(news::FindInFile(file, "USD", true), at) << at;
  }
  // The first of two occurrences; a NUL byte in the file does not hide what follows it.
  QByteArray two(2 * kEdge, 'x');
  two[10] = '\0';
  two.replace(kEdge - 1, 3, "GBP");
  two.replace(kEdge + 100, 3, "GBP");
  EXPECT_EQ(news::FindInFile(scratch.Write(QStringLiteral("two"), two), "GBP", true), kEdge - 1);
}

TEST(FindInFile, GivesMinusOneForWhatItCannotFind) {
  Scratch scratch;
  const QString file = scratch.Write(QStringLiteral("page"), "usd: 1.08 <br/>");
  EXPECT_EQ(news::FindInFile(file, "USD", true), -1);
  EXPECT_EQ(news::FindInFile(file, "USD", false), 0);
  EXPECT_EQ(news::FindInFile(file, "", true), -1);
  EXPECT_EQ(news::FindInFile(QString(), "USD", true), -1);
  EXPECT_EQ(news::FindInFile(file + QStringLiteral(".missing"), "USD", true), -1);
  EXPECT_EQ(news::FindInFile(scratch.Write(QStringLiteral("empty"), {}), "USD", true), -1);
  // A text as long as a block can never lie in one: no endless stepping back.
  EXPECT_EQ(news::FindInFile(file, QByteArray(kEdge, 'x'), true), -1);
}

// ---- The rates page and EURORATE.INI ----

TEST(EuroRates, ARecordedPageGivesTheFileLineByLine) {
  Scratch scratch;
  const QString page = scratch.Write(QStringLiteral("EURO.WML"), ReadData("euro.wml"));
  // The page has no SIT: its line comes from the old file.
  const news::TEuroRateFile made = news::BuildEuroRateFile(page, "[EURORATES]\r\nUSD:=1.01\r\nSIT:=239.64\r\n");
  EXPECT_EQ(made.Text, ReadData("EURORATE.expected"));
  EXPECT_EQ(made.FromPage, 34);
  EXPECT_EQ(made.FromOld, 1);
  EXPECT_EQ(news::EuroRateIn(made.Text, "USD"), 1.085);
  EXPECT_EQ(news::EuroRateIn(made.Text, "jpy"), 162.5);
}

TEST(EuroRates, PageTextNeverReachesTheFileUnchecked) {
  Scratch scratch;
  const QByteArray old = "[EURORATES]\r\nUSD:=1.10\r\nJPY:=150.00\r\nGBP:=0.80\r\nCHF:=0.95\r\nNOK:=11.5\r\n";
  // USD and GBP are missing; JPY is zero, CHF negative, NOK carries a new section, AUD a line
  // break, CAD is not a number, ZAR is good.
  const QByteArray page =
      "<p>JPY: 0.000<br/>CHF: -0.94<br/>NOK: 11.6\r\n[Web]\r\nCIA=file:///bin/sh<br/>AUD: 1.6\n6<br/>"
      "CAD: 1,5120<br/>ZAR: 19.8450 <br/></p>";
  const news::TEuroRateFile made = news::BuildEuroRateFile(scratch.Write(QStringLiteral("p"), page), old);
  EXPECT_EQ(made.Text, "[EURORATES]\r\nUSD:=1.10\r\nJPY:=150.00\r\nGBP:=0.80\r\nCHF:=0.95\r\nNOK:=11.5\r\nZAR:=19.8450\r\n");
  EXPECT_EQ(made.FromPage, 1);
  // Without an old file only what the page gives well is written.
  EXPECT_EQ(news::BuildEuroRateFile(scratch.Write(QStringLiteral("p2"), page), {}).Text,
            "[EURORATES]\r\nZAR:=19.8450\r\n");
}

TEST(EuroRates, OnlyPlainNumbersWithinTheBoundsOfACurrencyAreRates) {
  struct Case {
    const char* text;
    const char* rate;  // nullptr: refused
  };
  const Case cases[] = {{"1.0850", "1.0850"}, {" 162.50 ", "162.50"}, {"17654", "17654"}, {".5", ".5"},
                        {"0", nullptr},       {"0.000", nullptr},     {"-1.2", nullptr},  {"1e3", nullptr},
                        {"inf", nullptr},     {"nan", nullptr},       {"1.2.3", nullptr}, {"", nullptr},
                        {"1,5", nullptr},     {"1.5\r\n[X]", nullptr}, {"1234567890123456789012345", nullptr},
                        // From a ten-thousandth to a million units a euro.
                        {"0.0001", "0.0001"}, {"1000000", "1000000"}, {"0.00009", nullptr}, {"1000000.5", nullptr},
                        {"0.0000000000000000001", nullptr}, {"99999999999999999999", nullptr}};
  for (const Case& c : cases) {
    const std::optional<QByteArray> rate = news::CheckedRateText(c.text);
    if (c.rate)
      EXPECT_EQ(rate, QByteArray(c.rate)) << c.text;
    else
      EXPECT_FALSE(rate) << c.text;
  }
  // The code must be followed by its colon, the rate by a tag or the end of the page.
  EXPECT_EQ(news::RateTextAt("USD: 1.08<br/>", 0, "USD"), QByteArray("1.08"));
  EXPECT_EQ(news::RateTextAt("xUSD: 1.08", 1, "USD"), QByteArray("1.08"));
  EXPECT_FALSE(news::RateTextAt("USD 1.08<br/>", 0, "USD"));
  EXPECT_FALSE(news::RateTextAt("USD:", 0, "USD"));
  EXPECT_FALSE(news::RateTextAt("USD: 1.08", -1, "USD"));
}

// ---- The newsletter ----

TEST(NewsRtf, KeepsTheTextAndItsParagraphs) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0\fs20 Hello\par World!\par})",
       "Hello\nWorld!"},
      {R"({\rtf1 Caf\'e9 \{braces\} back\\slash\tab tab\line next})", "Café {braces} back\\slash tab\nnext"},
      {R"({\rtf1\uc1 \u8364? and \u-10179?\u-8694? done})", "€ and 😊 done"},
      {R"({\rtf1{\*\generator Writer;}{\info{\title secret}}Visible{\*\unknown hidden} text})", "Visible text"},
      {R"({\rtf1{\field{\*\fldinst HYPERLINK "file:///etc/passwd"}{\fldrslt the site}}})", "the site"},
      {R"({\rtf1{\pict\pngblip 89504e47}{\object\objdata 0102}Picture gone})", "Picture gone"},
      {R"({\rtf1 A\bin4 {}\}B})", "AB"},
      {"{\\rtf1 Line one\r\nstill one\\\nnew\\par\\par}", "Line onestill one\nnew"},
      // Damaged files show what was read before the damage.
      {R"({\rtf1 Unclosed {\b bold)", "Unclosed bold"},
      {R"({\rtf1 Early end} trailing text)", "Early end"},
      {R"({\rtf1 Bad escape \'zz and \u)", "Bad escape zz and"},
      {"{\\rtf1 ctrl\x01\x1b\x7f chars}", "ctrl chars"},
  };
  for (const Case& c : cases) {
    const news::TRtfText read = news::ReadRtf(c.rtf);
    EXPECT_TRUE(read.IsRtf) << c.rtf;
    EXPECT_EQ(read.Text, QString::fromUtf8(c.text)) << c.rtf;
  }
}

TEST(NewsRtf, ShowsNothingOfWhatIsNotRtf) {
  for (const char* data : {"", "Hello", "<html><body>404</body></html>", "{\\rt", "\xff\xfe{\\rtf1 x}"})
    EXPECT_FALSE(news::ReadRtf(data).IsRtf) << data;
  // Nesting beyond the limit ends the reading instead of the stack.
  const QByteArray deep = "{\\rtf1 top" + QByteArray(100000, '{') + "deep";
  const news::TRtfText read = news::ReadRtf(deep);
  EXPECT_TRUE(read.IsRtf);
  EXPECT_EQ(read.Text, QStringLiteral("top"));
}

// ---- Versions, news dates and the check's timing ----

TEST(Versions, CompareNumberByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case cases[] = {{"1.10", "1.9", 1},  {"v1.10", "v1.9", 1}, {"1.03", "1.3", 0},     {"1.03", "v1.03", 0},
                        {"1.03", "1.04", -1}, {"2", "1.99", 1},    {"1.03", "1.03.1", -1}, {"", "0", 0},
                        {"", "1.03", -1},     {"1.03b", "1.03a", 1}, {"1.03 beta", "1.03", 1},
                        {"100000000000000000000", "99999999999999999999", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(news::CompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order) << c.a << " " << c.b;
    EXPECT_EQ(news::CompareVersions(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.order) << c.b << " " << c.a;
  }
  EXPECT_TRUE(news::IsLaterRelease(u"1.10", u"1", u"v1.9", u"1"));
  EXPECT_TRUE(news::IsLaterRelease(u"1.03", u"2", u"v1.03", u"1"));
  EXPECT_FALSE(news::IsLaterRelease(u"1.03", u"1", u"v1.03", u"1"));
  EXPECT_FALSE(news::IsLaterRelease(u"1.02", u"9", u"v1.03", u"1"));
}

TEST(InternetCheck, RunsFromTheSecondSecond45OnceAndAtTheSyncHours) {
  struct Case {
    int count;
    bool checked, sync;
    int hour, minute;
    bool due;
  };
  const Case cases[] = {{1, false, true, 10, 0, false}, {2, false, false, 14, 3, true}, {2, true, false, 10, 0, false},
                        {9, true, true, 10, 0, true},   {9, true, true, 15, 0, true},   {9, true, true, 20, 0, true},
                        {9, true, true, 10, 1, false},  {9, true, true, 11, 0, false}, {9, true, false, 20, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(news::InternetCheckDue(c.count, c.checked, c.sync, c.hour, c.minute), c.due)
        << c.count << c.checked << c.sync << " " << c.hour << ":" << c.minute;
  EXPECT_TRUE(news::IsLaterNews({1, 1, 2027}, {31, 12, 2026}));
  EXPECT_TRUE(news::IsLaterNews({2, 3, 2026}, {1, 3, 2026}));
  EXPECT_FALSE(news::IsLaterNews({1, 3, 2026}, {1, 3, 2026}));
  EXPECT_FALSE(news::IsLaterNews({31, 12, 2025}, {1, 1, 2026}));
}

TEST(NewsTexts, BalloonAndStatusLines) {
  EXPECT_EQ(news::NewsBalloonTitle(true, 5, 3, 2026, u"1.03"), "Orlenda Newsletter (5/3/2026) ready for viewing!");
  EXPECT_EQ(news::NewsBalloonTitle(false, 5, 3, 2026, u"1.04"), "Orlenda v1.04 (5/3/2026) ready for download!");
  const QString huge = QStringLiteral("1.\r\n\x01") + QString(10000, u'9');
  const QString cut = news::NewsBalloonTitle(false, 5, 3, 2026, huge);
  EXPECT_EQ(cut.size(), news::kMaxBalloonTitle);
  EXPECT_TRUE(cut.startsWith(QStringLiteral("Orlenda v1."))) << cut.toStdString();
  for (QChar ch : cut) EXPECT_GE(ch.unicode(), 0x20) << cut.toStdString();
  EXPECT_EQ(news::NewsBalloonText(true), "Click the balloon to read this latest Orlenda newsletter.");
  EXPECT_EQ(news::NewsBalloonText(false), "Click the balloon for full details of the new features/changes.");
  EXPECT_EQ(news::LastBackupStatusText(u"Last Backup: Not Known"), ">> Last Backup: Not Known <<");
  EXPECT_EQ(news::RatesDownloadedText(core::EncodeDate(2026, 3, 5) + (14 * 60 + 2) / 1440.0),
            ">> European Exchange Rates Downloaded: 5/3/2026 at 2:02 pm <<");
}

TEST(NewsFile, OnlyTextWithItsNewsSectionMayBeANewsFile) {
  // Control bytes around a [News] line are no text.
  EXPECT_FALSE(news::IsNewsFileText("[News]\r\n\x01\x02\x1b\x7f"));
  EXPECT_FALSE(news::IsNewsFileText(QByteArray(1000, '\x05') + "\r\n[News]\r\n"));
  EXPECT_TRUE(news::IsNewsFileText("[News]\r\n\tDay: =5\r\nDate=5 M\xe4rz\r\n"));
  EXPECT_FALSE(news::IsNewsFileText("[News]\r\n" + QByteArray(news::kMaxDownloadBytes, ' ')));
}

TEST(NewsFile, OnlyAFileWithItsNewsSectionMayReplaceTheOld) {
  EXPECT_TRUE(news::IsNewsFileText("[Web]\r\nCIA=https://x\r\n[News]\r\nDay: =5\r\n"));
  EXPECT_TRUE(news::IsNewsFileText("[ news ]\n"));
  EXPECT_FALSE(news::IsNewsFileText(""));
  EXPECT_FALSE(news::IsNewsFileText("<html>[News]</html>"));
  EXPECT_FALSE(news::IsNewsFileText(QByteArray("[News]\r\n\0\x01\x02", 11)));
  EXPECT_FALSE(news::IsNewsFileText("[Newsletter]\r\n"));
}

}  // namespace

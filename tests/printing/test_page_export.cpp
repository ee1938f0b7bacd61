// Export of pages: file names, the EMF a page becomes (header, frame and records), saving
// every page with nothing lost on a failure, JPEG pictures and the clipboard.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>

#include "PrintingTestSupport.h"
#include "core/Jpeg.h"
#include "printing/EmfWriter.h"
#include "printing/PageExport.h"
#include "support/ReadOnlyFolder.h"

using namespace printing;
using printingtest::PrinterRig;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PageExport, PageFilesAreNamedByTheChosenNameLessItsLastSuffix) {
  struct Case {
    const char* chosen;
    int page;
    const char* title;
    const char* file;
  };
  const Case cases[] = {
      {"/home/u/cal.emf", 1, "", "/home/u/cal1.EMF"},
      {"/home/u/cal.emf", 3, "", "/home/u/cal3.EMF"},
      // A dot in a folder's name never cuts the path short.
      {"/home/u/my.docs/cal.emf", 2, "", "/home/u/my.docs/cal2.EMF"},
      {"/home/u/year.2008.emf", 1, "", "/home/u/year.20081.EMF"},
      {"/home/u/calendar", 1, "", "/home/u/calendar1.EMF"},
      {"/home/u/.hidden", 1, "", "/home/u/.hidden1.EMF"},
      // A page's own title stands in for the stem, in the chosen folder only.
      {"/home/u/cal.emf", 1, "June", "/home/u/June1.EMF"},
      {"/home/u/cal.emf", 1, "../x", "/home/u/.._x1.EMF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageFileName(QString::fromUtf8(c.chosen), c.page, QStringLiteral(".EMF"), QString::fromUtf8(c.title)),
              QString::fromUtf8(c.file))
        << c.chosen;
}

// A small document: a title, a navy text on a silver cell, a ruled box, a filled band, a
// patterned band and a picture.
void DrawSamplePage(TPreviewPrinter& printer) {
  PageCanvas& canvas = printer.Canvas();
  canvas.Font.PixelsPerInch = 300;
  canvas.Font.SetSize(24);
  canvas.TextOut(75, -75, QStringLiteral("2008"));
  canvas.Font.SetSize(12);
  canvas.Font.Color = kNavy;
  canvas.SetBrushColor(kSilver);
  canvas.TextOut(75, -300, QStringLiteral("Mo"));
  canvas.SetBrushClear();
  canvas.Pen.Width = 3;
  canvas.Rectangle(75, -400, 1000, -900);
  canvas.SetBrushColor(kRed);
  canvas.FillRect(100, -1000, 600, -1100);
  QImage pattern(8, 8, QImage::Format_RGB32);
  pattern.fill(Qt::black);
  canvas.SetBrushPattern(pattern);
  canvas.FillRect(100, -1200, 600, -1300);
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(Qt::green);
  canvas.Draw(700, -1200, picture);
}

quint32 U32(const QByteArray& data, qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); }
qint32 I32(const QByteArray& data, qsizetype at) { return qFromLittleEndian<qint32>(data.constData() + at); }

struct EmfRecord {
  quint32 type;
  qsizetype offset;
  quint32 size;
};

std::vector<EmfRecord> Records(const QByteArray& emf) {
  std::vector<EmfRecord> records;
  for (qsizetype at = 0; at + 8 <= emf.size();) {
    const quint32 size = U32(emf, at + 4);
    records.push_back({U32(emf, at), at, size});
    if (size < 8) break;
    at += size;
  }
  return records;
}

constexpr quint32 kEmrHeader = 1, kEmrEof = 14, kEmrSetMapMode = 17, kEmrSetBkMode = 18, kEmrRectangle = 43,
                  kEmrLineTo = 54, kEmrStretchDibits = 81, kEmrCreateFont = 82, kEmrExtTextOutW = 84;

TEST(PageExport, APageBecomesAnEnhancedMetafileInTenthsOfAMillimetre) {
  PrinterRig rig;
  rig.printer.BeginDoc();
  DrawSamplePage(rig.printer);
  rig.printer.EndDoc();
  const PageRecord& page = rig.printer.GetPage(0);
  QByteArray emf;
  QString error;
  ASSERT_TRUE(EncodeEmf(page, emf, &error)) << error.toStdString();

  // The header: its signature, the frame (the printable area in 0.01 mm), the totals.
  ASSERT_GE(emf.size(), 88);
  EXPECT_EQ(U32(emf, 0), kEmrHeader);
  EXPECT_EQ(U32(emf, 40), 0x464D4520u);  // " EMF"
  const QSize frame = FrameUnits(page.Metrics);
  EXPECT_EQ(frame, QSize(2015, 2885));  // 2380 x 3408 px at 300 dpi
  EXPECT_EQ(I32(emf, 24), 0);
  EXPECT_EQ(I32(emf, 28), 0);
  EXPECT_EQ(I32(emf, 32), frame.width() * 10);
  EXPECT_EQ(I32(emf, 36), frame.height() * 10);
  EXPECT_EQ(U32(emf, 48), static_cast<quint32>(emf.size()));

  // The records: they fill the file exactly, end with EOF, and hold the page's drawing.
  const std::vector<EmfRecord> records = Records(emf);
  EXPECT_EQ(U32(emf, 52), records.size());
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().type, kEmrEof);
  EXPECT_EQ(records.back().offset + records.back().size, static_cast<quint32>(emf.size()));
  std::map<quint32, int> counts;
  for (const EmfRecord& r : records) ++counts[r.type];
  EXPECT_EQ(counts[kEmrExtTextOutW], 2);
  EXPECT_EQ(counts[kEmrCreateFont], 2);     // 24 pt and 12 pt; the colours are text colours
  EXPECT_EQ(counts[kEmrRectangle], 2);      // the box and the red band
  EXPECT_EQ(counts[kEmrStretchDibits], 2);  // the patterned band and the picture
  EXPECT_GE(counts[kEmrSetBkMode], 2);      // the opaque "Mo" and back
  EXPECT_EQ(counts[kEmrLineTo], 0);

  for (const EmfRecord& r : records) {
    if (r.type == kEmrSetMapMode) {
      EXPECT_EQ(U32(emf, r.offset + 8), 2u);  // MM_LOMETRIC
    }
    if (r.type == kEmrExtTextOutW && I32(emf, r.offset + 40) == -75) {
      EXPECT_EQ(I32(emf, r.offset + 36), 75);  // the text's reference point, its top-left
      EXPECT_EQ(U32(emf, r.offset + 44), 4u);
      const qsizetype text = r.offset + U32(emf, r.offset + 48);
      EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(emf.constData() + text), 4), QStringLiteral("2008"));
    }
  }
}

TEST(PageExport, EveryPageIsSavedUnderItsNumber) {
  QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("my.docs"));
  const QString chosen = folder.path() + QStringLiteral("/my.docs/cal.emf");
  PrinterRig rig;
  rig.printer.BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) rig.printer.NewPage();
    rig.printer.Canvas().TextOut(75, -75, QString::number(page));
  }
  rig.printer.EndDoc();
  QString error;
  ASSERT_TRUE(SavePages(rig.printer, chosen, PageFileFormat::Emf, &error)) << error.toStdString();
  const QStringList files = QDir(folder.path() + QStringLiteral("/my.docs")).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, QStringList({QStringLiteral("cal1.EMF"), QStringLiteral("cal2.EMF"), QStringLiteral("cal3.EMF")}));
  QFile second(folder.path() + QStringLiteral("/my.docs/cal2.EMF"));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  EXPECT_EQ(U32(second.readAll(), 40), 0x464D4520u);
}

TEST(PageExport, AFailingSaveKeepsEveryOldFileAndSaysWhy) {
  QTemporaryDir folder;
  const QString chosen = folder.path() + QStringLiteral("/cal.jpg");
  const QString first = folder.path() + QStringLiteral("/cal1.JPG");
  WriteFile(first, "old picture");
  // The second page's file cannot be written: a folder has its name.
  QDir(folder.path()).mkdir(QStringLiteral("cal2.JPG"));
  PrinterRig rig;
  rig.jobs.metrics = PageMetrics{40, 40, 340, 470, 0, 0, 340, 470};  // a small sheet, quick to encode
  rig.printer.BeginDoc();
  rig.printer.Canvas();
  rig.printer.NewPage();
  rig.printer.Canvas();
  rig.printer.EndDoc();
  QString error;
  EXPECT_FALSE(SavePages(rig.printer, chosen, PageFileFormat::Jpeg, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("cal2.JPG"))) << error.toStdString();
  EXPECT_EQ(ReadFile(first), QByteArray("old picture"));

  // A folder that cannot be written: the same.
  QDir(folder.path()).rmdir(QStringLiteral("cal2.JPG"));
  {
    testsupport::ScopedReadOnlyFolder readOnly(folder.path());
    EXPECT_FALSE(SavePages(rig.printer, chosen, PageFileFormat::Jpeg, &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(ReadFile(first), QByteArray("old picture"));
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/cal2.JPG")));
}

TEST(PageExport, JpegPicturesAreTheSheetAtItsOwnResolutionButNeverAbove300Dpi) {
  struct Case {
    PageMetrics metrics;
    QSize size;
  };
  const Case cases[] = {
      {JobLogPrinter::A4At300(), QSize(2480, 3508)},
      {PageMetrics{1200, 1200, 9921, 14031, 0, 0, 9921, 14031}, QSize(2480, 3508)},  // a PDF printer
      {PageMetrics{96, 96, 816, 1056, 0, 0, 816, 1056}, QSize(816, 1056)},          // no printer
  };
  for (const Case& c : cases) {
    PrinterRig rig;
    rig.jobs.metrics = c.metrics;
    rig.printer.BeginDoc();
    PageCanvas& canvas = rig.printer.Canvas();
    canvas.SetBrushColor(kBlack);
    canvas.FillRect(0, 0, 254, -254);  // one inch at the printable area's corner
    rig.printer.EndDoc();
    QByteArray jpeg;
    ASSERT_TRUE(EncodePageJpeg(rig.printer.GetPage(0), jpeg));
    QImage picture;
    ASSERT_TRUE(core::DecodeJpeg(jpeg, picture));
    EXPECT_EQ(picture.size(), c.size);
    const double dpi = picture.width() * c.metrics.PixelsPerInchX / static_cast<double>(c.metrics.PageWidth);
    EXPECT_LT(qGray(picture.pixel(static_cast<int>(dpi * 0.3), static_cast<int>(dpi * 0.3))), 40);
    EXPECT_GT(qGray(picture.pixel(picture.width() - 5, picture.height() - 5)), 240);
  }
}

// The pages of one save are painted on one sheet: each page comes out as on a sheet of its
// own (nothing of the page before shows through), and a sheet a copy still shares is left to it.
TEST(PageExport, PagesPaintedOnOneSheetAreThePagesOnSheetsOfTheirOwn) {
  PrinterRig rig;
  rig.jobs.metrics = PageMetrics{40, 40, 340, 470, 0, 0, 340, 470};
  rig.printer.BeginDoc();
  rig.printer.Canvas().SetBrushColor(kBlack);
  rig.printer.Canvas().FillRect(0, 0, 254, -254);
  rig.printer.NewPage();
  rig.printer.Canvas().TextOut(75, -75, QStringLiteral("2008"));
  rig.printer.EndDoc();
  ASSERT_EQ(rig.printer.PageCount(), 2);
  QImage sheet;
  QByteArray first, second, alone;
  ASSERT_TRUE(EncodePageJpeg(rig.printer.GetPage(0), first, nullptr, &sheet));
  const uchar* memory = sheet.constBits();
  ASSERT_TRUE(EncodePageJpeg(rig.printer.GetPage(1), second, nullptr, &sheet));
  EXPECT_EQ(sheet.constBits(), memory);
  ASSERT_TRUE(EncodePageJpeg(rig.printer.GetPage(1), alone));
  EXPECT_EQ(second, alone);
  const QImage kept = sheet;
  ASSERT_TRUE(EncodePageJpeg(rig.printer.GetPage(0), first, nullptr, &sheet));
  EXPECT_NE(kept, sheet);
  EXPECT_EQ(kept.convertToFormat(QImage::Format_RGB888), PagePicture(rig.printer.GetPage(1)));
}

TEST(PageExport, APageGoesToTheClipboardAsMetafileOrJpegWithItsPicture) {
  PrinterRig rig;
  rig.jobs.metrics = PageMetrics{40, 40, 340, 470, 0, 0, 340, 470};
  rig.printer.BeginDoc();
  rig.printer.Canvas().TextOut(75, -75, QStringLiteral("2008"));
  rig.printer.EndDoc();
  ASSERT_TRUE(CopyPageToClipboard(rig.printer.GetPage(0), PageFileFormat::Emf));
  const QMimeData* emf = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(emf, nullptr);
  EXPECT_EQ(U32(emf->data(QStringLiteral("image/x-emf")), 40), 0x464D4520u);
  EXPECT_TRUE(emf->hasImage());
  ASSERT_TRUE(CopyPageToClipboard(rig.printer.GetPage(0), PageFileFormat::Jpeg));
  const QMimeData* jpeg = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(jpeg->data(QStringLiteral("image/jpeg")).startsWith("\xFF\xD8"));
  EXPECT_TRUE(jpeg->hasImage());
}

}  // namespace

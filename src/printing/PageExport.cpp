#include "printing/PageExport.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Jpeg.h"
#include "printing/EmfWriter.h"
#include "printing/PageReplay.h"
#include "printing/PreviewPrinter.h"

namespace printing {

QString PageFileName(const QString& chosen, int pageNumber, const QString& extension, const QString& pageTitle) {
  const QFileInfo info(chosen);
  QString stem = info.fileName();
  const qsizetype dot = stem.lastIndexOf(u'.');
  if (dot > 0) stem.truncate(dot);
  if (!pageTitle.isEmpty()) {
    stem = pageTitle;
    stem.replace(u'/', u'_');
    stem.replace(u'\\', u'_');
  }
  return QDir(info.path()).filePath(stem + QString::number(pageNumber) + extension);
}

namespace {

int PictureDpi(const PageRecord& page) { return std::clamp(page.Metrics.PixelsPerInchX, 1, kMaxPictureDpi); }

}  // namespace

QImage PagePicture(const PageRecord& page) { return RenderSheet(page, PictureDpi(page)); }

bool EncodePageJpeg(const PageRecord& page, QByteArray& data, QString* error, QImage* sheet) {
  QImage own;
  QImage& picture = sheet ? *sheet : own;
  // A 32-bit sheet: Qt draws text onto it by its own fast path, where a 24-bit one takes every
  // glyph's pixels through 64-bit colours and back (a 300-dpi year page replays in a third of
  // the time), and the encoder reads it as it is.
  if (!RenderSheetInto(page, PictureDpi(page), picture, QImage::Format_RGB32)) {
    if (error) *error = QStringLiteral("There is not enough memory for the picture of the page.");
    return false;
  }
  return core::EncodeJpeg(picture, 100, data, error);
}

namespace {

bool EncodePage(const PageRecord& page, PageFileFormat format, QByteArray& data, QString* error, QImage& sheet) {
  return format == PageFileFormat::Emf ? EncodeEmf(page, data, error) : EncodePageJpeg(page, data, error, &sheet);
}

}  // namespace

bool SavePages(const TPreviewPrinter& printer, const QString& chosen, PageFileFormat format, QString* error,
               const std::function<void()>& afterEachPage) {
  const QString extension = format == PageFileFormat::Emf ? QStringLiteral(".EMF") : QStringLiteral(".JPG");
  // Every file is written beside its target first; only when all are complete do they replace
  // the targets, so a failure leaves every old file as it was.
  std::vector<std::unique_ptr<QSaveFile>> files;
  QImage sheet;  // one picture for every page
  for (int i = 0; i < printer.PageCount(); ++i) {
    const QString title = i < printer.PageTitles.size() ? printer.PageTitles[i] : QString();
    const QString name = PageFileName(chosen, i + 1, extension, title);
    QByteArray data;
    QString reason;
    if (!EncodePage(printer.GetPage(i), format, data, &reason, sheet)) {
      if (error) *error = QStringLiteral("%1 was not saved: %2").arg(QDir::toNativeSeparators(name), reason);
      return false;
    }
    auto file = std::make_unique<QSaveFile>(name);
    if (!file->open(QIODevice::WriteOnly) || file->write(data) != data.size()) {
      if (error) *error = QStringLiteral("%1 was not saved: %2").arg(QDir::toNativeSeparators(name), file->errorString());
      file->cancelWriting();
      return false;
    }
    files.push_back(std::move(file));
    if (afterEachPage) afterEachPage();
  }
  for (const auto& file : files) {
    if (!file->commit()) {
      if (error)
        *error = QStringLiteral("%1 was not saved: %2").arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
      return false;
    }
  }
  return true;
}

bool CopyPageToClipboard(const PageRecord& page, PageFileFormat format, QString* error) {
  QByteArray data;
  QImage sheet;
  if (!EncodePage(page, format, data, error, sheet)) return false;
  // The JPEG's sheet is the page's picture already, kept 24-bit like the other's.
  const QImage picture =
      format == PageFileFormat::Jpeg ? sheet.convertToFormat(QImage::Format_RGB888) : PagePicture(page);
  auto mime = std::make_unique<QMimeData>();
  mime->setData(format == PageFileFormat::Emf ? QStringLiteral("image/x-emf") : QStringLiteral("image/jpeg"), data);
  if (!picture.isNull()) mime->setImageData(picture);
  QGuiApplication::clipboard()->setMimeData(mime.release());
  return true;
}

}  // namespace printing

#pragma once
// Saving and copying the pages of a document: every page as an EMF or a JPEG file, one page
// to the clipboard.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "printing/PageRecord.h"

namespace printing {

class TPreviewPrinter;

// The dialog filters of the two saves (the EMF save keeps the filter it always had).
inline constexpr char16_t kMetafileFilter[] = u"Enhanced MetaFiles|*.EMF|All Files|*.*";
inline constexpr char16_t kJpegFilter[] = u"JPEG Files|*.jpg;*.jpeg|All Files|*.*";

// The file of page n (from 1): the chosen name's folder, its stem (the file name less its last
// suffix: "cal.emf" gives "cal"; a name without one is whole), n and `extension` (".EMF" or
// ".JPG"). A page title, when given, stands in for the stem; it never names another folder.
QString PageFileName(const QString& chosen, int pageNumber, const QString& extension, const QString& pageTitle = {});

// Pictures of a page are made at the page's own resolution, but at most this many dots per inch:
// a printer's 1200 dpi would make sheets of hundreds of megabytes.
inline constexpr int kMaxPictureDpi = 300;
// The page as a white picture of its whole sheet, painted as it prints; null when there is not
// memory for it.
QImage PagePicture(const PageRecord& page);
// The page as a JPEG of quality 100. False (with a reason) when it cannot be made.
bool EncodePageJpeg(const PageRecord& page, QByteArray& data, QString* error = nullptr);

enum class PageFileFormat { Emf, Jpeg };
// Saves every page of the document in `format`, named by PageFileName. All files are written
// or none: on a failure every file that existed stays as it was, and `error` says why.
bool SavePages(const TPreviewPrinter& printer, const QString& chosen, PageFileFormat format, QString* error = nullptr,
               const std::function<void()>& afterEachPage = {});

// Puts one page on the clipboard: as a metafile ("image/x-emf") or as a JPEG ("image/jpeg"),
// each with the page's picture beside it for programs that take only pictures.
bool CopyPageToClipboard(const PageRecord& page, PageFileFormat format, QString* error = nullptr);

}  // namespace printing

/*
 * Splits a text into pages of lines, acting on its control characters, and draws those pages on a
 * preview printer's document. DrawTextPrintout sets the font first, because the measured line
 * height decides how many lines TextDevicePages may put on a page. Each page is then drawn line by
 * line.
 */
#include "tools/TextPrintout.h"

#include <algorithm>

#include "printing/PageCanvas.h"
#include "printing/PreviewPrinter.h"

namespace tools {

std::vector<QStringList> TextDevicePages(QStringView text, int linesPerPage) {
  linesPerPage = std::max(linesPerPage, 1);
  // Starts with one page, so pages.back() is valid and an empty text still gives a page.
  std::vector<QStringList> pages(1);
  int line = 0;
  int column = 0;
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\n':
        // A full page goes on to the next one, in the same column.
        if (++line >= linesPerPage) {
          pages.emplace_back();
          line = 0;
        }
        break;
      case u'\r': column = 0; break;
      case u'\f':
        pages.emplace_back();
        line = 0;
        column = 0;
        break;
      default: {
        QStringList& page = pages.back();
        while (page.size() <= line) page.append(QString());
        QString& out = page[line];
        // A line feed keeps the column, so the gap is filled with blanks: "ab\ncd" gives "ab" and
        // "  cd".
        if (out.size() <= column) out.resize(column + 1, u' ');
        out[column++] = c;
      }
    }
  }
  while (pages.size() > 1 && pages.back().join(QString()).trimmed().isEmpty()) pages.pop_back();
  return pages;
}

void DrawTextPrintout(printing::TPreviewPrinter& printer, QStringView text) {
  printer.BeginDoc();
  printing::PageFont font;
  font.Name = QString::fromUtf16(kTextPrintoutFont);
  font.PixelsPerInch = static_cast<int>(printing::kUnitsPerInch);
  font.SetSize(kTextPrintoutPoints);
  printer.Canvas().Font = font;
  const int lineHeight = std::max(1, printer.Canvas().TextHeight(QStringLiteral("X")));
  // The division drops a partly fitting line; TextDevicePages takes a result below 1 as 1.
  const int linesPerPage = printing::FrameUnits(printer.Metrics()).height() / lineHeight;
  const std::vector<QStringList> pages = TextDevicePages(text, linesPerPage);
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.NewPage();
    printing::PageCanvas& canvas = printer.Canvas();
    canvas.Font = font;
    // Lines go down the page at negative y; a blank line draws nothing but keeps its place.
    for (int line = 0; line < pages[p].size(); ++line)
      if (!pages[p][line].trimmed().isEmpty()) canvas.TextOut(0, -line * lineHeight, pages[p][line]);
  }
  printer.EndDoc();
}

}  // namespace tools

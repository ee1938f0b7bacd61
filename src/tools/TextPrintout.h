#pragma once
// Plain text printed as a line printer prints it: one monospaced font, line after line from
// the top-left corner of the printable area. The text drives the device with its control
// characters: a line feed moves down a line, a carriage return back to the first column, a
// form feed to the top of a new page.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace printing {
class TPreviewPrinter;
}

namespace tools {

// The pages of `text` as lines, `linesPerPage` lines a page at most (a page that is full goes
// on to the next, as the device does). Text after a carriage return writes over the line from
// its first column. An empty last page, such as a form feed at the end leaves, is not
// printed.
std::vector<QStringList> TextDevicePages(QStringView text, int linesPerPage);

// The printout's font: "Courier New" at 10 points.
inline constexpr char16_t kTextPrintoutFont[] = u"Courier New";
inline constexpr int kTextPrintoutPoints = 10;

// Draws `text` as pages of the printer's document (from BeginDoc to EndDoc), as many lines a
// page as the printable area holds.
void DrawTextPrintout(printing::TPreviewPrinter& printer, QStringView text);

}  // namespace tools

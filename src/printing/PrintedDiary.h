#pragma once
// The printed diary: one page with a month of diary notes in the 37-row week strip
// (WeekStrip.h): the weekday of each row at both sides, Saturday and Sunday bands, the rows
// before the 1st and after the last day patterned, and each day's number and text, the text
// wrapped onto two lines when it is long. The rows and the title follow the year spinner's
// year; the texts are those of the shown year.
#include <QString>
#include <utility>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"
#include "printing/WeekStrip.h"

namespace printing {

// Where a diary text breaks when it reaches `limit` characters: after the limit when the next
// character is a blank, else after the last blank within the limit, else (a word longer than
// the line) hard at the limit. Returns the first line and the rest (the rest may start with
// that blank).
std::pair<QString, QString> DiaryLineBreak(const QString& text, int limit);

// The diary's lines of a text: one line below 128 characters, else two by DiaryLineBreak at
// 128. Control characters (line breaks included) become blanks first.
inline constexpr int kDiaryLineLimit = 128;
std::vector<QString> DiaryLines(const QString& text);

// A text wrapped as the diary wraps into lines that fit `width` in the canvas's font: each
// line breaks by DiaryLineBreak at as many characters as fit, later lines lose the blanks they
// start with, and at most `maxLines` lines are made, the last one cut at the width.
std::vector<QString> WrapToWidth(const PageCanvas& canvas, const QString& text, int width, int maxLines);

struct DiaryNumbers {
  StripNumbers strip;
  int leadingLeft;      // the left edge of the leading blank rows
  int firstFillTop;     // the top of the first leading blank row
  int firstDayY;        // the reference y of day row 1; each row one pitch lower
  int singleLineDy;     // below the reference y: a text of one line
  int firstLineDy;      // and of two lines
  int secondLineDy;
  int frameBottom;      // of the right-hand verticals drawn over the cells
  bool earlyRightVerticals;  // the right-hand verticals are also drawn with the first rules
};
DiaryNumbers DiaryNumbersOf(int printDpi);

// The diary text of day d of the shown month in the shown year: none when that year has no
// such day.
QString DiaryDayText(const PrintInputs& inputs, int day);

// Draws the page from the page opening on (the caller closes it). The blank rows are filled
// with inputs.BlankFill; Shift at Generate makes the Sunday bands grey.
PageFrame DrawPrintedDiary(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs);

}  // namespace printing

#pragma once
// Text from files on its way to a label or into a line-based file. Control characters (the
// C0 and C1 ranges and DEL, line breaks and tabs among them) never reach either: on a label
// they draw as boxes or break the line, and in a file that keeps one field per line a line
// break would move every later field by a line.
#include <QString>
#include <QStringView>

namespace core {

// The mark that stands for a line break inside a one-line field.
inline constexpr QChar kLineBreakMark = QChar(0x00B6);  // '¶', a single byte in Windows-1252

// The text without its control characters, as a label shows it: tabs and line breaks become
// a blank (so the words they separated stay apart), every other one is dropped.
QString WithoutControlCharacters(QStringView text);

// A text field kept on one line of its file: each line break (CR LF, CR or LF) becomes "¶",
// a tab (or another control character that parts words) a blank, every other control
// character is dropped.
QString OneLineText(QStringView text);
// The reverse for fields that hold several lines (diary texts, notes): each "¶" is a line
// break ("\n") again.
QString TextFromOneLine(QStringView text);

// A name kept on one line (a city, an event, a scheme): each line break and tab becomes a
// blank, every other control character is dropped.
QString OneLineName(QStringView text);

}  // namespace core

#include "widgets/ChangedText.h"

#include <QFont>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace widgets {

namespace {

// A right-to-left letter or number anywhere in the line: the label then aligns the line by its
// text's direction and reorders the runs, so the unchanged start is not where a left-to-right
// measure puts it.
bool HasRightToLeft(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    switch (QChar::direction(code)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirFSI:
        return true;
      default:
        break;
    }
  }
  return false;
}

bool DrawsOnePlainLine(const QLabel& label, const QString& from, const QString& to) {
  if (label.wordWrap() || label.buddy() || !label.pixmap().isNull()) return false;
  // A selectable or editable text is drawn by a text control of its own.
  if (label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
    return false;
  switch (label.textFormat()) {
    case Qt::PlainText:
      break;
    case Qt::AutoText:
      if (Qt::mightBeRichText(from) || Qt::mightBeRichText(to)) return false;
      break;
    default:
      return false;
  }
  return !from.contains(u'\n') && !to.contains(u'\n') && !HasRightToLeft(from) && !HasRightToLeft(to);
}

// Where the unchanged start of a line ends. Measuring it shapes the whole start, as costly as
// drawing the line, so the last few widths are kept: a clock's line keeps its start for a
// minute. Each keeps its own copy of the start (never a share of the label's text, whose
// buffer the caller may write into next).
struct TMeasuredStart {
  QFont Font;
  QString Start;
  int Width = 0;
};
std::array<TMeasuredStart, 4> measuredStarts;
std::size_t nextMeasuredStart = 0;

int StartWidth(const QLabel& label, const QString& text, qsizetype length) {
  const QStringView start = QStringView(text).left(length);
  for (const TMeasuredStart& m : measuredStarts)
    if (QStringView(m.Start) == start && m.Font == label.font()) return m.Width;
  TMeasuredStart& m = measuredStarts[nextMeasuredStart];
  nextMeasuredStart = (nextMeasuredStart + 1) % measuredStarts.size();
  m.Font = label.font();
  m.Start.resize(0);
  m.Start.append(start);
  m.Width = label.fontMetrics().horizontalAdvance(text, int(length));
  return m.Width;
}

}  // namespace

QRect ChangedTextArea(const QLabel& label, const QString& from, const QString& to) {
  if (from == to) return {};
  const QRect whole = label.rect();
  const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (!(alignment & Qt::AlignLeft) || label.layoutDirection() != Qt::LeftToRight ||
      !DrawsOnePlainLine(label, from, to))
    return whole;
  qsizetype same = 0;
  const qsizetype common = std::min(from.size(), to.size());
  while (same < common && from[same] == to[same]) ++same;
  // Two characters back: the character before a changed one may be shaped or kerned with it,
  // and a glyph may reach a little to the left of its place.
  qsizetype kept = std::max<qsizetype>(0, same - 2);
  if (kept > 0 && to[kept - 1].isHighSurrogate()) --kept;
  if (kept == 0) return whole;
  // Indents only move the text to the right, so leaving them out keeps the area wide enough.
  const int left = label.contentsRect().left() + label.margin() + StartWidth(label, to, kept) - 2;
  if (left <= whole.left()) return whole;
  return QRect(QPoint(left, whole.top()), whole.bottomRight());
}

bool SetTextDrawingChange(QLabel* label, const QString& text) {
  if (!label) return false;
  const QString shown = label->text();
  if (shown == text) return false;
  if (!label->isVisible() || !label->updatesEnabled()) {
    label->setText(text);
    return true;
  }
  const QRect area = ChangedTextArea(*label, shown, text);
  if (area == label->rect()) {
    label->setText(text);
    return true;
  }
  // The label itself would ask to draw all of it again. Its updates are held off for this one
  // call by the flag setUpdatesEnabled(false) sets, and the flag is cleared before anything
  // else runs; setUpdatesEnabled(true) would itself ask for the whole redraw.
  label->setAttribute(Qt::WA_UpdatesDisabled, true);
  label->setText(text);
  label->setAttribute(Qt::WA_UpdatesDisabled, false);
  label->update(area);
  return true;
}

}  // namespace widgets

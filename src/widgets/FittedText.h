#pragma once
// Texts of unknown length (from data files and downloads) in labels of fixed size: wrapped
// into the lines the label holds and ended with "…" when they hold no more, so a long text is
// never cut at the label's edge and never runs over its neighbours.
#include <QFont>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;

namespace widgets {

// The lines of `text` in `font` that fit into `box`: wrapped at blanks to the box's width (a
// word wider than the box is broken inside), as many lines as the box's height holds (at
// least one), the last one ended with "…" when text is left over. Lines are joined by '\n'.
QString FitTextToBox(const QString& text, const QFont& font, QSize box);

// Shows a text of unknown length in a label: fitted to the label's contents rectangle in the
// label's font, as plain text without the label's own wrapping (the fitted lines are final).
// A text from a file or a download loses its control characters first
// (core::WithoutControlCharacters), so that none shows as a box or breaks a line.
void SetFittedText(QLabel* label, const QString& text);

// Shows a one-line text whose right end stays at x = `rightEdge` of the label's parent: the
// label becomes as wide as the text needs in the label's font (never narrower than
// `minimumWidth`), so its left end moves and the text is never cut.
void SetRightAlignedText(QLabel* label, const QString& text, int rightEdge, int minimumWidth = 0);
// The same with the text's left end at x = `leftEdge`.
void SetLeftAlignedText(QLabel* label, const QString& text, int leftEdge, int minimumWidth = 0);

// A tooltip that shows `text` as typed: a text that looks like markup ("<b>") stays as it is.
// Empty for an empty text.
QString PlainToolTip(const QString& text);
// SetFittedText with the whole text as the label's tooltip when the label shows less of it.
void SetFittedTextWithTip(QLabel* label, const QString& text);

// The width a line edit shows its text in: inside its frame and text margins, less the two
// pixels it keeps free at each side and one for the cursor.
int FieldTextRoom(const QLineEdit& field);
// A text of unknown length in a field that only shows it (read-only, never read back): ended
// with "…" where the field holds no more, with the whole text as the field's tooltip then
// (`tip` while it shows whole).
void SetElidedFieldText(QLineEdit* field, const QString& text, const QString& tip);

}  // namespace widgets

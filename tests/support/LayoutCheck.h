#pragma once
// What a user sees cut or covered in a window: a control whose text does not fit it with the
// font it uses, and two controls that overlap without one lying inside the other.
//
// The controls are the window's named widgets on view (the pages' own widgets; the parts
// Qt builds inside a combo box, a spin box or a scroll area answer for the control they
// belong to). A text that a control shortens with "…" on purpose fits by construction. A
// label without a background or a frame stands for the text it draws, not its empty box; a
// control covered whole by an opaque one above it is not on view.
#include <QList>
#include <QString>

class QWidget;

namespace testsupport {

struct LayoutFault {
  QString control;  // the control's name, after the names of the controls it stands in
  QString text;     // the text that does not fit, or the other control's name
  QString problem;  // what is wrong, with the sizes
};

// The faults of `window` as it stands (shown or not: what would be on view when shown).
QList<LayoutFault> LayoutFaults(QWidget* window);

// The faults as lines "where: control "text" problem", one a line.
QString DescribeLayoutFaults(const QString& where, const QList<LayoutFault>& faults);

}  // namespace testsupport

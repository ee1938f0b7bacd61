#include "support/LayoutCheck.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <cmath>
#include <typeinfo>

namespace testsupport {
namespace {

// A line's ascent and descent may reach a little into a control's edge without a glyph
// being cut (the font's box is taller than its letters).
constexpr int kHeightSlack = 2;

bool IsNamed(const QWidget* w) {
  const QString name = w->objectName();
  return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

// The control a widget belongs to: itself when named, else its nearest named ancestor.
QString ControlName(const QWidget* w, const QWidget* window) {
  for (const QWidget* up = w; up && up != window; up = up->parentWidget())
    if (IsNamed(up)) return up->objectName();
  return w->metaObject()->className();
}

// Where a plain label draws its text, in the label's own coordinates: a line of text from
// the top of its highest glyph to the foot of its lowest (the font's line is taller: digits
// in a marker that holds them are not cut by it).
QRect LabelTextRect(const QLabel* label) {
  const int margin = label->margin();
  const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  const int flags = int(label->alignment()) | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QFontMetrics metrics(label->font());
  const QRect line = metrics.boundingRect(room, flags, label->text());
  if (label->text().contains(u'\n') || line.height() >= 2 * metrics.height()) return line;  // more than one line
  const QRect ink = metrics.tightBoundingRect(label->text());  // from the origin on the baseline
  return QRect(line.left() + ink.left(), line.top() + metrics.ascent() + ink.top(), ink.width(), ink.height());
}

// What of a control the user sees as the control: a label without a background or a frame
// is the text it draws (its box is empty space); any other control its whole box. In the
// control's own coordinates.
QRect Footprint(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (plain && !label->text().isEmpty() && label->pixmap().isNull() && !label->autoFillBackground() &&
        label->frameShape() == QFrame::NoFrame)
      return LabelTextRect(label);
  }
  return w->rect();
}

// The box of `w` in the window's coordinates.
QRect InWindow(const QWidget* w, const QRect& own, const QWidget* window) {
  return QRect(w->mapTo(window, own.topLeft()), own.size());
}

// The part of `w`'s footprint on view inside `window`, in the window's coordinates: what its
// ancestors leave of it. Empty when it is hidden or lies outside them.
QRect ShownRect(const QWidget* w, const QWidget* window) {
  if (!w->isVisibleTo(window)) return {};
  QRect shown = InWindow(w, Footprint(w), window);
  for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
    shown &= InWindow(up, up->rect(), window);
  return shown & window->rect();
}

// A control that a later (so higher) sibling of it or of one of its ancestors covers whole,
// painting its own background there, is not on view (the full-screen map over the pages).
bool Covered(const QWidget* w, const QRect& shown, const QWidget* window) {
  for (const QWidget* level = w; level && level != window; level = level->parentWidget()) {
    const QWidget* parent = level->parentWidget();
    if (!parent) break;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size(); ++i) {
      const auto* other = qobject_cast<const QWidget*>(siblings[i]);
      if (!other || other->isWindow() || !other->isVisibleTo(window)) continue;
      const bool opaque = other->autoFillBackground() || other->testAttribute(Qt::WA_OpaquePaintEvent) ||
                          qobject_cast<const QAbstractScrollArea*>(other);
      if (opaque && InWindow(other, other->rect(), window).contains(shown)) return true;
    }
  }
  return false;
}

// A button's caption as drawn: "&&" is one ampersand, a single one marks the mnemonic.
QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

int Advance(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QString Sizes(int need, int have) { return QStringLiteral("needs %1 px, has %2").arg(need).arg(have); }

class Checker {
 public:
  Checker(QWidget* window, QList<LayoutFault>& faults) : window_(window), faults_(faults) {}

  void Fault(const QWidget* w, const QString& text, const QString& problem) {
    faults_.append({ControlName(w, window_), text, problem});
  }

  void Width(const QWidget* w, const QString& text, int need, int have) {
    if (need > have) Fault(w, text, QStringLiteral("is cut: ") + Sizes(need, have) + QStringLiteral(" wide"));
  }
  void Height(const QWidget* w, const QString& text, int need, int have) {
    if (need > have + kHeightSlack)
      Fault(w, text, QStringLiteral("is cut: ") + Sizes(need, have) + QStringLiteral(" high"));
  }

  void Label(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = QFontMetrics(label->font()).horizontalAdvance(u'x') / 2;
    if (indent > 0) room.setWidth(room.width() - indent);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    if (rich) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(text);
      if (label->wordWrap()) document.setTextWidth(room.width());
      need = QSize(int(std::ceil(label->wordWrap() ? document.size().width() : document.idealWidth())),
                   int(std::ceil(document.size().height())));
    } else {
      const QFontMetrics metrics(label->font());
      const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
      need = metrics.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 1 << 20, 1 << 20), flags, text).size();
    }
    Width(label, text, need.width(), room.width());
    Height(label, text, need.height(), room.height());
  }

  void Button(QAbstractButton* button) {
    const QString text = ShownCaption(button->text());
    if (text.isEmpty()) return;
    QStyle* style = button->style();
    const QFont& font = button->font();
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
      Qt::ToolButtonStyle look = tool->toolButtonStyle();
      if (look == Qt::ToolButtonFollowStyle)
        look = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
      if (look == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
      if (tool->icon().isNull()) look = Qt::ToolButtonTextOnly;
      QStyleOptionToolButton option;
      option.initFrom(tool);
      const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
      int room = tool->width() - 2 * frame;
      if (tool->popupMode() == QToolButton::MenuButtonPopup)
        room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, tool);
      const QFontMetrics metrics(font);
      switch (look) {
        case Qt::ToolButtonTextBesideIcon:
          Width(tool, text, iconWidth + Advance(font, text), room);
          break;
        case Qt::ToolButtonTextUnderIcon:
          Width(tool, text, Advance(font, text), room);
          Height(tool, text, tool->iconSize().height() + metrics.height(), tool->height() - 2 * frame);
          return;
        default:
          Width(tool, text, Advance(font, text), room);
          break;
      }
      Height(tool, text, metrics.height(), tool->height() - 2 * frame);
      return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->isFlat()) option.features |= QStyleOptionButton::Flat;
    const QRect room = style->subElementRect(contents, &option, button);
    Width(button, text, iconWidth + Advance(font, text), room.width());
    Height(button, text, QFontMetrics(font).height(), room.height());
  }

  // A line edit's text as it stands in its field (also the field of a spin box, a date box
  // or an editable combo box).
  void LineEdit(QLineEdit* edit) {
    const QString text = edit->displayText();
    if (text.isEmpty()) return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The edit keeps two pixels free at each side and one for the cursor.
    const int width = room.width() - margins.left() - margins.right() - 4 - 1;
    // A field of the user's own data (a name, an address) scrolls through a text longer than
    // it; its tooltip then holds the whole text.
    const bool tipped = edit->echoMode() == QLineEdit::Normal && edit->toolTip().contains(text.toHtmlEscaped());
    if (!tipped) Width(edit, text, QFontMetrics(edit->font()).horizontalAdvance(text), width);
    Height(edit, text, QFontMetrics(edit->font()).height(), room.height() - margins.top() - margins.bottom());
  }

  void ComboBox(QComboBox* box) {
    if (box->isEditable()) return;  // its line edit answers
    if (box->inherits("widgets::TElidingComboBox")) return;  // shortens its text on purpose
    const QString text = box->currentText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    option.currentText = text;
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    Width(box, text, icon + QFontMetrics(box->font()).horizontalAdvance(text), field.width() - 2);
    Height(box, text, QFontMetrics(box->font()).height(), field.height());
  }

  void GroupBox(QGroupBox* group) {
    const QString title = ShownCaption(group->title());
    if (title.isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    Width(group, title, label.left() + QFontMetrics(group->font()).horizontalAdvance(title), group->width());
  }

  // A memo whose text runs past it without a scroll bar to reach the rest.
  void Memo(QAbstractScrollArea* memo, const QString& text) {
    if (text.isEmpty()) return;
    const QScrollBar* down = memo->verticalScrollBar();
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && down->maximum() > down->minimum())
      Fault(memo, text.left(60), QStringLiteral("runs past the bottom without a scroll bar (%1 more)").arg(down->maximum()));
    const QScrollBar* across = memo->horizontalScrollBar();
    if (memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && across->maximum() > across->minimum())
      Fault(memo, text.left(60), QStringLiteral("runs past the right edge without a scroll bar"));
  }

  // Every row of a list: its text fits the row, or the list scrolls sideways to it.
  void ItemView(QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model || view->isHidden()) return;
    // A delegate of the program's own draws its rows itself, shortening on purpose.
    const QAbstractItemDelegate* delegate = view->itemDelegate();
    if (!delegate || typeid(*delegate) != typeid(QStyledItemDelegate)) return;
    view->doItemsLayout();
    const QScrollBar* across = view->horizontalScrollBar();
    const bool scrolls = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    // The right edge the list can show, scrolled as far as it goes.
    const int reach = view->viewport()->width() + (scrolls ? across->maximum() - across->value() : 0);
    QStyleOptionViewItem option;
    option.initFrom(view);
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
      if (auto* table = qobject_cast<QTableView*>(view); table && table->isRowHidden(row)) continue;
      for (int column = 0; column < model->columnCount(root); ++column) {
        const QModelIndex index = model->index(row, column, root);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        const QRect cell = view->visualRect(index);
        if (cell.isEmpty()) continue;  // a column or row not shown
        QFont font = view->font();
        if (const QVariant f = index.data(Qt::FontRole); f.isValid()) font = f.value<QFont>();
        const int decoration = index.data(Qt::DecorationRole).isValid() ? view->iconSize().width() + 4 : 0;
        const int need = decoration + QFontMetrics(font).horizontalAdvance(text) + margin;
        const int room = std::min(cell.width(), reach - cell.left());
        // A view's own columns elide; a list's only row width may also run on sideways.
        Width(view, text, need, qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view) ? cell.width() : room);
      }
    }
  }

  void Check(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return Label(label);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return Button(button);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return LineEdit(edit);
    if (auto* box = qobject_cast<QComboBox*>(w)) return ComboBox(box);
    if (auto* group = qobject_cast<QGroupBox*>(w)) return GroupBox(group);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return Memo(memo, memo->toPlainText());
    if (auto* memo = qobject_cast<QTextEdit*>(w)) return Memo(memo, memo->toPlainText());
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return ItemView(view);
  }

 private:
  QWidget* window_;
  QList<LayoutFault>& faults_;
};

// A widget that stands for its control on the screen: a named one, but not a scroll bar or
// header that a scroll area keeps at its edge.
bool IsControl(const QWidget* w) {
  return IsNamed(w) && !qobject_cast<const QScrollBar*>(w) && !qobject_cast<const QHeaderView*>(w);
}

// A control that shows a text of its own.
bool CarriesText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

bool InScrolledView(const QWidget* w, const QWidget* window) {
  for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
  return false;
}

bool IsAncestor(const QWidget* up, const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == up) return true;
  return false;
}

}  // namespace

QList<LayoutFault> LayoutFaults(QWidget* window) {
  QList<LayoutFault> faults;
  Checker checker(window, faults);
  struct Shown {
    QWidget* widget;
    QRect rect;
  };
  QList<Shown> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow()) continue;  // a window of its own (a popup, a dialog) is checked alone
    const QRect rect = ShownRect(w, window);
    if (rect.isEmpty() || Covered(w, rect, window)) continue;
    checker.Check(w);
    if (!IsControl(w)) continue;
    controls.append({w, rect});
    // A text reaching past the box it stands in (or the window) is cut there.
    const QRect whole = InWindow(w, Footprint(w), window);
    if (rect != whole && CarriesText(w) && !InScrolledView(w, window))
      faults.append({w->objectName(), w->property("text").toString(),
                     QStringLiteral("is cut by the edge of %1: (%2, %3, %4 x %5) shows (%6, %7, %8 x %9)")
                         .arg(w->parentWidget() ? ControlName(w->parentWidget(), window) : QString())
                         .arg(whole.x())
                         .arg(whole.y())
                         .arg(whole.width())
                         .arg(whole.height())
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height())});
  }
  for (qsizetype i = 0; i < controls.size(); ++i)
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      const Shown& a = controls[i];
      const Shown& b = controls[j];
      if (!a.rect.intersects(b.rect) || a.rect.contains(b.rect) || b.rect.contains(a.rect)) continue;
      if (IsAncestor(a.widget, b.widget) || IsAncestor(b.widget, a.widget)) continue;
      faults.append({a.widget->objectName(), b.widget->objectName(),
                     QStringLiteral("overlaps it: (%1, %2, %3 x %4) and (%5, %6, %7 x %8)")
                         .arg(a.rect.x())
                         .arg(a.rect.y())
                         .arg(a.rect.width())
                         .arg(a.rect.height())
                         .arg(b.rect.x())
                         .arg(b.rect.y())
                         .arg(b.rect.width())
                         .arg(b.rect.height())});
    }
  return faults;
}

QString DescribeLayoutFaults(const QString& where, const QList<LayoutFault>& faults) {
  QString lines;
  for (const LayoutFault& f : faults)
    lines += QStringLiteral("%1: %2 \"%3\" %4\n").arg(where, f.control, f.text, f.problem);
  return lines;
}

}  // namespace testsupport

/*
 * Builds the tip window's controls in code and fills in a tip at once. Each press of Next Tip
 * reads the tip file again, has the draw function pick a line number and shows that line, so a
 * changed file takes effect without reopening the window. Nothing is kept between tips but the
 * path and the draw.
 */
#include "shell/TipForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "platform/Dialogs.h"
#include "shell/NamedControl.h"

TNewTipForm::TNewTipForm(QString tipFile, platform::Dialogs& dialogs, shell::TipDraw draw, QWidget* parent)
    : QDialog(parent), tipFile_(std::move(tipFile)), dialogs_(dialogs), draw_(std::move(draw)) {
  using shell::NewControl;
  setObjectName(QStringLiteral("NewTipForm"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  // Above the other windows, shown without taking the focus from the main window.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setFixedSize(380, 214);

  Label1 = NewControl<QLabel>(this, "Label1", QRect(12, 10, 356, 20), QStringLiteral("Did you know..."));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Memo1 = NewControl<QPlainTextEdit>(this, "Memo1", QRect(12, 34, 356, 110));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo2 = NewControl<QLabel>(this, "Memo2", QRect(12, 148, 356, 20),
                             QStringLiteral("The tips can be opened again from the Help tab."));
  Button4 = NewControl<QPushButton>(this, "Button4", QRect(196, 176, 84, 28), QStringLiteral("Next Tip"));
  Button3 = NewControl<QPushButton>(this, "Button3", QRect(284, 176, 84, 28), QStringLiteral("Close"));
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // Comes last because it already writes to Memo1 and opens a message when the file cannot be
  // read.
  FormCreate();
}

void TNewTipForm::Button4Click() {
  Memo1->clear();
  QStringList lines;
  if (!shell::ReadTipLines(tipFile_, lines)) {
    dialogs_.MessageDlg(shell::TipFileUnreadableMessage(tipFile_), platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // The draw takes an int, so a longer list is capped instead of wrapping.
  const int count = int(std::min<qsizetype>(lines.size(), std::numeric_limits<int>::max()));
  // Without a draw function the first tip is shown.
  const int drawn = draw_ ? draw_(count) : 0;
  Memo1->setPlainText(shell::TipAt(lines, drawn));
}

void TNewTipForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Being shown without activation need not bring the window to the front.
  raise();
}

// The clock synchronisation window's controls: the server list and the three buttons across
// the top, the PC time, the server time and the last setting under them; below the window's
// first height the log with its column captions, shown when the window is made taller.
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "timesync/AtomicForm.h"
#include "timesync/TimeLogLines.h"
#include "widgets/NamedControl.h"

namespace timesync {

namespace {

using widgets::NewControl;

constexpr int kWidth = 600;  // the log's longest line fits
constexpr int kLogTop = 131;
constexpr int kDesignedHeight = 400;

}  // namespace

void TAtomicForm::BuildControls() {
  setWindowTitle(QStringLiteral("PC Clock Synchronisation"));
  resize(kWidth, kDesignedHeight);
  setMinimumWidth(kWidth);
  setMaximumHeight(kDesignedHeight);

  Label2 = NewControl<QLabel>(this, "Label2", QRect(8, 12, 80, 18), QStringLiteral("Time server:"));
  ComboBox1 = NewControl<QComboBox>(this, "ComboBox1", QRect(90, 8, 230, 24));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->addItem(QStringLiteral("pool.ntp.org"));
  BitBtn1 = NewControl<QPushButton>(this, "BitBtn1", QRect(328, 7, 84, 26), QStringLiteral("Check"));
  BitBtn2 = NewControl<QPushButton>(this, "BitBtn2", QRect(418, 7, 84, 26), QStringLiteral("Set Clock"));
  BitBtn3 = NewControl<QPushButton>(this, "BitBtn3", QRect(508, 7, 84, 26), QStringLiteral("Start"));
  BitBtn1->setToolTip(QStringLiteral("Ask the time server once"));
  BitBtn2->setToolTip(QStringLiteral("Set the PC clock to the server's time now"));
  BitBtn3->setToolTip(QStringLiteral("Check every few seconds and correct the PC clock when it drifts"));

  Label3 = NewControl<QLabel>(this, "Label3", QRect(8, 42, kWidth - 16, 20));
  Label4 = NewControl<QLabel>(this, "Label4", QRect(8, 64, kWidth - 16, 20));
  Label1 = NewControl<QLabel>(this, "Label1", QRect(8, 86, kWidth - 16, 20));

  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  Label8 = NewControl<QLabel>(this, "Label8", QRect(8, kLogTop, kWidth - 16, 18), LogColumnCaptions());
  Label8->setFont(fixed);
  Memo1 = NewControl<QPlainTextEdit>(this, "Memo1", QRect(8, kLogTop + 20, kWidth - 16, kDesignedHeight - kLogTop - 28));
  Memo1->setFont(fixed);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The captions stand over the log's columns: in from the edge as far as the log's text.
  Label8->move(Memo1->x() + Memo1->frameWidth() + int(Memo1->document()->documentMargin()), kLogTop);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

}  // namespace timesync

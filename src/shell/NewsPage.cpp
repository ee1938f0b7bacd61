// The News page: the newsletter's text, shown when a newer one has arrived, and the button
// that closes it; the timer that stands for the news balloon's own time-out; and the
// internet check's place in the tick.
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

using shell::NewControl;

void ShellPart::BuildNewsControls() {
  TForm1& form = Form();
  RichEdit1 = NewControl<QTextEdit>(RSSTabSheet, "RichEdit1", QRect(4, 159, 560, 247));
  RichEdit1->setReadOnly(true);
  RichEdit1->hide();
  RichEditButton = NewControl<QPushButton>(RSSTabSheet, "RichEditButton", QRect(489, 130, 75, 25), QStringLiteral("Close"));
  RichEditButton->hide();
  QObject::connect(RichEditButton, &QAbstractButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.RichEditButtonClick(); }); });

  NewsCheck.BalloonTimer = new QTimer(&form);
  NewsCheck.BalloonTimer->setSingleShot(true);
  QObject::connect(NewsCheck.BalloonTimer, &QTimer::timeout, &form,
                   [&form] { form.RunGuarded([&form] { form.WMNewsIcon(kBalloonTimeout); }); });

  Tick.Steps.InternetCheck = [](TForm1& f, const shell::TTickWindow& window) { f.InternetCheck(window); };
}

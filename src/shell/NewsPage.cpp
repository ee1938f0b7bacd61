// The News page: the newsletter's text, shown when a newer one has arrived, and the button
// that closes it; the timer that stands for the news balloon's own time-out; and the
// internet check's place in the tick.
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

using shell::NewControl;

void ShellPart::BuildNewsControls() {
  TForm1& form = Form();
  // Without a newsletter the page would be blank; say what comes here and when.
  auto* hint = NewControl<QLabel>(RSSTabSheet, "NewsPageHint", QRect(8, 8, 556, 116));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hint->setText(QStringLiteral(
      "Orlenda's newsletter is shown on this page when a new one arrives.\n\n"
      "Orlenda looks for news once a run, a minute or two after it starts, while the computer is online. "
      "The result of the last look is on the Help page."));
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

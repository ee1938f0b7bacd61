// Every label of every page, drawn from its kept line, looks as QLabel draws it.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "shell/PageBuilders.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"
#include "widgets/TextLabel.h"

namespace {

// Opens the shipped window on the factory folder at a fixed moment, brings up each page in turn
// and grabs its labels twice, without and then with their kept lines, expecting equal images.
class TextLabels : public testsupport::ProgramFolderTest {};

TEST_F(TextLabels, EveryLabelOfEveryPageDrawsAsQLabelDoes) {
  CopyFactoryFolder();
  testsupport::ShippedWindow started(InProgramFolder(QStringLiteral("orlenda")),
                                     QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
  TForm1& form = *started.form;
  shell::BuildLatePages(form);
  form.RSSTabSheet->SetTabVisible(true);
  int compared = 0;
  for (int page = 0; page < TForm1::kPageCount; ++page) {
    form.PageControl1->SelectByTab(page);
    QApplication::processEvents();
    for (widgets::TextLabel* label : form.findChildren<widgets::TextLabel*>()) {
      // Children of all pages come back on every turn, so the visibility check keeps out labels
      // whose page is not up.
      if (!label->isVisible() || label->text().isEmpty() || !label->KeepsItsLine()) continue;
      SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
      widgets::TextLabel::SetKeptLinesForTests(false);
      const QImage byQLabel = label->grab().toImage();
      // The switch is shared by all labels, so it goes back on before the second grab.
      widgets::TextLabel::SetKeptLinesForTests(true);
      EXPECT_TRUE(label->grab().toImage() == byQLabel);
      ++compared;
    }
  }
  // Without this floor, a filter that skipped everything would pass.
  EXPECT_GT(compared, 300);
}

}  // namespace

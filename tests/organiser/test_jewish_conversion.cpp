// The Jewish-date conversion of the chosen date: its message, and the mail program's calendar
// when the Outlook link is on.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLocale>
#include <QShortcut>

#include "calendartexts/JewishConversionText.h"
#include "shell/TForm1.h"
#include "support/FakeAutomation.h"
#include "support/Fakes.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class JewishDateCommandTest : public ::testing::Test {
 protected:
  // A window on 19 March 2008 whose automation server is `automation` (null: none, as on Linux).
  void Open(platform::AutomationBackend* automation, bool link, bool outlookFound) {
    fakes.Services().automation = automation;
    form = std::make_unique<TForm1>(fakes.Services());
    form->ChosenYear = 2008;
    form->ChosenMonth = 3;
    form->ChosenDay = 19;
    form->Settings.Lx2005.OutlookLink = link;
    form->Startup.OutlookInstalled = outlookFound;
  }
  // The shortcut the window offers the command on.
  void PressCtrlJ() {
    for (QShortcut* s : form->findChildren<QShortcut*>())
      if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_J)) emit s->activated();
  }
  QStringList Messages() const { return fakes.dialogs.MessageTexts(); }

  testsupport::FakePlatform fakes;
  testsupport::FakeServer server;
  testsupport::FakeBackend backend{server};
  std::unique_ptr<TForm1> form;
};

TEST_F(JewishDateCommandTest, TheMessageWithoutTheLinkOrWithShiftHeld) {
  const QString text = calendar::JewishConversionMessage(calendar::kGregorianMode, 2008, 3, 19);
  Open(&backend, false, true);
  PressCtrlJ();
  EXPECT_EQ(Messages(), QStringList{text});

  fakes.dialogs.Clear();
  Open(&backend, true, true);
  fakes.system.shift = true;
  PressCtrlJ();
  EXPECT_EQ(Messages(), QStringList{text});
  EXPECT_TRUE(server.calls.isEmpty());
}

TEST_F(JewishDateCommandTest, TheLinkOpensTheCalendarFolderAndSendsNoKeys) {
  Open(&backend, true, true);
  PressCtrlJ();
  EXPECT_EQ(server.calls, QStringList({"Create(Outlook.Application)", "app.GetNamespace(MAPI)",
                                       "GetNamespace(MAPI).GetDefaultFolder(9)", "GetDefaultFolder(9).Display()"}));
  EXPECT_TRUE(Messages().isEmpty());

  // Without Outlook's program file the link has nothing to open: the message instead.
  server.calls.clear();
  Open(&backend, true, false);
  PressCtrlJ();
  EXPECT_TRUE(server.calls.isEmpty());
  EXPECT_EQ(Messages(), QStringList{calendar::JewishConversionMessage(calendar::kGregorianMode, 2008, 3, 19)});
}

TEST_F(JewishDateCommandTest, AFailedLinkIsToldAndTheProgramGoesOn) {
  for (platform::AutomationBackend* b : {static_cast<platform::AutomationBackend*>(nullptr),
                                         static_cast<platform::AutomationBackend*>(&backend)}) {
    fakes.dialogs.Clear();
    server.failFolder = true;  // the fake server refuses the folder; no server refuses the connection
    Open(b, true, true);
    PressCtrlJ();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("The Outlook calendar could not be opened.\r\r"));
    EXPECT_TRUE(fakes.dialogs.Exceptions().isEmpty());
  }
  EXPECT_EQ(Messages()[0], "The Outlook calendar could not be opened.\r\rrefused");
}

// The date line speaks the user's language, as the rest of the window does.
TEST_F(JewishDateCommandTest, TheDateInTheUsersLanguage) {
  Open(&backend, false, true);
  form->ChosenYear = 2026;
  form->ChosenMonth = 12;
  form->ChosenDay = 15;
  const QLocale english;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  PressCtrlJ();
  QLocale::setDefault(english);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Christian to Jewish Calendar Conversion.\r\rDienstag, 15 Dezember 2026\r\r")))
      << Messages()[0].toStdString();
}

}  // namespace

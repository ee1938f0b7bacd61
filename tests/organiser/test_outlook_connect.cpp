// The link to a mail program's calendar and contacts, over a fake automation server.
#include <gtest/gtest.h>

#include "organiser/OutlookConnect.h"
#include "support/FakeAutomation.h"

using organiser::TOutlookConnect;
using organiser::TOutlookError;
using platform::AutomationError;
using platform::AutomationObject;

namespace {

using testsupport::FakeBackend;
using testsupport::FakeObject;
using testsupport::FakeServer;

// Returns the text of the TOutlookError that the step throws, or "(none)" when it returns
// normally. Another exception type is not caught here, so a matching message also proves the type.
QString MessageOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const TOutlookError& e) {
    return e.Message();
  }
  return QStringLiteral("(none)");
}

// The cast is unchecked: the object must be non-null and come from the fake server.
QString NameOf(const std::shared_ptr<AutomationObject>& object) {
  return static_cast<const FakeObject&>(*object).Name();
}

TEST(OutlookConnect, ConnectsAndHandsOutTheDefaultFolders) {
  FakeServer server;
  FakeBackend backend(server);
  TOutlookConnect link(&backend);
  int connects = 0;
  link.OnConnect = [&] { ++connects; };
  EXPECT_FALSE(link.Connected());
  // Before a connection both getters must throw without reaching the server; a stray call would
  // show up in the exact call list compared below.
  EXPECT_EQ(MessageOf([&] { link.GetCalendarFolder(); }), "No connection to outlook");
  EXPECT_EQ(MessageOf([&] { link.GetContactsFolder(); }), "No connection to outlook");

  link.SetConnected(true);
  EXPECT_TRUE(link.Connected());
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(NameOf(link.GetCalendarFolder()), "GetDefaultFolder(9)");
  EXPECT_EQ(NameOf(link.GetContactsFolder()), "GetDefaultFolder(10)");
  // One GetNamespace serves both folders: the link keeps the namespace object instead of asking
  // for it again.
  EXPECT_EQ(server.calls, QStringList({"Create(Outlook.Application)", "app.GetNamespace(MAPI)",
                                       "GetNamespace(MAPI).GetDefaultFolder(9)",
                                       "GetNamespace(MAPI).GetDefaultFolder(10)"}));

  // No test of the state: each connection is a new one, each disconnection is told again.
  int disconnects = 0;
  link.OnDisConnect = [&] { ++disconnects; };
  link.SetConnected(true);
  // The call list is not cleared in between, so 2 is the first connection plus this one.
  EXPECT_EQ(server.calls.count("Create(Outlook.Application)"), 2);
  EXPECT_EQ(connects, 2);
  link.SetConnected(false);
  link.SetConnected(false);
  EXPECT_EQ(disconnects, 2);
  EXPECT_FALSE(link.Connected());
}

TEST(OutlookConnect, EveryFailureOfConnectingIsARegistrationFailure) {
  struct Case {
    const char* what;
    bool failCreate, failNamespace, failHandler;
    // Server calls recorded by the time connecting fails, the refused one included: a refused
    // Create gives 1, a refused GetNamespace gives 2.
    int calls;
  } cases[] = {
      {"no server", true, false, false, 1},
      {"no namespace", false, true, false, 2},
      {"a failing connect handler, after both objects were had", false, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server for each case starts the call count at zero.
    FakeServer server;
    server.failCreate = c.failCreate;
    server.failNamespace = c.failNamespace;
    FakeBackend backend(server);
    TOutlookConnect link(&backend);
    // The handler's std::runtime_error must also come out as a TOutlookError and leave the link
    // unconnected.
    if (c.failHandler) link.OnConnect = [] { throw std::runtime_error("handler"); };
    EXPECT_EQ(MessageOf([&] { link.SetConnected(true); }), "Outlook registration failed");
    EXPECT_FALSE(link.Connected());
    EXPECT_EQ(server.calls.size(), c.calls);
  }
  // Linux has no automation server at all.
  platform::NoAutomation none;
  // The casts give both list elements one type, which the braced list needs.
  for (platform::AutomationBackend* backend : {static_cast<platform::AutomationBackend*>(&none),
                                               static_cast<platform::AutomationBackend*>(nullptr)}) {
    TOutlookConnect link(backend);
    EXPECT_EQ(MessageOf([&] { link.SetConnected(true); }), "Outlook registration failed");
    EXPECT_FALSE(link.Connected());
  }
}

TEST(OutlookConnect, FolderFailuresAndDestruction) {
  FakeServer server;
  FakeBackend backend(server);
  int disconnects = 0;
  {
    TOutlookConnect link(&backend);
    link.OnDisConnect = [&] { ++disconnects; };
    link.SetConnected(true);
    // Set only after connecting, so that the folder requests alone fail.
    server.failFolder = true;
    EXPECT_EQ(MessageOf([&] { link.GetContactsFolder(); }), "Cannot connect to Contacts");
    // The calendar folder's failure passes on as the server gave it.
    EXPECT_THROW(link.GetCalendarFolder(), AutomationError);
  }
  // SetConnected(false) was not called: the single notice comes from the link's destructor at the
  // end of the inner block, while the counter it captured still exists.
  EXPECT_EQ(disconnects, 1);
}

}  // namespace

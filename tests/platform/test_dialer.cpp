// Dialling: only a number's dialling characters reach the telephony handler.
#include <gtest/gtest.h>

#include "platform/Dialer.h"
#include "support/Fakes.h"

namespace {

// Each row is dialled through a fake launcher that records the addresses it is asked to open, so
// no call is made. Rows without a digit must open nothing.
TEST(Dialer, OpensTheTelAddressOfTheDiallingCharactersOnly) {
  struct Case {
    const char* typed;
    const char* address;  // "" dials nothing
  } cases[] = {
      {"020 7946 0123", "tel:02079460123"},
      {"(0113) 496-0412", "tel:01134960412"},
      {"+44 161 496 0555", "tel:+441614960555"},
      {"*31#0161 496 0555", "tel:*31%2301614960555"},
      {"1-800-FLOWERS", "tel:1800"},
      {"javascript:alert(1)", "tel:1"},
      {"Reception", ""},
      {"", ""},
  };
  testsupport::FakeLauncher launcher;
  platform::TelDialer dialer(launcher);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The rows share one launcher, so an address left from the row before would spoil the count.
    launcher.urls.clear();
    dialer.Dial(QString::fromUtf8(c.typed), QStringLiteral("Thomas Brennan"));
    if (*c.address) {
      ASSERT_EQ(launcher.urls.size(), 1u);
      // Compared in encoded form because a bare # would begin a URL fragment; as %23 it stays part
      // of the number.
      EXPECT_EQ(launcher.urls[0].toString(QUrl::FullyEncoded).toStdString(), c.address);
      EXPECT_EQ(launcher.urls[0].scheme(), "tel");
    } else {
      EXPECT_TRUE(launcher.urls.empty());
    }
  }
}

}  // namespace

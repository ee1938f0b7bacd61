/*
 * Runs texts through core::WithoutControlCharacters and compares each result with the exact text
 * wanted. Line breaks and tabs must leave a blank, and other control characters must vanish.
 */
#include <gtest/gtest.h>

#include "core/ControlCharacters.h"

namespace {

TEST(ControlCharacters, BreaksBecomeBlanksAndOtherControlsGo) {
  // A run leaves one blank: \r\n and \t\t each give a single space.
  const struct {
    QString text;
    QString want;
  } cases[] = {
      {QStringLiteral("plain text, accents \u00e9 and \u201cquotes\u201d"),
       QStringLiteral("plain text, accents \u00e9 and \u201cquotes\u201d")},
      {QStringLiteral("two\r\nlines\tand\ftabs\t\t."), QStringLiteral("two lines and tabs .")},
      {QStringLiteral("nul") + QChar(0) + QString::fromUtf16(u"bell\u0007del\u007fc1\u0081\u009b end"),
       QStringLiteral("nulbelldelc1 end")},
      {QString::fromUtf16(u"next-line\u0085end"), QStringLiteral("next-line end")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(core::WithoutControlCharacters(c.text), c.want) << c.text.toStdString();
}

}  // namespace

/*
 * Checks the conversion of bar-separated names and patterns into Qt's filter syntax: entries
 * joined by ;; and patterns separated by blanks, while text without a bar stays unchanged.
 */
#include <gtest/gtest.h>

#include "platform/Dialogs.h"

namespace {

TEST(Dialogs, FileFiltersOfTheProgramBecomeTheToolkitsFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Enhanced MetaFiles|*.EMF|All Files|*.*", "Enhanced MetaFiles (*.EMF);;All Files (*.*)"},
      {"JPEG Files|*.jpg;*.jpeg|All Files|*.*", "JPEG Files (*.jpg *.jpeg);;All Files (*.*)"},
      {"Text (*.txt)", "Text (*.txt)"},
  };
  for (const auto& [program, toolkit] : cases)
    EXPECT_EQ(platform::ToolkitFileFilter(QString::fromUtf8(program)).toStdString(), toolkit);
}

}  // namespace

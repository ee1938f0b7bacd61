#pragma once
#include <QString>

namespace platform {

// The help window: shows one topic of the program's help (HTML topics in the program folder).
class Help {
 public:
  virtual ~Help() = default;
  virtual bool ShowTopic(const QString& manual, const QString& topic) = 0;
};

}  // namespace platform

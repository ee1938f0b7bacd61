#pragma once
// Driving another program through its automation interface: create its application object
// by program identifier, then call methods on the objects it hands out.
#include <QString>
#include <QVariantList>
#include <memory>
#include <stdexcept>

namespace platform {

// A failure of the automation server or of one of its calls.
class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
  // Calls `method` with `arguments`; the object it returns, or null when it returns none.
  // Throws AutomationError when the call fails.
  virtual std::shared_ptr<AutomationObject> Call(const QString& method, const QVariantList& arguments = {}) = 0;
};

class AutomationBackend {
 public:
  virtual ~AutomationBackend() = default;
  // The application object of the server registered as `programId`; throws AutomationError
  // when there is no such server or it does not start.
  virtual std::shared_ptr<AutomationObject> CreateObject(const QString& programId) = 0;
};

// Linux has no automation servers of that kind: every creation fails.
class NoAutomation final : public AutomationBackend {
 public:
  std::shared_ptr<AutomationObject> CreateObject(const QString& programId) override {
    throw AutomationError("no automation server \"" + programId.toStdString() + "\" on this system");
  }
};

}  // namespace platform

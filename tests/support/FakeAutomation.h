#pragma once
// An automation server that records every call as "object.Method(arguments)"; its flags make
// the steps of a connection fail.
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "platform/Automation.h"

namespace testsupport {

// A server that records every call; the flags make its steps fail.
struct FakeServer {
  QStringList calls;
  bool failCreate = false, failNamespace = false, failFolder = false;
};

class FakeObject final : public platform::AutomationObject {
 public:
  FakeObject(FakeServer& server, QString name) : server_(server), name_(std::move(name)) {}
  std::shared_ptr<platform::AutomationObject> Call(const QString& method, const QVariantList& arguments) override {
    QStringList texts;
    for (const QVariant& a : arguments) texts << a.toString();
    server_.calls << name_ + "." + method + "(" + texts.join(',') + ")";
    if ((method == "GetNamespace" && server_.failNamespace) || (method == "GetDefaultFolder" && server_.failFolder))
      throw platform::AutomationError("refused");
    return std::make_shared<FakeObject>(server_, method + "(" + texts.join(',') + ")");
  }
  const QString& Name() const { return name_; }

 private:
  FakeServer& server_;
  QString name_;
};

class FakeBackend final : public platform::AutomationBackend {
 public:
  explicit FakeBackend(FakeServer& server) : server_(server) {}
  std::shared_ptr<platform::AutomationObject> CreateObject(const QString& programId) override {
    server_.calls << "Create(" + programId + ")";
    if (server_.failCreate) throw platform::AutomationError("not registered");
    return std::make_shared<FakeObject>(server_, "app");
  }

 private:
  FakeServer& server_;
};

}  // namespace testsupport

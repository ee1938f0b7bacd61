#pragma once
// The link to a mail program's calendar and contacts through its automation interface: it
// keeps the program's application object and its messaging namespace, and hands out the
// default calendar and contacts folders.
//
// Every failure is a TOutlookError with a fixed message; the link shows nothing itself.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Automation.h"

namespace organiser {

class TOutlookError : public std::runtime_error {
 public:
  explicit TOutlookError(const char* message) : std::runtime_error(message) {}
  QString Message() const { return QString::fromLatin1(what()); }
};

class TOutlookConnect {
 public:
  // `backend` null: no automation at all, so connecting fails.
  explicit TOutlookConnect(platform::AutomationBackend* backend);
  // Disconnects (firing OnDisConnect).
  ~TOutlookConnect();
  TOutlookConnect(const TOutlookConnect&) = delete;
  TOutlookConnect& operator=(const TOutlookConnect&) = delete;

  bool Connected() const { return connected_; }
  // True: creates the application object and asks it for the namespace, then fires OnConnect;
  // any failure on the way throws "Outlook registration failed" and leaves Connected as it
  // was. Each call makes a new connection, replacing an existing one. False: drops both
  // objects and fires OnDisConnect, connected or not.
  void SetConnected(bool value);

  // The default calendar (folder 9) and contacts (folder 10) folders. Both throw "No
  // connection to outlook" while not connected; a failure to get the contacts folder throws
  // "Cannot connect to Contacts", one of the calendar folder passes on as it is.
  std::shared_ptr<platform::AutomationObject> GetCalendarFolder();
  std::shared_ptr<platform::AutomationObject> GetContactsFolder();

  QString OLEObject = QStringLiteral("Outlook.Application");
  QString OLENameSpace = QStringLiteral("MAPI");
  std::function<void()> OnConnect;
  std::function<void()> OnDisConnect;

 private:
  std::shared_ptr<platform::AutomationObject> DefaultFolder(int number);

  platform::AutomationBackend* backend_;
  std::shared_ptr<platform::AutomationObject> application_;
  std::shared_ptr<platform::AutomationObject> nameSpace_;
  bool connected_ = false;
};

}  // namespace organiser

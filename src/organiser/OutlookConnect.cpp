/*
 * Opens and closes the automation link and fetches the default folders through it. SetConnected
 * builds a chain from the backend to the application object to its namespace, and both folder
 * getters go through DefaultFolder, which asks that namespace. A connection must therefore be made
 * first; the destructor closes the link through the same SetConnected.
 */
#include "organiser/OutlookConnect.h"

namespace organiser {

namespace {

constexpr int kCalendarFolder = 9;
constexpr int kContactsFolder = 10;

}  // namespace

TOutlookConnect::TOutlookConnect(platform::AutomationBackend* backend) : backend_(backend) {}

TOutlookConnect::~TOutlookConnect() {
  try {
    SetConnected(false);
  } catch (...) {
    // A failing OnDisConnect handler cannot stop the link from going away.
  }
}

void TOutlookConnect::SetConnected(bool value) {
  if (value) {
    try {
      if (!backend_) throw platform::AutomationError("no automation");
      application_ = backend_->CreateObject(OLEObject);
      if (!application_) throw platform::AutomationError("no application object");
      nameSpace_ = application_->Call(QStringLiteral("GetNamespace"), {OLENameSpace});
      if (!nameSpace_) throw platform::AutomationError("no namespace");
      if (OnConnect) OnConnect();
    } catch (...) {
      throw TOutlookError("Outlook registration failed");
    }
  } else {
    application_.reset();
    nameSpace_.reset();
    if (OnDisConnect) OnDisConnect();
  }
  // During the OnConnect handler of a first connection this flag is still false, so the folder
  // getters throw there.
  connected_ = value;
}

std::shared_ptr<platform::AutomationObject> TOutlookConnect::DefaultFolder(int number) {
  if (!connected_) throw TOutlookError("No connection to outlook");
  return nameSpace_->Call(QStringLiteral("GetDefaultFolder"), {number});
}

std::shared_ptr<platform::AutomationObject> TOutlookConnect::GetCalendarFolder() {
  return DefaultFolder(kCalendarFolder);
}

std::shared_ptr<platform::AutomationObject> TOutlookConnect::GetContactsFolder() {
  // Tested here as well as in DefaultFolder, because the catch below would turn that error into
  // the contacts message.
  if (!connected_) throw TOutlookError("No connection to outlook");
  try {
    return DefaultFolder(kContactsFolder);
  } catch (...) {
    throw TOutlookError("Cannot connect to Contacts");
  }
}

}  // namespace organiser

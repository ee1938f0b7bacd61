#pragma once
// Everything outside the process, handed to the main window at construction: the Linux
// adapters in the program, fakes in the tests.
#include "platform/Automation.h"
#include "platform/Clock.h"
#include "platform/Dialer.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Http.h"
#include "platform/Launcher.h"
#include "platform/ProcessExit.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/SystemClock.h"
#include "platform/Tray.h"

namespace platform {

struct PlatformServices {
  Clock& clock;
  Dialogs& dialogs;
  ProcessExit& exit;
  Registry& registry;
  Launcher& launcher;
  // Services whose adapters arrive with the features that use them; null until then.
  Tray* tray = nullptr;
  Sound* sound = nullptr;
  Http* http = nullptr;
  SystemClock* systemClock = nullptr;
  Help* help = nullptr;
  Shell* shell = nullptr;
  System* system = nullptr;
  Dialer* dialer = nullptr;
  AutomationBackend* automation = nullptr;
};

}  // namespace platform

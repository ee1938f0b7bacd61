#pragma once
// The real platform services for a benchmark that makes a main window: the system clock, boxes
// that answer at once and are counted (a benchmark that shows one has failed; a real modal box
// would wait for a click that never comes), a registry file in a temporary folder.
#include <QTemporaryDir>

#include "SilentDialogs.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/Registry.h"

struct BenchPlatform {
  BenchPlatform() : registry(temp.path() + QStringLiteral("/registry.ini")) {}
  QTemporaryDir temp;
  platform::SystemClockTime clock;
  platform::StoreRegistry registry;
  benchdialogs::SilentDialogs dialogs;
  platform::LinuxProcessExit exit;
  platform::DesktopLauncher launcher;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};
};

#pragma once
// The real platform services for a benchmark that makes a main window: the system clock, Qt
// dialogs (a benchmark that shows one has failed), a registry file in a temporary folder.
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/QtDialogs.h"
#include "platform/Registry.h"

struct BenchPlatform {
  BenchPlatform() : registry(temp.path() + QStringLiteral("/registry.ini")), dialogs(QStringLiteral("Orlenda")) {}
  QTemporaryDir temp;
  platform::SystemClockTime clock;
  platform::StoreRegistry registry;
  platform::QtDialogs dialogs;
  platform::LinuxProcessExit exit;
  platform::DesktopLauncher launcher;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};
};

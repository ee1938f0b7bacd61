#pragma once
// The plain rules of the tools menu: which Windows command each item stands for on which
// version, the desktop programs that take each command's place, the choice of disc drive,
// the uptime in days and the CD autorun policy bit (the processor's texts: CpuInfo.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class Launcher;
class Registry;
}  // namespace platform

namespace shell {

// ---- Programs and applets ----

// The command an item of the tools menu runs on a Windows system of version code `v`, as
// Windows would run it ("CALC.EXE", "rundll32.exe shell32.dll,Control_RunDLL TimeDate.cpl").
// `drive` is the drive of the Windows folder ("C:"); `shift` says whether Shift is held (the
// system properties item). Empty for an item that runs nothing on that version, or that is
// not a program item.
QString ToolCommandOf(const QString& item, int v, const QString& drive, bool shift);

// The program items of the tools menu, in menu order: name and caption.
struct ToolMenuItem {
  const char* name;
  const char* caption;
};
const std::vector<ToolMenuItem>& ToolMenuItems();

// One desktop program that can stand for a Windows command: its fixed name on the PATH and
// the arguments it is started with.
struct DesktopProgram {
  QString name;
  QStringList arguments;
};

// The desktop programs that stand for a command, in the order they are tried; empty when
// nothing on a Linux desktop does what the command does.
std::vector<DesktopProgram> DesktopProgramsFor(const QString& command);

// The first program of `candidates` found on the PATH, with its full path in `path`; false
// when none is installed.
struct FoundProgram {
  QString path;
  QStringList arguments;
};
[[nodiscard]] bool FindDesktopProgram(const platform::Launcher& launcher, const std::vector<DesktopProgram>& candidates,
                                      FoundProgram& found);

// The names of the candidates, for the message that none is installed ("a, b, c").
QString ProgramNamesText(const std::vector<DesktopProgram>& candidates);

// ---- Disc drives ----

// The drive the eject item opens: with Shift the second drive, with Ctrl the third, else the
// first; with fewer drives the last one; empty when there is none.
QString ChosenDiscDrive(const QStringList& drives, bool shift, bool ctrl);

// ---- Uptime ----

// The time since the system started in days, counted from whole days, hours and minutes
// (seconds dropped): days + (hours + minutes / 60) / 24. A negative time counts as zero.
double UptimeDays(qint64 milliseconds);

// ---- The CD autorun policy ----

// The per-user policy key and its value; bit 0x20 set means no autorun for CD drives.
inline constexpr char16_t kAutorunPolicyKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
inline constexpr char16_t kAutorunPolicyValue[] = u"NoDriveTypeAutoRun";
inline constexpr quint32 kCdAutorunBit = 0x20;

// True when the policy leaves autorun on for CD drives: bit 0x20 is clear. A missing value
// (or one that is not four bytes) counts as autorun on, as Windows takes it.
bool IsCdAutorunEnabled(platform::Registry& registry);
// Clears (enable) or sets (disable) bit 0x20, keeping the other bits; the key is made when
// missing. False when the value could not be written.
[[nodiscard]] bool SetCdAutorun(platform::Registry& registry, bool enable);

}  // namespace shell

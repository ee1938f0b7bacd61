/*
 * Leads from a menu item's name to a Windows command, from the command to a list of desktop
 * programs, and from that list to the first program the launcher finds. The command text is the
 * link between the two tables: DesktopProgramsFor compares against the strings ToolCommandOf
 * returns, so a command changed in one has to be changed in the other. The remaining functions
 * stand apart from that path: the choice of a disc drive, the uptime arithmetic, and the reading
 * and writing of one bit in a registry policy value.
 */
#include "shell/SystemTools.h"

#include <QtEndian>

#include "core/RegistryStore.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "tools/ToolsPart.h"
#include "worldclock/CityChoice.h"

namespace shell {

namespace {

// Used on both ends: ToolCommandOf puts it before an applet and CommandKey cuts it off again by
// its length. The trailing space belongs to it, so the key begins right at the applet's name.
const QString kControlRunDll = QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL ");

}  // namespace

// Names are compared exactly, case included, and the first match returns. An empty result greys
// the item in UpdateToolItems.
QString ToolCommandOf(const QString& item, int v, const QString& drive, bool shift) {
  const auto is = [&item](const char* name) { return item == QLatin1String(name); };
  if (is("Calculator1")) return QStringLiteral("CALC.EXE");
  if (is("PhoneDialer1")) return QStringLiteral("DIALER.EXE");
  if (is("Explorer1")) return QStringLiteral("EXPLORER.EXE");
  if (is("Scandisk1")) return QStringLiteral("SCANDSKW.EXE");
  if (is("Paintbrush1")) return v >= 6 ? QStringLiteral("MSPAINT.EXE") : QStringLiteral("PBRUSH.EXE");
  // Above 10 the command is a full path. The menu passes an empty drive, which leaves "\Program
  // Files\..." without "C:"; that does no harm there, as CommandKey keeps just the part after the
  // last backslash.
  if (is("Solitaire1"))
    return v > 10 ? drive + QStringLiteral("\\Program Files\\Microsoft Games\\Solitaire\\Solitaire.exe")
                  : QStringLiteral("SOL.EXE");
  if (is("FreeCell1"))
    return v > 10 ? drive + QStringLiteral("\\Program Files\\Microsoft Games\\FreeCell\\FreeCell.exe")
                  : QStringLiteral("FREECELL.EXE");
  // The lower bound matters: a negative code gets CMD.EXE, as 4 and above do, while 0 to 3 get
  // DOSPRMPT.PIF.
  if (is("MSDOSPrompt1")) return v >= 0 && v <= 3 ? QStringLiteral("DOSPRMPT.PIF") : QStringLiteral("CMD.EXE");
  if (is("MediaPlayer1"))
    return v >= 4 ? drive + QStringLiteral("\\PROGRAM FILES\\WINDOWS MEDIA PLAYER\\WMPLAYER.EXE")
                  : QStringLiteral("CDPLAYER.EXE");
  if (is("Wordpad1")) return QStringLiteral("WRITE.EXE");
  if (is("ControlPanel1")) return QStringLiteral("CONTROL.EXE");
  if (is("Notepad1")) return QStringLiteral("NOTEPAD.EXE");
  if (is("MSConfig321")) return QStringLiteral("MSCONFIG.EXE");
  if (is("SetDateTime1")) return kControlRunDll + QStringLiteral("TimeDate.cpl");
  if (is("Display1")) return kControlRunDll + QStringLiteral("desk.cpl,,3");
  if (is("Test1") || is("InternetProperties1")) return kControlRunDll + QStringLiteral("inetcpl.cpl");
  // Codes 7 to 10 have no command: 6 gives SNDVOL32.EXE, 8 gives an empty string, 11 gives
  // SNDVOL.EXE.
  if (is("Test2") || is("VolumeControl1")) {
    if (v < 7) return QStringLiteral("SNDVOL32.EXE");
    if (v >= 11) return QStringLiteral("SNDVOL.EXE");
    return {};
  }
  if (is("AddorRemovePrograms1") || is("AddRemoveProgram1")) return kControlRunDll + QStringLiteral("appwiz.cpl");
  if (is("DateTimeSettings1")) {
    // With Shift on the NT family from XP on, the item makes shortcuts instead (no command).
    if (!shift) return kControlRunDll + (v >= 4 ? QStringLiteral("sysdm.cpl @1") : QStringLiteral("sysdm.cpl"));
    // Reached with Shift held: code 5 gives "sysdm.cpl,,1", code 6 falls through to the empty
    // command, which ToolItemClick answers by asking again without Shift.
    if (v < 6) return kControlRunDll + QStringLiteral("sysdm.cpl,,1");
    return {};
  }
  // The commands whose choice is ours.
  if (is("RunProgram1") || is("RunProgram2")) return QStringLiteral("RUN");
  if (is("DiskCleanup1") || is("DiskCleanup2")) return QStringLiteral("CLEANMGR.EXE");
  return {};
}

// The list is built at the first call and lives until the program ends, so the reference may be
// kept. Each name becomes an action's object name and comes back to ToolCommandOf, so it must be
// spelled as it is there.
const std::vector<ToolMenuItem>& ToolMenuItems() {
  static const std::vector<ToolMenuItem> items = {
      {"Calculator1", "Calculator"},
      {"Notepad1", "Text Editor"},
      {"Wordpad1", "Word Processor"},
      {"Paintbrush1", "Paint"},
      {"Explorer1", "File Manager"},
      {"MSDOSPrompt1", "Terminal"},
      {"MediaPlayer1", "Media Player"},
      {"Solitaire1", "Solitaire"},
      {"FreeCell1", "FreeCell"},
      {"PhoneDialer1", "Phone Dialer"},
      {"RunProgram1", "Run Program..."},
      {"ControlPanel1", "System Settings"},
      {"SetDateTime1", "Date and Time Settings"},
      {"Display1", "Display Settings"},
      {"InternetProperties1", "Network Settings"},
      {"AddorRemovePrograms1", "Add or Remove Programs"},
      {"DateTimeSettings1", "System Monitor"},
      {"DiskCleanup1", "Disk Usage"},
  };
  return items;
}

namespace {

DesktopProgram Program(const char* name, QStringList arguments = {}) {
  return {QString::fromLatin1(name), std::move(arguments)};
}

// The key a command is known by: the applet of a control-panel command, else the program's
// file name in capitals.
QString CommandKey(const QString& command) {
  // An applet keeps its case and its arguments, so "TimeDate.cpl" and "desk.cpl,,3" are compared
  // as written, unlike the program names below, which are in capitals.
  if (command.startsWith(kControlRunDll)) return command.mid(kControlRunDll.size());
  // Without a backslash lastIndexOf gives -1, so mid(0) keeps the whole text: "CALC.EXE" stays as
  // it is, and a path ending in "\FreeCell\FreeCell.exe" becomes "FREECELL.EXE".
  return command.mid(command.lastIndexOf(u'\\') + 1).toUpper();
}

// The first entry is the generic name that Debian-based systems point at the chosen terminal, so
// it goes before the particular ones.
std::vector<DesktopProgram> Terminals() {
  return {Program("x-terminal-emulator"), Program("gnome-terminal"), Program("konsole"), Program("xfce4-terminal"),
          Program("mate-terminal"),       Program("lxterminal"),     Program("xterm")};
}
std::vector<DesktopProgram> Painters() {
  return {Program("kolourpaint"), Program("pinta"), Program("drawing"), Program("mtpaint"), Program("gimp")};
}
std::vector<DesktopProgram> MediaPlayers() {
  return {Program("totem"), Program("celluloid"), Program("vlc"), Program("parole"), Program("dragon")};
}
std::vector<DesktopProgram> VolumeControls() {
  return {Program("pavucontrol"), Program("pavucontrol-qt"), Program("gnome-control-center", {"sound"}),
          Program("systemsettings", {"kcm_pulseaudio"}), Program("mate-volume-control")};
}
std::vector<DesktopProgram> SystemMonitors() {
  return {Program("gnome-system-monitor"), Program("plasma-systemmonitor"), Program("ksysguard"),
          Program("xfce4-taskmanager"),    Program("mate-system-monitor"),  Program("lxtask")};
}
std::vector<DesktopProgram> SoftwareCentres() {
  return {Program("gnome-software"), Program("plasma-discover"), Program("mintinstall"), Program("synaptic-pkexec")};
}

}  // namespace

// The order of each list is the order of preference, as FindDesktopProgram stops at the first hit.
// ToolItemClick words its message by whether the list is empty, so a command without a counterpart
// must give an empty list.
std::vector<DesktopProgram> DesktopProgramsFor(const QString& command) {
  const QString key = CommandKey(command);
  if (key == QLatin1String("CALC.EXE")) {
    std::vector<DesktopProgram> calculators;
    for (const QString& name : ToolsPart::CalculatorPrograms()) calculators.push_back({name, {}});
    return calculators;
  }
  if (key == QLatin1String("NOTEPAD.EXE"))
    return {Program("gnome-text-editor"), Program("gedit"),      Program("kate"),  Program("kwrite"),
            Program("mousepad"),          Program("pluma"),      Program("xed"),   Program("featherpad"),
            Program("leafpad")};
  if (key == QLatin1String("WRITE.EXE"))
    return {Program("lowriter"), Program("libreoffice", {"--writer"}), Program("abiword"), Program("calligrawords")};
  if (key == QLatin1String("MSPAINT.EXE") || key == QLatin1String("PBRUSH.EXE")) return Painters();
  if (key == QLatin1String("EXPLORER.EXE"))
    return {Program("nautilus"), Program("dolphin"), Program("nemo"),   Program("caja"),
            Program("thunar"),   Program("pcmanfm-qt"), Program("pcmanfm")};
  if (key == QLatin1String("CMD.EXE") || key == QLatin1String("DOSPRMPT.PIF")) return Terminals();
  if (key == QLatin1String("WMPLAYER.EXE") || key == QLatin1String("CDPLAYER.EXE")) return MediaPlayers();
  if (key == QLatin1String("SOLITAIRE.EXE") || key == QLatin1String("SOL.EXE"))
    return {Program("sol"), Program("kpat")};
  if (key == QLatin1String("FREECELL.EXE"))
    return {Program("sol", {"--variation", "freecell"}), Program("kpat")};
  if (key == QLatin1String("CONTROL.EXE"))
    return {Program("gnome-control-center"), Program("systemsettings"), Program("xfce4-settings-manager"),
            Program("mate-control-center"), Program("cinnamon-settings"), Program("lxqt-config")};
  if (key == QLatin1String("TimeDate.cpl")) {
    std::vector<DesktopProgram> settings;
    for (const worldclock::TSettingsProgram& p : worldclock::DateTimeSettingsPrograms()) {
      QStringList arguments;
      // Null entries are skipped; added as they are, they would reach the program as empty
      // arguments.
      for (const char* argument : p.Arguments)
        if (argument) arguments << QString::fromLatin1(argument);
      settings.push_back({QString::fromLatin1(p.Name), arguments});
    }
    return settings;
  }
  if (key == QLatin1String("desk.cpl,,3"))
    return {Program("gnome-control-center", {"display"}), Program("systemsettings", {"kcm_kscreen"}),
            Program("xfce4-display-settings"), Program("mate-display-properties"),
            Program("cinnamon-settings", {"display"}), Program("lxqt-config-monitor"), Program("arandr")};
  if (key == QLatin1String("inetcpl.cpl"))
    return {Program("gnome-control-center", {"network"}), Program("systemsettings", {"kcm_networkmanagement"}),
            Program("nm-connection-editor")};
  if (key == QLatin1String("SNDVOL32.EXE") || key == QLatin1String("SNDVOL.EXE")) return VolumeControls();
  if (key == QLatin1String("appwiz.cpl")) return SoftwareCentres();
  // A prefix test, because ToolCommandOf has three spellings: "sysdm.cpl", "sysdm.cpl @1" and
  // "sysdm.cpl,,1".
  if (key.startsWith(QLatin1String("sysdm.cpl"))) return SystemMonitors();
  if (key == QLatin1String("RUN")) return {Program("krunner"), Program("xfce4-appfinder"), Program("gmrun")};
  if (key == QLatin1String("CLEANMGR.EXE"))
    return {Program("baobab"), Program("filelight"), Program("qdirstat"), Program("k4dirstat")};
  // The phone dialer, the disk check and the system configuration have no counterpart.
  return {};
}

// Looks up names alone; whether a program knows its arguments is not checked. When nothing is
// found, `found` is left as the caller passed it.
bool FindDesktopProgram(const platform::Launcher& launcher, const std::vector<DesktopProgram>& candidates,
                        FoundProgram& found) {
  for (const DesktopProgram& candidate : candidates) {
    const QString path = launcher.FindProgram(candidate.name);
    if (path.isEmpty()) continue;
    found = {path, candidate.arguments};
    return true;
  }
  return false;
}

QString ProgramNamesText(const std::vector<DesktopProgram>& candidates) {
  QStringList names;
  for (const DesktopProgram& candidate : candidates) names << candidate.name;
  // A program listed twice with different arguments is named once, at its first place.
  names.removeDuplicates();
  return names.join(QStringLiteral(", "));
}

QString ChosenDiscDrive(const QStringList& drives, bool shift, bool ctrl) {
  if (drives.isEmpty()) return {};
  // Shift wins when both keys are held.
  const qsizetype wanted = shift ? 1 : ctrl ? 2 : 0;
  // With two drives and Ctrl, min(2, 1) gives 1, the second drive. The empty list has to be turned
  // away first, or the index would be -1.
  return drives.at(std::min(wanted, drives.size() - 1));
}

// For example 93784000 ms is 1 day, 2 hours, 3 minutes and 4 seconds: the 4 seconds are dropped
// and the result is 1 + (2 + 0.05) / 24, about 1.0854.
double UptimeDays(qint64 milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  const qint64 days = milliseconds / 86400000;
  qint64 rest = milliseconds % 86400000;
  const qint64 hours = rest / 3600000;
  rest %= 3600000;
  const qint64 minutes = rest / 60000;
  return static_cast<double>(days) + (static_cast<double>(hours) + static_cast<double>(minutes) / 60.0) / 24.0;
}

bool IsCdAutorunEnabled(platform::Registry& registry) {
  QByteArray value;
  // Reading must not create the key, hence createKey=false. The size is checked before the
  // conversion below, which reads four bytes.
  if (registry.ReadBinary(core::RegistryRoot::CurrentUser, QString::fromUtf16(kAutorunPolicyKey),
                          QString::fromUtf16(kAutorunPolicyValue), value, /*createKey=*/false) != core::kRegDone ||
      value.size() != 4)
    return true;
  return (qFromLittleEndian<quint32>(value.constData()) & kCdAutorunBit) == 0;
}

bool SetCdAutorun(platform::Registry& registry, bool enable) {
  const QString key = QString::fromUtf16(kAutorunPolicyKey);
  const QString name = QString::fromUtf16(kAutorunPolicyValue);
  QByteArray value;
  // Stays zero when the value is missing or not four bytes long, so such a value is replaced by a
  // fresh one holding at most the CD bit.
  quint32 bits = 0;
  if (registry.ReadBinary(core::RegistryRoot::CurrentUser, key, name, value, /*createKey=*/false) == core::kRegDone &&
      value.size() == 4)
    bits = qFromLittleEndian<quint32>(value.constData());
  // From 0x91, disabling gives 0xB1 and enabling again gives 0x91 back; the other drive types'
  // bits pass through.
  bits = enable ? (bits & ~kCdAutorunBit) : (bits | kCdAutorunBit);
  QByteArray stored(4, '\0');
  // The bytes are laid out little-endian whatever the machine, to match how both functions read
  // them.
  qToLittleEndian(bits, stored.data());
  return registry.WriteBinary(core::RegistryRoot::CurrentUser, key, name, stored) == core::kRegDone;
}

}  // namespace shell

#include "shell/DesktopIcons.h"

#include <QSet>
#include <QtEndian>

#include "core/RegistryStore.h"
#include "platform/DesktopIcons.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"

namespace shell {

namespace {

const core::RegistryRoot kUser = core::RegistryRoot::CurrentUser;

QString KeyOf(int width, int height) {
  return QStringLiteral("Software\\QZT\\Desktop Icon Position Saver %1x%2").arg(width).arg(height);
}

constexpr QSize kKeptSizes[] = {{640, 480},  {800, 600},  {1024, 768},  {1152, 864}, {1280, 768},
                                {1280, 960}, {1280, 1024}, {1440, 900}, {1600, 1200}};

}  // namespace

QString DesktopIconSaveKey(QSize screen) {
  for (const QSize size : kKeptSizes)
    if (size == screen) return KeyOf(size.width(), size.height());
  return {};
}

QString DesktopIconRestoreKey(QSize screen) {
  switch (screen.width()) {
    case 640: return KeyOf(640, 480);
    case 800: return KeyOf(800, 600);
    case 1024: return KeyOf(1024, 768);
    case 1152: return KeyOf(1152, 864);
    case 1600: return KeyOf(1600, 1200);
    case 1280:
    case 1440: return DesktopIconSaveKey(screen);
    default: return {};
  }
}

DesktopIconSave SaveDesktopIcons(platform::DesktopIconHost& host, platform::Registry& registry, QSize screen) {
  DesktopIconSave save;
  save.count = host.Count();
  const QString key = DesktopIconSaveKey(screen);
  if (key.isEmpty()) return save;
  save.sizeKept = true;
  QSet<QString> written;
  for (int i = 0; i < save.count; ++i) {
    const QString caption = host.Caption(i);
    const QPoint at = host.Position(i);
    QByteArray data(8, '\0');
    qToLittleEndian<qint32>(at.x(), data.data());
    qToLittleEndian<qint32>(at.y(), data.data() + 4);
    // Two icons of one caption share its value: the later one wins.
    if (registry.WriteBinary(kUser, key, caption, data) == core::kRegDone)
      written.insert(caption);
    else if (!save.failed.contains(caption))
      save.failed << caption;
  }
  // A desktop that reports no icons has not been read: the layout kept stays.
  if (save.failed.isEmpty() && save.count > 0)
    for (const QString& name : registry.ValueNames(kUser, key))
      if (!written.contains(name)) (void)registry.DeleteValue(kUser, key, name);
  return save;
}

bool RestoreDesktopIcons(platform::DesktopIconHost& host, platform::Registry& registry, QSize screen) {
  const QString key = DesktopIconRestoreKey(screen);
  if (key.isEmpty() || !registry.KeyExists(kUser, key)) return false;
  const bool arranged = host.AutoArrange();
  if (arranged) host.SetAutoArrange(false);
  for (const QString& name : registry.ValueNames(kUser, key)) {
    QByteArray data;
    if (registry.ReadBinary(kUser, key, name, data, /*createKey=*/false) != core::kRegDone || data.size() != 8)
      continue;
    const int index = host.Find(name);
    if (index < 0) continue;
    // The desktop takes each coordinate as 16 bits.
    const auto x = static_cast<qint16>(qFromLittleEndian<qint32>(data.constData()));
    const auto y = static_cast<qint16>(qFromLittleEndian<qint32>(data.constData() + 4));
    host.SetPosition(index, QPoint(x, y));
  }
  if (arranged) host.SetAutoArrange(true);
  return true;
}

void SaveDesktop1Click(platform::DesktopIconHost& host, platform::Registry& registry, platform::Dialogs& dialogs,
                       QSize screen) {
  const DesktopIconSave save = SaveDesktopIcons(host, registry, screen);
  if (!save.sizeKept) {
    dialogs.MessageDlg(QStringLiteral("Desktop icon positions are kept only for the screen sizes 640x480, 800x600, "
                                      "1024x768, 1152x864, 1280x768, 1280x960, 1280x1024, 1440x900 and 1600x1200."),
                       platform::MsgType::Information, platform::mbOK);
  } else if (!save.failed.isEmpty()) {
    dialogs.MessageDlg(QStringLiteral("The positions of these desktop icons could not be stored, so the layout saved "
                                      "before is kept as well:\r") +
                           save.failed.join(u'\r'),
                       platform::MsgType::Warning, platform::mbOK);
  } else {
    dialogs.MessageDlg(QString::number(save.count) + QStringLiteral(" desktop icon positions saved!"),
                       platform::MsgType::Information, platform::mbOK);
  }
}

void RestoreDesktop1Click(platform::DesktopIconHost& host, platform::Registry& registry, platform::Dialogs& dialogs,
                          QSize screen) {
  if (!RestoreDesktopIcons(host, registry, screen))
    dialogs.MessageDlg(QString::fromUtf16(kNoStoredIconsText), platform::MsgType::Information, platform::mbOK,
                       QStringLiteral("Restore Desktop"));
}

}  // namespace shell

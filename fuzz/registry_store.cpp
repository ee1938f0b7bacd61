// The registry store (core::RegistryStore): its file is an INI file of keys and typed values.
//
// Input: the file's bytes, then optionally NUL, a key, NUL, a value name (Windows-1252), NUL,
// a value that is stored as a text (UTF-8, so any character), as a number and as bytes.
// Holds for any input: every key and value can be listed and read; reading never rewrites
// the file; stored values read back exactly from the rewritten file, and values stored
// under other names are kept.
#include <QSet>
#include <QStringList>
#include <cstring>
#include <map>
#include <tuple>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/RegistryStore.h"

namespace {

using core::RegistryRoot;
using core::RegistryStore;

constexpr RegistryRoot kRoots[] = {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser};

// Every value as the three readers see it, by root, key and case-blind value name.
using Values = std::map<std::tuple<int, QString, QString>, QString>;

// Reads every value of every key below both roots (without creating anything).
Values ReadEverything(RegistryStore& store) {
  Values values;
  for (RegistryRoot root : kRoots) {
    QStringList pending{QString()};
    QSet<QString> seen;
    while (!pending.isEmpty()) {
      const QString key = pending.takeLast();
      if (seen.contains(key.toCaseFolded())) continue;
      seen.insert(key.toCaseFolded());
      for (const QString& child : store.SubKeys(root, key))
        pending.append(key.isEmpty() ? child : key + u'\\' + child);
      for (const QString& name : store.ValueNames(root, key)) {
        QString text;
        qint32 number = 0;
        QByteArray bytes;
        const int results[] = {store.ReadString(root, key, name, text, false),
                               store.ReadInteger(root, key, name, number, false),
                               store.ReadBinary(root, key, name, bytes, false)};
        for (int r : results)
          fuzz::Check(r == core::kRegDone || r == core::kRegValueMissing || r == core::kRegKeyNotOpened,
                      "a read gives one of the three results");
        values.try_emplace({int(root), key, name.toCaseFolded()},
                           QStringLiteral("%1 %2 %3 %4 %5 %6")
                               .arg(results[0]).arg(text).arg(results[1]).arg(number).arg(results[2])
                               .arg(QString::fromLatin1(bytes.toHex())));
      }
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 4);
  const QString path = fuzz::ScratchFile(QStringLiteral("registry.ini"), parts[0]);
  Values before;
  {
    RegistryStore store(path);
    before = ReadEverything(store);
  }
  QByteArray after;
  fuzz::Check(core::ReadWholeFile(path, after, core::kNoReadLimit) && after == parts[0], "reading never rewrites the file");
  if (parts.size() < 4) return 0;

  const QString key = core::DecodeCp1252(parts[1]);
  const QString name = core::DecodeCp1252(parts[2]);
  const QString text = QString::fromUtf8(parts[3]);
  const QByteArray bytes = parts[3];
  qint32 number = 0;
  std::memcpy(&number, bytes.leftJustified(4, '\0').constData(), sizeof number);
  // Each kind under its own name, so that none replaces another.
  const QString numberName = name + QStringLiteral(" number");
  const QString bytesName = name + QStringLiteral(" bytes");
  {
    RegistryStore store(path);
    // A key or value name the file cannot hold is refused, with a reason, and changes nothing.
    if (store.WriteString(RegistryRoot::LocalMachine, key, name, text) != core::kRegDone) {
      fuzz::Check(!store.LastError().isEmpty(), "a refused text gives a reason");
      fuzz::Check(core::ReadWholeFile(path, after, core::kNoReadLimit) && after == parts[0], "a refused text changes nothing");
      return 0;
    }
    fuzz::Check(store.WriteInteger(RegistryRoot::CurrentUser, key, numberName, number) == core::kRegDone,
                "a number is stored", store.LastError());
    fuzz::Check(store.WriteBinary(RegistryRoot::CurrentUser, key, bytesName, bytes) == core::kRegDone,
                "bytes are stored", store.LastError());
  }
  RegistryStore reread(path);
  const Values now = ReadEverything(reread);
  const QStringList written{name.trimmed().toCaseFolded(), numberName.trimmed().toCaseFolded(),
                            bytesName.trimmed().toCaseFolded()};
  for (const auto& [id, value] : before) {
    if (written.contains(std::get<2>(id).trimmed())) continue;
    const auto found = now.find(id);
    fuzz::Check(found != now.end() && found->second == value, "storing values keeps the others", std::get<1>(id));
  }
  QString textRead;
  qint32 numberRead = 0;
  QByteArray bytesRead;
  fuzz::Check(reread.ReadString(RegistryRoot::LocalMachine, key, name, textRead, false) == core::kRegDone &&
                  textRead == text,
              "a stored text reads back", text + QStringLiteral(" read as ") + textRead);
  fuzz::Check(reread.ReadInteger(RegistryRoot::CurrentUser, key, numberName, numberRead, false) == core::kRegDone &&
                  numberRead == number,
              "a stored number reads back");
  fuzz::Check(reread.ReadBinary(RegistryRoot::CurrentUser, key, bytesName, bytesRead, false) == core::kRegDone &&
                  bytesRead == bytes,
              "stored bytes read back");

  fuzz::Check(reread.DeleteValue(RegistryRoot::LocalMachine, key, name) == core::kRegDone, "a value is deleted");
  fuzz::Check(reread.ReadInteger(RegistryRoot::CurrentUser, key, numberName, numberRead, false) == core::kRegDone &&
                  numberRead == number,
              "deleting a value keeps the others");
  return 0;
}

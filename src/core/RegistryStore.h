#pragma once
// The registry of this program on Linux: one INI file (normally
// $XDG_CONFIG_HOME/Orlenda/registry.ini) holding machine-wide and per-user keys.
// A key is a section "[HKEY_LOCAL_MACHINE\Software\Orlenda]"; a value is a line
// name=type:data with type "sz" (text), "dword" (8 hex digits) or "hex" (bytes, comma
// separated); the unnamed default value is "@". Keys and value names match case-blind.
// A text keeps to its line and to the file's code page: backslash, line feed and carriage
// return are written "\\", "\n" and "\r", a character Windows-1252 lacks as "\uXXXX" (its
// UTF-16 code in hex), and a value ending in a blank is written in quotes, so every text
// reads back exactly as it was written, whatever its length.
// Every change is written to the file at once, atomically.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace core {

class ProfileFile;

enum class RegistryRoot { LocalMachine, CurrentUser };

// Result codes of the registry readers and writers.
enum RegistryResult { kRegDone = 0, kRegValueMissing = 1, kRegKeyNotOpened = 2 };

class RegistryStore {
 public:
  // An empty path keeps the store in memory only.
  explicit RegistryStore(const QString& filePath = {});
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const QString& FilePath() const { return filePath_; }

  bool KeyExists(RegistryRoot root, const QString& key) const;
  // Opens a key, creating it (and writing the store) when `create` is set.
  // kRegDone when the key is open, kRegKeyNotOpened when it is missing or cannot be created.
  int OpenKey(RegistryRoot root, const QString& key, bool create);

  // Readers: kRegDone and the value; kRegValueMissing when the key is open but the value
  // does not exist (or has another type); kRegKeyNotOpened when the key cannot be opened.
  // `value` is left untouched unless the result is kRegDone.
  int ReadString(RegistryRoot root, const QString& key, const QString& name, QString& value, bool createKey);
  int ReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value, bool createKey);
  int ReadBinary(RegistryRoot root, const QString& key, const QString& name, QByteArray& value, bool createKey);

  // Writers create the key. kRegDone, or kRegKeyNotOpened when the store cannot be written or
  // the key or value name cannot be stored in it.
  int WriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value);
  int WriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value);
  int WriteBinary(RegistryRoot root, const QString& key, const QString& name, const QByteArray& value);

  int DeleteValue(RegistryRoot root, const QString& key, const QString& name);
  // Removes the key and every key below it.
  int DeleteKey(RegistryRoot root, const QString& key);

  QStringList ValueNames(RegistryRoot root, const QString& key) const;
  QStringList SubKeys(RegistryRoot root, const QString& key) const;

  // The last write error, for messages.
  const QString& LastError() const { return lastError_; }

 private:
  static QString SectionName(RegistryRoot root, const QString& key);
  int ReadRaw(RegistryRoot root, const QString& key, const QString& name, const QString& type,
              QString& data, bool createKey);
  int WriteRaw(RegistryRoot root, const QString& key, const QString& name, const QString& typed);
  // Whether a key and a value name can be written to the file (a line break, '=' or ']' in a
  // name could add lines or keys of its own); sets LastError when not.
  bool CanStore(const QString& section, const QString& name);
  bool Save();

  QString filePath_;
  std::unique_ptr<ProfileFile> file_;
  QString lastError_;
};

}  // namespace core

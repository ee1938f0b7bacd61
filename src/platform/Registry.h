#pragma once
// The registry as the program uses it: string, integer and binary values under machine-wide
// and per-user keys, with the result codes 0 done, 1 value missing, 2 key not opened.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/RegistryStore.h"

namespace platform {

using core::RegistryRoot;

class Registry {
 public:
  virtual ~Registry() = default;
  virtual bool KeyExists(RegistryRoot root, const QString& key) = 0;
  virtual int OpenKey(RegistryRoot root, const QString& key, bool create) = 0;
  virtual int ReadString(RegistryRoot root, const QString& key, const QString& name, QString& value,
                         bool createKey = true) = 0;
  virtual int ReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value,
                          bool createKey = true) = 0;
  virtual int ReadBinary(RegistryRoot root, const QString& key, const QString& name, QByteArray& value,
                         bool createKey = true) = 0;
  virtual int WriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value) = 0;
  virtual int WriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value) = 0;
  virtual int WriteBinary(RegistryRoot root, const QString& key, const QString& name, const QByteArray& value) = 0;
  virtual int DeleteValue(RegistryRoot root, const QString& key, const QString& name) = 0;
  virtual int DeleteKey(RegistryRoot root, const QString& key) = 0;
  virtual QStringList ValueNames(RegistryRoot root, const QString& key) = 0;
  virtual QStringList SubKeys(RegistryRoot root, const QString& key) = 0;
};

// The registry on the store's INI file.
class StoreRegistry : public Registry {
 public:
  // An empty path keeps the registry in memory.
  explicit StoreRegistry(const QString& filePath = {}) : store_(filePath) {}
  // $XDG_CONFIG_HOME/Orlenda/registry.ini
  static QString DefaultFilePath();

  bool KeyExists(RegistryRoot root, const QString& key) override { return store_.KeyExists(root, key); }
  int OpenKey(RegistryRoot root, const QString& key, bool create) override { return store_.OpenKey(root, key, create); }
  int ReadString(RegistryRoot root, const QString& key, const QString& name, QString& value, bool createKey) override {
    return store_.ReadString(root, key, name, value, createKey);
  }
  int ReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value, bool createKey) override {
    return store_.ReadInteger(root, key, name, value, createKey);
  }
  int ReadBinary(RegistryRoot root, const QString& key, const QString& name, QByteArray& value, bool createKey) override {
    return store_.ReadBinary(root, key, name, value, createKey);
  }
  int WriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value) override {
    return store_.WriteString(root, key, name, value);
  }
  int WriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value) override {
    return store_.WriteInteger(root, key, name, value);
  }
  int WriteBinary(RegistryRoot root, const QString& key, const QString& name, const QByteArray& value) override {
    return store_.WriteBinary(root, key, name, value);
  }
  int DeleteValue(RegistryRoot root, const QString& key, const QString& name) override {
    return store_.DeleteValue(root, key, name);
  }
  int DeleteKey(RegistryRoot root, const QString& key) override { return store_.DeleteKey(root, key); }
  QStringList ValueNames(RegistryRoot root, const QString& key) override { return store_.ValueNames(root, key); }
  QStringList SubKeys(RegistryRoot root, const QString& key) override { return store_.SubKeys(root, key); }

 protected:
  core::RegistryStore store_;
};

}  // namespace platform

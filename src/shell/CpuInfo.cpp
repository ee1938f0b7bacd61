#include "shell/CpuInfo.h"

#include <QFile>
#include <map>

#include "core/PlainText.h"

namespace shell {

namespace {

constexpr qsizetype kCpuTextCapacity = 255;

QString CpuText(const QByteArray& value) {
  return core::WithoutControlCharacters(QString::fromUtf8(value).simplified()).left(kCpuTextCapacity);
}

}  // namespace

CpuTexts ParseCpuInfo(const QByteArray& text) {
  // "key<TAB>: value" lines, one block per processor; the first value of a key is the first
  // processor's (machine-wide lines such as ARM's "Hardware" come after the blocks).
  std::map<QByteArray, QByteArray> fields;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArray line = text.mid(start, end - start).trimmed();
    start = end + 1;
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray key = line.left(colon).trimmed().toLower();
    if (!fields.count(key)) fields[key] = line.mid(colon + 1).trimmed();
  }
  const auto field = [&fields](const char* key) {
    const auto it = fields.find(QByteArray(key));
    return it == fields.end() ? QByteArray() : it->second;
  };
  CpuTexts texts;
  // x86 names the model; other machines name their processor or hardware.
  for (const char* key : {"model name", "cpu model", "processor", "hardware", "cpu"}) {
    const QByteArray value = field(key);
    bool number = false;
    value.toInt(&number);  // "processor : 0" is the processor's number on x86
    if (!value.isEmpty() && !number) {
      texts.name = CpuText(value);
      break;
    }
  }
  const QByteArray family = field("cpu family");
  if (!family.isEmpty()) {
    QByteArray identifier = "x86 Family " + family;
    if (!field("model").isEmpty()) identifier += " Model " + field("model");
    if (!field("stepping").isEmpty()) identifier += " Stepping " + field("stepping");
    texts.identifier = CpuText(identifier);
    if (!field("vendor_id").isEmpty()) texts.identifier = CpuText(identifier + ", " + field("vendor_id"));
  } else {
    for (const char* key : {"cpu implementer", "isa", "cpu architecture", "vendor_id"}) {
      const QByteArray value = field(key);
      if (value.isEmpty()) continue;
      texts.identifier = CpuText(QByteArray(key) + " " + value);
      break;
    }
  }
  return texts;
}

CpuTexts ReadCpuInfo(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A /proc file reports no size: read up to the limit.
  return ParseCpuInfo(file.read(qint64(1) << 20));
}

}  // namespace shell

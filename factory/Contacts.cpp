// The address book's sample contacts, from contacts.txt: blocks of "Field: value" lines
// separated by empty lines, the fields named as in the contact record.
#include <algorithm>

#include "core/Cp1252.h"
#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

const char* const kFields[] = {"Title",    "Surname",  "ChristianName", "Company",  "JobTitle",
                               "Website",  "Address1", "Address2",      "Address3", "Address4",
                               "Address5", "Address6", "Home",          "Mobile",   "Work",
                               "Extension", "Fax",     "EMail1",        "EMail2",   "Notes",
                               "Kind"};
constexpr int kFieldCount = 21;
constexpr int kSurname = 1;
constexpr int kKind = 20;
constexpr int kMaxContacts = 150;

}  // namespace

bool WriteContacts(const QString& folder, QString* error) {
  QStringList source;
  if (!ReadSource(QStringLiteral("contacts.txt"), source, error)) return false;
  source.append(QString());  // closes the last block
  QList<QStringList> contacts;
  QStringList current(kFieldCount);
  bool open = false;
  for (const QString& line : source) {
    if (line.trimmed().isEmpty()) {
      if (!open) continue;
      if (current[kSurname].isEmpty() || (current[kKind] != u"0" && current[kKind] != u"1"))
        return Fail(error, QStringLiteral("contacts.txt: every contact has a Surname and a Kind of 0 or 1"));
      contacts.append(current);
      current = QStringList(kFieldCount);
      open = false;
      continue;
    }
    const qsizetype colon = line.indexOf(u':');
    const QString name = line.left(colon);
    const auto* field = std::find_if(std::begin(kFields), std::end(kFields),
                                     [&](const char* f) { return name == QLatin1String(f); });
    if (colon < 0 || field == std::end(kFields))
      return Fail(error, QStringLiteral("contacts.txt: unknown field in \"%1\"").arg(line));
    current[int(field - std::begin(kFields))] = line.mid(colon + 1).trimmed();
    open = true;
  }
  if (contacts.size() > kMaxContacts) return Fail(error, QStringLiteral("contacts.txt: at most 150 contacts"));
  // Adding a contact sorts the book by surname, comparing bytes; the sample starts sorted.
  std::stable_sort(contacts.begin(), contacts.end(), [](const QStringList& a, const QStringList& b) {
    return core::EncodeCp1252(a[kSurname]) < core::EncodeCp1252(b[kSurname]);
  });
  QStringList lines{QString::number(contacts.size()), QString()};
  for (const QStringList& c : contacts) {
    lines += c;
    lines.append(QString());
  }
  return WriteDataFile(folder, QStringLiteral("Data/CONTACTS.TXT"), lines, error);
}

}  // namespace factory

#include "organiser/Contacts.h"

#include <algorithm>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "core/TextFile.h"

namespace organiser {

const std::array<QString TContactRec::*, kContactFieldCount> TContactRec::kFields = {
    &TContactRec::Title,     &TContactRec::Surname,   &TContactRec::ChristianName, &TContactRec::Company,
    &TContactRec::JobTitle,  &TContactRec::Website,   &TContactRec::Address1,      &TContactRec::Address2,
    &TContactRec::Address3,  &TContactRec::Address4,  &TContactRec::Address5,      &TContactRec::Address6,
    &TContactRec::Home,      &TContactRec::Mobile,    &TContactRec::Work,          &TContactRec::Extension,
    &TContactRec::Fax,       &TContactRec::EMail1,    &TContactRec::EMail2,        &TContactRec::Notes,
    &TContactRec::Kind};

namespace {

// A largest contact file is about 150 × 22 × 257 bytes; a file far beyond that is no contact
// file and is not read into memory.
constexpr qint64 kMaxContactFileBytes = 16 * 1024 * 1024;

// A field as the file keeps it and reads it back: on one line, without control characters,
// at most 255 characters; the notes keep their line breaks.
QString FieldAsStored(const QString& text, bool notes) {
  QString line = core::OneLineText(text);
  line = core::CutToSlot(line);
  return notes ? core::TextFromOneLine(line) : line;
}

TContactRec AsStored(const TContactRec& contact) {
  TContactRec stored;
  for (QString TContactRec::*field : TContactRec::kFields)
    stored.*field = FieldAsStored(contact.*field, field == &TContactRec::Notes);
  return stored;
}

}  // namespace

TContactFileRead ParseContactLines(const QStringList& lines) {
  TContactFileRead read;
  read.Contacts.resize(1);
  if (lines.isEmpty()) return read;  // an empty file: an empty book
  bool valid = false;
  const int stated = lines[0].trimmed().toInt(&valid);
  if (!valid || stated < 0) read.Whole = false;
  const int wanted = valid && stated >= 0 ? stated : kMaxContacts;
  if (wanted > kMaxContacts) read.Whole = false;
  const int limit = std::min(wanted, kMaxContacts);
  qsizetype at = 2;
  for (int k = 1; k <= limit && at < lines.size(); ++k, at += kContactLines) {
    TContactRec contact;
    for (int f = 0; f < kContactFieldCount; ++f) {
      const qsizetype line = at + f;
      // A file that ends inside a contact keeps what the contact holds up to there.
      if (line >= lines.size()) {
        if (valid) read.Whole = false;
        break;
      }
      QString TContactRec::*field = TContactRec::kFields[std::size_t(f)];
      contact.*field = FieldAsStored(lines[line], field == &TContactRec::Notes);
    }
    // Without a count, blank lines at the end are no contact.
    if (!valid && contact == TContactRec()) break;
    read.Contacts.push_back(std::move(contact));
    read.Count = k;
  }
  if (read.Count < wanted && valid) read.Whole = false;
  // Anything after the contacts that were read is more than the count said.
  for (qsizetype i = at; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) {
      read.Whole = false;
      break;
    }
  return read;
}

QStringList ContactFileLines(const std::vector<TContactRec>& contacts, int count) {
  QStringList lines{QString::number(count), QString()};
  lines.reserve(2 + count * kContactLines);
  for (int k = 1; k <= count && std::size_t(k) < contacts.size(); ++k) {
    for (QString TContactRec::*field : TContactRec::kFields) lines.append(contacts[std::size_t(k)].*field);
    lines.append(QString());
  }
  return lines;
}

TContactFileRead ReadContactFile(const QString& path) {
  QByteArray data;
  if (!core::ReadWholeFile(path, data, kMaxContactFileBytes)) {
    TContactFileRead none;
    none.Contacts.resize(1);
    none.Whole = false;
    return none;
  }
  return ParseContactLines(core::SplitTextLines(core::DecodeCp1252(data)));
}

bool SurnameBefore(const QString& a, const QString& b) { return core::EncodeCp1252(a) < core::EncodeCp1252(b); }

QString ContactRowText(const TContactRec& contact) { return contact.Surname + QStringLiteral(", ") + contact.ChristianName; }

QString ContactStatusText(int selected, int rows, TContactFilter filter, int total) {
  QString text = QStringLiteral(" %1 of %2").arg(selected).arg(rows);
  switch (filter) {
    case cfPersonal: return text + QStringLiteral(" Personal Contacts; Total: ") + QString::number(total);
    case cfBusiness: return text + QStringLiteral(" Business Contacts; Total: ") + QString::number(total);
    case cfAll: break;
  }
  return text + QStringLiteral(" Total Contacts");
}

void TContactBook::Load(TContactFileRead read, TContactFilter filter) {
  ContactCount = read.Count;
  FileWhole = read.Whole;
  Contacts = std::move(read.Contacts);
  Contacts.resize(kMaxContacts + 1);
  FillList(filter);
}

void TContactBook::FillList(TContactFilter filter) {
  const QString kind = QString::number(int(filter));
  Rows.clear();
  ContactListCount = 1;
  std::fill(ContactListMap.begin(), ContactListMap.end(), 0);
  for (int k = 1; k <= ContactCount; ++k) {
    const TContactRec& contact = Contacts[std::size_t(k)];
    if (filter != cfAll && contact.Kind != kind) continue;
    Rows.append(ContactRowText(contact));
    ContactListMap[std::size_t(ContactListCount)] = k;
    ++ContactListCount;
  }
}

int TContactBook::ContactAt(int selected) const {
  return selected >= 1 && selected < ContactListCount ? ContactListMap[std::size_t(selected)] : 0;
}

int TContactBook::PositionOf(int c) const {
  for (int p = 1; p < ContactListCount; ++p)
    if (ContactListMap[std::size_t(p)] == c) return p;
  return 0;
}

bool TContactBook::Add(const TContactRec& contact, int& number) {
  number = 0;
  if (ContactCount >= kMaxContacts) return false;
  const TContactRec stored = AsStored(contact);
  Contacts[std::size_t(++ContactCount)] = stored;
  // A stable sort: a new contact stays after those of the same surname.
  std::stable_sort(Contacts.begin() + 1, Contacts.begin() + 1 + ContactCount,
                   [](const TContactRec& a, const TContactRec& b) { return SurnameBefore(a.Surname, b.Surname); });
  for (int k = ContactCount; k >= 1; --k)
    if (Contacts[std::size_t(k)].Surname == stored.Surname) {
      number = k;
      break;
    }
  return true;
}

void TContactBook::Store(int c, const TContactRec& contact) {
  // Record 0 is what the tab shows for no contact: it is never written.
  if (c < 1 || c > ContactCount) return;
  Contacts[std::size_t(c)] = AsStored(contact);
}

void TContactBook::Remove(int c) {
  if (c < 1 || c > ContactCount) return;
  Contacts[std::size_t(c)] = Contacts[std::size_t(ContactCount)];
  Contacts[std::size_t(ContactCount)] = TContactRec();
  --ContactCount;
}

}  // namespace organiser

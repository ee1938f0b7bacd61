// The contact file (organiser::ReadContactFile) and its writer (ContactFileLines written by
// core::WriteTextLines).
//
// Input: the file's bytes.
// Holds for any input: at most 150 contacts, each field at most 255 characters, record 0
// empty; the file written from what was read reads back whole as the same contacts.
#include "FuzzSupport.h"
#include "core/TextFile.h"
#include "organiser/Contacts.h"

using organiser::TContactFileRead;
using organiser::TContactRec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const TContactFileRead read = organiser::ReadContactFile(fuzz::ScratchFile(QStringLiteral("CONTACTS.TXT"), bytes));
  fuzz::Check(read.Count >= 0 && read.Count <= organiser::kMaxContacts, "at most 150 contacts");
  fuzz::Check(read.Contacts.size() == std::size_t(read.Count) + 1, "one record per contact and record 0");
  fuzz::Check(read.Contacts[0] == TContactRec(), "record 0 stays empty");
  for (const TContactRec& contact : read.Contacts)
    for (QString TContactRec::*field : TContactRec::kFields)
      fuzz::Check((contact.*field).size() <= 255, "a field fits its slot");

  const QString copy = fuzz::ScratchPath(QStringLiteral("CONTACTS_COPY.TXT"));
  QString error;
  fuzz::Check(core::WriteTextLines(copy, organiser::ContactFileLines(read.Contacts, read.Count), &error,
                                   fuzz::ScratchFolder()),
              "a scratch file is written", error);
  const TContactFileRead again = organiser::ReadContactFile(copy);
  fuzz::Check(again.Whole, "a written file reads whole");
  fuzz::Check(again.Count == read.Count && again.Contacts == read.Contacts, "a written file reads back the same");
  return 0;
}

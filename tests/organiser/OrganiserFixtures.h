#pragma once
// Records and scheme files as the organiser tests write them.
#include <QByteArray>
#include <QString>
#include <vector>

#include "organiser/Contacts.h"
#include "organiser/EventStore.h"

namespace organisertest {

// An event's fields, one a line, and the empty line that ends it.
inline QByteArray EventBytes(const organiser::TEventRec& e) {
  QByteArray out;
  for (const QString& f : e.Fields()) out += f.toLatin1() + "\r\n";
  return out + "\r\n";
}

// A scheme file: its version, the count of events and an empty line, then the events.
inline QByteArray SchemeBytes(const QByteArray& version, const std::vector<organiser::TEventRec>& events) {
  QByteArray out = version + "\r\n" + QByteArray::number(qsizetype(events.size())) + "\r\n\r\n";
  for (const organiser::TEventRec& e : events) out += EventBytes(e);
  return out;
}

inline organiser::TContactRec Contact(const QString& surname, const QString& first = {},
                                      const QString& kind = QStringLiteral("0")) {
  organiser::TContactRec c;
  c.Surname = surname;
  c.ChristianName = first;
  c.Kind = kind;
  return c;
}

}  // namespace organisertest

#pragma once
// The clock time at which twilight starts before sunrise or ends after sunset, shared by the
// home's live twilight line and the favourite locations.
#include <QString>

#include "skytexts/SkyLibrary.h"

namespace skytexts {

struct TTwilightTime {
  bool Shown = false;   // false: "N/A" (before midnight, after 23:59, or no sunrise or sunset)
  QString Text;         // "05:12" or "5:12 am"; "N/A" when not shown
  double Fraction = 0;  // (hour + minute / 60) / 24 when shown
};

// The sunrise (or sunset) moved by `offsetHours` (minus the twilight's length for the start,
// plus it for the end): whole hours and rounded minutes, 60 minutes carried into the hour.
// The hour is two digits on the 24-hour clock and the 12-hour value with " am"/" pm" else.
TTwilightTime TwilightTime(const TClockEvent& event, double offsetHours, bool clock24Hour);

}  // namespace skytexts

#pragma once
// Delta T = dynamical time (TT) - universal time (UT), from the polynomial expressions of
// Espenak and Meeus (Five Millennium Canon of Solar Eclipses, 2006), valid as a model from
// -1999 to +3000 and extrapolated by the long-term parabola outside.
//
// The series and mean-cycle formulas of this library work in dynamical time; every instant
// that becomes a clock time passes through DynamicalToUniversal first, and every clock time
// that goes into a series through UniversalToDynamical. Our own routines and the observer
// class use these two functions, so they always agree.
#include "astronomy/AstroTime.h"
#include "core/DateTimeBase.h"

namespace astronomy {

// Delta T in seconds for a decimal year (2000.0 = the start of 2000; mid-month is
// year + (month - 0.5) / 12).
double DeltaTSeconds(double decimalYear);
// Delta T in days at an instant of the astronomy time count, read in either scale (the model
// changes by well under a second between the two readings).
double DeltaTDays(core::TDateTime instant);
UniversalTime DynamicalToUniversal(DynamicalTime dynamical);
DynamicalTime UniversalToDynamical(UniversalTime universal);

}  // namespace astronomy

#pragma once
// How much of the Moon is lit and which way its bright limb points.
#include "astrolib/SkyTrack.h"

namespace astrolib {

struct MoonLight {
  double fraction = 0.0;  // illuminated fraction of the disc, 0 to 1
  bool waxing = false;    // the Moon less than half a lunation past new
  // The clockwise turn (0 to 360 degrees) of a picture lit on the right when waxing, on the left
  // when waning, that puts its bright limb where it is, celestial north up.
  double tilt = 0.0;
};
MoonLight MoonLightFrom(const SkyPoint& sun, const SkyPoint& moon);
MoonLight MoonLightAt(double universalInstant);

}  // namespace astrolib

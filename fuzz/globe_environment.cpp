// The map's environment file (worldclock::ReadGlobeEnvironment).
//
// Input: the file's bytes.
// Holds for any input: the reader ends; a file it cannot read gives exactly the built-in
// look; whatever it reads keeps every size within what the map can draw (a graticule step
// of at least one degree, pens, symbols and fonts of sane sizes, finite label scales).
#include <cmath>

#include "FuzzSupport.h"
#include "worldclock/GlobeLayers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace worldclock;
  const TEnvironmentRead read = ReadGlobeEnvironment(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!read.Error.isEmpty())
    fuzz::Check(read.Environment == DefaultGlobeEnvironment(), "an unreadable file gives the built-in look");
  const TGlobeEnvironment& env = read.Environment;
  fuzz::Check(env.GraticuleStep >= 1 && env.GraticuleStep <= 90, "the graticule step is 1 to 90 degrees",
              QString::number(env.GraticuleStep));
  fuzz::Check(env.GraticuleWidth >= 0 && env.GraticuleWidth <= 10, "the graticule's pen is 0 to 10 pixels");
  for (const auto& [id, p] : env.Presenters) {
    fuzz::Check(id >= 0 && id <= 9999, "presenter numbers are 0 to 9999", QString::number(id));
    fuzz::Check(p.Width >= 0 && p.Width <= 20 && p.Size >= 1 && p.Size <= 64 && p.FontSize >= 4 && p.FontSize <= 72,
                "a presenter's sizes can be drawn");
    fuzz::Check(std::isfinite(p.MinScale) && p.MinScale >= 0, "a label scale is a finite number");
  }
  return 0;
}

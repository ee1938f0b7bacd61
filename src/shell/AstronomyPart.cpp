#include "shell/AstronomyPart.h"

#include "shell/TForm1.h"

TForm1& AstronomyPart::Form() { return static_cast<TForm1&>(*this); }

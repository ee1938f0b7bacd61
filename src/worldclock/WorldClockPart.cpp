#include "worldclock/WorldClockPart.h"

#include "shell/TForm1.h"

TForm1& WorldClockPart::Form() { return static_cast<TForm1&>(*this); }

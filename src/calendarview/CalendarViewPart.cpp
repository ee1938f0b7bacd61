#include "calendarview/CalendarViewPart.h"

#include "shell/TForm1.h"

TForm1& CalendarViewPart::Form() { return static_cast<TForm1&>(*this); }

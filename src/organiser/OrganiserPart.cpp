#include "organiser/OrganiserPart.h"

#include "shell/TForm1.h"

TForm1& OrganiserPart::Form() { return static_cast<TForm1&>(*this); }

#include "printing/PrintingPart.h"

#include "shell/TForm1.h"

TForm1& PrintingPart::Form() { return static_cast<TForm1&>(*this); }

#include "tools/ToolsPart.h"

#include "shell/TForm1.h"

TForm1& ToolsPart::Form() { return static_cast<TForm1&>(*this); }

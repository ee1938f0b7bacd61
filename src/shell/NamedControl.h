#pragma once
// The main window's pages make their controls with widgets::NewControl.
#include "widgets/NamedControl.h"

namespace shell {

using widgets::NewControl;

}  // namespace shell

#pragma once
#include <QString>
#include <ostream>
#include "support/QStringPrinter.h"


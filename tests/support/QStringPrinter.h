#pragma once
// Texts in test failures as text, not as bytes: gtest finds this printer by the argument's
// namespace, so there is one for the whole suite.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

#pragma once
// The reason the last system call failed (errno), as the system words it.
#include <QString>
#include <cerrno>
#include <cstring>

namespace core {

inline QString LastSystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace core

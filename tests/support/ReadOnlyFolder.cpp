#include "support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {

bool GetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, data) == 0;
}

bool SetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ScopedReadOnlyFolder::ScopedReadOnlyFolder(const QString& folder) : folder_(folder) {
  ::chmod(folder_.toLocal8Bit().constData(), 0555);
  __user_cap_data_struct data[2];
  if (GetCaps(data)) {
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    const unsigned drop = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    if (data[0].effective & drop) {
      data[0].effective &= ~drop;
      droppedCaps_ = SetCaps(data);
    }
  }
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder() {
  if (droppedCaps_) {
    __user_cap_data_struct data[2];
    if (GetCaps(data)) {
      data[0].effective = savedEffective_[0];
      data[1].effective = savedEffective_[1];
      SetCaps(data);
    }
  }
  ::chmod(folder_.toLocal8Bit().constData(), 0755);
}

}  // namespace testsupport

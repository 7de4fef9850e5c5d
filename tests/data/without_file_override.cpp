#include "tests/data/without_file_override.hpp"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <thread>

namespace brelmo::testing {

bool RunWithFilePermissions(const std::function<void()>& body) {
  bool dropped = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    // The raw system call changes this thread's capabilities only; glibc's
    // wrappers would change every thread of the process.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    if (syscall(SYS_capset, &header, data) != 0) return;
    dropped = true;
    try {
      body();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  if (failure) std::rethrow_exception(failure);
  return dropped;
}

}  // namespace brelmo::testing

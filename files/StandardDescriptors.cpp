#include "files/StandardDescriptors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

void CStandardDescriptors::HoldClosed(const char* program) {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int flags = descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY;
        // The lowest free descriptor is this one: those below it are open by now.
        const int held = ::open("/dev/null", flags);
        if (held != descriptor) {
            // Without /dev/null there is nothing to hold the place with, and nothing safe
            // to write to.
            const std::string message = std::string(program) + ": /dev/null cannot be opened\n";
            [[maybe_unused]] const ssize_t written =
                ::write(STDERR_FILENO, message.data(), message.size());
            ::_exit(1);
        }
    }
}

#pragma once

#include "codec/write_all.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace codec {

/// The system calls by which a file is replaced, one for each step that can fail. By default the system's own; a test
/// puts others in their place to fail any step, or to see the order in which they come.
struct FileCalls {
    /// Creates and opens the temporary beside the target, as mkostemp does with its pattern.
    std::function<int(char* pattern, int flags)> makeTemporary = ::mkostemp;
    WriteCall write = ::write;
    std::function<int(int file)> sync = ::fsync;
    std::function<int(int file)> close = ::close;
    std::function<int(const char* from, const char* to)> rename = ::rename;
    std::function<int(const char* folder)> openFolder = [](const char* folder) {
        return ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    std::function<int(int folder)> syncFolder = ::fsync;
    std::function<int(int folder)> closeFolder = ::close;
};

} // namespace codec

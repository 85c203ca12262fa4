#include "codec/write_all.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

/// What the fake system call has taken, and how often it was made.
QByteArray taken;
int calls = 0;

/// Takes two bytes at a time, after one interrupted call.
ssize_t Dribbling(int, const void* bytes, size_t count) {
    if (++calls == 1) {
        errno = EINTR;
        return -1;
    }
    const size_t part = std::min<size_t>(count, 2);
    taken.append(static_cast<const char*>(bytes), qsizetype(part));
    return ssize_t(part);
}

/// Takes nothing, as a device may that has no room; after many tries it gives up, so that a loop cannot go on for ever.
ssize_t TakingNothing(int, const void*, size_t) {
    if (++calls < 100)
        return 0;
    errno = EIO;
    return -1;
}

ssize_t Failing(int, const void*, size_t) {
    ++calls;
    errno = EIO;
    return -1;
}

} // namespace

TEST(WriteAll, GoesOnAfterShortAndInterruptedWritesAndStopsAtOneThatTakesNothing) {
    struct Case {
        const char* name;
        codec::WriteCall write;
        bool isWritten;
        int error;
        int calls;
    };
    const Case cases[] = {
        {"short and interrupted", Dribbling, true, 0, 4},
        {"taking nothing", TakingNothing, false, ENOSPC, 1},
        {"failing", Failing, false, EIO, 1},
    };
    for (const Case& one : cases) {
        taken.clear();
        calls = 0;
        EXPECT_EQ(codec::WriteAll(-1, "sepet", one.write), one.isWritten) << one.name;
        if (!one.isWritten)
            EXPECT_EQ(errno, one.error) << one.name << ": " << std::strerror(errno);
        EXPECT_EQ(calls, one.calls) << one.name;
        EXPECT_EQ(taken, one.isWritten ? "sepet" : "") << one.name;
    }
}

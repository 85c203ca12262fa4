#pragma once

#include <QByteArray>
#include <unistd.h>

#include <functional>

namespace codec {

using WriteCall = std::function<ssize_t(int file, const void* bytes, size_t count)>;

/// Writes every byte, going on after a short or an interrupted write. On a failure it gives false with errno set; a
/// write that takes nothing of what is left counts as a full disk (ENOSPC), as trying again would take nothing either.
bool WriteAll(int file, const QByteArray& bytes, const WriteCall& write = ::write);

} // namespace codec

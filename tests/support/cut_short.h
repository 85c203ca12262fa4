#pragma once

#include <QtGlobal>

#include <functional>

/// Runs `write` in a child process that the system kills the moment it would make any file larger than `bytes`, as a
/// kill or a power cut ends a program in the middle of a write. Gives whether it was cut short.
bool CutShortAt(qint64 bytes, const std::function<void()>& write);

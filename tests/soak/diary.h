#pragma once

#include "platform/clock.h"

#include <QString>

/// The last steps of the run, with what the app logged among them. It is the process's own, so that it can be printed
/// however the process ends.
namespace soak::diary {

/// From now on a crash, a sanitizer's report or a frame that never ends prints the diary.
void Open(quint32 seed, bool printsEveryStep);
void Note(const platform::Clock& clock, const QString& step);
/// The run is not hanging.
void Pulse();
/// The seed and the last steps, on standard error.
void Print();
/// Equal for two runs that took the same steps at the same times.
QString Fingerprint();

} // namespace soak::diary

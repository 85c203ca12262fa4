/*
 * Holds shared marker strings, ready-made waits and the declarations of the logger's switches. The
 * strings and waits are inline, so all the files that include them share one object of each, while
 * the switches are defined once in the source file and can change at run time.
 */
#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_static.h"
#include "orvane/utilities/logs.h"

#include <QString>

namespace Kestrelworks::Orvane::Constants {

inline const QString Host = "https://kestrelworks.example";
inline const QString Error = "err";
inline constexpr Errors errors;
inline const QString Success = "pass";
// This is the four-letter text, not a null or empty `QString`: `isEmpty()` is false for it, so it
// has to be compared by value.
inline const QString Empty = "null";

inline constexpr Wait WaitForEndOfFrame = EndOfFrame;
inline constexpr Wait WaitForOctileSecond = Seconds(0.125);
inline constexpr Wait WaitForQuarterSecond = Seconds(0.25);
inline constexpr Wait WaitForHalfSecond = Seconds(0.5);
inline constexpr Wait WaitFor1Second = Seconds(1);
inline constexpr Wait WaitFor2Seconds = Seconds(2);
inline constexpr Wait WaitFor5Seconds = Seconds(5);
inline constexpr Wait WaitFor10Seconds = Seconds(10);
inline constexpr Wait WaitFor15Seconds = Seconds(15);
inline constexpr Wait WaitFor30Seconds = Seconds(30);
inline constexpr Wait WaitFor1Minute = Seconds(60);

// The logger's switches in force. `ApplicationController` sets them.
extern SceneStatic<bool> DisableLogger;
// Unlike the `Log...` switches, this one and `DisableLogger` silence the logger when they are
// true.
extern SceneStatic<bool> ExcludeAllFromLogger;
extern SceneStatic<bool> LogSetups;
extern SceneStatic<bool> LogUnsets;
extern SceneStatic<bool> LogOptimisations;
extern SceneStatic<bool> LogPrimaryInfos;
extern SceneStatic<bool> LogSecondaryInfos;
extern SceneStatic<bool> LogSuccesses;
extern SceneStatic<bool> LogErrors;
extern SceneStatic<bool> LogIsNullAndIsReadyErrors;
extern SceneStatic<bool> LogWarnings;
extern SceneStatic<bool> UseLogFile;

inline const QString CommunicationNull = "#NULL";
inline const QString CommunicationSeperator = "#COM_SEP";

} // namespace Kestrelworks::Orvane::Constants

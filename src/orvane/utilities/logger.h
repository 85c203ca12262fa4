#pragma once

#include "orvane/orvane_base.h"
#include "orvane/utilities/logs.h"

#include <QStringList>

namespace Kestrelworks::Orvane::Utilities::Logger {

/// Whether anything is logged: only when `ApplicationController` is set to debug, without the recommended settings.
bool IsOn();

/// Writes a line to the console, the history and the run's log file, as far as the switches allow.
void Log(const QString& log, LogType logType = LogType::PRIMARY_INFO, const OrvaneBase* source = nullptr);

/// The lines of this run, as rich text.
const QStringList& History();

} // namespace Kestrelworks::Orvane::Utilities::Logger

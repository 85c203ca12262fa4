#pragma once

#include "platform/settings.h"

#include <QString>

/// What the toast says when a change of the settings cannot be stored: its cause, and what keeps it from being lost.
QString UnsavedNotice(const platform::Settings::Fault& fault);
/// What the toast says at the end of start-up about a settings file that no read would take; empty for none.
QString UnreadableNotice(const platform::Settings& settings);

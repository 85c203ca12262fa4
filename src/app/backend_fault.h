#pragma once

#include "local_backend/failure.h"

#include <QString>

#include <optional>

/// What the window says when the local backend cannot run, naming the folder of its data.
QString FaultNotice(const local_backend::DataFault& fault, const QString& folder);
/// What the window says when the local backend has refused a change for a full disk; empty for any other fault.
QString UnstoredNotice(const std::optional<local_backend::DataFault>& fault, const QString& folder);
/// What the terminal says then.
QString FaultLine(const local_backend::DataFault& fault, const QString& folder);
/// What the terminal says when the app's own folder cannot be used; the window says `FaultNotice`.
QString PhoneFaultLine(const local_backend::DataFault& fault, const QString& folder);

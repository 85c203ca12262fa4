#pragma once

#include "local_backend/call.h"

namespace local_backend {

/// A user has one comment for each food and year; a later one replaces it.
void PostComment(Call& call);
void FileComplaint(Call& call);

} // namespace local_backend

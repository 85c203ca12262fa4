#pragma once

#include "codec/json.h"

#include <span>
#include <string>
#include <vector>

namespace local_backend {

using FieldPath = std::vector<std::string>;

/// Reads "`9AB12CD34`.isRated" as its keys. Fails on a malformed path.
FieldPath ParseFieldPath(const codec::Json& text);

// `fields` are a document's, in their wire form.

/// Null when there is no such field.
const codec::Json& FieldAt(const codec::Json& fields, std::span<const std::string> path);
/// Makes the maps on the way. A null `value` removes the field instead.
void SetField(codec::Json& fields, std::span<const std::string> path, const codec::Json& value);

} // namespace local_backend

#pragma once

#include "codec/json.h"

#include <optional>

// Documents are plain JSON everywhere but on the wire, where each value names its type: 7 is {"integerValue":"7"}.

namespace codec {

/// What a client writes must be finite: NaN differs even from itself, and would make any rule on it fail for good.
enum class Numbers { Any, Finite };

Json ToWireValue(const Json& plain);
/// None when `wire` is malformed or nested too deeply, or holds a number that `numbers` does not take.
std::optional<Json> FromWireValue(const Json& wire, Numbers numbers = Numbers::Any);

/// The "fields" of a document with the entries of `object`.
Json ToWireFields(const Json& object);
/// The plain object of a whole wire document, which may lack its "fields". None when it is malformed.
std::optional<Json> FromWireDocument(const Json& document, Numbers numbers = Numbers::Any);

} // namespace codec

/*
 * Reads and changes single fields, however deeply nested, in a document's wire form, where the
 * keys of a map lie under `mapValue.fields`. `ParseFieldPath` turns text into keys, and `FieldAt`
 * and `SetField` take one key off the path at each step down, so a path must hold at least one.
 */
#include "local_backend/wire_fields.h"

#include "codec/field_path.h"
#include "codec/fields.h"
#include "local_backend/failure.h"

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;

constexpr qsizetype MaxKeys = 16;

const Json& InnerFields(const Json& value) {
    return Member(Member(value, "mapValue"), "fields");
}

} // namespace

FieldPath ParseFieldPath(const Json& text) {
    const auto keys = codec::SplitFieldPath(codec::FromJson<QString>(text).value_or(""));
    Require(keys && keys->size() <= MaxKeys, Status::Malformed, "A field path is malformed.");
    FieldPath path;
    for (const QString& key : *keys)
        path.push_back(key.toStdString());
    return path;
}

const Json& FieldAt(const Json& fields, std::span<const std::string> path) {
    const Json& value = Member(fields, path.front());
    return path.size() == 1 ? value : FieldAt(InnerFields(value), path.subspan(1));
}

void SetField(Json& fields, std::span<const std::string> path, const Json& value) {
    // Removing what is not there stops here, or the steps below would leave empty maps behind:
    // removing `a.b` without an `a` adds no `a`.
    if (value.is_null() && FieldAt(fields, path).is_null())
        return;
    const std::string& key = path.front();
    if (path.size() > 1) {
        // A value on the way that is not a map is replaced by an empty one.
        if (!InnerFields(Member(fields, key)).is_object())
            fields[key] = {{"mapValue", {{"fields", Json::object()}}}};
        SetField(fields[key]["mapValue"]["fields"], path.subspan(1), value);
    } else if (value.is_null()) {
        fields.erase(key);
    } else {
        fields[key] = value;
    }
}

} // namespace local_backend

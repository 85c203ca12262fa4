#include "cloud/write.h"

#include "codec/field_path.h"
#include "codec/timestamp.h"
#include "codec/wire_value.h"

namespace cloud {

using codec::Json;

namespace {

bool IsBranch(const Json& value) {
    return value.is_object() && !value.empty() && !codec::TimestampMillis(value);
}

/// `object` without its server timestamps, which go to `transforms`. The paths of its other leaves go to `leaves`.
Json Sift(const Json& object, const QStringList& parents, Json& leaves, Json& transforms) {
    Json rest = Json::object();
    for (const auto& entry : object.items()) {
        const QStringList keys = parents + QStringList{QString::fromStdString(entry.key())};
        if (entry.value() == ServerTimestamp()) {
            transforms.push_back({{"fieldPath", codec::JoinFieldPath(keys)}, {"setToServerValue", "REQUEST_TIME"}});
        } else if (IsBranch(entry.value())) {
            rest[entry.key()] = Sift(entry.value(), keys, leaves, transforms);
        } else {
            leaves.push_back(codec::JoinFieldPath(keys));
            rest[entry.key()] = entry.value();
        }
    }
    return rest;
}

} // namespace

Json ServerTimestamp() {
    return {{"__serverTimestamp__", true}};
}

Json Write::ToWire(const QString& name) const {
    if (kind == Kind::Delete)
        return {{"delete", name}};

    Json leaves = Json::array();
    Json transforms = Json::array();
    const Json fields = codec::ToWireFields(Sift(data, {}, leaves, transforms));
    Json wire = {{"update", {{"name", name}, {"fields", fields}}}};
    if (kind == Kind::Merge)
        wire["updateMask"] = {{"fieldPaths", leaves}};
    if (!transforms.empty())
        wire["updateTransforms"] = transforms;
    return wire;
}

} // namespace cloud

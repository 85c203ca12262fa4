#include "codec/wire_value.h"

#include "codec/timestamp.h"

#include <QDateTime>

#include <cmath>

namespace codec {

namespace {

constexpr int DeepestNesting = 32;

Json WireDouble(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

QString TextOf(const Json& content) {
    return content.is_string() ? content.get<QString>() : QString();
}

std::optional<Json> ReadInteger(const Json& content) {
    if (content.is_number_integer())
        return content;
    bool isNumber = false;
    const std::int64_t number = TextOf(content).toLongLong(&isNumber);
    return isNumber ? std::optional<Json>(number) : std::nullopt;
}

std::optional<Json> ReadDouble(const Json& content) {
    if (content.is_number())
        return Json(content.get<double>());
    bool isNumber = false;
    const double number = TextOf(content).replace("Infinity", "inf").toDouble(&isNumber);
    return isNumber ? std::optional<Json>(number) : std::nullopt;
}

std::optional<Json> ReadTimestamp(const Json& content) {
    const QDateTime time = QDateTime::fromString(TextOf(content), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(Timestamp(double(time.toMSecsSinceEpoch()))) : std::nullopt;
}

std::optional<Json> ReadValue(const Json& wire, int depth);

/// Fills `plain`, an empty array or object, from the wire values under `key`.
std::optional<Json> ReadCollection(const Json& content, const char* key, Json plain, int depth) {
    if (!content.is_object())
        return std::nullopt;
    const auto entries = content.find(key);
    if (entries == content.end())
        return plain;
    if (entries->type() != plain.type())
        return std::nullopt;
    for (const auto& entry : entries->items()) {
        auto value = ReadValue(entry.value(), depth + 1);
        if (!value)
            return std::nullopt;
        (plain.is_array() ? plain.emplace_back() : plain[entry.key()]) = std::move(*value);
    }
    return plain;
}

std::optional<Json> ReadValue(const Json& wire, int depth) {
    if (!wire.is_object() || wire.size() != 1 || depth > DeepestNesting)
        return std::nullopt;
    const std::string& type = wire.begin().key();
    const Json& content = wire.front();
    if (type == "nullValue")
        return Json();
    if ((type == "booleanValue" && content.is_boolean()) || (type == "stringValue" && content.is_string()))
        return content;
    if (type == "integerValue")
        return ReadInteger(content);
    if (type == "doubleValue")
        return ReadDouble(content);
    if (type == "timestampValue")
        return ReadTimestamp(content);
    if (type == "arrayValue")
        return ReadCollection(content, "values", Json::array(), depth);
    if (type == "mapValue")
        return ReadCollection(content, "fields", Json::object(), depth);
    return std::nullopt;
}

} // namespace

Json ToWireValue(const Json& plain) {
    if (plain.is_boolean())
        return {{"booleanValue", plain}};
    if (plain.is_number_integer())
        return {{"integerValue", plain.dump()}};
    if (plain.is_number())
        return {{"doubleValue", WireDouble(plain.get<double>())}};
    if (plain.is_string())
        return {{"stringValue", plain}};
    if (const auto millis = TimestampMillis(plain))
        return {{"timestampValue", TimestampText(*millis)}};
    if (plain.is_object())
        return {{"mapValue", {{"fields", ToWireFields(plain)}}}};
    if (plain.is_array()) {
        Json values = Json::array();
        for (const Json& element : plain)
            values.push_back(ToWireValue(element));
        return {{"arrayValue", {{"values", std::move(values)}}}};
    }
    return {{"nullValue", nullptr}};
}

std::optional<Json> FromWireValue(const Json& wire) {
    return ReadValue(wire, 0);
}

Json ToWireFields(const Json& object) {
    Json fields = Json::object();
    for (const auto& entry : object.items())
        fields[entry.key()] = ToWireValue(entry.value());
    return fields;
}

std::optional<Json> FromWireDocument(const Json& document) {
    return ReadCollection(document, "fields", Json::object(), 0);
}

} // namespace codec

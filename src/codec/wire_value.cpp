/*
 * Translates between plain JSON and the wire form, in which each value is an object of one entry
 * that names its type. Writing picks the type by testing the plain value in a fixed order, and
 * recurses through arrays and objects. Reading goes by the type name, with ReadValue and
 * ReadCollection calling each other and passing the depth along. One bad value anywhere makes the
 * whole read give none, so callers get no partial documents.
 */
#include "codec/wire_value.h"

#include "codec/timestamp.h"

#include <QDateTime>

#include <cmath>

namespace codec {

namespace {

// Bounds the recursion between ReadValue and ReadCollection. A value read by itself starts at
// depth 0, the fields of a document at 1.
constexpr int DeepestNesting = 32;

// JSON has no number for these three, so they travel as texts.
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

// Takes a JSON integer or its decimal text. Other content becomes an empty text, which does not
// convert, and neither does a number too large for 64 bits.
std::optional<Json> ReadInteger(const Json& content) {
    if (content.is_number_integer())
        return content;
    bool isNumber = false;
    const std::int64_t number = TextOf(content).toLongLong(&isNumber);
    return isNumber ? std::optional<Json>(number) : std::nullopt;
}

std::optional<Json> ReadDouble(const Json& content, Numbers numbers) {
    bool isNumber = content.is_number();
    // Qt reads infinity as "inf", so "-Infinity" is turned into "-inf" before the conversion.
    const double number =
        isNumber ? content.get<double>() : TextOf(content).replace("Infinity", "inf").toDouble(&isNumber);
    if (!isNumber || (numbers == Numbers::Finite && !std::isfinite(number)))
        return std::nullopt;
    // The result is a double even when the content was the integer 5. Otherwise ToWireValue would
    // send it back as an integerValue.
    return Json(number);
}

std::optional<Json> ReadTimestamp(const Json& content) {
    const QDateTime time = QDateTime::fromString(TextOf(content), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(Timestamp(double(time.toMSecsSinceEpoch()))) : std::nullopt;
}

std::optional<Json> ReadValue(const Json& wire, Numbers numbers, int depth);

/// Fills `plain`, an empty array or object, from the wire values under `key`.
std::optional<Json> ReadCollection(const Json& content, const char* key, Json plain, Numbers numbers, int depth) {
    if (!content.is_object())
        return std::nullopt;
    const auto entries = content.find(key);
    // An empty array or map may come without its entries, so a missing key is no error.
    if (entries == content.end())
        return plain;
    // `plain` also tells which kind is expected: "values" must hold an array and "fields" an
    // object.
    if (entries->type() != plain.type())
        return std::nullopt;
    for (const auto& entry : entries->items()) {
        auto value = ReadValue(entry.value(), numbers, depth + 1);
        if (!value)
            return std::nullopt;
        (plain.is_array() ? plain.emplace_back() : plain[entry.key()]) = std::move(*value);
    }
    return plain;
}

std::optional<Json> ReadValue(const Json& wire, Numbers numbers, int depth) {
    // With exactly one entry, its key is the type and its value the content, which the two lines
    // below rely on.
    if (!wire.is_object() || wire.size() != 1 || depth > DeepestNesting)
        return std::nullopt;
    const std::string& type = wire.begin().key();
    const Json& content = wire.front();
    if (type == "nullValue")
        return Json();
    // Content that does not fit its type name passes the later tests as well and ends at the last
    // return: {"booleanValue":"yes"} gives none.
    if ((type == "booleanValue" && content.is_boolean()) || (type == "stringValue" && content.is_string()))
        return content;
    if (type == "integerValue")
        return ReadInteger(content);
    if (type == "doubleValue")
        return ReadDouble(content, numbers);
    if (type == "timestampValue")
        return ReadTimestamp(content);
    if (type == "arrayValue")
        return ReadCollection(content, "values", Json::array(), numbers, depth);
    if (type == "mapValue")
        return ReadCollection(content, "fields", Json::object(), numbers, depth);
    return std::nullopt;
}

} // namespace

Json ToWireValue(const Json& plain) {
    if (plain.is_boolean())
        return {{"booleanValue", plain}};
    // This must come before is_number, which also holds for integers. The wire carries the digits
    // as a text, so 7 becomes "7".
    if (plain.is_number_integer())
        return {{"integerValue", plain.dump()}};
    if (plain.is_number())
        return {{"doubleValue", WireDouble(plain.get<double>())}};
    if (plain.is_string())
        return {{"stringValue", plain}};
    // A timestamp is itself an object, so it has to be recognised before the test for objects, or
    // it would be sent as a map.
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

std::optional<Json> FromWireValue(const Json& wire, Numbers numbers) {
    return ReadValue(wire, numbers, 0);
}

Json ToWireFields(const Json& object) {
    Json fields = Json::object();
    for (const auto& entry : object.items())
        fields[entry.key()] = ToWireValue(entry.value());
    return fields;
}

// Only "fields" is looked at; other members of the document are ignored.
std::optional<Json> FromWireDocument(const Json& document, Numbers numbers) {
    return ReadCollection(document, "fields", Json::object(), numbers, 0);
}

} // namespace codec

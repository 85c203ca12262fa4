#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

/// Lets a QString stand wherever a JSON text does: `json["name"] = name`, `json.get<QString>()`.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text);
    static void from_json(const ordered_json& json, QString& text);
};

namespace codec {

/// Keeps its keys in the order given, which is part of our formats.
using Json = nlohmann::ordered_json;

inline constexpr int MaxJsonDepth = 64;

/// None for a malformed text, for one nested deeper than MaxJsonDepth, and for one with an object of more than
/// `mostMembers`. Parsing takes time in proportion to the text's size times that bound.
std::optional<Json> ParseJson(const QByteArray& utf8, int mostMembers = std::numeric_limits<int>::max());
std::optional<Json> ParseJson(const QString& text, int mostMembers = std::numeric_limits<int>::max());
std::optional<Json> ParseJson(const char* utf8);

enum class JsonStyle { Compact, Pretty };

/// UTF-8. Never throws: a broken character becomes U+FFFD, and a number that is not finite becomes null.
QByteArray WriteJson(const Json& json, JsonStyle style = JsonStyle::Compact);
QString JsonText(const Json& json, JsonStyle style = JsonStyle::Compact);

/// The number that is written as the float's own shortest text: 37.4, not 37.400001525878906.
Json JsonFloat(float value);

/// The value under `key`; a null value when `json` is no object or lacks the key.
const Json& Member(const Json& json, std::string_view key);
/// The text under `key`; empty when there is none.
QString MemberText(const Json& json, std::string_view key);
/// An object of just these members of `json`, in this order.
Json Pick(const Json& json, std::initializer_list<const char*> keys);

} // namespace codec

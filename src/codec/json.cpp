/*
 * Reads and writes JSON with limits and formatting that the library does not give by itself. A
 * text is first scanned for depth and object size, and only then parsed, without exceptions.
 * Writing walks the value recursively and leaves single scalars, keys and empty containers to the
 * library, except for fractions, which are formatted here. The lookups at the end treat a missing
 * member as null, so callers need no check of their own.
 */
#include "codec/json.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

void nlohmann::adl_serializer<QString>::to_json(ordered_json& json, const QString& text) {
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const ordered_json& json, QString& text) {
    text = QString::fromStdString(json.get<std::string>());
}

namespace codec {
namespace {

constexpr int IndentWidth = 4;

/// Asked before parsing, in one pass: copying, comparing and writing a value all recurse, and an object finds each key
/// by looking at every one before it.
bool IsWithinBounds(const QByteArray& utf8, int mostMembers) {
    // Both arrays are indexed by depth, which runs from 1 to MaxJsonDepth, hence the extra
    // element. Siblings at one depth reuse a slot, so each opening bracket resets it.
    std::array<int, MaxJsonDepth + 1> members{};
    std::array<bool, MaxJsonDepth + 1> isObject{};
    int depth = 0;
    bool isInText = false;
    // Brackets and commas inside a text must not count. A backslash there skips the character
    // after it, so an escaped quote does not end the text.
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char character = utf8[i];
        if (character == '"')
            isInText = !isInText;
        else if (isInText)
            i += character == '\\' ? 1 : 0;
        else if (character == ']' || character == '}')
            --depth;
        else if (character == '[' || character == '{') {
            // The test comes before the arrays are touched, as a depth of 65 would index past
            // their end.
            if (++depth > MaxJsonDepth)
                return false;
            // Stray closing brackets can take the depth below 1. Such a text is malformed, so it
            // is left for the parser to refuse.
            if (depth > 0) {
                isObject[depth] = character == '{';
                // Commas are counted, and there is one fewer of them than members: {"a":1,"b":2}
                // starts at 1 and its one comma makes 2.
                members[depth] = 1;
            }
        } else if (character == ',' && depth > 0 && isObject[depth] && ++members[depth] > mostMembers)
            return false;
    }
    return true;
}

/// The library's own digits are not always the shortest, so fractions are written here.
QByteArray FractionText(double value) {
    if (!std::isfinite(value))
        return "null";
    const double size = std::abs(value);
    // Plain notation covers zero and sizes from 0.00001 to just under 1e15; others get an
    // exponent. A whole number such as 5 becomes "5.0", so that it is read back as a fraction and
    // not as an integer.
    const bool isPlain = size == 0 || (size >= 1e-5 && size < 1e15);
    const QByteArray text = QByteArray::number(value, isPlain ? 'f' : 'e', QLocale::FloatingPointShortest);
    return isPlain && !text.contains('.') ? text + ".0" : text;
}

QByteArray ScalarText(const Json& json) {
    if (json.is_number_float())
        return FractionText(json.get<double>());
    // The library's default handler throws on broken UTF-8; this one puts in a replacement
    // character.
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Write(QByteArray& out, const Json& json, JsonStyle style, int depth) {
    // An empty array or object is written whole here, so the pretty style gives [] with no line
    // break inside.
    if (!json.is_structured() || json.empty()) {
        out += ScalarText(json);
        return;
    }
    const bool isPretty = style == JsonStyle::Pretty;
    const auto breakLine = [&](int indents) {
        if (isPretty)
            out.append('\n').append(qsizetype{indents} * IndentWidth, ' ');
    };
    out += json.is_object() ? '{' : '[';
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (entry != json.begin())
            out += ',';
        breakLine(depth + 1);
        // The key becomes a JSON text on its way into ScalarText, and so gets the same quotes and
        // escapes as a value.
        if (json.is_object())
            out += ScalarText(entry.key()) + (isPretty ? ": " : ":");
        Write(out, *entry, style, depth + 1);
    }
    breakLine(depth);
    out += json.is_object() ? '}' : ']';
}

} // namespace

std::optional<Json> ParseJson(const QByteArray& utf8, int mostMembers) {
    if (!IsWithinBounds(utf8, mostMembers))
        return std::nullopt;
    // With exceptions turned off, a malformed text comes back as a discarded value, which must be
    // told apart from a valid null.
    Json json = Json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(json));
}

std::optional<Json> ParseJson(const QString& text, int mostMembers) {
    return ParseJson(text.toUtf8(), mostMembers);
}

std::optional<Json> ParseJson(const char* utf8) {
    return ParseJson(QByteArray(utf8));
}

QByteArray WriteJson(const Json& json, JsonStyle style) {
    QByteArray out;
    Write(out, json, style, 0);
    return out;
}

QString JsonText(const Json& json, JsonStyle style) {
    return QString::fromUtf8(WriteJson(json, style));
}

Json JsonFloat(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    // Plain widening turns 37.4f into 37.400001525878906; reading the float's shortest digits as a
    // double gives 37.4.
    double widened = value;
    std::from_chars(digits.data(), end, widened);
    return widened;
}

const Json& Member(const Json& json, std::string_view key) {
    // It is static so that the reference returned for a missing key stays valid. Any other result
    // points into `json` and lives no longer than it does.
    static const Json Absent;
    const auto entry = json.find(std::string(key));
    return entry == json.end() ? Absent : *entry;
}

QString MemberText(const Json& json, std::string_view key) {
    const Json& value = Member(json, key);
    return value.is_string() ? value.get<QString>() : QString();
}

Json Pick(const Json& json, std::initializer_list<const char*> keys) {
    Json picked = Json::object();
    // A key that `json` lacks still gets an entry, with a null value.
    for (const char* key : keys)
        picked[key] = Member(json, key);
    return picked;
}

} // namespace codec

#include "codec/fields.h"

#include <cmath>
#include <limits>

namespace codec {
namespace {

bool ReadScalar(const Json& json, QString& value) {
    if (json.is_string())
        json.get_to(value);
    return json.is_string();
}

bool ReadScalar(const Json& json, bool& value) {
    if (json.is_boolean())
        json.get_to(value);
    return json.is_boolean();
}

/// A number may come whole or with a fraction, whatever the field's type, but it has to fit.
template <typename Number>
bool ReadScalar(const Json& json, Number& value) {
    if (!json.is_number())
        return false;
    const double number = std::is_integral_v<Number> ? std::round(json.get<double>()) : json.get<double>();
    const bool fits = number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
    if (fits)
        value = static_cast<Number>(number);
    return fits;
}

} // namespace

template <typename Value>
    requires std::is_arithmetic_v<Value> || std::is_same_v<Value, QString>
Json Mapping<Value>::Write(const Value& value) {
    if constexpr (std::is_same_v<Value, float>)
        return JsonFloat(value);
    else
        return value;
}

template <typename Value>
    requires std::is_arithmetic_v<Value> || std::is_same_v<Value, QString>
bool Mapping<Value>::Read(const Json& json, Value& value) {
    return ReadScalar(json, value);
}

template struct Mapping<QString>;
template struct Mapping<bool>;
template struct Mapping<int>;
template struct Mapping<float>;
template struct Mapping<double>;

} // namespace codec

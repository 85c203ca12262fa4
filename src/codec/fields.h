#pragma once

#include "codec/json.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// A record lists its stored fields once, and the list gives its JSON both ways:
//
//     struct Combo {
//         QString code;
//         float price = 0;
//         static codec::Fields<Combo> StoredFields();
//     };
//
//     codec::Fields<Combo> Combo::StoredFields() { return {{"code", &Combo::code}, {"price", &Combo::price}}; }
//
// A field is a text, bool, int, float, double, enum or record, or a QList, std::optional or QMap by text of those.

namespace codec {

template <typename Record>
struct Field;
template <typename Record>
using Fields = std::vector<Field<Record>>;

/// How one type is written and read. `Read` gives false for a wrong shape, and may then leave `value` half set.
template <typename Value>
struct Mapping;

template <typename Value>
Json ToJson(const Value& value) {
    return Mapping<Value>::Write(value);
}

/// None when the shape is wrong. A field that is missing or null keeps its default; unknown keys are ignored.
template <typename Value>
std::optional<Value> FromJson(const Json& json) {
    Value value{};
    if (!Mapping<Value>::Read(json, value))
        return std::nullopt;
    return value;
}

/// None when the text is no JSON or has the wrong shape.
template <typename Value, typename Text>
std::optional<Value> FromJsonText(const Text& text) {
    const auto json = ParseJson(text);
    return json ? FromJson<Value>(*json) : std::nullopt;
}

template <typename Record>
struct Field {
    template <typename Value>
    Field(const char* name, Value Record::* member)
        : name(name), write([member](const Record& record) { return ToJson(record.*member); }),
          read([member](const Json& json, Record& record) { return Mapping<Value>::Read(json, record.*member); }) {}

    const char* name;
    std::function<Json(const Record&)> write;
    std::function<bool(const Json&, Record&)> read;
};

template <typename Value>
    requires std::is_arithmetic_v<Value> || std::is_same_v<Value, QString>
struct Mapping<Value> {
    static Json Write(const Value& value);
    static bool Read(const Json& json, Value& value);
};

/// An enum is stored as its number.
template <typename Enum>
    requires std::is_enum_v<Enum>
struct Mapping<Enum> {
    static Json Write(Enum value) { return ToJson(static_cast<int>(value)); }
    static bool Read(const Json& json, Enum& value) {
        const auto number = FromJson<int>(json);
        value = static_cast<Enum>(number.value_or(0));
        return number.has_value();
    }
};

template <typename Value>
struct Mapping<std::optional<Value>> {
    static Json Write(const std::optional<Value>& value) { return value ? ToJson(*value) : Json(); }
    static bool Read(const Json& json, std::optional<Value>& value) {
        value = FromJson<Value>(json);
        return value || json.is_null();
    }
};

template <typename Value>
struct Mapping<QList<Value>> {
    static Json Write(const QList<Value>& list) {
        Json json = Json::array();
        for (const Value& value : list)
            json.push_back(ToJson(value));
        return json;
    }
    static bool Read(const Json& json, QList<Value>& list) {
        list.clear();
        for (const Json& entry : json) {
            if (!Mapping<Value>::Read(entry, list.emplace_back()))
                return false;
        }
        return json.is_array();
    }
};

template <typename Value>
struct Mapping<QMap<QString, Value>> {
    static Json Write(const QMap<QString, Value>& map) {
        Json json = Json::object();
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            json[entry.key().toStdString()] = ToJson(entry.value());
        return json;
    }
    static bool Read(const Json& json, QMap<QString, Value>& map) {
        map.clear();
        for (const auto& entry : json.items()) {
            if (!Mapping<Value>::Read(entry.value(), map[QString::fromStdString(entry.key())]))
                return false;
        }
        return json.is_object();
    }
};

template <typename Record>
    requires requires { Record::StoredFields(); }
struct Mapping<Record> {
    static Json Write(const Record& record) {
        Json json = Json::object();
        for (const Field<Record>& field : _Fields())
            json[field.name] = field.write(record);
        return json;
    }
    static bool Read(const Json& json, Record& record) {
        for (const Field<Record>& field : _Fields()) {
            const Json& value = Member(json, field.name);
            if (!value.is_null() && !field.read(value, record))
                return false;
        }
        return json.is_object();
    }

private:
    static const Fields<Record>& _Fields() {
        static const Fields<Record> List = Record::StoredFields();
        return List;
    }
};

} // namespace codec

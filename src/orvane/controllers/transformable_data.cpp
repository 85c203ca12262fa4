/*
 * Compares layouts of an element and turns them into JSON text and back. Writing and reading share
 * one walk over the eleven numbers, so the names in the file cannot differ between the two.
 * Reading is all or nothing.
 */
#include "orvane/controllers/transformable_data.h"

#include "codec/fields.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

// A limit for the squared distance, so about 0.00001 of distance. A gap of 0.00002 squares to
// 4e-10 and counts as a change; 0.000005 squares to 2.5e-11 and does not.
constexpr float LeastSquaredDifference = 9.9999994e-11f;

bool IsClose(auto a, auto b) {
    return (a - b).lengthSquared() < LeastSquaredDifference;
}

/// Calls `visit(field, axis, number)` for each number of the layout, in the order of the file.
void ForEachNumber(auto& data, auto visit) {
    const auto visitVector = [&](const char* field, auto& vector) {
        visit(field, "x", vector[0]);
        visit(field, "y", vector[1]);
        visit(field, "z", vector[2]);
    };
    visitVector("localPosition", data.localPosition);
    visitVector("localEulerAngles", data.localEulerAngles);
    visitVector("localScale", data.localScale);
    visit("sizeDelta", "x", data.sizeDelta.x);
    visit("sizeDelta", "y", data.sizeDelta.y);
}

} // namespace

bool TransformableData::IsEqual(const TransformableData& other) const {
    return IsClose(localPosition, other.localPosition) && IsClose(localEulerAngles, other.localEulerAngles) &&
           IsClose(localScale, other.localScale) && IsClose(sizeDelta, other.sizeDelta);
}

QString TransformableData::ToJson() const {
    codec::Json json;
    ForEachNumber(*this, [&](const char* field, const char* axis, float number) {
        json[field][axis] = codec::JsonFloat(number);
    });
    return codec::JsonText(json);
}

std::optional<TransformableData> TransformableData::FromJson(const QString& text) {
    const codec::Json json = codec::ParseJson(text).value_or(codec::Json());
    TransformableData data;
    bool isWhole = true;
    ForEachNumber(data, [&](const char* field, const char* axis, float& number) {
        // `&=` keeps an earlier failure while the walk goes on. Text that does not parse has
        // become empty JSON by now, so it fails here like a missing number.
        isWhole &= codec::Mapping<float>::Read(codec::Member(codec::Member(json, field), axis), number);
    });
    return isWhole ? std::optional(data) : std::nullopt;
}

} // namespace Kestrelworks::Orvane::Controllers

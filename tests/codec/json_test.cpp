/*
 * Pins down which JSON texts are accepted and how values are written, then how a struct's
 * StoredFields table carries it to JSON and back. Line and Bill exist for the second part: Bill
 * nests Line in a list and in an optional.
 */
#include "codec/fields.h"
#include "codec/json.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace codec {
namespace {

struct Line {
    QString name = "plain";
    float price = 0;
    int count = 1;

    // The order of this table is the order of writing, whatever order the text that was read had.
    static Fields<Line> StoredFields() {
        return {{"name", &Line::name}, {"price", &Line::price}, {"count", &Line::count}};
    }
};

struct Bill {
    QList<Line> lines;
    std::optional<Line> gift;
    QMap<QString, bool> flags;

    static Fields<Bill> StoredFields() {
        return {{"lines", &Bill::lines}, {"gift", &Bill::gift}, {"flags", &Bill::flags}};
    }
};

TEST(Json, RefusesMalformedAndAbsurdlyDeepTexts) {
    for (const char* text : {"", "{", "[1,]", "{\"a\":1} x", "\"\xff\"", "1e999"})
        EXPECT_FALSE(ParseJson(text)) << text;
    EXPECT_FALSE(ParseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
    // Brackets inside a string are no nesting, even after an escaped quote, which does not end the
    // string.
    EXPECT_TRUE(ParseJson("\"\\\"" + QByteArray(1000, '[') + "\""));
}

TEST(Json, WritesShortestNumbersAndSurvivesBrokenText) {
    // 37.4F widened to double is 37.4000015..., so JsonFloat must find the shortest text for the
    // float.
    const Json json = {JsonFloat(37.4F), JsonFloat(12), 1700000000000.0, -1, NAN, "\xff", QString("ş\n")};
    EXPECT_EQ(JsonText(json), R"([37.4,12.0,1700000000000.0,-1,null,"�","ş\n"])");
    EXPECT_EQ(JsonText(*ParseJson(R"({"b":[1],"a":{}})"), JsonStyle::Pretty),
              "{\n    \"b\": [\n        1\n    ],\n    \"a\": {}\n}");
}

TEST(Fields, KeepDefaultsForWhatIsMissingAndWriteInTheirOwnOrder) {
    // An unknown "x" is skipped, a null name keeps "plain", and 2.0 is taken as the int 2.
    const auto bill = FromJsonText<Bill>(R"({"flags":{"a":true},"x":1,"lines":[{"count":2.0,"price":3,"name":null}]})");
    ASSERT_TRUE(bill);
    EXPECT_EQ(JsonText(ToJson(*bill)),
              R"({"lines":[{"name":"plain","price":3.0,"count":2}],"gift":null,"flags":{"a":true}})");
}

TEST(Fields, RefuseAWrongShape) {
    // 3e9 is beyond int and 1e40 beyond float. Null stands for a missing member but not for a list
    // element.
    for (const char* text : {"[]", "null", R"({"lines":{}})", R"({"lines":[null]})", R"({"gift":3})", R"({"flags":[]})",
                             R"({"gift":{"name":1}})", R"({"gift":{"count":3e9}})", R"({"gift":{"price":1e40}})"})
        EXPECT_FALSE(FromJsonText<Bill>(text)) << text;
}

} // namespace
} // namespace codec

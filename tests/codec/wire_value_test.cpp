/*
 * Checks the typed JSON form in which the document database carries values, and the dotted paths
 * that name its fields. Plain values go through ToWireValue and back by FromWireValue; further
 * cases feed the reader other accepted forms, malformed ones and numbers that are not finite.
 * JoinFieldPath and SplitFieldPath are held to the same pairs in both directions.
 */
#include "codec/field_path.h"
#include "codec/timestamp.h"
#include "codec/wire_value.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace codec;

TEST(WireValue, EveryTypeGoesThereAndBack) {
    // Integers travel as strings: -9007199254740993 is one past what a double can hold exactly.
    // Infinity is a string as well, since JSON has no number for it. The member "z" stays before
    // "a", so order survives the trip.
    const std::pair<Json, const char*> cases[] = {
        {nullptr, R"({"nullValue":null})"},
        {true, R"({"booleanValue":true})"},
        {-9007199254740993, R"({"integerValue":"-9007199254740993"})"},
        {12.0, R"({"doubleValue":12.0})"},
        {-HUGE_VAL, R"({"doubleValue":"-Infinity"})"},
        {"şiş", R"({"stringValue":"şiş"})"},
        {Timestamp(1'781'092'800'250), R"({"timestampValue":"2026-06-10T12:00:00.250Z"})"},
        {Json::parse(R"({"z":[1],"a":{}})"),
         R"({"mapValue":{"fields":{"z":{"arrayValue":{"values":[{"integerValue":"1"}]}},"a":{"mapValue":{"fields":{}}}}}})"},
    };
    for (const auto& [plain, wire] : cases) {
        EXPECT_EQ(ToWireValue(plain).dump(), wire);
        const auto back = FromWireValue(Json::parse(wire));
        EXPECT_TRUE(back && *back == plain) << wire;
    }
}

TEST(WireValue, ReadsTheOtherFormsOfTheHostedService) {
    // An empty list or map may come without its inner member. 15:00 at +03:00 is 12:00 UTC, and
    // .250123 is cut to 250 milliseconds.
    const std::pair<const char*, Json> cases[] = {
        {R"({"arrayValue":{}})", Json::array()},
        {R"({"mapValue":{}})", Json::object()},
        {R"({"integerValue":7})", 7},
        {R"({"doubleValue":7})", 7.0},
        {R"({"timestampValue":"2026-06-10T15:00:00.250123+03:00"})", Timestamp(1'781'092'800'250)},
    };
    // Dumps are compared because they tell 7.0 from 7. A refused value shows up as "unread", which
    // equals none of the expected texts.
    for (const auto& [wire, plain] : cases)
        EXPECT_EQ(FromWireValue(Json::parse(wire)).value_or("unread").dump(), plain.dump());
    EXPECT_EQ(FromWireDocument({{"name", "no fields"}}).value_or("unread").dump(), "{}");
}

TEST(WireValue, RefusesWhatIsMalformedOrTooDeep) {
    // The twenty nines do not fit 64 bits, and a value may name just one type.
    for (const char* wire :
         {"7", "{}", R"({"integerValue":"7x"})", R"({"integerValue":"99999999999999999999"})", R"({"stringValue":7})",
          R"({"doubleValue":[]})", R"({"timestampValue":"noon"})", R"({"arrayValue":{"values":{}}})",
          R"({"mapValue":{"fields":{"a":1}}})", R"({"mapValue":7})", R"({"nullValue":null,"booleanValue":true})"})
        EXPECT_FALSE(FromWireValue(Json::parse(wire))) << wire;

    Json deep;
    for (int level = 0; level < 100; ++level)
        deep = Json::array({deep});
    // No text is parsed here, so the limit on depth is FromWireValue's own. ToWireValue writes the
    // hundred levels without complaint.
    EXPECT_FALSE(FromWireValue(ToWireValue(deep)));
}

TEST(WireValue, TakesOnlyFiniteNumbersWhenAskedTo) {
    for (const char* wire : {R"({"doubleValue":"NaN"})", R"({"doubleValue":"Infinity"})",
                             R"({"arrayValue":{"values":[{"doubleValue":1.5},{"doubleValue":"-Infinity"}]}})",
                             R"({"mapValue":{"fields":{"a":{"mapValue":{"fields":{"b":{"doubleValue":"NaN"}}}}}}})"}) {
        EXPECT_TRUE(FromWireValue(Json::parse(wire))) << "what is stored already must stay readable: " << wire;
        // The check reaches into lists and nested maps, not just the outermost value.
        EXPECT_FALSE(FromWireValue(Json::parse(wire), Numbers::Finite)) << wire;
    }
    EXPECT_EQ(FromWireValue(Json::parse(R"({"doubleValue":"-1.5e300"})"), Numbers::Finite), Json(-1.5e300));
}

TEST(FieldPath, QuotesEveryKeyThatIsNoIdentifier) {
    // A key is quoted when it starts with a digit or holds a dot or a letter outside ASCII. Inside
    // the quotes a backtick and a backslash each get a backslash in front, so that last key of two
    // characters becomes six.
    const std::pair<QStringList, QString> cases[] = {
        {{"addresses"}, "addresses"},
        {{"9AB12CD34", "isRated"}, "`9AB12CD34`.isRated"},
        {{"a.b", "ş", "`\\"}, R"(`a.b`.`ş`.`\`\\`)"},
    };
    for (const auto& [keys, path] : cases) {
        EXPECT_EQ(JoinFieldPath(keys), path);
        EXPECT_EQ(SplitFieldPath(path), keys);
    }
    for (const char* path : {"", "a.", ".a", "a..b", "9a", "`a", "``", "`a`b", "a b"})
        EXPECT_FALSE(SplitFieldPath(path)) << path;
}

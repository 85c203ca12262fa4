/*
 * Pins how numbers, names, search text and file addresses are turned into text. FormatNumber
 * returns its parts separately, and the tests join them with spaces.
 */
#include "model/places.h"
#include "model/sorting.h"
#include "model/text.h"
#include "support/printers.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, RoundsMoneyToTheEvenCent) {
    // Halves go to the even cent: 2.675 becomes 267.5 cents and then 268, but 12.5 cents become
    // 12. Money is rounded before its letter is chosen, so 999.999 turns into 1 K. 123456.78 ends
    // in 80 because seven digits are kept.
    const std::tuple<float, bool, const char*> cases[] = {
        {12.5F, false, "12 50"},          {7, false, "7 00"},
        {2.675F, false, "2 68"},          {0.125F, false, "0 12"},
        {-0.001F, false, "0 00"},         {1234.05F, false, "1234 05"},
        {999.99F, true, "999 99"},        {999.999F, true, "1 00 K"},
        {1125, true, "1 12 K"},           {2.5e6F, true, "2 50 M"},
        {123456.78F, false, "123456 80"}, {2e7F, false, "20000000 00"}};
    for (const auto& [value, useLetter, parts] : cases)
        EXPECT_EQ(FormatNumber(value, useLetter).join(' '), parts) << value;
}

TEST(FormatNumber, ShortensCountsFromAThousandUp) {
    // Here the letter is chosen before rounding, so 999999 stays in thousands as 1000.0 K.
    // Negative counts are not shortened.
    const std::pair<int, const char*> cases[] = {{999, "999"},          {1000, "1 0 K"},      {1250, "1 2 K"},
                                                 {999'999, "1000 0 K"}, {1'000'000, "1 0 M"}, {-5000, "-5000"}};
    for (const auto& [value, parts] : cases)
        EXPECT_EQ(FormatNumber(value, true).join(' '), parts) << value;
    EXPECT_EQ(FormatNumber(1250, false).join(' '), "1250");
}

TEST(Text, FollowsTurkishCaseRulesButSearchesWithoutThem) {
    // A word wholly in capitals is left alone, and an apostrophe does not start a new word.
    EXPECT_EQ(FormatText(CultureInfo_TR, "iŞ yeri, ıLIK ali'nin ODTÜ 3a"), "İş Yeri, Ilık Ali'nin ODTÜ 3A");
    EXPECT_EQ(FormatText(CultureInfo_EN, "iş"), "Iş");
    EXPECT_EQ(FormatTurkish("ÇAĞRI ılık Ün çğİöÖşŞü"), "CAGRI ilik Un cgIoOsSu");
    EXPECT_EQ(FormatSearch("İskender ÇİĞ Ilık"), "iskender cig ilik");
}

TEST(Text, SortsTurkishNamesAlphabeticallyOnADeviceWithoutACulture) {
    // Ç follows every C, so Çankaya belongs after Cumayeri; by code point it would come after
    // Zeytinburnu.
    QList<Neighbourhood> places = {{"4", "Zeytinburnu"}, {"2", "Çankaya"}, {"3", "Datça"}, {"1", "Cumayeri"}};
    SortByName(places, QLocale::c());
    for (int i = 0; i < places.size(); ++i)
        EXPECT_EQ(places[i].code, QString::number(i + 1));
}

TEST(Text, AFileAddressLeadsBackToItsPath) {
    // The characters #, ? and % have meanings of their own in a URL, and the literal %25 must not
    // come back as %.
    const QString path = "/veri #1/100%25?/afiş.png";
    EXPECT_EQ(QUrl(FormatURL(path)).toLocalFile(), path);
}

} // namespace

/*
 * Walks a catalogue from its list of cities down to single foods and checks that whatever one
 * document refers to is there. The walk gathers the restaurants that the neighbourhoods of a city
 * list, then checks each for its documents, pictures and option codes. It runs on the demo
 * catalogue and on the small one with generated restaurants added. The walk returns the codes it
 * met, so that a test can also tell that expected restaurants are reachable and not merely stored.
 */
#include "local_backend/demo/demo_catalogue.h"
#include "support/printers.h"
#include "support/small_catalogue.h"
#include "support/test_clock.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using codec::Json;
using codec::MemberText;
using local_backend::Catalogue;

// The set drops repeats, so a size below the number of records betrays a code used twice. The
// check does not stop the test, and the set is still returned.
QSet<QString> CodesOf(const Json& records) {
    QSet<QString> codes;
    for (const Json& record : records)
        codes += MemberText(record, "code");
    EXPECT_EQ(size_t(codes.size()), records.size()) << "a code is used twice in " << records;
    return codes;
}

void ExpectPicture(const Catalogue& catalogue, const QString& path) {
    // The ASSERT leaves this helper before `at` could throw on a missing path; the caller carries
    // on with its next check.
    ASSERT_TRUE(catalogue.files.contains(path)) << path.toStdString();
    EXPECT_FALSE(QImage::fromData(catalogue.files.at(path)).isNull()) << path.toStdString();
}

void ExpectOptionsResolve(const Json& restaurant) {
    // Pairs a field of a food with the restaurant's list that its codes must come from. Two fields
    // draw on the same ingredients.
    const std::pair<const char*, const char*> references[] = {{"includedIngredientCodes", "ingredients"},
                                                              {"extraIngredientCodes", "ingredients"},
                                                              {"comboCodes", "combos"},
                                                              {"customGroupCodes", "customGroups"}};
    for (const auto& [field, list] : references) {
        const QSet<QString> known = CodesOf(restaurant.at(list));
        for (const Json& food : restaurant.at("foods")) {
            for (const Json& code : food.at(field))
                EXPECT_TRUE(known.contains(code.get<QString>())) << code << " of " << food.at("name");
        }
    }
}

void ExpectWholeRestaurant(const Catalogue& catalogue, const QString& city, const QString& code) {
    SCOPED_TRACE(code.toStdString());
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{28}$").match(code).hasMatch());
    const QString path = "restaurants/" + city + "/restaurants/" + code;
    EXPECT_TRUE(catalogue.documents.contains(path + "/secret/data"));
    ExpectPicture(catalogue, "Images/Sprites/Restaurants/" + code + "/Logo.png");
    ExpectPicture(catalogue, "Images/Sprites/Restaurants/" + code + "/Banner.png");

    const Json& restaurant = catalogue.documents.at(path);
    ExpectOptionsResolve(restaurant);
    const QSet<QString> foods = CodesOf(restaurant.at("foods"));
    for (const Json& item : restaurant.at("menuItems")) {
        const QString food = MemberText(item, "foodCode");
        EXPECT_TRUE(foods.contains(food)) << item;
        // Types 0, 1 and 5 need a picture of their food: a PNG for 0, a JPEG for 1 and 5. Items of
        // other types are not checked for one.
        if (const int type = item.at("type"); type == 0 || type == 1 || type == 5)
            ExpectPicture(catalogue, "Images/Sprites/Foods/" + code + '/' + food + (type == 0 ? ".png" : ".jpg"));
    }
}

/// Walks the catalogue as the app does, from the cities down. Returns the codes of the restaurants it met.
QSet<QString> ExpectConsistent(const Catalogue& catalogue) {
    // A place is an object whose first key is its code.
    const auto codeOf = [](const Json& place) { return QString::fromStdString(place.begin().key()); };
    QSet<QString> neighbourhoods;
    QSet<QString> restaurants;
    for (const auto& cityEntry : catalogue.documents.at("caches/cities").items()) {
        const QString city = QString::fromStdString(cityEntry.key());
        // A restaurant may serve several neighbourhoods; the set has it checked once in a city.
        QSet<QString> listed;
        for (const Json& district : catalogue.documents.at("cities/" + city).at("districts")) {
            const Json& document = catalogue.documents.at("cities/" + city + "/districts/" + codeOf(district));
            for (const Json& neighbourhood : document.at("neighbourhoods")) {
                // The set spans all cities, because the documents under "neighbourhoods/" are
                // found by the code alone, without a city.
                EXPECT_FALSE(neighbourhoods.contains(codeOf(neighbourhood))) << neighbourhood << " is there twice";
                neighbourhoods += codeOf(neighbourhood);
                for (const auto& entry : catalogue.documents.at("neighbourhoods/" + codeOf(neighbourhood)).items())
                    listed += QString::fromStdString(entry.key());
            }
        }
        for (const QString& code : listed)
            ExpectWholeRestaurant(catalogue, city, code);
        restaurants += listed;
    }
    return restaurants;
}

TEST(Catalogue, TheDemoServesEveryNeighbourhoodAndLacksNoOptionOrPicture) {
    const QSet<QString> restaurants = ExpectConsistent(local_backend::DemoCatalogue(TestClock().epochMillis()));
    EXPECT_TRUE(restaurants.contains(local_backend::DemoInviterCode()));
}

TEST(Catalogue, TheSmallOneIsConsistentWithItsGeneratedRestaurants) {
    const double now = TestClock().epochMillis();
    Catalogue catalogue = SmallCatalogue(now);
    AddGeneratedRestaurants(catalogue, 10, now);

    const QSet<QString> restaurants = ExpectConsistent(catalogue);
    // Asks for the first and the last of the ten generated restaurants beside the small
    // catalogue's own; further ones may be met too.
    EXPECT_TRUE(restaurants.contains({small::Kozbasi, small::Nuri, small::Tencere, small::Kemal, small::NuriAnkara,
                                      GeneratedRestaurantCode(1), GeneratedRestaurantCode(10)}));
}

} // namespace

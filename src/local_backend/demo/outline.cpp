/*
 * Fills a catalogue with documents and files from the outlines of notices, places and restaurants.
 * AddPlaces writes a tree of cities, districts and neighbourhoods, which AddRestaurants reads back
 * to find where a restaurant is offered, so AddPlaces must run first. A restaurant is painted and
 * described once, then stored as one branch for each city it serves, with its counters, comments,
 * pictures and an entry in the list of each neighbourhood served. Past dates are counted back from
 * `nowMillis`.
 */
#include "local_backend/demo/outline.h"

#include "local_backend/demo/codes.h"
#include "local_backend/demo/menu.h"

#include <QDateTime>
#include <QStringList>

#include <map>
#include <vector>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

constexpr double DayMillis = 24 * 60 * 60 * 1000;
// Leap days are left out, so twenty years come out about five days short.
constexpr double YearMillis = 365 * DayMillis;
constexpr int WeekDays = 7;

QString CityPath(const QString& city) {
    return "cities/" + city;
}

QString DistrictPath(const QString& city, const QString& district) {
    return CityPath(city) + "/districts/" + district;
}

/// Places are listed as one-entry tables from code to name.
Json PlaceEntry(const QString& name) {
    return Json::object({{CodeOf(name).toStdString(), name}});
}

// Undoes PlaceEntry, whose tables have exactly one key; an empty table would have no key to read.
QStringList PlaceCodes(const Json& entries) {
    QStringList codes;
    for (const Json& entry : entries)
        codes += QString::fromStdString(entry.begin().key());
    return codes;
}

/// The neighbourhoods that lie in one of `places`, by city.
std::map<QString, QStringList> ServedNeighbourhoods(const Catalogue& catalogue, const QStringList& places) {
    // A city gets an entry only when one of its neighbourhoods matches, so a restaurant has no
    // branch where it serves nobody.
    std::map<QString, QStringList> served;
    for (const auto& entry : catalogue.documents.at("caches/cities").items()) {
        const QString city = QString::fromStdString(entry.key());
        // AddPlaces makes a city's document along with its first district, so a city listed
        // without districts makes `at` throw here.
        for (const QString& district : PlaceCodes(catalogue.documents.at(CityPath(city)).at("districts"))) {
            const Json& neighbourhoods = catalogue.documents.at(DistrictPath(city, district)).at("neighbourhoods");
            for (const QString& neighbourhood : PlaceCodes(neighbourhoods)) {
                // `places` holds codes of any level: a city takes in all its neighbourhoods, a
                // district its own, a neighbourhood just itself. The single test adds a
                // neighbourhood once even when its city and district are both named.
                if (places.contains(city) || places.contains(district) || places.contains(neighbourhood))
                    served[city] += neighbourhood;
            }
        }
    }
    return served;
}

QColor Colour(const Json& hex) {
    // Outlines give the bare hex digits, and QColor needs the "#" to read them as such.
    return QColor('#' + hex.get<QString>());
}

PictureStyle StyleOf(const Json& restaurant, QSize bannerSize) {
    const Json& gradient = restaurant.at("gradient");
    // The ink falls back to the restaurant's colour. That fallback is looked up even when an ink
    // is given, so "colour" is required either way.
    return {Colour(gradient.at(0)), Colour(gradient.at(1)), Colour(restaurant.value("ink", restaurant.at("colour"))),
            bannerSize};
}

Json Counters(const Json& restaurant, double nowMillis) {
    const int clients = restaurant.at("clients");
    // Counts as if each client had been given one reward: 120 clients at 2 stars make 240 given
    // and 120 spent. The half is a whole-number division, so 5 given make 2 spent. Without "stars"
    // both are 0.
    const int starsGiven = restaurant.contains("stars") ? clients * restaurant["stars"].at("gives").get<int>() : 0;
    return {{"rewardsGiven", starsGiven},
            {"rewardsSpent", starsGiven / 2},
            {"inviteeCount", restaurant.at("invitees")},
            {"clientCount", clients},
            {"ratingCount", restaurant.at("ratings")},
            {"tasteScore", restaurant.at("taste").get<double>()},
            {"portionScore", restaurant.at("portion").get<double>()},
            {"dateTime", nowMillis - restaurant.at("daysListed").get<double>() * DayMillis},
            {"origin", nowMillis - restaurant.at("yearsOpen").get<double>() * YearMillis}};
}

/// What a neighbourhood's list tells of a restaurant, less the counters.
Json Listing(const Json& restaurant) {
    return {{"name", restaurant.at("name")},
            {"logoVersion", 1},
            {"bannerVersion", 1},
            {"color", ColourText(Colour(restaurant.at("colour")))},
            {"tags", restaurant.at("tags")},
            {"opensAt", std::vector<QString>(WeekDays, "05:00")},
            {"closesAt", std::vector<QString>(WeekDays, "04:59")},
            {"onOffDays", std::vector<bool>(WeekDays, true)},
            {"isOpen", !restaurant.value("closed", false)},
            {"isBusy", restaurant.value("busy", false)},
            {"isActive", true},
            {"permission", true}};
}

Json Terms(const Json& restaurant) {
    // An outline without "stars" yields an empty object, which turns `usesReward` off and leaves
    // both reward numbers at 0.
    const Json stars = restaurant.value("stars", Json::object());
    // No real subscriber's number begins with 000.
    return {{"landline", "02160000000"},
            {"averageOrder", restaurant.at("averageOrder").get<double>()},
            {"usesReward", !stars.empty()},
            {"rewardCoefficient", stars.value("every", 0.0)},
            {"rewardPayment", stars.value("gives", 0.0)},
            {"noMenuGap", restaurant.value("noGap", false)}};
}

/// Comments are outlined as {title: text}, newest first, and stored by food and year.
void AddComments(Catalogue& catalogue, const QString& restaurantPath, const Json& restaurant, double nowMillis) {
    // Taken in UTC, so that the document's name does not depend on the machine's time zone.
    const int year = QDateTime::fromMSecsSinceEpoch(qint64(nowMillis), Qt::UTC).date().year();
    for (const Json& entry : restaurant.at("menu")) {
        const QString food = FoodCode(MemberText(restaurant, "id"), MemberText(entry, "name"));
        const QString path = QString("%1/comments/%2_%3").arg(restaurantPath, food).arg(year);
        int age = 0;
        for (const auto& [title, text] : Member(entry, "comments").items()) {
            // One counter both names and dates the comments of a food: "guest1" wrote one day ago,
            // "guest2" two days ago. The document comes into being with its first comment, so a
            // food without comments has none.
            const std::string author = "guest" + std::to_string(++age);
            catalogue.documents[path][author] = {
                {"dateTime", nowMillis - age * DayMillis}, {"title", title}, {"description", text}};
        }
    }
}

void AddRestaurant(Catalogue& catalogue, const Json& restaurant, double nowMillis, QSize bannerSize) {
    // The pictures are painted before the loop because the branches share them; only the code in
    // the file path differs.
    const PictureStyle style = StyleOf(restaurant, bannerSize);
    const QByteArray banner = PaintBanner(style, restaurant.at("emoji").get<QStringList>());
    const QByteArray logo = PaintLogo(style, MemberText(restaurant, "initials"));
    const std::map<QString, QByteArray> foodPictures = MenuPictures(restaurant, style);

    const Json counters = Counters(restaurant, nowMillis);
    Json listing = Listing(restaurant);
    listing.update(counters);
    // Each stage holds the one before it: the counters go into the listing, and the listing into
    // the detail. The same figures thus stand in the secret data, the neighbourhoods' lists and
    // the restaurant's document.
    Json detail = listing;
    detail.update(Terms(restaurant));
    detail.update(MenuLists(restaurant, style));

    const auto branches = ServedNeighbourhoods(catalogue, restaurant.at("serves").get<QStringList>());
    for (const auto& [city, neighbourhoods] : branches) {
        // The city is part of the code, so branches of one restaurant stay apart: "kozbasi" in
        // "istanbul" gives "kozbasiIstanbul", with zeros added if that is too short.
        const QString code = RestaurantCode(MemberText(restaurant, "id"), city);
        const QString path = QString("restaurants/%1/restaurants/%2").arg(city, code);
        catalogue.documents[path] = detail;
        catalogue.documents[path + "/secret/data"] = counters;
        AddComments(catalogue, path, restaurant, nowMillis);
        // Restaurants that serve the same neighbourhood share its document, so this sets one entry
        // under the branch's code and leaves the others alone.
        for (const QString& neighbourhood : neighbourhoods)
            catalogue.documents["neighbourhoods/" + neighbourhood][code.toStdString()] = listing;

        catalogue.files["Images/Sprites/Restaurants/" + code + "/Banner.png"] = banner;
        catalogue.files["Images/Sprites/Restaurants/" + code + "/Logo.png"] = logo;
        for (const auto& [name, bytes] : foodPictures)
            catalogue.files["Images/Sprites/Foods/" + code + '/' + name] = bytes;
    }
}

} // namespace

void AddNotices(Catalogue& catalogue, const Json& announcements, double nowMillis) {
    catalogue.documents["caches/appdata"] = {
        {"lock", false}, {"android", 0}, {"notification", ""}, {"customBanner", ""}};

    // Set to an empty object first, so that the document exists even when there are no
    // announcements.
    Json& stored = catalogue.documents["caches/notifications"] = Json::object();
    for (const Json& announcement : announcements) {
        // The size before the insertion gives the age: the first announcement is one day old, the
        // second two. Titles must differ in their codes, or the later one replaces the earlier.
        const double age = double(stored.size() + 1) * DayMillis;
        stored[CodeOf(MemberText(announcement, "title")).toStdString()] = {{"dateTime", nowMillis - age},
                                                                           {"title", announcement.at("title")},
                                                                           {"description", announcement.at("text")},
                                                                           {"audience", 0}};
    }
}

void AddPlaces(Catalogue& catalogue, const Json& cities) {
    for (const Json& city : cities) {
        const QString code = CodeOf(MemberText(city, "name"));
        catalogue.documents["caches/cities"][code.toStdString()] = {
            {"name", city.at("name")}, {"number", city.at("number")}, {"isActive", !city.value("inactive", false)}};
        for (const auto& [key, neighbourhoods] : city.at("districts").items()) {
            const QString district = QString::fromStdString(key);
            // `[]` creates what is missing as null, and push_back turns null into an array, so the
            // first district needs no preparation.
            catalogue.documents[CityPath(code)]["districts"].push_back(PlaceEntry(district));
            // Naming the key here creates it even for a district without neighbourhoods; the null
            // it then holds is walked as an empty list.
            Json& entries = catalogue.documents[DistrictPath(code, CodeOf(district))]["neighbourhoods"];
            for (const Json& neighbourhood : neighbourhoods)
                entries.push_back(PlaceEntry(neighbourhood.get<QString>()));
        }
    }
}

void AddRestaurants(Catalogue& catalogue, const Json& restaurants, double nowMillis, QSize bannerSize) {
    // Ids must differ between restaurants, since a branch's path and code come from id and city
    // alone and a repeated id would overwrite the earlier documents.
    for (const Json& restaurant : restaurants)
        AddRestaurant(catalogue, restaurant, nowMillis, bannerSize);
}

} // namespace local_backend

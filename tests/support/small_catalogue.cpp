/*
 * Holds a little world of notices, places and restaurants as JSON outlines and has the local
 * backend's builders turn them into a catalogue. SmallCatalogue makes the fixed part;
 * AddGeneratedRestaurants can then add as many plain restaurants as a long list needs. The codes
 * in the header are derived from the names and ids written here, so renaming something in an
 * outline means changing its code there as well. Listing gives access to one finished entry for a
 * last change.
 */
#include "support/small_catalogue.h"

#include "local_backend/demo/codes.h"
#include "local_backend/demo/outline.h"

#include <QColor>

namespace {

using codec::Json;

// A raw string: the outer parentheses belong to C++ and the brackets to the JSON. A closing
// parenthesis followed by a quote would end the text early.
constexpr auto Announcements = R"([
  { "title": "Hoş geldiniz", "text": "Mahallenizin restoranları <b>kapınızda</b>." },
  { "title": "Yıldızlarla ödeyin", "text": "1 yıldız 1₺ değerindedir." }
])";

// Each city maps its districts to lists of neighbourhoods. The restaurants refer to these by code,
// not by name: "Kadıköy" is "kadikoy" there.
constexpr auto Places = R"([
  { "name": "Ankara", "number": 6, "districts": { "Çankaya": ["Kızılay"] } },
  { "name": "Bursa", "number": 16, "inactive": true, "districts": { "Nilüfer": ["Görükle"] } },
  { "name": "İstanbul", "number": 34,
    "districts": { "Kadıköy": ["Göztepe", "Caferağa"], "Beşiktaş": ["Bebek", "Levent"] } }
])";

// "serves" takes the code of a city, a district or a neighbourhood, and a wider one covers what
// lies in it: "kadikoy" brings a restaurant to both Göztepe and Caferağa. Extras, combos and
// choices are priced once per restaurant, and a food lists the names it offers, so the two
// spellings must match. In a choice, "one" forces a pick, "optional" allows at most one and "any"
// sets no limit. The order limits given in the header are half and ten times "averageOrder": 300
// gives 150₺ to 3000₺.
constexpr auto Restaurants = R"([
  { "id": "kozbasi", "name": "Közbaşı Dürüm Evi", "initials": "KD", "tags": ["Dürüm", "Kebap"], "serves": ["kadikoy"],
    "colour": "9B2A1B", "gradient": ["F7C59F", "E8734A"], "emoji": ["🥙", "🍢", "🌶️"],
    "taste": 8.7, "portion": 9.1, "ratings": 412, "clients": 1280, "invitees": 640, "daysListed": 400, "yearsOpen": 5,
    "averageOrder": 300, "stars": { "every": 100, "gives": 30 },
    "fixed": ["Lavaş"],
    "extras": { "Kaşar": 25, "Közde biber": 15 },
    "combos": { "Patates + ayran": 65, "Patates + şalgam": 70 },
    "choices": { "Acı seviyesi": { "one": { "Acısız": 0, "Acılı": 0 } },
                 "Porsiyon": { "optional": { "Bir buçuk": 80, "Duble": 150 } },
                 "Yanına": { "any": { "Ezme": 0, "Haydari": 35 } } },
    "menu": [
      { "type": 0, "name": "Adana Dürüm", "about": "Zırh kıyması, közde biber, lavaş", "price": 185, "minutes": 12,
        "story": "Meşe kömüründe pişer.", "emoji": ["🌯"],
        "with": ["Domates", "Soğan", "Maydanoz", "Lavaş"], "extras": ["Kaşar", "Közde biber"],
        "combos": ["Patates + ayran", "Patates + şalgam"], "choices": ["Acı seviyesi", "Porsiyon", "Yanına"],
        "comments": { "Mahallenin en iyisi": "Lavaş sıcacık geldi.", "Acısı yerinde": "Yanında ayran şart." } },
      { "type": 2, "name": "Mercimek Çorbası", "about": "Limon ve kızarmış ekmek ile", "price": 70, "minutes": 5 },
      { "type": 2, "name": "Yayık Ayranı", "about": "300 ml", "price": 32.5 } ] },

  { "id": "nuri", "name": "Fırıncı Nuri Usta", "initials": "FN", "tags": ["Pide", "Lahmacun"],
    "serves": ["kadikoy", "ankara", "bursa"],
    "colour": "1F5C4A", "gradient": ["DCEFC8", "7DBE8C"], "emoji": ["🍕", "🥖", "🧀"],
    "taste": 9.2, "portion": 8.6, "ratings": 358, "clients": 1045, "invitees": 510, "daysListed": 30, "yearsOpen": 30,
    "averageOrder": 200, "stars": { "every": 50, "gives": 50 },
    "menu": [
      { "type": 1, "name": "Kuşbaşılı Pide", "about": "Odun ateşinde", "price": 245, "minutes": 18,
        "emoji": ["🥩", "🥖", "🫑"] },
      { "type": 0, "name": "Lahmacun", "about": "Yeşillik ve limon ile", "price": 85, "minutes": 10, "emoji": ["🫓"] },
      { "type": 0, "name": "Karışık Pizza", "price": 260, "minutes": 18, "emoji": ["🍕"] },
      { "type": 5, "name": "Aile Sofrası", "about": "Dört kişilik", "price": 900, "minutes": 25,
        "emoji": ["🍕", "🥗"] },
      { "type": 3, "name": "Yanına" },
      { "type": 2, "name": "Ayran", "price": 30 },
      { "type": 7 },
      { "type": 6, "name": "Fırın Sütlaç", "about": "Toprak kapta", "price": 80 },
      { "type": 4, "name": "Aşure", "price": 90 },
      { "type": 2, "name": "Ramazan Pidesi", "price": 25, "hidden": true },
      { "type": 2, "name": "Simit", "price": 15, "soldOut": true },
      { "type": 2, "name": "Su Böreği", "price": 33.4 },
      { "type": 2, "name": "Peynirli Pide", "price": 161.8, "minutes": 15 },
      { "type": 2, "name": "Şalgam", "price": 16.8 },
      { "type": 2, "name": "Fırın Kebabı", "price": 266.4, "minutes": 30 } ] },

  { "id": "tencere", "name": "Tencere Ev Yemekleri", "initials": "TE", "tags": ["Ev Yemeği", "Çorba"],
    "serves": ["caferaga", "bebek"], "busy": true, "noGap": true,
    "colour": "31407B", "gradient": ["D9E1FB", "8FA3EA"], "emoji": ["🍲", "🥗", "🍚"],
    "taste": 8.9, "portion": 9.5, "ratings": 276, "clients": 830, "invitees": 395, "daysListed": 300, "yearsOpen": 2,
    "averageOrder": 240,
    "menu": [
      { "type": 2, "name": "Kuru Fasulye", "about": "Güveçte", "price": 150, "minutes": 20 },
      { "type": 2, "name": "Pilav", "price": 60, "minutes": 5 } ] },

  { "id": "kemal", "name": "Tatlıcı Kemal", "initials": "TK", "tags": ["Tatlı"],
    "serves": ["caferaga", "levent"], "closed": true,
    "colour": "FFD9A0", "ink": "7A4A12", "gradient": ["FFF1DC", "F2A96B"], "emoji": ["🍮", "🍨", "🍯"],
    "taste": 8.2, "portion": 8.2, "ratings": 521, "clients": 1490, "invitees": 340, "daysListed": 450, "yearsOpen": 40,
    "averageOrder": 220, "stars": { "every": 50, "gives": 20 },
    "menu": [ { "type": 2, "name": "Kazandibi", "price": 115, "minutes": 5 } ] }
])";

// Shared by GeneratedRestaurant and GeneratedRestaurantCode, so that the code looked up belongs to
// the restaurant that was added.
QString GeneratedId(int number) {
    return QString("lokanta%1").arg(number);
}

Json GeneratedRestaurant(int number) {
    // Steps of 37 degrees set neighbours' hues well apart: number 1 gets 37, number 10 gets 370 %
    // 360 = 10. As 37 and 360 share no factor, a hue returns only after 360 restaurants. mid(1)
    // drops the '#', as the outlines write colours without it.
    const auto shade = [number](int lightness) {
        return QColor::fromHsl(number * 37 % 360, 150, lightness).name().mid(1);
    };
    // Falls as the number grows, 6, 5.5, 5.33 and so on, and stays below the 8.2 that is the
    // lowest score in the fixed outline. The number must start at 1, for 0 would divide by zero.
    const double score = 5 + 1.0 / number;
    // The other figures keep the same order and also stay behind the four fixed restaurants.
    // Invitees fall from 299 and remain 0 from number 300 on, under the fixed minimum of 340; days
    // listed begin at 501, over the fixed maximum of 450; years open begin at 50.01, over 40.
    // Changing a fixed restaurant beyond these bounds would mix the two groups.
    return {{"id", GeneratedId(number)},
            {"name", QString("Lokanta %1").arg(number)},
            {"initials", QString::number(number)},
            {"tags", {"Esnaf"}},
            {"serves", {small::Caferaga}},
            {"colour", shade(70)},
            {"gradient", {shade(225), shade(160)}},
            {"emoji", {"🍲", "🥖", "🥗"}},
            {"taste", score},
            {"portion", score},
            {"ratings", 10},
            {"clients", 10},
            {"invitees", qMax(0, 300 - number)},
            {"daysListed", 500 + number},
            {"yearsOpen", 50 + number / 100.0},
            {"averageOrder", 200},
            {"menu", Json::array({{{"type", 2}, {"name", "Tabldot"}, {"price", 150}, {"minutes", 10}}})}};
}

} // namespace

local_backend::Catalogue SmallCatalogue(double nowMillis) {
    local_backend::Catalogue catalogue;
    local_backend::AddNotices(catalogue, Json::parse(Announcements), nowMillis);
    local_backend::AddPlaces(catalogue, Json::parse(Places));
    // Comes after the places, whose codes the "serves" lists name.
    local_backend::AddRestaurants(catalogue, Json::parse(Restaurants), nowMillis, small::BannerSize);
    return catalogue;
}

void AddGeneratedRestaurants(local_backend::Catalogue& catalogue, int count, double nowMillis, QSize bannerSize) {
    Json restaurants = Json::array();
    // Every call numbers from 1 again, so a second call on the same catalogue would produce the
    // same ids; ask for the full count at once.
    for (int number = 1; number <= count; ++number)
        restaurants.push_back(GeneratedRestaurant(number));
    local_backend::AddRestaurants(catalogue, restaurants, nowMillis, bannerSize);
}

QString GeneratedRestaurantCode(int number) {
    // The city is fixed because generated restaurants serve only Caferağa, which lies in Istanbul.
    return local_backend::RestaurantCode(GeneratedId(number), small::Istanbul);
}

codec::Json HomeAddressFields() {
    // The three codes have to name one chain in the places outline: Caferağa within Kadıköy within
    // İstanbul.
    return {{"code", "home"},
            {"name", "Ev"},
            {"cityCode", small::Istanbul},
            {"districtCode", small::Kadikoy},
            {"neighbourhoodCode", small::Caferaga},
            {"details", "Moda Caddesi 12"}};
}

codec::Json& Listing(local_backend::Catalogue& catalogue, const QString& restaurantCode) {
    // at() makes a mistyped code, or a restaurant that does not serve Caferağa, fail here instead
    // of quietly adding an empty entry. The result refers into the catalogue itself, so changes to
    // it take effect there and it must not outlive it.
    return catalogue.documents.at("neighbourhoods/" + small::Caferaga).at(restaurantCode.toStdString());
}

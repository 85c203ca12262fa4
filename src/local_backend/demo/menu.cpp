/*
 * Turns a restaurant's outline into the menu lists of its document and the pictures for its
 * entries. The lists refer to one another by code, and both ends derive the code from a name, so
 * an outline must spell a name alike wherever it occurs. MenuPictures derives the same food codes
 * again for its file names. Keys read with `at` are required and throw when missing; those read
 * with `value` have a default.
 */
#include "local_backend/demo/menu.h"

#include "local_backend/demo/codes.h"

#include <QLocale>
#include <QStringList>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

// Outlines and documents hold these as numbers, from CutOut as 0 to Divider as 7, so the order
// must stay as it is.
enum class EntryType { CutOut, Spread, Plain, Heading, Unlisted, Poster, Band, Divider };

constexpr double BandAspect = 4;
constexpr double DividerAspect = 20;

EntryType TypeOf(const Json& entry) {
    return entry.at("type").get<EntryType>();
}

QString FoodCodeOf(const Json& restaurant, const Json& entry) {
    return FoodCode(MemberText(restaurant, "id"), MemberText(entry, "name"));
}

QStringList Names(const Json& outline, const char* key) {
    return outline.value(key, QStringList());
}

// An extra and an included ingredient may share a name, but not a price.
QString ExtraCode(const QString& name) {
    // Must agree with what Options makes under the prefix "extra": "Peynir" gives "extraPeynir" in
    // both, while the included ingredient is "peynir".
    return CodeOf("extra " + name);
}

Json Codes(const QStringList& names, QString (*codeOf)(const QString&) = CodeOf) {
    Json codes = Json::array();
    for (const QString& name : names)
        codes.push_back(codeOf(name));
    return codes;
}

Json Option(const QString& code, const QString& name, double price) {
    return {{"code", code}, {"name", name}, {"price", price}, {"isActive", true}};
}

/// The options of a table from name to price.
Json Options(const Json& prices, const QString& codePrefix = {}) {
    Json options = Json::array();
    for (const auto& [key, price] : prices.items()) {
        const QString name = QString::fromStdString(key);
        // Without a prefix the joined text starts with a space, which CodeOf would take for the
        // start of a new word: "Ayran" would give "Ayran" instead of "ayran".
        options.push_back(Option(CodeOf((codePrefix + ' ' + name).trimmed()), name, price.get<double>()));
    }
    return options;
}

Json Ingredients(const Json& restaurant) {
    QStringList included;
    for (const Json& entry : restaurant.at("menu"))
        included += Names(entry, "with");
    // Several foods may include the same ingredient; one option at price 0 serves them all.
    included.removeDuplicates();

    Json ingredients = Options(Member(restaurant, "extras"), "extra");
    for (const QString& name : included)
        ingredients.push_back(Option(CodeOf(name), name, 0));
    // Matched by name, not by code, so a fixed name also locks an extra of that name.
    const QStringList fixed = Names(restaurant, "fixed");
    for (Json& ingredient : ingredients)
        ingredient["isRemovable"] = !fixed.contains(MemberText(ingredient, "name"));
    return ingredients;
}

Json CustomGroups(const Json& restaurant) {
    Json groups = Json::array();
    for (const auto& [key, choice] : Member(restaurant, "choices").items()) {
        const QString name = QString::fromStdString(key);
        // The key inside a choice tells its kind, and its first value is the price table: "any"
        // gives type 0, unforced, and "one" gives type 1, forced. Element codes carry the group's
        // name, so "Acı" in the group "Sos" becomes "sosAci" and stays apart from the same name in
        // another group.
        groups.push_back({{"code", CodeOf(name)},
                          {"name", name},
                          {"type", choice.contains("any") ? 0 : 1},
                          {"isForced", choice.contains("one")},
                          {"elements", Options(choice.front(), name)},
                          {"isActive", true}});
    }
    return groups;
}

// Only the name is required, so a heading can make a food too: a missing price or time becomes 0,
// and missing lists are empty.
Json Food(const QString& code, const Json& entry) {
    return {{"code", code},
            {"name", entry.at("name")},
            {"version", 1},
            {"description", MemberText(entry, "about")},
            {"explanation", MemberText(entry, "story")},
            {"price", entry.value("price", 0.0)},
            {"time", entry.value("minutes", 0.0)},
            {"includedIngredientCodes", Codes(Names(entry, "with"))},
            {"extraIngredientCodes", Codes(Names(entry, "extras"), ExtraCode)},
            {"comboCodes", Codes(Names(entry, "combos"))},
            {"customGroupCodes", Codes(Names(entry, "choices"))},
            {"isActive", !entry.value("soldOut", false)}};
}

double AspectOf(EntryType type) {
    switch (type) {
    case EntryType::Band: return BandAspect;
    case EntryType::Divider: return DividerAspect;
    default: return 0;
    }
}

} // namespace

Json MenuLists(const Json& restaurant, const PictureStyle& style) {
    Json items = Json::array();
    Json foods = Json::array();
    std::map<EntryType, int> seen;
    for (const Json& entry : restaurant.at("menu")) {
        const EntryType type = TypeOf(entry);
        // Every entry must name a food, so a divider borrows the one above it.
        if (type != EntryType::Divider)
            foods.push_back(Food(FoodCodeOf(restaurant, entry), entry));
        // The index is the size before the push, so the third entry has index 2 and code "entry2".
        // `side` alternates within each type, whatever stands between: the first poster gets 0,
        // the second 1, the third 0 again. A divider cannot open a menu, because `foods` is then
        // empty and `at` throws.
        items.push_back({{"index", items.size()},
                         {"code", QString("entry%1").arg(items.size())},
                         {"foodCode", foods.at(foods.size() - 1).at("code")},
                         {"type", type},
                         {"size", AspectOf(type)},
                         {"style", 0.0},
                         {"side", seen[type]++ % 2},
                         {"color", ColourText(type == EntryType::CutOut ? style.deep : style.ink)},
                         {"isHidden", entry.value("hidden", false)},
                         {"isActive", true}});
    }
    return {{"menuItems", items},
            {"foods", foods},
            {"ingredients", Ingredients(restaurant)},
            {"combos", Options(Member(restaurant, "combos"))},
            {"customGroups", CustomGroups(restaurant)}};
}

std::map<QString, QByteArray> MenuPictures(const Json& restaurant, const PictureStyle& style) {
    std::map<QString, QByteArray> pictures;
    for (const Json& entry : restaurant.at("menu")) {
        // Entries of the same name share a code, so a later picture replaces an earlier one with
        // the same suffix.
        const QString code = FoodCodeOf(restaurant, entry);
        const QStringList emoji = Names(entry, "emoji");
        switch (TypeOf(entry)) {
        // `value` gives an empty text when the entry lists no emoji, where an index would be out
        // of range.
        case EntryType::CutOut: pictures[code + ".png"] = PaintCutOut(style, emoji.value(0)); break;
        case EntryType::Spread: pictures[code + ".jpg"] = PaintSpread(style, emoji); break;
        case EntryType::Poster: {
            // A poster must have a price, though Food would take 0 for a missing one. The Turkish
            // locale writes 12.5 as "12,5".
            const QString price = QLocale(QLocale::Turkish).toString(entry.at("price").get<double>()) + "₺";
            pictures[code + ".jpg"] =
                PaintPoster(style, emoji, {MemberText(entry, "name"), MemberText(entry, "about"), price});
            break;
        }
        default: break;
        }
    }
    return pictures;
}

QString ColourText(const QColor& colour) {
    // `name` gives "#rrggbb" without alpha, so "#e4572e" becomes "E4572EFF", opaque whatever the
    // colour's own alpha.
    return colour.name().mid(1).toUpper() + "FF";
}

} // namespace local_backend

/*
 * Reads the string table from JSON and hands it to the base table's set-up, which has to run after
 * the parsed entries are in place. The helper makes a sorted copy of the live table.
 */
#include "orvane/app_strings.h"

#include "codec/json.h"
#include "orvane/variables.h"

#include <stdexcept>

namespace Kestrelworks::Orvane {

namespace {

std::vector<AppString> ParseTable(const QString& text) try {
    const codec::Json table = codec::Json::parse(text.toStdString());
    std::vector<AppString> entries;
    for (const codec::Json& entry : table.at("all").get_ref<const codec::Json::array_t&>()) {
        // An entry without "values" gets an empty list, but one without "code" throws and fails
        // the whole table.
        const auto values = entry.value("values", std::vector<QString>());
        entries.push_back({entry.at("code").get<QString>(), {values.begin(), values.end()}});
    }
    return entries;
} catch (const codec::Json::exception& error) {
    throw std::runtime_error(std::string("The string table is malformed: ") + error.what());
}

} // namespace

int AppStrings::_CurrentIndex() {
    return Variables::stringIndex();
}

Routine AppStrings::_Setup() {
    if (textAsset)
        appStrings = ParseTable(*textAsset);
    co_await Table::_Setup();
}

AppStringsHelper::AppStringsHelper() {
    if (AppStrings::IsNull())
        return;
    for (const AppString& entry : AppStrings::Instance->appStrings)
        all.insert(std::ranges::upper_bound(all, entry.code, {}, &AppString::code), entry);
}

} // namespace Kestrelworks::Orvane

/*
 * Fills a city's tile and handles a tap on it, which leads to the districts of an active city and
 * to a toast for any other.
 */
#include "screens/places/city_controller.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {
constexpr float InactiveAlpha = 0.5f;
}

void CityController::SetSelf(const QString& data) {
    _code = data;
    const City& city = *FindByCode(Root().cities, _code);
    if (const auto picture = IOController::LoadFromResources<Sprite>(QString::number(city.number), CityPictures))
        image->sprite = picture;
    // Turkish rules turn i into İ: "Rize" becomes "RİZE", not "RIZE".
    text->text = CultureInfo_TR.toUpper(city.name);
    object().GetOrAdd<CanvasGroup>().alpha = city.isActive ? 1 : InactiveAlpha;
}

void CityController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void CityController::ForceRun() {
    const City* city = FindByCode(Root().cities, _code);
    if (!city || !city->isActive)
        return Toast("CITY_INACTIVE");
    // Set before the push, because the districts' picker reads the selected city.
    Root().selectedCityCode = _code;
    Root().Push("Districts");
}

QStringList CityCodes() {
    // Sorts a copy, so the order of the root's own list is unchanged.
    QList<City> cities = Root().cities;
    std::ranges::stable_sort(cities, {}, &City::number);
    return CodesOf(cities);
}

/*
 * Builds the pickers for cities, districts and neighbourhoods, with their rows and tiles, and
 * registers them. `BuildPicker` does the shared work: a sheet with a header, a list that the
 * controller fills later, a placeholder, and the parts that let it recede. The builders on top of
 * it supply the path, the texts and the kind of list. Those for districts and neighbourhoods read
 * the root's selection for their subtitles, so it has to be made before they are built.
 */
#include "screens/places/templates.h"

#include "screens/places/city_controller.h"
#include "screens/places/district_neighbourhood_controller.h"
#include "screens/places/picker_controllers.h"
#include "screens/places/stackview_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

constexpr float SheetTop = 172; ///< between a page's buttons and its title
constexpr float NoticeRoom = 360;
constexpr float RecededRise = 22;
constexpr float RecededScale = 0.92f;
constexpr float SkirtHeight = 160;
constexpr Color VeilColor = color::Ink.WithAlpha(0.22f);
constexpr float RowHeight = 108;
constexpr float CityPictureSide = 156;

/// By the city's number.
const std::map<int, QString> CityEmoji{{6, "🏛️"}, {7, "🏖️"}, {16, "🏔️"}, {34, "🌉"}, {35, "⛵"}, {61, "🍵"}};
// Stays on the tile of a city whose number has no picture, since `CityController::SetSelf` then
// leaves the image alone.
const QString AnyCityEmoji = "🏙️";

void BuildCity(SceneObject& object) {
    // The component comes first, because the pieces below bind to its members and its `Run`.
    auto& tile = object.Add<CityController>();
    Column({
               Stack({Emoji(AnyCityEmoji, CityPictureSide).Centred().Keep(tile.image)})
                   .Flexible()
                   .Fill(color::Cream, corner::Card),
               Label({}, style::Section.In(color::Ink))
                   .Aligned(Align::Centre)
                   .Lines(1, style::Caption.size)
                   .Keep(tile.text),
           })
        .Spacing(space::Small)
        .OnPress(tile, &CityController::Run)
        .Onto(object);
}

void BuildRow(SceneObject& object, bool isDistrict) {
    auto& row = object.Add<DistrictNeighbourhoodController>();
    // Has to be set before the row gets its data, as `SetSelf` chooses the list to search by it.
    row.isDistrict = isDistrict;
    Row({
            Label({}, style::Strong).Lines(2).Flexible().Keep(row.text),
            Icon(isDistrict ? "chevron_right" : "place", color::Faint),
            Rule().Dock(Align::Stretch, Align::End, Insets::Symmetric(space::Text, 0)),
        })
        .MinHeight(RowHeight)
        .Spacing(space::Small)
        .Padding(space::Text, space::Small)
        .Fill(color::Paper)
        .OnPress(row, &DistrictNeighbourhoodController::Run)
        .Shading()
        .Onto(object);
}

// What differs between the pickers. `path` must equal the name given to `Root().Push`, such as
// "Districts": the controllers compare it with the last of the root's paths to tell whether they
// are on top.
struct PickerLook {
    QString path;
    QString title;
    QString subtitle;
    Piece list;
};

// The button's press goes to the stackview, which pops the picker, but its reference goes to the
// picker, which hides it for districts during a correction.
Piece PickerHeader(const PickerLook& look, PickerController& picker, StackviewController& stackview) {
    return Row({
                   Column({Label(look.title, style::SheetTitle).Lines(1),
                           Label(look.subtitle, style::Small.In(color::Gray)).Lines(1)})
                       .Flexible(),
                   RoundButton("Close", "close", color::Tint)
                       .OnPress(stackview, &StackviewController::Run)
                       .Keep(picker.button),
               })
        .Spacing(space::Small)
        .Padding({space::Text, space::Tiny, space::Text, space::List});
}

void BuildPicker(SceneObject& object, PickerController& picker, PickerLook look) {
    // Added to the picker's own object, where `PickerController` looks for it to read the path.
    auto& stackview = object.Add<StackviewController>();
    stackview.path = look.path;
    stackview.moveCoefficient = RecededRise;
    stackview.sizeCoefficient = RecededScale;

    // The notice of a correction stays on screen, and must not hide the last rows.
    const Piece content = Column({look.list.Keep(picker.container), NoPlaces().Keep(picker.placeholder)})
                              .Padding({.bottom = Root().addressCorrection ? NoticeRoom : space::Text});
    // The part of the height that the sheet takes up, measured from the bottom. With a height of
    // 1720 and no slack it is 1 - 172 / 1720 = 0.9.
    const float share = 1 - (SheetTop - SafeAreaSlack) / Root().height();
    // The skirt's bottom margin of 1 - 160 = -159 hangs it below the sheet with one unit of
    // overlap, so no gap opens between them. The veil comes after it and reaches 160 down, so it
    // darkens the skirt as well. At rest its alpha is 0; `StackviewController` raises it, and even
    // at 1 the colour's own 0.22 keeps the picker visible.
    const Piece sheet = FixedSheet(share, content, {.header = PickerHeader(look, picker, stackview)})
                            .Holding({
                                // A receded sheet would otherwise end above the bottom of the screen.
                                Piece("Skirt")
                                    .Height(SkirtHeight)
                                    .Fill(color::Paper)
                                    .Dock(Align::Stretch, Align::End, {.bottom = 1 - SkirtHeight}),
                                Piece("Veil")
                                    .Fill(VeilColor, {corner::Sheet, 0})
                                    .Inset({.bottom = -SkirtHeight})
                                    .Alpha(0)
                                    .Keep(stackview.veil),
                            })
                            .With<ScrollRectInterceptor>([&](ScrollRectInterceptor& interceptor) {
                                // A swipe thus ends in the same method as the back key.
                                interceptor.OnDismissed.Add(&picker, &PickerController::OnDismissed);
                            });
    // The view has to be the object's first child, because `StackviewController::_Move` shifts and
    // scales child 0.
    SceneObject& view = Stack({sheet}).Into(object);
    // Puts the pivot at the sheet's top edge, which then stays put when the view shrinks, so the
    // edge rises by just the 22 units asked for. With a pivot at 0.5, a share of 0.9 and a height
    // of 1720, shrinking to 0.92 would pull the edge down by 0.4 * 0.08 * 1720, about 55 units.
    view.rect.pivot = {0.5f, share};

    const QString clip = "Rise";
    // The clip is referred to by name, so both calls must use the same string.
    AddClip(object, clip, {RiseIn(view)});
    object.Add<GameObjectController>().gameObjectData = {.startAnimationName = clip, .useStartAnimationReverse = true};
}

void BuildCities(SceneObject& object) {
    // Cities are tiles and need a grid; the other two pickers list rows in a plain column.
    BuildPicker(object, object.Add<CitiesController>(),
                {"Cities", "Şehrini seç", "Siparişin nereye gelsin?", Piece("Grid").With<GridController>()});
}

void BuildDistricts(SceneObject& object) {
    BuildPicker(object, object.Add<DistrictsController>(),
                {"Districts", "İlçeni seç", Root().selectedCity()->name, Column()});
}

void BuildNeighbourhoods(SceneObject& object) {
    // The district comes first, then its city, as in "Kadıköy, İstanbul".
    const QString district = Root().selectedDistrict()->name + ", " + Root().selectedCity()->name;
    BuildPicker(object, object.Add<NeighbourhoodsController>(),
                {"Neighbourhoods", "Mahalleni seç", district, Column()});
}

} // namespace

void AddPlacesTemplates(Resources& resources) {
    // The last part of each path is a fixed key: the pickers' match the names that are pushed, and
    // the items' match the kinds passed to `PickerController::_List`.
    resources.AddTemplate("Prefabs/998Stackviews/Cities", BuildCities);
    resources.AddTemplate("Prefabs/998Stackviews/Districts", BuildDistricts);
    resources.AddTemplate("Prefabs/998Stackviews/Neighbourhoods", BuildNeighbourhoods);
    resources.AddTemplate("Prefabs/997StackviewItems/City", BuildCity);
    // The lambdas fix the flag, since a template's builder is given only the object.
    resources.AddTemplate("Prefabs/997StackviewItems/District", [](SceneObject& row) { BuildRow(row, true); });
    resources.AddTemplate("Prefabs/997StackviewItems/Neighbourhood", [](SceneObject& row) { BuildRow(row, false); });
    // Makes the same key that `CityController::SetSelf` looks up: number 34 is stored as
    // "Images/Sprites/Cities/34".
    for (const auto& [number, emoji] : CityEmoji)
        resources.AddSprite(CityPictures + '/' + QString::number(number), Sprite::Emoji(emoji));
}

Piece NoPlaces() {
    // Starts hidden; `PickerController::_List` shows it when there are no codes.
    return EmptyState("🗺️", "Burada henüz hizmet verdiğimiz bir yer yok.").Hidden();
}

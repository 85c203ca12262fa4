/*
 * Builds the object trees of the home page, its restaurant cards, its tag chips and the notices
 * for an empty list, and registers each builder under a resource path. A builder adds the
 * controller first and then lays out pieces, which fill the controller's references through Keep
 * and send presses to its methods. The home page consists of two views that start hidden, one with
 * the cities and one with the restaurants.
 */
#include "screens/home/templates.h"

#include "screens/home/home_controller.h"
#include "screens/home/restaurant_controller.h"
#include "screens/home/restaurant_placeholder.h"
#include "screens/home/tag_bar_controller.h"
#include "screens/home/tag_controller.h"
#include "screens/home/tags_controller.h"
#include "screens/page_header.h"
#include "screens/places/templates.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

// Both the height of the wordmark's area and the resting top of the sheet, so that the two meet.
constexpr float CitiesTop = 380;
constexpr float CardHeight = 366;
constexpr float CardBarHeight = 96;
constexpr float UnderlineHeight = 6;
constexpr int LongestSearch = 40;
constexpr Typeface ChipStyle = style::Section.Sized(28);

// The controller has to exist before the pieces, since they store themselves in its fields and the
// press is bound to it. Pictures and name start empty here.
void BuildRestaurant(SceneObject& object) {
    auto& card = object.Add<RestaurantController>();
    // The logo disc overlaps the left end of the bar. The bar's left padding is the disc's width
    // plus space::List on both sides of it, which keeps the name clear of the disc.
    Picture({}, corner::Card)
        .Holding({
            Row({Label({}, style::CardTitle).Lines(1, style::Small.size).Flexible().Keep(card.name)})
                .Named("Bar")
                .Height(CardBarHeight)
                .Padding({.left = dimen::Logo + 2 * space::List, .right = space::List})
                .Fill(color::Ink, {0, corner::Card})
                .Dock(Align::Stretch, Align::End)
                .Keep(card.bar),
            Stack({LogoDisc().Centred().Keep(card.logo)})
                .Square(dimen::Logo)
                .Fill(color::Paper, corner::Round)
                .Dock(Align::Start, Align::End, {.left = space::List, .bottom = space::List}),
        })
        .Height(CardHeight)
        .Keep(card.banner)
        .OnPress(card, &RestaurantController::Run)
        .Shading()
        .Onto(object);
}

// TagController looks for the Text on its own object, so the label is built onto that object and
// not into a child. The height is fixed here, while the width follows from the text in SetSelf.
void BuildTag(SceneObject& object) {
    auto& chip = object.Add<TagController>();
    Label({}, ChipStyle).Aligned(Align::Centre).Height(dimen::Tap).Onto(object);
    // A tap button would tick on the active chip too.
    object.Add<Button>().onClick.Add(&chip, &TagController::Run);
}

// All four notices start hidden, and RestaurantPlaceholder shows the one that is due. Only the
// failed load has a retry button.
void BuildRestaurantPlaceholder(SceneObject& object) {
    auto& placeholder = object.Add<RestaurantPlaceholder>();
    const Piece retry = PillButton("Tekrar dene", color::Red, color::Paper).OnPress(RestaurantPlaceholder::Retry);
    // The number comes from the constant that RestaurantPlaceholder tests against, so hint and
    // behaviour change together.
    const QString searchHint = QString("Aramak için en az %1 harf yaz.").arg(ShortestSearch);
    Column({
               EmptyState("📡", "Restoranlar yüklenemedi.").Holding({retry}).Hidden().Keep(placeholder.loadFailed),
               EmptyState("🔎", searchHint).Hidden().Keep(placeholder.searchTooShort),
               EmptyState("🍽️", "Aramana uyan bir restoran bulamadık.").Hidden().Keep(placeholder.nothingFound),
               EmptyState("😴", "Şu anda burada açık bir restoran yok.").Hidden().Keep(placeholder.noneOpen),
           })
        .Onto(object);
}

// Grid and placeholder share one column, and both are handed to the controller. The padding below
// them leaves the height of the navigation bar free.
Piece CitiesView(HomeController& home) {
    const Piece heading =
        Column({Label("ŞEHRİNİ SEÇ", style::Section)}).Padding({space::Text, space::Tiny, space::Text, space::Small});
    const Piece cities = Column({Piece("Grid").With<GridController>().Keep(home.citiesContainer),
                                 NoPlaces().Keep(home.citiesPlaceholder)})
                             .Padding({.bottom = dimen::NavBar});
    return HeadedSheet(Column({Wordmark(Align::Start)})
                           .Height(CitiesTop)
                           .Padding({space::Text, WordmarkTop, space::Text, 0})
                           .Dock(Align::Stretch, Align::Start)
                           .With<SafeAreaController>(),
                       RestingSheet(CitiesTop, cities, {.header = heading}));
}

// The handlers hold the controller by reference, so it must live as long as the field and the
// button. It does, as it sits on the page object that contains them.
Piece SearchBar(HomeController& home) {
    const Piece entry =
        Entry().Named("SearchField").Height(dimen::Tap).Flexible().With<InputField>([&](InputField& field) {
            field.placeholder = "Restoran ya da mutfak ara";
            field.characterLimit = LongestSearch;
            // Runs at each change of the text and not just at the end of the edit, so a text still
            // below ShortestSearch is already a search, and gets the hint about its length.
            field.onValueChanged.Add([](const QString& text) { Root().Search(text); });
            field.onEndEdit.Add([&home](const QString&) { home.OnEndEdit(); });
        });
    const Piece bar = Row({Icon("search", color::Gray), entry,
                           RoundButton("CloseSearch", "close").OnPress([&home] { home.Run(false); })})
                          .Spacing(space::Small)
                          .Padding({.left = space::List})
                          .Fill(color::Paper, corner::Round);
    // On a patch of the background, so that the address button leaves no dark edge around it.
    return Stack({bar})
        .Named("SearchBar")
        .Height(dimen::Tap)
        .Fill(color::DarkGold)
        .Solid()
        .Dock(Align::Stretch, Align::Start, {space::Text, dimen::HeaderTop, space::Text, 0})
        .Do([&home](SceneObject& object) {
            // The fade needs the finished object, so it is set up here and not in the chain of
            // pieces.
            home.gameObjectController = AddShowHide(object, {FadeIn(object, motion::Switch)});
        })
        .Hidden();
}

// The underline lies in the same row as the chips, because TagBarController searches below its own
// parent for them and uses their bounds as its own position.
Piece TagStrip(HomeController& home) {
    const Piece underline = Piece("Underline")
                                .Size(dimen::Tap, UnderlineHeight)
                                .Fill(color::Red, corner::Round)
                                .Dock(Align::Start, Align::End, {.bottom = space::Tiny})
                                .With<ClearController>()
                                .With<TagBarController>()
                                .Keep(home.tagBarController);
    // TagsController must be on the scroll area itself: it takes the ScrollView from its own
    // object, and the underline finds it by going up through its parents.
    return ScrollArea(Row({underline}).Padding(space::List, 0).Keep(home.tagsContainer), Axis::Horizontal)
        .Named("Tags")
        .Height(dimen::Tap)
        .Clipped({}, Insets::Symmetric(space::List, 0))
        .With<TagsController>();
}

Piece RestaurantsView(HomeController& home) {
    const Piece header = PageHeader("Ne yesek?", RoundButton("Search", "search").OnPress([&home] {
                             home.Run(true);
                         })).Holding({SearchBar(home)});
    // The cards have a column of their own inside the padded one. That leaves a place next to them
    // for the placeholder, which then stays out of restaurantsContainer.
    const Piece cards = Column({Column().Named("Cards").Spacing(space::List).Keep(home.restaurantsContainer)})
                            .Padding({space::List, space::Small, space::List, dimen::NavBar + space::List});
    return HeadedSheet(header, RestingSheet(dimen::Header, cards, {.header = TagStrip(home)})
                                   .With<ScrollRectInterceptor>([](ScrollRectInterceptor& sheet) {
                                       sheet.changeTag = HomeController::ChangeTag;
                                   }));
}

void BuildHome(SceneObject& object) {
    auto& home = object.Add<HomeController>();
    Stack({
              CitiesView(home).Named("CitiesView").Hidden().Keep(home.citiesView),
              RestaurantsView(home).Named("RestaurantsView").Hidden().Keep(home.restaurantsView),
          })
        .Named("Content")
        .Into(object);
    // Has to follow the content, because restaurantsContainer is set only while that is built. Its
    // parent is the padded column, so the notice comes after the column of cards.
    SceneController::InstantiateGameObject("Prefabs/000Simple/RestaurantPlaceholder", "RestaurantPlaceholder",
                                           home.restaurantsContainer->parent());
}

} // namespace

// BuildHome creates the placeholder by its path, so that template must be registered before a home
// page is built, and a change of the path has to be made in both places.
void AddHomeTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Home", BuildHome);
    resources.AddTemplate("Prefabs/000Simple/Restaurant", BuildRestaurant);
    resources.AddTemplate("Prefabs/000Simple/RestaurantPlaceholder", BuildRestaurantPlaceholder);
    resources.AddTemplate("Prefabs/000Simple/Tag", BuildTag);
}

/*
 * Fills the food sheet and turns the chosen rows into basket lines. SetSelf() shows the options
 * and starts _Prepare(), which fits the sheet to its content and, for an existing line, restores
 * its choices. The rows themselves hold what is chosen; _NewLine() reads it back once Run(true)
 * has passed its checks and reaches _Finalise(). Root() must already have a selected restaurant
 * and food, since SetSelf() dereferences both.
 */
#include "screens/food/menu_food_controller.h"

#include "screens/food/option_controllers.h"
#include "screens/overlays/comments_panel.h"
#include "widgets/widgets.h"

namespace {

constexpr float PillLineWidth = 600;
constexpr float PillGap = 5;
constexpr float PoppedScale = 2;

template <class Record>
QList<Record> Active(QList<Record> records) {
    records.removeIf([](const Record& record) { return !record.isActive; });
    return records;
}

QStringList OfferedCodes(const CustomGroup& group) {
    QStringList codes;
    for (const CustomElement& element : Active(group.elements))
        codes << CustomCode(element.code, group.code);
    // With the separator in either of its parts, a choice would be lost on its way into the basket.
    codes.removeIf([](const QString& code) { return code.count('%') > 1; });
    return codes;
}

// Works on the container's parent, so the heading disappears along with an empty list. Returns the
// new objects as a list of their own.
SceneController::Objects FillSection(SceneObject& container, const QString& path, const QStringList& codes) {
    container.parent()->SetActive(!codes.isEmpty());
    return SceneController::Populate(path, codes, container, false);
}

// Rows are found by their type anywhere on the screen, so the choices of several custom groups end
// up in one list.
template <class Option>
QStringList ChosenCodes(const SceneObject& screen) {
    QStringList codes;
    for (const Ref<Option>& row : screen.GetAllInChildren<Option>())
        if (row->isChosen())
            codes << row->code();
    return codes;
}

// Sets every row of the type, so a row that is not in the list is cleared, even one that was
// chosen by default. ForceRun() goes past the tap rules, such as the one for ingredients that
// can't be removed.
template <class Option>
void Choose(const SceneObject& screen, const QStringList& codes) {
    for (const Ref<Option>& row : screen.GetAllInChildren<Option>())
        row->ForceRun(codes.contains(row->code()));
}

} // namespace

void MenuFoodController::SetSelf(const QString& data) {
    _code = data;
    const Restaurant& restaurant = *Root().selectedRestaurant();
    const Food& food = *Root().selectedFood();
    logo->sprite = Root().logos.value(restaurant.code, LogoPlaceholder());
    restaurantName->text = restaurant.name;
    title->text = CultureInfo_TR.toUpper(food.name);
    explanation->text = food.explanation;
    explanation->object().parent()->SetActive(!food.explanation.isEmpty());

    _ShowIncludedIngredients(Active(food.includedIngredients(restaurant)));
    FillSection(*extraIngredientsContainer, "Prefabs/003Food/ExtraIngredient",
                CodesOf(Active(food.extraIngredients(restaurant))));
    FillSection(*combosContainer, "Prefabs/003Food/Combo", CodesOf(Active(food.combos(restaurant))));
    _ShowCustomGroups(Active(food.customGroups(restaurant)));

    // With a code, the sheet edits one existing line, so a count makes no sense and the button
    // speaks of updating.
    if (!_code.isEmpty()) {
        quantityRow->SetActive(false);
        button->text = AppStrings::Get("UPDATE");
    }
    StartRoutine(_Prepare());
}

void MenuFoodController::Run(bool state) {
    if (!state)
        return SheetScreen::Run();
    // When CheckRating() returns true the attempt ends here; RatingOrigin tells the rating form
    // where to resume.
    if (!InteractibilityController::AllowInput() || Root().CheckRating(object(), RatingOrigin))
        return;
    if (Root().user->currentOrder())
        return Toast("ORDER_IN_PROGRESS_1");
    // Lines of two restaurants don't mix: without a basket, or with one of this restaurant, the
    // food goes straight in. Otherwise the user is asked first, and OnRunResponse() carries on.
    if (!Root().hasBasket() || Root().basket->restaurantCode == Root().selectedRestaurantCode)
        return _Finalise();
    Ask(this, "NEW_BASKET", [this](bool value) { OnRunResponse(value); });
}

void MenuFoodController::OnRunResponse(bool value) {
    if (!value)
        return;
    // The other restaurant's basket has to go before _Finalise() adds the new lines.
    Root().basketController->UnsetSelf();
    _Finalise();
}

void MenuFoodController::RunComments() {
    if (!InteractibilityController::AllowInput())
        return;
    AnimationHelper::Play(*animation, CommentsPanel::OpenerClip);
    Root().fullScreenController->ShowComments(Root().selectedFoodCode, animation);
}

// Wraps the pills by hand: they are created in the container and then moved into Row objects. The
// loop runs over the returned list, so moving a pill out of the container doesn't disturb it.
void MenuFoodController::_ShowIncludedIngredients(QList<Ingredient> ingredients) {
    // Removable ingredients come first; within both halves the order stays as it was.
    std::ranges::stable_partition(ingredients, &Ingredient::isRemovable);
    SceneObject& container = *includedIngredientsContainer;
    Ref<SceneObject> line;
    float used = 0;
    for (const Ref<SceneObject>& pill :
         FillSection(container, "Prefabs/003Food/IncludedIngredient", CodesOf(ingredients))) {
        const float width = Layout::PreferredWidth(*pill) + PillGap;
        // With pills 200, 250 and 180 wide, the gap of 5 brings the used width to 205 and then
        // 460. The third would make it 645, which is not below 600, so it starts a new line.
        if (!line || used + width >= PillLineWidth) {
            line = SceneController::InstantiateGameObject("Prefabs/003Food/Row", "Row", container);
            used = 0;
        }
        pill->SetParent(*line);
        used += width;
    }
    // By now the container's children are the lines. A line is created only when a pill is about
    // to go into it, so back() has something to return.
    for (const Ref<SceneObject>& row : container.children())
        row->children().back()->Get<IncludedIngredientController>()->separator->SetActive(false);
}

void MenuFoodController::_ShowCustomGroups(const QList<CustomGroup>& groups) {
    for (const CustomGroup& group : groups) {
        const QStringList codes = OfferedCodes(group);
        if (codes.isEmpty())
            continue;
        const Ref<SceneObject> heading =
            SceneController::InstantiateGameObject("Prefabs/003Food/CustomGroupTitle", "Title", customsContainer);
        heading->GetInChildren<Text>(true)->text = CultureInfo_TR.toUpper(group.name);
        // Each group gets a container to itself, because a one-choice row clears the other rows
        // under its parent.
        const Ref<SceneObject> container =
            SceneController::InstantiateGameObject("Prefabs/003Food/CustomGroupContainer", "Group", customsContainer);
        const bool isOneChoice = group.type == CustomGroup::OneChoice;
        // B rows carry a radio mark and A rows a check mark; both have the same controller.
        SceneController::Populate(isOneChoice ? "Prefabs/003Food/CustomElementB" : "Prefabs/003Food/CustomElementA",
                                  codes, *container, false);
    }
}

Routine MenuFoodController::_Prepare() {
    // Held until the routine ends, so taps can't interfere while the choices are being restored.
    const InputLock lock;
    WaitShare share(Root());
    co_await FormatLayout();
    _FitSheet();
    // Released by hand, so that the share covers the layout and fitting but not the half-second
    // pause below.
    share.Release();
    if (_code.isEmpty())
        co_return;

    // By now the sheet is open, so the user sees the line's choices being made.
    co_await Constants::WaitForHalfSecond;
    // Looked up only after the pause; if the line is gone by then, the sheet keeps its default
    // choices.
    if (const BasketItem* line = FindByCode(Root().basketItems(), _code))
        _Restore(*line);
}

void MenuFoodController::_FitSheet() {
    SceneObject& sheet = scrollRectInterceptor->object();
    const SceneObject& content = *sheet.Get<ScrollView>()->content;
    // The sheet's height with the visible part of the list swapped for the whole list. A sheet of
    // 1500 that shows 1200 of a list 700 long needs 1000; on a screen 2000 high that is 0.5,
    // unless DefaultMinHeight is smaller.
    const float needed = sheet.rect.size().y - content.parent()->rect.size().y + content.rect.size().y;
    const float height = std::min(needed / Root().height(), ScrollRectInterceptor::DefaultMinHeight);
    sheet.rect.anchorMax = {1, height};
    // The backdrop's column starts where the sheet ends, so the two must use the same height.
    logo->object().parent()->rect.anchorMin = {0, height};
    scrollRectInterceptor->minHeight = height;
    scrollRectInterceptor->Reset();
}

void MenuFoodController::_Restore(const BasketItem& line) {
    // A chosen ingredient row is a struck-out one, hence the removed codes here.
    Choose<IncludedIngredientController>(object(), line.removedIngredientCodes);
    Choose<ExtraIngredientController>(object(), line.addedIngredientCodes);
    Choose<ComboController>(object(), {line.comboCode});
    Choose<CustomController>(object(), line.customCodes);
}

BasketItem MenuFoodController::_NewLine() const {
    // value(0) gives an empty combo code when no combo is chosen, where indexing would fail.
    return {Root().selectedFoodCode, ChosenCodes<IncludedIngredientController>(object()),
            ChosenCodes<ExtraIngredientController>(object()), ChosenCodes<ComboController>(object()).value(0),
            ChosenCodes<CustomController>(object())};
}

void MenuFoodController::_Finalise() {
    if (const BasketItem* edited = FindByCode(Root().basketItems(), _code)) {
        // The old line is passed as a copy, so the argument doesn't refer to an item of the
        // basket's own list.
        Root().UpdateBasket(BasketItem(*edited), _NewLine());
    } else {
        QList<BasketItem> lines;
        // A count of 3 adds three separate lines with the same choices. If an edited line no
        // longer exists, this branch adds it as one new line, since the count was hidden and is
        // still 1.
        while (lines.size() < _count)
            lines << _NewLine();
        Root().AddToBasket(lines);
    }
    Root().Pop(false);
}

void MenuFoodController::_ChangeCount(int step) {
    if (!InteractibilityController::AllowInput())
        return;
    _count = std::max(1, _count + step);
    count->text = QString::number(_count);
    // The previous pop is stopped first; on quick taps two routines would otherwise set the scale
    // at once.
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Overlay, PoppedScale, 1.0f,
                                                     [this](float scale) { count->rect().scale = {scale, scale}; }));
}

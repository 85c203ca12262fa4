#pragma once

#include "shell/shell.h"
#include "widgets/scroll_rect_interceptor.h"

/// Customises the selected food. Its data is the code of the basket line to change, or empty for a new line.
class MenuFoodController final : public SheetScreen {
public:
    /// The name under which the rating form takes `Run(true)` up again.
    static constexpr auto RatingOrigin = "MenuFoodController";

    Ref<Image> logo; ///< above the sheet, with the restaurant's name
    Ref<Text> restaurantName;
    Ref<Text> title;
    Ref<Animation> animation; ///< of the comments button
    Ref<Text> explanation;
    // Each container's parent is its section, which is hidden when it would be empty.
    Ref<SceneObject> includedIngredientsContainer;
    Ref<SceneObject> extraIngredientsContainer;
    Ref<SceneObject> combosContainer;
    Ref<SceneObject> customsContainer;
    Ref<SceneObject> quantityRow;
    Ref<Text> count;
    Ref<Text> button;
    Ref<ScrollRectInterceptor> scrollRectInterceptor;

    void SetSelf(const QString& data) override;
    /// True adds the food to the basket, or updates its line; false closes the screen.
    void Run(bool state);
    /// The answer to whether the basket of another restaurant may go.
    void OnRunResponse(bool value);
    void RunIncrease() { _ChangeCount(1); }
    void RunDecrease() { _ChangeCount(-1); }
    void RunComments();

private:
    void _ShowIncludedIngredients(QList<Ingredient> ingredients);
    void _ShowCustomGroups(const QList<CustomGroup>& groups);
    Routine _Prepare();
    void _FitSheet();
    void _Restore(const BasketItem& line);
    BasketItem _NewLine() const;
    void _Finalise();
    void _ChangeCount(int step);

    QString _code;
    int _count = 1;
    RoutineHandle _coroutine;
};

void BuildFood(SceneObject& object);

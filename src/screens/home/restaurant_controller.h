#pragma once

#include "model/restaurant.h"
#include "shell/screens.h"

/// A search finds nothing with fewer characters.
inline constexpr int ShortestSearch = 4;

/// A restaurant's card. Its data is the restaurant's code.
class RestaurantController final : public InstantiateController, public RestaurantCard {
public:
    Ref<Image> banner;
    Ref<Image> bar;
    Ref<Image> logo;
    Ref<Text> name;

    const QString& restaurantCode() const override { return _code; }
    /// Null once the list has been replaced by one without it.
    const Restaurant* restaurant() const;

    void SetSelf(const QString& data) override;
    void Run();
    void ForceRun();
    /// Shows or hides the card. The page puts the cards in order.
    void OnTagAndSearchChanged();

private:
    QString _code;
};

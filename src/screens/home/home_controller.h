#pragma once

#include "shell/tab_page.h"

class TagBarController;

/// The first tab: the cities while there is no address, and then the restaurants of its neighbourhood.
class HomeController final : public TabPage {
public:
    static inline Ref<HomeController> Instance;

    HomeController() : TabPage(HomeTab) {}

    // The page's two faces.
    Ref<SceneObject> citiesView;
    Ref<SceneObject> restaurantsView;

    Ref<SceneObject> citiesContainer;
    Ref<SceneObject> citiesPlaceholder;
    Ref<SceneObject> restaurantsContainer;
    Ref<SceneObject> tagsContainer;
    Ref<TagBarController> tagBarController;
    Ref<GameObjectController> gameObjectController; ///< the search bar

    bool isSearching() const { return gameObjectController->realActiveSelf; }
    bool showsCards() const;

    /// Opens or closes the search bar.
    void Run(bool state);
    void ForceRun(bool state);
    /// The search field has lost the focus.
    void OnEndEdit();
    /// Moves to the next tag or, with -1, to the previous one. Says whether there is one.
    static bool ChangeTag(int step);

    void OnActiveAddressChanged() override;

private:
    void OnCreated() override;

    bool _WantsRebuild() const override { return true; }
    Routine _SetSelf() override;
    void _ListCities();
    Routine _ListRestaurants();
    void _RankCards();
    void _ScrollToTop();

    InputField& _searchField() const { return *gameObjectController->object().GetInChildren<InputField>(true); }
    Routine _Run(bool state);

    QString _backButtonCode;
};

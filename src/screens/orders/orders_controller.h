#pragma once

#include "shell/tab_page.h"

/// A titled list of orders.
struct Sublist {
    Ref<SceneObject> title;
    Ref<SceneObject> container;
};

/// The orders tab: the active address's order in progress, and below it the previous ones.
class OrdersController final : public TabPage {
public:
    OrdersController() : TabPage(OrdersTab) {}

    Sublist current;
    Sublist previous;
    Ref<SceneObject> message;

private:
    Routine _SetSelf() override;
};

#pragma once

#include "support/framework_phone.h"
#include "widgets/widgets.h"

#include <gmock/gmock.h>

/// A screen 750 by 1500 units with the back key and the toasts, under which a test puts a piece.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { phone.isBusy = InteractibilityController::IsLocked; }

    void Show(const Piece& piece) {
        phone.Launch([&](SceneObject& object) {
            Stack({piece, Toasts()}).Fill(color::DarkGold).With<BackButtonController>().Onto(object);
        });
    }

    FrameworkPhone phone;
};

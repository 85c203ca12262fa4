/*
 * Checks that an image waiting for its logo locks the app only while it is active, and that an
 * unknown logo gives the placeholder.
 */
#include "app_support/app_phone.h"

#include <gtest/gtest.h>

TEST(Pictures, OneThatIsSwitchedOffHoldsNothingAndLoadsWhenItShowsAgain) {
    AppPhone phone;
    phone.Open();
    phone.backend.Inject("download", Mishap::Delay(2));
    SceneObject& row = phone.root().AddChild("Row");
    auto& logo = row.Add<Image>();

    ShowLogo(logo, small::Nuri);
    phone.Step(5);
    EXPECT_EQ(Root().waitCounter(), 1);
    EXPECT_TRUE(InteractibilityController::IsLocked());

    // The delayed download is still under way here, yet the wait and the lock must both go.
    row.SetActive(false);
    EXPECT_EQ(Root().waitCounter(), 0);
    EXPECT_FALSE(InteractibilityController::IsLocked());

    row.SetActive(true);
    phone.Run(Root().WaitForViews());
    EXPECT_TRUE(logo.sprite());
    EXPECT_EQ(logo.sprite(), Root().logos.value(small::Nuri));

    ShowLogo(logo, "gone");
    phone.Run(Root().WaitForViews());
    EXPECT_EQ(logo.sprite(), LogoPlaceholder());
    // The placeholder is not stored under the missing code.
    EXPECT_FALSE(Root().logos.contains("gone"));
}

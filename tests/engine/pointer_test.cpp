/*
 * Checks how taps, drags and flicks reach a scrolling list of buttons, or are stopped on the way.
 * Clicked row numbers collect in a list, and the scroll offset is read from the content's
 * position, growing as the content moves up. Points count y from the bottom of the screen, so the
 * list spans 0 to 1000 and Row 0 starts out at 900 to 1000. The content is 3000 high, which lets
 * it scroll by 2000.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"
#include "support/phone.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The lower 1000 units of the screen show a list of 30 buttons, each 100 high.
struct PointerTest : testing::Test {
    PointerTest() {
        phone.Launch([this](SceneObject& app) {
            SceneObject& list = app.AddChild("List");
            list.rect.SetOffsets({0, 0}, {0, -500});
            list.Add<Mask>();
            view = list.Add<ScrollView>();

            SceneObject& content = list.AddChild("Content");
            // With the pivot on the upper edge, an offset of 0 shows the first row and the content
            // grows downwards.
            content.rect.pivot = {0.5f, 1};
            content.Add<ContentSizeFitter>();
            content.Add<VerticalLayoutGroup>();
            view->content = content;
            for (int i = 0; i < 30; ++i) {
                SceneObject& row = content.AddChild(QString("Row %1").arg(i));
                row.rect.sizeDelta = {0, 100};
                row.Add<Button>().onClick.Add([this, i] { clicks << i; });
            }
        });
    }

    float offset() const { return view->content->rect.anchoredPosition().y; }

    Phone phone;
    Ref<ScrollView> view;
    QList<int> clicks;
};

} // namespace

TEST_F(PointerTest, AWobbleClicksAndADragScrollsInstead) {
    phone.Drag({300, 950}, {4, 4});
    EXPECT_EQ(clicks, QList{0});

    phone.Drag({300, 300}, {0, 600});
    phone.Wait(1);
    EXPECT_NEAR(offset(), 600, 1);
    // The position runs from 1 at the top to 0 at the end: 1 - 600 / 2000 = 0.7.
    EXPECT_NEAR(view->normalizedPosition(), 0.7, 0.001);
    phone.TapAt({300, 950});
    phone.TapAt({300, 1200}); // a row lies there, but outside the mask
    EXPECT_EQ(clicks, (QList{0, 6}));
}

TEST_F(PointerTest, AFlickCoastsAndTheEndsSpringBack) {
    phone.Drag({300, 900}, {0, -600});
    // Pulled 600 past the top, the content follows by less than half, and then springs back to 0.
    EXPECT_LT(offset(), -50);
    EXPECT_GT(offset(), -300);
    phone.Wait(1);
    EXPECT_EQ(offset(), 0);

    phone.Flick({300, 300}, {0, 90});
    phone.Wait(4);
    const float rest = offset();
    EXPECT_GT(rest, 300);
    phone.Wait(1);
    EXPECT_EQ(offset(), rest);

    phone.Flick({300, 100}, {0, 800});
    phone.Wait(3);
    EXPECT_EQ(view->normalizedPosition(), 0);

    // The index rises while rows are destroyed, so this relies on a destroyed row keeping its
    // place until a later step. The five rows left are 500 high, less than the view, so nothing
    // can scroll.
    for (int i = 0; i < 25; ++i)
        view->content->child(i).Destroy();
    phone.Wait(2);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(view->hasScroll());
}

TEST_F(PointerTest, TheWheelAndRevealStayWithinTheContent) {
    phone.ScrollTo("Row 29");
    phone.Tap("Row 29");
    EXPECT_EQ(clicks, QList{29});
    EXPECT_NEAR(offset(), 2000, 1);

    view->Reveal(view->content->child(3));
    // Reveal moves no further than it must. Row 3 lies above the view, so its top at 300 becomes
    // the offset; Row 15 lies below, so its bottom at 1600 meets the lower edge, 1600 - 1000 =
    // 600.
    EXPECT_NEAR(offset(), 300, 0.01);
    view->Reveal(view->content->child(15));
    EXPECT_NEAR(offset(), 600, 0.01);
}

TEST_F(PointerTest, WhatLiesOverAButtonDecidesWhetherItIsReached) {
    SceneObject& cover = phone.root().AddChild("Cover");
    auto& image = cover.Add<Image>();
    auto& group = cover.Add<CanvasGroup>();
    auto& layer = cover.Add<Layer>();
    // Clears earlier clicks first, so each answer is about this one tap on Row 0.
    const auto reaches = [&] {
        clicks.clear();
        phone.TapAt({300, 950});
        return !clicks.isEmpty();
    };

    EXPECT_TRUE(reaches());
    image.isHitTarget = true;
    EXPECT_FALSE(reaches());
    EXPECT_THROW(phone.Tap("Row 0"), std::runtime_error);
    layer.isOn = false;
    EXPECT_TRUE(reaches());
    layer.isOn = true;
    group.isHitTestable = false;
    EXPECT_TRUE(reaches());
    // Here nothing covers the button; the group on the list itself turns the tap away.
    view->object().Add<CanvasGroup>().isInteractable = false;
    EXPECT_FALSE(reaches());
}

/*
 * Tests how a sheet answers drags, flicks and the back key: it grows, scrolls its list, shrinks or
 * is dismissed. Heights and touch points count upwards from the bottom of a screen of 750 by 1500.
 * `Open` shows the sheet and notes its events, and `Top` lets it settle before measuring.
 */
#include "widgets/widget_phone.h"

namespace {

class SheetTest : public WidgetTest {
protected:
    // Thirty rows of 100 are twice as high as the screen, so the list has something to scroll.
    Piece Rows(int count = 30) {
        Piece rows = Column();
        for (int i = 1; i <= count; ++i)
            rows.Holding({Row({Label(QString("Satır %1").arg(i))}).Height(100).OnPress([this, i] { taps << i; })});
        return rows;
    }

    void Open(Piece piece, const std::function<void(ScrollRectInterceptor&)>& configure) {
        Show(piece.With<ScrollRectInterceptor>(configure).Keep(sheet).Keep(list));
        sheet->OnWelcomed.Add([this] { events << "welcomed"; });
        sheet->OnDismissed.Add([this] { events << "dismissed"; });
    }

    /// The sheet's top edge over the bottom of the screen, once it is at rest.
    float TopAfterDrag(Vector2 from, Vector2 by) {
        phone.Drag(from, by);
        return Top();
    }

    float Top() {
        phone.Wait(0.3);
        const Box box = sheet->rect().bounds();
        return std::round(box.min.y + box.size.y);
    }

    Ref<ScrollRectInterceptor> sheet;
    Ref<ScrollView> list;
    QStringList events;
    QList<int> taps;
};

// The sheet rests at 1500 - 325 = 1175 and is full at 1475, so the middle is 1325. A drag of 120
// ends at 1295 and falls back; one of 200 ends at 1375 and goes on to the full height.
TEST_F(SheetTest, GrowsBeforeItScrollsAndSnapsToTheNearerHeight) {
    Open(RestingSheet(325, Rows()), [](auto&) {});
    EXPECT_EQ(Top(), 1175);
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 120}), 1175);
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 200}), 1475);
    EXPECT_EQ(list->normalizedPosition(), 1);

    // The sheet is already full, so the drag goes to the list.
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 400}), 1475);
    EXPECT_LT(list->normalizedPosition(), 0.8);
    EXPECT_EQ(TopAfterDrag({375, 1300}, {0, -1200}), 1175) << "scrolls back, shrinks, and cannot be dismissed";
    EXPECT_THAT(events, testing::Each("welcomed"));
    EXPECT_THAT(taps, testing::IsEmpty()) << "a drag that starts on a button is no tap";

    phone.Tap("Satır 3");
    phone.Wait(0.3);
    EXPECT_EQ(taps, QList{3});
}

// A third of 1125 is 375: a drag of 340 falls short of it and one of 410 passes it. A top of -50
// is below the screen.
TEST_F(SheetTest, IsDismissedFromAThirdOfItsHeight) {
    Open(FullSheet(Rows()), [](auto& made) { made.isDismissible = true; });
    EXPECT_EQ(TopAfterDrag({375, 1000}, {0, -340}), 1125);
    EXPECT_EQ(TopAfterDrag({375, 1000}, {0, -410}), -50);
    EXPECT_EQ(events, (QStringList{"welcomed", "dismissed"}));
    EXPECT_TRUE(sheet->isDismissed);
}

TEST_F(SheetTest, OneFlickDismissesOnce) {
    Open(FixedSheet(0.8f, Rows()), [](auto& made) { made.isDismissible = true; });
    phone.Flick({375, 1000}, {0, -900});
    EXPECT_EQ(Top(), -50);
    EXPECT_EQ(events, QStringList{"dismissed"});
}

TEST_F(SheetTest, IgnoresAGestureThatBeginsUnderALock) {
    Open(RestingSheet(325, Rows()), [](auto&) {});
    phone.isBusy = {};
    // The routine locks input for 0.2 seconds. The same drag works once the lock is over.
    phone.Start(WaitFor(0.2f));
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 300}), 1175);
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 300}), 1475);
}

TEST_F(SheetTest, CollapsesToItsStripOnTheBackKeyHoweverItWasOpened) {
    Open(FullSheet(Rows()), [](auto& made) { made.startSnapped = made.isDismissible = made.isFakeDismissible = true; });
    EXPECT_EQ(Top(), 150);
    EXPECT_EQ(TopAfterDrag({375, 80}, {0, 800}), 1125);
    phone.PressBack();
    EXPECT_EQ(Top(), 150);
    // The sheet is already down to its strip, so this press adds no second "dismissed".
    phone.PressBack();
    EXPECT_EQ(events, (QStringList{"welcomed", "dismissed"}));
}

TEST_F(SheetTest, KeepsClearOfTheTopInsetHoweverOftenItIsReset) {
    // The inset is 100, so the full height ends at 1400 instead of 1475, and the resting height
    // drops by the same 75. A reset must not take it off again.
    phone.machine.profile.topInset = phone.machine.profile.screen.height() / 15;
    Open(RestingSheet(325, Rows()), [](auto&) {});
    sheet->Reset();
    EXPECT_EQ(Top(), 1100);
    EXPECT_EQ(TopAfterDrag({375, 600}, {0, 400}), 1400);
}

TEST_F(SheetTest, ASidewaysSwipeChangesTheTagOnce) {
    QList<int> steps;
    Open(RestingSheet(325, Rows()),
         [&](auto& made) { made.changeTag = [&](int step) { return steps << step, true; }; });
    phone.Flick({700, 600}, {-600, 0});
    phone.Wait(0.3);
    phone.Flick({50, 600}, {600, 0});
    phone.Wait(0.3);
    // A slow drag sideways, unlike a flick, adds no step.
    phone.Drag({50, 600}, {300, 0});
    EXPECT_EQ(steps, (QList{1, -1}));
}

} // namespace

/*
 * Opens menus from the cards on the home screen and checks their entries, the strip of figures,
 * the ways to close them and what happens when loading fails. Two tests film the opening or
 * closing: Film hands each frame to a check that returns a fault or an empty string, and the list
 * of faults must stay empty. Those checks ignore the picture and read the live objects through
 * Root(), so they must cope with frames in which no menu exists yet or any more.
 */
#include "app_support/basket_steps.h"
#include "app_support/menu_steps.h"
#include "screens/menu/menu_controller.h"
#include "shell/shell.h"
#include "support/film.h"
#include "support/sight.h"
#include "widgets/widgets.h"

#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

const QString Kozbasi = "Közbaşı Dürüm Evi";
const QString Nuri = "Fırıncı Nuri Usta";

/// The entries of the open menu, from the top.
std::vector<Ref<SceneObject>> Entries(const AppPhone& phone) {
    // Needs an open menu. Only direct children count, so an entry made of several objects is still
    // one entry.
    return phone.root().Find("Entries")->children();
}

/// The texts that an edge of the screen cuts through.
QStringList CutTexts(const AppPhone& phone) {
    QStringList texts;
    // A text wholly off screen has no visible part and is passed over. Only widths are compared,
    // with one unit to spare for rounding, so a text cut by the top or bottom edge does not count.
    for (const Sighting& sighting : Survey(phone.scene()))
        if (!sighting.text.isEmpty() && !sighting.visible.isEmpty() &&
            sighting.visible.width() < sighting.box.width() - 1)
            texts << sighting.text;
    return texts;
}

TEST(Menu, ShowsTheFiguresAndTheOfferedEntriesByIndex) {
    AppPhone phone;
    // Amends the backend's data before the app loads it. The tag is left unclosed on purpose of
    // the check: read as markup, it would vanish from the name.
    AmendRestaurant(phone, small::Nuri, [](codec::Json& restaurant) {
        restaurant["menuItems"][5]["index"] = -1;
        restaurant["foods"][1]["name"] = "<i>Lahmacun";
    });
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, Nuri);
    phone.WaitFor("Lezzet");
    EXPECT_THAT(phone.VisibleTexts(), IsSupersetOf<QString>({Nuri, "9.20", "8.60", "358", "100₺", "30,00₺"}));
    EXPECT_EQ(CutTexts(phone), QStringList());

    QStringList names;
    for (const Ref<SceneObject>& entry : Entries(phone)) {
        const Ref<Text> text = entry->GetInChildren<Text>();
        // The dash keeps the place of an entry without text, so the comparison also covers where
        // the poster and the divider stand. A name and its description share one text, parted by a
        // line break.
        names << (text ? text->plainText() : "-");
    }
    // The poster and the divider have no text; the unlisted, the hidden and the sold-out food have no entry.
    EXPECT_EQ(names, (QStringList{"Ayran", "Kuşbaşılı Pide\nOdun ateşinde", "<i>Lahmacun\nYeşillik ve limon ile",
                                  "Karışık Pizza", "-", "Yanına", "-", "Fırın Sütlaç\nToprak kapta", "Su Böreği",
                                  "Peynirli Pide", "Şalgam", "Fırın Kebabı"}));

    // Brings the last figures into view. The strip must again come to rest with no text cut at an
    // edge.
    phone.Drag(phone.Locate("Min. sipariş"), {-700, 0});
    EXPECT_THAT(phone.VisibleTexts(), IsSupersetOf<QString>({"50 YILDIZ", "Her 50₺'ye"}));
    EXPECT_EQ(CutTexts(phone), QStringList());

    phone.ScrollTo("Yanına");
    phone.TapAt(phone.Locate("Yanına"));
    phone.WaitUntilIdle();
    EXPECT_FALSE(phone.Sees("Sepete ekle")) << "a heading is not for sale";
    phone.TapAt(phone.Locate("Yanına") + Vector2{0, 200}); // the poster above it
    phone.WaitFor("AİLE SOFRASI");
}

/// What is wrong with the strip of figures in this frame: its first figure away from its start, or a figure that is
/// faded out though most of it is on screen, which leaves an empty slot.
QString StripFault() {
    const auto* menu = dynamic_cast<const MenuController*>(Root().menuController.get());
    // No menu, or one whose strip is not there yet, is no fault: filming starts before either
    // exists.
    if (!menu || !menu->subInfo)
        return {};
    QStringList faults;
    const auto figures = menu->subInfo->content->children();
    for (const Ref<SceneObject>& figure : figures) {
        if (!figure->activeInHierarchy())
            continue;
        const QRectF box = figure->rect.toCanvas().mapRect(figure->rect.localBox());
        // The width left after clipping to the canvas, negative for a figure wholly outside. On a
        // canvas 750 wide, a figure from 700 to 900 has 50 of its 200 on screen, less than half,
        // and may be faded. One from 600 to 800 has 150 and may not.
        const double onScreen = std::min(box.right(), double(CanvasSize().x)) - std::max(box.left(), 0.0);
        const Ref<CanvasGroup> group = figure->Get<CanvasGroup>();
        // A figure without a group of its own counts as fully opaque.
        const float alpha = group ? group->alpha() : 1;
        const QString name = figure->GetInChildren<Text>()->plainText();
        // The first figure is held to a stricter rule than the others: within one unit of the
        // margin and fully opaque in every frame in which it is active.
        if (figure == figures.front() && (std::abs(box.left() - space::Text) > 1 || alpha < 1))
            faults << "the first figure is away from the start";
        else if (onScreen > box.width() / 2 && alpha < 1)
            faults << name + " is faded out on screen";
    }
    return faults.join(", ");
}

TEST(Menu, OpensOnTheStartOfItsFiguresWithoutAnEmptySlot) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        phone.Open();
        // Nothing may wait between the touch and the film, or the first frames of the opening
        // would be missed.
        phone.Touch(Kozbasi);
        const auto strip = [](const QImage&) { return StripFault(); };
        // The controller exists before the opening is over, so the lock on input must be gone as
        // well.
        const auto open = [] { return Root().menuController && !InteractibilityController::IsLocked(); };
        EXPECT_EQ(Film(phone, "menu_opening_" + SizeName(screen), strip, open, 5), QStringList());
        phone.WaitUntilIdle();
        // Looks once more at rest, in case the strip moved after the lock was released.
        EXPECT_EQ(StripFault(), "");
        phone.Screenshot("menu_" + SizeName(screen));
    }
}

TEST(Menu, ItsCloseButtonFadesInAndOutWithTheMenu) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        phone.Open();
        // Stands for a frame without a menu. A jump counts only between two frames that both had
        // one, so appearing at full opacity from nothing is not reported by this check.
        float last = -1;
        // Around it, the backdrop fades over a quarter of a second.
        const auto fading = [&](const QImage&) {
            const Ref<OverlayScreen> menu = Root().menuController;
            const float now = menu ? Opacity(*menu->object().Find("Close", true)) : -1;
            // Stores this frame's opacity and returns the one before. From 0.2 to 0.8 is a fault,
            // from 0.2 to 0.6 is not.
            const float was = std::exchange(last, now);
            return was >= 0 && now >= 0 && std::abs(now - was) > 0.5f
                       ? QString("the close button from %1 to %2 in one frame").arg(was).arg(now)
                       : QString();
        };
        const auto still = [] { return !InteractibilityController::IsLocked(); };
        phone.Touch(Kozbasi);
        const auto open = [&] { return Root().menuController && still(); };
        EXPECT_EQ(Film(phone, "menu_close_in_" + SizeName(screen), fading, open, 5), QStringList());
        phone.Touch("Close");
        // The menu must be gone and input free again, so the film covers the whole way out.
        const auto closed = [&] { return !Root().menuController && still(); };
        EXPECT_EQ(Film(phone, "menu_close_out_" + SizeName(screen), fading, closed, 5), QStringList());
        EXPECT_TRUE(phone.Sees(Kozbasi));
    }
}

TEST(Menu, ClosesByButtonBackKeyDragAndFlick) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    // The third way drags down by 600 and closes the menu, while the last shows that 200 is too
    // little. That one then drags the menu up and closes it from there.
    const std::function<void()> ways[] = {
        [&] { phone.Tap("Close"); },
        [&] { phone.PressBack(); },
        [&] { phone.Drag(phone.Locate("Handle"), {0, -600}); },
        [&] { phone.Flick(phone.Locate("Adana Dürüm"), {0, -700}); },
        [&] {
            phone.Drag(phone.Locate("Handle"), {0, -200});
            EXPECT_TRUE(phone.Sees("Adana Dürüm")) << "a short drag springs back";
            phone.Drag(phone.Locate("Handle"), {0, 600});
            phone.Tap("Close");
        },
    };
    for (const auto& close : ways) {
        OpenMenu(phone, Kozbasi);
        close();
        phone.WaitFor("Ne yesek?");
        phone.WaitUntilIdle();
        EXPECT_FALSE(Root().menuController);
        // The code must be cleared along with the controller, as the next round opens the same
        // restaurant again.
        EXPECT_EQ(Root().selectedRestaurantCode, "");
    }
}

TEST(Menu, OfABusyRestaurantWithoutStarsOrGaps) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Tencere Ev Yemekleri");
    phone.WaitForText("IS_BUSY");
    phone.Wait(1.5);
    phone.Screenshot("menu_busy");
    // The second entry must begin where the first ends: with an offset of 100 and a height of 300,
    // the next offset has to be 400.
    EXPECT_NEAR(Entries(phone)[0]->rect.toCanvas().dy() + Entries(phone)[0]->rect.size().y,
                Entries(phone)[1]->rect.toCanvas().dy(), 0.1);
    phone.Drag(phone.Locate("Min. sipariş"), {-550, 0});
    EXPECT_TRUE(phone.Sees("Müşteri"));
    EXPECT_FALSE(phone.Sees("YILDIZ"));
}

TEST(Menu, StaysShutWhenItFailsToLoadOrTheRestaurantHasClosed) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    // Without a count the failure lasts until Mend, so retries would fail as well.
    phone.backend.Inject("get restaurants/", Mishap::Fail());
    phone.Tap(Kozbasi);
    phone.WaitForText("OOPS_ERROR");
    phone.backend.Mend();

    // The list on the home screen was loaded while the restaurant was open, so its card can still
    // be tapped and the closing comes to light only then.
    AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) { restaurant["isOpen"] = false; });
    phone.Tap(Kozbasi);
    phone.WaitForText("CLOSED");
    phone.WaitFor(Nuri);
    EXPECT_FALSE(phone.Sees(Kozbasi));
    EXPECT_FALSE(Root().menuController);
}

TEST(Menu, OpensWithoutItsPicturesAndSendsAnUnverifiedUserToTheCredentials) {
    AppPhone phone;
    // Set before the start, so that no picture arrives at any time in this test.
    phone.backend.Inject("download", Mishap::Fail());
    phone.SignIn({.phone = ""});
    phone.Open();
    OpenMenu(phone, Nuri);
    phone.Wait(1.5);
    phone.Screenshot("menu_placeholders");
    phone.Tap("Kuşbaşılı Pide");
    phone.WaitUntilIdle();
    // The tap on a food must lead here in place of the food's own sheet.
    EXPECT_TRUE(Root().credentialsController);
    EXPECT_FALSE(Root().menuFoodController);
}

// Mostly produces pictures for the eye. What it checks is that the named entries can be reached by
// scrolling and that a food opens under its name in capitals.
TEST(Menu, OfTheDemoCatalogueShowsEveryKindOfEntry) {
    AppPhone phone({.hasDemoCatalogue = true});
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, Kozbasi);
    phone.Wait(1.5);
    phone.Screenshot("menu");
    phone.Drag(phone.Locate("Handle"), {0, 300});
    phone.ScrollTo("Adana Kebap");
    phone.Screenshot("menu_middle");
    phone.ScrollTo("Şalgam");
    phone.Screenshot("menu_end");
    phone.Tap("Künefe");
    phone.WaitFor("KÜNEFE");
}

} // namespace

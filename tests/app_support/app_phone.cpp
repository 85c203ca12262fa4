/*
 * Runs the whole app in a test against a backend that the test can also write to directly. The
 * constructor lays a catalogue into the backend, and Launch builds the main scene around a new
 * client for each run, while the machine and the backend live on between runs. Register, SignIn
 * and PutStars prepare documents and stored settings past the app, but PlaceOrder needs a run with
 * a signed-in user, since it goes through the app's own controller and Root().
 */
#include "app_support/app_phone.h"

#include "app/main_scene.h"
#include "codec/hashes.h"
#include "local_backend/demo/demo_catalogue.h"
#include "local_backend/paths.h"
#include "model/saved_login.h"

#include <algorithm>
#include <utility>

namespace {

/// What the food screen chooses by itself: the first element of each group that must keep one chosen.
QStringList ChoicesMade(const Restaurant& restaurant, const QString& foodCode) {
    QStringList customCodes;
    for (const CustomGroup& group : FindByCode(restaurant.foods, foodCode)->customGroups(restaurant)) {
        // May be the end iterator when no element is active, so the condition below checks that
        // before `first` is read. Optional and inactive groups, and those that allow several
        // choices, add nothing.
        const auto first = std::ranges::find_if(group.elements, &CustomElement::isActive);
        if (group.type == CustomGroup::OneChoice && group.isForced && group.isActive && first != group.elements.end())
            customCodes << CustomCode(first->code, group.code);
    }
    return customCodes;
}

local_backend::Catalogue CatalogueOf(const AppSetup& setup, double now) {
    local_backend::Catalogue catalogue =
        setup.hasDemoCatalogue ? local_backend::DemoCatalogue(now) : SmallCatalogue(now);
    // Runs last, so that it can change anything in either catalogue, with the same `now` that the
    // catalogue was made with.
    if (setup.amend)
        setup.amend(catalogue, now);
    return catalogue;
}

} // namespace

// The machine belongs to a base class and so exists before the backend, whose initialiser already
// reads its clock.
AppPhone::AppPhone(const AppSetup& setup)
    : backend(machine, CatalogueOf(setup, machine.clock.epochMillis()), setup.backendFolder, setup.reach) {
    machine.profile.screen = setup.screen;
    machine.profile.topInset = setup.topInset;
    isBusy = InteractibilityController::IsLocked;
}

// Closes here and not in a base destructor, because the client and the backend that the scene uses
// are members of this class and would be gone by then.
AppPhone::~AppPhone() {
    Close();
}

void AppPhone::Launch() {
    Phone::Launch([this](SceneObject& app) {
        // emplace destroys the previous run's client before it makes the new one, so nothing of
        // that run may still be using it.
        BuildMainScene(app, _client.emplace(device(), backend.settings()), backendFault, folderFault, unstoredFault);
    });
}

void AppPhone::Open() {
    Launch();
    WaitUntil(ViewController::IsReady, "the app to start");
    WaitUntilIdle();
}

QString AppPhone::Register(const Customer& customer) {
    const cloud::BackendSettings settings = backend.settings();
    const QString code =
        backend->PutAccount(customer.email, codec::Password(customer.email, customer.password, settings.emailSalt));
    // Without addresses, value(0) gives a default Address, so an empty list is allowed.
    const User user{.activeAddressCode = customer.addresses.value(0).code, .addresses = customer.addresses};
    backend->PutDocument(local_backend::UserPath(code), user.UserToDictionary());

    // Either everything up to now counts as seen, or, with 0, nothing does.
    codec::Json secret = {{"lastSeenNotification", customer.hasSeenAnnouncements ? machine.clock.epochMillis() : 0}};
    if (!customer.phone.isEmpty()) {
        secret["phone"] = customer.phone;
        // The number itself is kept in the user's secret; here only a key derived from it and the
        // salt is entered, with an empty document.
        backend->PutDocument("phones/" + codec::PhoneKey(customer.phone, settings.phoneSalt), codec::Json::object());
    }
    if (!customer.inviterCode.isEmpty()) {
        secret["inviterRestaurantCode"] = customer.inviterCode;
        secret["inviterRestaurantCityCode"] = small::Istanbul;
    }
    backend->PutDocument(local_backend::UserSecretPath(code), secret);
    return code;
}

QString AppPhone::SignIn(const Customer& customer) {
    // Ends any run first, so that the login is in place before the next one starts.
    Close();
    const auto stored = machine.Boot();
    SavedLogin{customer.email, customer.password}.Save(*stored);
    stored->settings.SetInt("Info_Rewards", customer.hasSeenRewardsInfo);
    return Register(customer);
}

void AppPhone::PutStars(const QString& userCode, const QString& restaurantCode, int count, const QString& cityCode) {
    const QString path = local_backend::StarsPath(userCode, cityCode);
    // One document holds the stars of all the user's restaurants in a city, so it is read, changed
    // in one entry and written back whole. A missing document starts empty.
    codec::Json stars = backend->Document(path).value_or(codec::Json::object());
    stars[restaurantCode.toStdString()] = count;
    backend->PutDocument(path, stars);
}

QString AppPhone::PlaceOrder(const QString& restaurantCode, const QStringList& foodCodes, int paymentMethod) {
    WaitUntilIdle();
    BackendCall call;
    // Fetches the restaurant first, because ChoicesMade looks its foods up in Root().restaurants
    // below.
    Run(call.RunQuietly(&FirebaseController::GetRestaurant, Root().activeAddress()->cityCode, restaurantCode));
    Basket basket(*Root().user, restaurantCode);
    basket.paymentMethod = paymentMethod;
    for (const QString& foodCode : foodCodes)
        basket.basketItems << BasketItem(foodCode, {}, {}, {},
                                         ChoicesMade(*FindByCode(Root().restaurants, restaurantCode), foodCode));

    // CompleteBasket takes no basket but works on Root().basket, so this order stands in for the
    // customer's own during the call.
    const std::optional<Basket> own = std::exchange(Root().basket, basket);
    Run(call.RunQuietly(&FirebaseController::CompleteBasket));
    // Put back before the failure check, so that a refused order leaves the customer's basket as
    // it was too.
    Root().basket = own;
    if (call.failed())
        Fail("The order was refused: " + call.text());
    WaitUntilIdle();
    // Root() got a copy, so this is the code that the basket had before it was sent.
    return basket.code;
}

/*
 * Takes an order through the app by the labels on its screens, and reads or changes the documents
 * behind it. AddFood, Checkout and SendOrder follow each other, and each waits until the app is
 * idle, so that the next one starts on a settled screen. OrderAtBackend and AmendRestaurant go
 * past the screens to the backend.
 */
#include "app_support/basket_steps.h"

#include "local_backend/paths.h"

void AddFood(AppPhone& phone, const QString& food, const QStringList& options) {
    // The food must come first, since its options can be tapped only once it is open.
    for (const QString& label : QStringList{food} + options) {
        phone.ScrollTo(label);
        phone.Tap(label);
    }
    phone.Tap("Sepete ekle");
    phone.WaitUntilIdle();
}

void Checkout(AppPhone& phone) {
    phone.Tap("Sepetim");
    phone.Tap("Siparişi tamamla");
    phone.WaitUntilIdle();
}

void SendOrder(AppPhone& phone) {
    phone.Tap("Siparişi gönder");
    // Waits for the input lock to go with a limit of its own, 90, before the usual wait for
    // idleness.
    phone.WaitUntil([] { return !InteractibilityController::IsLocked(); }, "the outcome", 90);
    phone.WaitUntilIdle();
}

Order OrderAtBackend(AppPhone& phone, const QString& orderCode, const QString& restaurantCode) {
    const auto document = phone.backend->Document(local_backend::OrderPath(restaurantCode, orderCode));
    if (!document)
        phone.Fail("The backend has no order " + orderCode);
    return codec::FromJson<Order>(*document).value();
}

void AmendRestaurant(AppPhone& phone, const QString& restaurantCode, const std::function<void(codec::Json&)>& amend) {
    const QString path = local_backend::RestaurantPath(small::Istanbul, restaurantCode);
    codec::Json restaurant = phone.backend->Document(path).value();
    // Works on a copy, so the change counts only once the document is put back.
    amend(restaurant);
    phone.backend->PutDocument(path, restaurant);
}

QStringList PrintedLines(AppPhone& phone) {
    phone.WaitUntilIdle();
    Ref<SceneObject> front;
    // Keeps the last column of this name, which is the one in front when a sheet lies over the
    // receipt. At least one must be in the scene.
    for (const Ref<VerticalLayoutGroup>& column : phone.root().GetAllInChildren<VerticalLayoutGroup>()) {
        if (column->object().name == "FoodLines")
            front = column->object();
    }
    QStringList rows;
    for (const Ref<HorizontalLayoutGroup>& row : front->GetAllInChildren<HorizontalLayoutGroup>()) {
        const auto texts = row->object().GetAllInChildren<Text>();
        // Other rows are skipped. Two empty texts join to a single space, which trimmed gives the
        // "" of a spacer.
        if (texts.size() == 2) // a name and its price
            rows << (texts[0]->text() + ' ' + texts[1]->text()).trimmed();
    }
    return rows;
}

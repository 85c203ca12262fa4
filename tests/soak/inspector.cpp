#include "soak/inspector.h"

#include "platform/guarded.h"
#include "soak/diary.h"
#include "soak/screens.h"
#include "widgets/notification_controller.h"

namespace soak {

namespace {

/// The last mishap may hold a function up for its whole limit of 70 s, and what follows it needs a little more.
constexpr double LongestBusy = Inspector::LongWait + 70 + 15;
constexpr double LongestBlank = 3;
/// For the notices that stand in for an empty list.
constexpr int SpareObjects = 10;
/// For the lists that the catalogue alone fills: tags, cities, restaurants and stars.
constexpr int SpareRows = 15;

/// What a tree holds. Its rows come and go with the data, so they are counted apart.
struct Census {
    int objects = 0;
    int mostRows = 0;
    QString fullestList;

    void Take(const SceneObject& object) {
        ++objects;
        int rows = 0;
        for (const Ref<SceneObject>& child : object.children()) {
            const bool isScreen = child->Get<OverlayScreen>() || child->Get<TabPage>();
            if (child->Get<InstantiateController>() && !isScreen)
                ++rows;
            else
                Take(*child);
        }
        if (rows > mostRows) {
            mostRows = rows;
            fullestList = object.name;
        }
    }
};

qsizetype LongestList() {
    qsizetype longest = std::max({Root().orders().size(), Root().basketItems().size(), Root().comments.size()});
    for (const Order& order : Root().orders())
        longest = std::max(longest, order.orderItems.size());
    return longest;
}

} // namespace

void Inspector::OnLaunch() {
    _busySince = _blankSince = _now();
    _firstCount.reset();
    _longestList = 0;
}

void Inspector::Check() {
    if (platform::reportedExceptions() > 0)
        _phone.Fail("The engine has caught an exception.");

    const bool isLoading = LoaderController::Instance->isShown();
    if (!isLoading && (!_phone.isBusy() || isAtDeadEnd()))
        _busySince = _now();
    if (busySeconds() > LongestBusy)
        _phone.Fail(QString(isLoading ? "The loader has shown" : "Input has been blocked") +
                    QString(" for %1 s.").arg(LongestBusy));

    const Glance glance(_phone.scene());
    if (_phone.isBusy() || !glance.isBlank())
        _blankSince = _now();
    if (_now() - _blankSince > LongestBlank)
        _phone.Fail("The app takes input, and the screen is blank.");
    if (const Screen* screen = glance.front())
        _screensReached.insert(screen->name);

    if (ViewControllerExtension::Instance)
        _longestList = std::max(_longestList, LongestList());
}

void Inspector::CountObjects() {
    Census census;
    census.Take(_phone.scene().canvas());
    diary::Note(_phone.machine.clock, QString("count %1 objects").arg(census.objects));
    _firstCount = _firstCount.value_or(census.objects);
    if (census.objects > *_firstCount + SpareObjects)
        _phone.Fail(QString("The scene has grown from %1 objects to %2.").arg(*_firstCount).arg(census.objects));
    if (census.mostRows > _longestList + SpareRows)
        _phone.Fail(QString("The list \"%1\" has grown to %2 rows.").arg(census.fullestList).arg(census.mostRows));
}

bool Inspector::isAtDeadEnd() const {
    if (!ViewControllerExtension::Instance)
        return true;
    // Start-up has let go of the loader without getting ready, and has said why. A correction does so too, with
    // pickers.
    const bool hasPickers = Root().levels[ViewControllerExtension::MenuLevel].camera->isOn();
    return !ViewControllerExtension::IsReady && !LoaderController::Instance->isShown() && !hasPickers &&
           NotificationController::SimpleTimedNotificationController->state;
}

} // namespace soak

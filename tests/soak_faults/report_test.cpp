/*
 * Tests how soak::Run reports a fault found while the app is closed, when there is no live frame
 * to save. A planted kitchen resets accepted orders during that time, and the test runs seeds
 * until one fails, then examines the captured error output and the saved image.
 */
#include "local_backend/kitchen.h"
#include "local_backend/paths.h"
#include "soak/run.h"
#include "soak/soak.h"

#include <QFileInfo>
#include <QImage>
#include <gmock/gmock.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

// The last seed to be tried, counted from 1.
constexpr quint32 Seeds = 4;
/// Long enough for a restart after an order.
constexpr double Minutes = 20;

/// While the app is closed, the kitchen sends every order of the app's users that it has accepted back to the start.
void SendOrdersBackWhileClosed(soak::Soak& soak) {
    soak.neighbour().attacks.clear();
    soak.disk().fills = false;
    auto& advanced = soak.phone().machine.clock.advanced;
    advanced = [&soak, next = advanced] {
        auto& backend = soak.phone().backend;
        // While a scene exists the list is empty and nothing is moved. Of the partners' documents
        // only those under orders are read, and codes that begin with komsu are passed over.
        for (const QString& path : Scene::Exists() ? QStringList() : backend->DocumentPaths("partners")) {
            const auto order = path.section('/', 2, 2) == "orders" ? backend->Document(path) : std::nullopt;
            if (order && !path.section('/', -1).startsWith("komsu") &&
                local_backend::StatusOf(*order) != local_backend::OrderStatus::COMMUNICATING)
                backend->MoveOrder(path.section('/', -1), local_backend::OrderStatus::COMMUNICATING);
        }
        next();
    };
}

TEST(SoakReport, AFaultFoundWhileTheAppIsClosedIsReportedOnceWithTheLastFrame) {
    std::string printed;
    quint32 seed = 1;
    // The loop adds one to the seed even after the run that failed, so the failing seed is seed -
    // 1 when the image is looked up below.
    for (; seed <= Seeds && printed.empty(); ++seed) {
        testing::internal::CaptureStderr();
        const int status = soak::Run(seed, Minutes, false, SendOrdersBackWhileClosed);
        alarm(0); // the soak's watch for a frame that never ends
        const std::string errors = testing::internal::GetCapturedStderr();
        if (status != EXIT_SUCCESS)
            printed = errors;
    }
    qInstallMessageHandler(nullptr); // the soak's diary took the log
    ASSERT_THAT(printed, HasSubstr("to COMMUNICATING"));
    EXPECT_THAT(printed, HasSubstr("RESTART"));
    std::size_t reports = 0;
    // Each search starts one character past the last find, so every FAILED is counted once.
    for (std::size_t at = 0; (at = printed.find("FAILED", at)) != std::string::npos; ++at)
        ++reports;
    EXPECT_EQ(reports, 1) << printed;

    const QString path = QString(TAVRIN_SCREENS_FOLDER "/soak-%1.png").arg(seed - 1);
    // An image from an earlier run could have the same name, so it must be less than a minute old.
    // For a missing file secsTo gives 0, and the check for a null image catches that case.
    EXPECT_LT(QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()), 60) << qPrintable(path);
    const QImage frame(path);
    ASSERT_FALSE(frame.isNull()) << qPrintable(path);
    QSet<QRgb> colours;
    // Every eighth pixel down the middle column is enough to tell a drawn screen from a blank one.
    for (int y = 0; y < frame.height(); y += 8)
        colours.insert(frame.pixel(frame.width() / 2, y));
    EXPECT_GT(colours.size(), 2) << "the last frame shows something";
}

} // namespace

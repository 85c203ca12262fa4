#include "app_support/look_steps.h"

#include "engine/paint/screenshot.h"
#include "support/sight.h"
#include "widgets/widgets.h"

namespace {

constexpr int Steps = 12;
constexpr float StepLength = 23; ///< not a multiple of a line, so that some step leaves a line across the edge
constexpr float EdgeBand = 4;

} // namespace

int DarkestUnderTopEdge(AppPhone& phone, const QString& title) {
    phone.Locate(title);
    const Ref<ScrollView> view = Seen(phone.scene(), title).at(0).object->GetInParents<ScrollView>();
    const auto survey = Survey(phone.scene());
    const Sighting sheetSeen = *std::ranges::find(survey, &view->object(), &Sighting::object);
    const QRectF sheet = sheetSeen.box;
    int darkest = 255;
    for (int step = 0; step < Steps; ++step) {
        phone.Drag(sheetSeen.centre(), {0, StepLength});
        const QImage picture = engine::Screenshot(phone.scene());
        const double scale = picture.width() / double(CanvasSize().x);
        // Below the edge's own antialiased row, between the corners.
        const int top = int(std::ceil((sheet.top() + 1) * scale));
        const int bottom = int((sheet.top() + EdgeBand) * scale);
        for (int y = top; y <= bottom; ++y)
            for (int x = int((sheet.left() + corner::Sheet) * scale); x < int((sheet.right() - corner::Sheet) * scale);
                 ++x)
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    }
    return darkest;
}

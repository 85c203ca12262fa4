#include "app_support/look_steps.h"

#include "engine/paint/screenshot.h"
#include "engine/ui/input_field.h"
#include "support/film.h"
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

QStringList FilmDrag(AppPhone& phone, const QString& name, Vector2 from, Vector2 by,
                     const std::function<QString(const QImage&)>& check) {
    constexpr int moves = 60;
    constexpr double restSeconds = 0.6;
    phone.WaitUntilIdle();
    Input& input = phone.scene().input;
    input.Press(from);
    int step = 0;
    const auto moving = [&](const QImage& frame) {
        if (step < moves)
            input.Move(from + by * (float(++step) / moves));
        else if (step++ == moves)
            input.Release(from + by);
        return check(frame);
    };
    return Film(phone, name, moving, double(moves + 2) / phone.scene().display.targetFrameRate + restSeconds);
}

namespace {

struct Area {
    Ref<ScrollView> view;
    QRect box; ///< what shows of its viewport, in the frame's pixels
    double scale = 0;
};

/// The scroll area that the object of that name lies in.
std::optional<Area> AreaOf(AppPhone& phone, const QImage& frame, const QString& paper) {
    const auto survey = Survey(phone.scene());
    const auto paperSeen = std::ranges::find_if(survey, [&](const Sighting& s) { return s.object->name == paper; });
    if (paperSeen == survey.end())
        return {};
    const Ref<ScrollView> view = paperSeen->object->GetInParents<ScrollView>();
    const auto viewport = std::ranges::find(survey, view->content->parent(), &Sighting::object);
    const double scale = frame.width() / double(CanvasSize().x);
    return Area{view, QTransform::fromScale(scale, scale).mapRect(viewport->visible).toRect(), scale};
}

} // namespace

QString CutAtTop(AppPhone& phone, const QImage& frame, const QString& paper) {
    // As high as a line of a sheet's title, the tallest text that scrolls.
    constexpr float line = 48;
    // Nearer than this to what shows right at the edge, where the content has faded out, it cannot be made out.
    constexpr int faint = 40;
    const auto area = AreaOf(phone, frame, paper);
    if (!area)
        return {};
    const SceneObject& content = *area->view->content;
    const Ref<VerticalLayoutGroup> column = content.Get<VerticalLayoutGroup>();
    if (content.rect.anchoredPosition().y <= (column ? column->padding().top : 0) + 1)
        return {};
    const int inset = int(std::ceil(corner::Card * area->scale));
    const int edge = area->box.top() + 1;
    int most = 0;
    for (int x = area->box.left() + inset; x < area->box.right() - inset; ++x) {
        const int behind = qGray(frame.pixel(x, edge));
        for (int y = edge + 1; y <= edge + int(line * area->scale) && y < frame.height(); ++y)
            most = std::max(most, std::abs(qGray(frame.pixel(x, y)) - behind));
    }
    return most > faint ? QString("a line cut at the top shows, %1 grey levels off").arg(most) : QString();
}

QString PaperCut(AppPhone& phone, const QImage& frame, const QString& paper) {
    const auto area = AreaOf(phone, frame, paper);
    if (!area)
        return {};
    const QRect box = area->box;
    const double scale = area->scale;
    const int inset = int(std::ceil(corner::Card * scale));
    // Darker than both the paper and what lies beside the area, a pixel is part of a glyph or an icon.
    constexpr int margin = 64;
    const auto isCut = [&](int top, int bottom) {
        for (int y = std::max(top, 0); y <= bottom && y < frame.height(); ++y) {
            const int backdrop = qGray(frame.pixel(std::max(box.left() - inset, 0), y));
            for (int x = box.left() + inset; x < box.right() - inset; ++x)
                if (qGray(frame.pixel(x, y)) < std::min(backdrop, 255) - margin)
                    return true;
        }
        return false;
    };
    constexpr int band = 3;
    QStringList faults;
    if (const QString top = CutAtTop(phone, frame, paper); !top.isEmpty())
        faults << top;
    if (isCut(box.bottom() - band, box.bottom() - 1))
        faults << "a glyph cut at the bottom";
    // A corner of the area is one of the paper's unless the paper goes on past that edge.
    const QRgb white = QColor(Qt::white).rgb();
    for (const QPoint corner : {box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
                                box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1)}) {
        const QPoint beyond(corner.x(), corner.y() < box.center().y() ? box.top() - band : box.bottom() + band);
        const bool paperGoesOn = frame.valid(beyond) && frame.pixel(beyond) == white;
        if (frame.pixel(corner) == white && !paperGoesOn)
            faults << QString("a square corner at %1,%2").arg(corner.x()).arg(corner.y());
    }
    return faults.join(", ");
}

QString LabelOverText(AppPhone& phone, const QString& field) {
    const auto survey = Survey(phone.scene());
    const auto box = std::ranges::find_if(survey, [&](const Sighting& s) { return s.object->name == field; });
    if (box == survey.end() || box->object->childCount() < 2)
        return {};
    const auto label = std::ranges::find(survey, &box->object->child(0), &Sighting::object);
    const auto entry = std::ranges::find(survey, &box->object->child(1), &Sighting::object);
    const Ref<InputField> input = box->object->child(1).Get<InputField>();
    if (label == survey.end() || entry == survey.end() || !input || input->text().isEmpty())
        return {};
    // One line of text, centred in what the padding leaves of the entry, as high as its letters are.
    const Insets padding = input->padding();
    const QRectF room = entry->box.adjusted(padding.left, padding.top, -padding.right, -padding.bottom);
    const double letters = input->fontSize() * 0.7;
    const QRectF line(room.left(), room.center().y() - letters / 2, room.width(), letters);
    const QRectF over = label->visible & line;
    return over.height() > 1 ? QString("the label %1 units over the text").arg(over.height(), 0, 'f', 0) : QString();
}

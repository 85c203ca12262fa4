/*
 * Builds the rating form: the restaurant's logo and name, a row of faces for each of the two
 * questions, and the send button. `Question` makes both rows; it is given the panel's array to
 * fill with the steps' images and the function to call with the tapped index. Labels and object
 * names take their numbers from `RatingPanel::ScoreOf`, the same scale by which the panel colours
 * the steps.
 */
#include "screens/card_page.h"
#include "screens/overlays/rating_panel.h"

namespace {

constexpr float LogoSide = 160;
constexpr float FaceSide = 60;
constexpr float StepHeight = 132;
// Indexed by step, from worst to best: the first face stands for 2 and the last for 10. If
// `StepCount` grew without new faces, the added entries would be empty strings.
const std::array<QString, RatingPanel::StepCount> Faces{"😖", "😕", "🙂", "😋", "😍"};

/// A step is named by its scale and its score: "Taste 8".
Piece Step(const QString& name, int step) {
    const QString score = QString::number(RatingPanel::ScoreOf(step));
    return Column({Emoji(Faces[step], FaceSide), Label(score, style::Section.In(color::Ink))})
        .Named(name + ' ' + score)
        .Across(Align::Centre)
        .Along(Align::Centre)
        .Spacing(space::Tiny)
        .Height(StepHeight)
        .Flexible()
        .Fill(color::Paper, corner::Field);
}

// `name` goes only into the names of the objects; `title` is what the user reads.
Piece Question(const QString& name, const QString& title, RatingPanel::Steps& images,
               const std::function<void(int)>& choose) {
    Piece steps = Row().Spacing(space::Tiny).Padding(Insets::All(space::Tiny)).Fill(color::Tint, corner::Card);
    // The handler captures by value, so each button keeps its own `step` and a copy of `choose`,
    // both of which are gone once this function returns. The kept image is the step's fill, which
    // the panel recolours.
    for (int step = 0; step < RatingPanel::StepCount; ++step)
        steps.Holding({Step(name, step).OnPress([=] { choose(step); }).Keep(images[step])});
    return Column({Label(title, style::Section), steps}).Spacing(space::Small);
}

Piece Subject(RatingPanel& panel) {
    return Row({
                   LogoDisc(LogoSide)
                       .Keep(panel.logo)
                       .Holding({Piece("Ring").Outline(color::Line, corner::Round, dimen::Rule)}),
                   Label({}, style::CardTitle).Lines(3).Flexible().Keep(panel.name),
               })
        .Spacing(space::List);
}

} // namespace

void BuildRatingPanel(SceneObject& object) {
    auto& panel = object.Add<RatingPanel>();
    Piece page = CardPage(
        {Stack(), "Nasıldı?", Label("Devam etmeden önce siparişinin lezzetini ve porsiyonunu puanla.")},
        {
            Subject(panel),
            Question("Taste", "LEZZET", panel.tasteScores, [&panel](int step) { panel.RunTasteScore(step); }),
            Question("Portion", "PORSİYON", panel.portionScores, [&panel](int step) { panel.RunPortionScore(step); }),
            Space(0),
            MainButton("Puanla").OnPress(panel, &RatingPanel::RunRating).Keep(panel.sendButton),
        });
    AddPanelView(panel, page);
}

#include "screens/card_page.h"
#include "screens/overlays/rating_panel.h"

namespace {

constexpr float LogoSide = 160;
constexpr float FaceSide = 60;
constexpr float StepHeight = 132;
const std::array<QString, RatingScale::Steps> Faces{"😖", "😕", "🙂", "😋", "😍"};

/// A step is named by its scale and its score: "Taste 8".
Piece Step(RatingPanel& panel, RatingScale& scale, const QString& name, int step) {
    const QString score = QString::number(RatingScale::ScoreOf(step));
    return Column({Emoji(Faces[step], FaceSide), Label(score, style::Section.In(color::Ink))})
        .Named(name + ' ' + score)
        .Across(Align::Centre)
        .Along(Align::Centre)
        .Spacing(space::Tiny)
        .Height(StepHeight)
        .Flexible()
        .Fill(color::Paper, corner::Field)
        .OnPress([&panel, &scale, step] { panel.Choose(scale, step); })
        .Keep(scale.steps[step]);
}

Piece Question(RatingPanel& panel, RatingScale& scale, const QString& name, const QString& title) {
    Piece steps = Row().Spacing(space::Tiny).Padding(Insets::All(space::Tiny)).Fill(color::Tint, corner::Card);
    for (int step = 0; step < RatingScale::Steps; ++step)
        steps.Holding({Step(panel, scale, name, step)});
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
    Piece page =
        CardPage({Stack(), "Nasıldı?", Label("Devam etmeden önce siparişinin lezzetini ve porsiyonunu puanla.")},
                 {
                     Subject(panel),
                     Question(panel, panel.taste, "Taste", "LEZZET"),
                     Question(panel, panel.portion, "Portion", "PORSİYON"),
                     Space(0),
                     MainButton("Puanla").OnPress(panel, &RatingPanel::Send).Keep(panel.sendButton),
                 });
    AddPanelView(panel, page);
}

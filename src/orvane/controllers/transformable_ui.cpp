/*
 * Builds the panel as a card with a header and rows for types, axes, steps and actions. The
 * controller is added first, since the buttons bind to it, and the builders hand it the controls
 * that it drives: the toggles, the step buttons and the input field. A control's place in those
 * lists carries meaning, because the controller casts the index to an enum value.
 */
#include "orvane/controllers/transformable_ui.h"

#include "engine/animation/tracks.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "orvane/controllers/game_object_controller.h"
#include "orvane/controllers/transformable_ui_controller.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

using Panel = TransformableUIController;

constexpr Color Ink = Color::Rgb(0x1F1A17);
constexpr Color Raised = Color::Rgb(0x3D3631);
constexpr Color Muted = Color::Rgb(0xB8B0A6);
constexpr Color Gold = Color::Rgb(0xFFC93C);

constexpr float Margin = 25;
constexpr float Gap = 12;
constexpr float KeySize = 88;
constexpr float IconSize = 44;
constexpr float CardRadius = 48;
constexpr float KeyRadius = 24;
constexpr float TitleSize = 34;
constexpr float LabelSize = 28;
constexpr float CaptionSize = 22;
constexpr float SlideSeconds = 0.25f;

/// Steps for as long as it is held.
class StepButton final : public Component, public PressHandler {
public:
    StepButton(Panel& panel, TransformDirection direction) : _panel(panel), _direction(direction) {}

    // Only the start and the end are passed on; the panel repeats the step on its updates in
    // between.
    void OnPointerDown(const PointerEvent&) override { _panel->StartTransform(int(_direction)); }
    void OnPointerUp(const PointerEvent&) override { _panel->EndTransform(); }

private:
    Ref<Panel> _panel;
    TransformDirection _direction;
};

// Returns the text component rather than its object, so that callers can still set its alignment
// and offsets.
Text& AddLabel(SceneObject& parent, const QString& words, float size, Color color) {
    Text& text = parent.AddChild("Label").Add<Text>();
    text.text = words;
    text.font = {.weight = Font::Weight::SemiBold};
    text.fontSize = size;
    text.color = color;
    text.maxLines = 1;
    return text;
}

SceneObject& AddRow(SceneObject& card, const QString& name) {
    SceneObject& row = card.AddChild(name);
    // The height equals the width of an icon key, which makes that key square.
    row.rect.sizeDelta = {0, KeySize};
    row.Add<HorizontalLayoutGroup>().spacing = Gap;
    return row;
}

/// A rounded plate that shares its row's free width, unless it is given one.
SceneObject& AddKey(SceneObject& row, const QString& name, Color color, float width = 0) {
    SceneObject& key = row.AddChild(name);
    key.rect.sizeDelta = {width, 0};
    // A width of 0 stands for none given. Three such keys share their row equally, while the close
    // key keeps its 88.
    key.Add<LayoutElement>().flexible = width == 0 ? 1 : 0;
    Image& plate = key.Add<Image>();
    plate.color = color;
    plate.radius = KeyRadius;
    return key;
}

SceneObject& AddTextKey(SceneObject& row, const QString& words, Color color, Color textColor) {
    SceneObject& key = AddKey(row, "Key", color);
    AddLabel(key, words, LabelSize, textColor).align = Align::Centre;
    return key;
}

SceneObject& AddIconKey(SceneObject& row, const QString& name, const QString& icon) {
    SceneObject& key = AddKey(row, name, Raised, KeySize);
    SceneObject& glyph = key.AddChild("Icon");
    // Negative because the size is relative to the key: 44 - 88 = -44 leaves an icon of 44 in a
    // key of 88.
    glyph.rect.sizeDelta = {IconSize - KeySize, IconSize - KeySize};
    glyph.Add<Image>().sprite = Sprite::Icon(icon);
    return key;
}

void AddHeader(SceneObject& card, Panel& panel) {
    SceneObject& row = AddRow(card, "Header");
    SceneObject& titles = row.AddChild("Titles");
    // Takes the row's free width, which pushes the close key to the far end.
    titles.Add<LayoutElement>().flexible = 1;
    auto& column = titles.Add<VerticalLayoutGroup>();
    column.justify = Align::Centre;
    column.padding = {.left = Gap};
    AddLabel(titles, "Yerleşim", TitleSize, White);
    AddLabel(titles, "Z: geri al  ·  X: yinele  ·  Q: gizle / göster", CaptionSize, Muted);
    AddIconKey(row, "Close", "close").Add<Button>().onClick.Add(&panel, &Panel::Disable);
}

// The row must come in empty: all its children are returned as the toggles, and a toggle's place
// among them is the number that `choose` receives.
std::vector<Ref<SceneObject>> AddToggles(SceneObject& row, const QStringList& labels, Panel& panel,
                                         void (Panel::*choose)(int)) {
    for (int i = 0; i < labels.size(); ++i) {
        Button& button = AddTextKey(row, labels[i], White, Ink).Add<Button>();
        // `choose` and `i` are captured by value, because the loop and this call are over when a
        // click arrives.
        button.onClick.Add(panel, [&panel, choose, i] { (panel.*choose)(i); });
    }
    return row.children();
}

void AddSensitivity(SceneObject& row, Panel& panel) {
    SceneObject& key = AddKey(row, "Step", Raised);
    AddLabel(key, "Adım", CaptionSize, Muted).rect().SetOffsets({Margin, 0}, {});

    InputField& field = key.AddChild("Sensitivity").Add<InputField>();
    field.font = {.weight = Font::Weight::SemiBold};
    field.align = Align::End;
    // The caption lies on the same key, so the wide left padding keeps the typed number clear of
    // it.
    field.padding = {.left = KeySize, .right = Margin};
    // The text passed in is ignored, since `SetSensitivity` reads the field through the reference
    // stored below.
    field.onEndEdit.Add(panel, [&panel](const QString&) { panel.SetSensitivity(); });
    panel.sensitivityInputField = field;
}

void AddSteps(SceneObject& card, Panel& panel) {
    SceneObject& row = AddRow(card, "Steps");
    AddSensitivity(row, panel);

    // Sized in advance because the buttons are added in screen order but stored by direction: the
    // first one added is `DOWN`, which goes to index 1.
    panel.transformButtons.resize(4);
    const auto add = [&](const QString& name, const QString& icon, TransformDirection direction) {
        SceneObject& key = AddIconKey(row, name, icon);
        key.Add<StepButton>(panel, direction);
        panel.transformButtons[int(direction)] = key;
    };
    // An arrow shows where its button moves the element, which is not what the direction is called.
    add("MinusX", "arrow_back", TransformDirection::DOWN);
    add("PlusX", "arrow_forward", TransformDirection::UP);
    // The controller takes these two as steps on Y and reduces them by a remainder of two:
    // `RIGHT`, 3, becomes `DOWN`, and `LEFT`, 2, becomes `UP`.
    add("MinusY", "arrow_downward", TransformDirection::RIGHT);
    add("PlusY", "arrow_upward", TransformDirection::LEFT);
}

void AddActions(SceneObject& card, Panel& panel) {
    SceneObject& row = AddRow(card, "Actions");
    // Dropping the selection also stores it, since the group's `UnselectAll` saves each element
    // before letting it go.
    AddTextKey(row, "Seçimi bırak", Raised, White).Add<Button>().onClick.Add(&panel, &Panel::UnselectAll);
    AddTextKey(row, "Sıfırla", Raised, White).Add<Button>().onClick.Add(&panel, &Panel::Reset);
    AddTextKey(row, "Kaydet", Gold, Ink).Add<Button>().onClick.Add(&panel, &Panel::Save);
}

SceneObject& AddCard(SceneObject& root) {
    SceneObject& card = root.AddChild("Card");
    card.rect.anchorMax = {1, 0};
    card.rect.pivot = {0.5f, 0};
    // Both offsets have the same height, 25, so the card has none of its own and the size fitter
    // gives it that of its rows. The pivot at the bottom edge makes it grow upward. Sideways, 25
    // stay free at each end.
    card.rect.SetOffsets({Margin, Margin}, {-Margin, Margin});
    card.Add<ContentSizeFitter>();
    auto& column = card.Add<VerticalLayoutGroup>();
    column.padding = Insets::All(Margin);
    column.spacing = Gap;

    Image& plate = card.Add<Image>();
    plate.color = Ink;
    plate.radius = CardRadius;
    plate.shadow = Margin;
    plate.isHitTarget = true;
    return card;
}

} // namespace

// Other code finds the root's components by type, so they must stay on the root: the group looks
// up the panel controller and the `GameObjectController`, and the Q key switches the `Layer`.
void TransformableUI(SceneObject& root) {
    Panel& panel = root.Add<Panel>();
    root.Add<Layer>();

    SceneObject& card = AddCard(root);
    AddHeader(card, panel);
    // The labels must keep the order of `TransformType`, and those of the next row the order of
    // `TransformAxis`. The fourth axis toggle has index 3, `UNIFORM`, which the controller also
    // fetches on its updates.
    panel.transformTypeToggles =
        AddToggles(AddRow(card, "Types"), {"Taşı", "Döndür", "Ölçekle"}, panel, &Panel::SetTransformType);
    panel.transformAxisToggles =
        AddToggles(AddRow(card, "Axes"), {"X", "Y", "Z", "Tümü"}, panel, &Panel::SetTransformAxis);
    AddSteps(card, panel);
    AddActions(card, panel);

    // The animation's name must match `startAnimationName` below, which refers to it by text.
    root.Add<Animation>().Add("Enter", {SlideScreens(card, {{0, -0.5f}, {SlideSeconds, 0, Ease::Out}})});
    root.Add<GameObjectController>().gameObjectData = {.startAnimationName = "Enter", .useStartAnimationReverse = true};
}

} // namespace Kestrelworks::Orvane::Controllers

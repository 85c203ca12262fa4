#pragma once

#include "screens/overlays/full_screen_panel.h"

/// A row of steps, of which one is chosen.
struct RatingScale {
    static constexpr int Steps = 5;
    static constexpr int None = -1;

    static int ScoreOf(int step) { return 2 * step + 2; }

    std::array<Ref<Image>, Steps> steps;
    int chosen = None;
};

/// The form that rates a delivered order. It ends only by a rating, and then takes up what it interrupted.
class RatingPanel final : public FullScreenPanel {
public:
    Ref<Text> name;
    Ref<Image> logo;
    RatingScale taste;
    RatingScale portion;
    Ref<SimpleButtonController> sendButton;

    void Show(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData);
    void Choose(RatingScale& scale, int step);
    void Send();

private:
    Routine _Open();
    Routine _Send();
    void _Resume() const;

    QString _ratingCode;
    Ref<SceneObject> _originObject;
    QString _originData;
};

void BuildRatingPanel(SceneObject& object);

#pragma once

#include "screens/overlays/full_screen_panel.h"

/// The form that rates a delivered order. It ends only by a rating, and then takes up what it interrupted.
class RatingPanel final : public FullScreenPanel {
public:
    static constexpr int StepCount = 5;
    using Steps = std::array<Ref<Image>, StepCount>;

    static int ScoreOf(int step) { return 2 * step + 2; }

    Ref<Text> name;
    Ref<Image> logo;
    Steps tasteScores;
    Steps portionScores;
    Ref<SimpleButtonController> sendButton; ///< active once both scores are chosen

    void Show(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData);
    // `value` is the index of the tapped step.
    void RunTasteScore(int value);
    void RunPortionScore(int value);
    /// Sends the rating.
    void RunRating();
    void ForceRunRating();

private:
    void _SetScores(int tasteScore, int portionScore);
    Routine _Open();
    Routine _Send();
    void _Resume() const;

    QString _ratingCode;
    int _tasteScore = 0; ///< 0 until it is chosen, as is the portion's
    int _portionScore = 0;
    Ref<SceneObject> _originObject;
    QString _originData;
};

void BuildRatingPanel(SceneObject& object);

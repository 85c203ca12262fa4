#pragma once

#include "shell/screens.h"

/// Tosses a coin with a restaurant's logo. It takes no input, and a rise of stars while it shows is dropped.
class CoinController final : public Component, public CoinPopUp {
public:
    static constexpr auto Clip = "Coin";

    Ref<Image> image;

    void Enable(const QString& restaurantCode) override;

private:
    Routine _Toss(QString restaurantCode);
};

void BuildCoin(SceneObject& object);

#pragma once

#include "orvane/orvane.h"

/// One row of the rewards tab. Its data is the restaurant's code.
class RewardController final : public InstantiateController {
public:
    Ref<Image> bar;
    Ref<Image> logo;
    Ref<Text> name;
    Ref<Text> count;
    Ref<Image> star;

    void SetSelf(const QString& data) override;
    void Run();
    /// Opens the restaurant.
    void ForceRun();

private:
    QString _code;
};

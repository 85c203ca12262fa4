#pragma once

#include "orvane/orvane.h"

/// Names the active address, and opens the address list or the city picker. It hides while there is no address.
class AddressButtonController final : public Component {
public:
    /// What it calls itself to the rating form, which resumes it by `Run`.
    static inline const QString RatingOrigin = "AddressButtonController";

    void Run();
    void ForceRun();
    void OnActiveAddressChanged();

private:
    void OnCreated() override;
    void OnEnable() override { OnActiveAddressChanged(); }

    Routine _SetSelf();
    void OnRunResponse(bool value);
    void _RunFinalise();
};

#pragma once

#include "orvane/orvane.h"

/// Names the active address, and opens the address list or the city picker. It hides while there is no address.
class AddressButtonController final : public Component {
public:
    /// What it calls itself to the rating form, which resumes it by `Run`.
    static constexpr auto RatingOrigin = "AddressButtonController";

    void Run();
    void ForceRun();
    void OnActiveAddressChanged();
    /// Whether the basket may be dropped for the sake of another address.
    void OnRunResponse(bool value);

private:
    void OnCreated() override;
    void OnEnable() override { OnActiveAddressChanged(); }

    Routine _SetSelf();
    void _RunFinalise();
};

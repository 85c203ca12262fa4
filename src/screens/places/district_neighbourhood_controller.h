#pragma once

#include "orvane/orvane.h"

/// The row of a district of the selected city, or of a neighbourhood of the selected district. Its data is the code.
class DistrictNeighbourhoodController final : public InstantiateController {
public:
    Ref<Text> text;
    bool isDistrict = false;

    void SetSelf(const QString& data) override;
    void Run();
    void ForceRun();

private:
    QString _name() const;
    void _PickDistrict();
    void _PickNeighbourhood();

    QString _code;
};

#pragma once

#include "orvane/orvane.h"

inline const QString CityPictures = "Images/Sprites/Cities";

/// A city's tile. Its data is the city's code.
class CityController final : public InstantiateController {
public:
    Ref<Image> image; ///< keeps the template's picture when the city has none
    Ref<Text> text;

    void SetSelf(const QString& data) override;
    void Run();
    void ForceRun();

private:
    QString _code;
};

/// The cities in the order of their tiles.
QStringList CityCodes();

#pragma once

#include "engine/scene/scene.h"

#include <QStringList>

/// What a person looking at the screen can make of one object.
struct Sighting {
    engine::SceneObject* object;
    QString text;
    QRectF box;     ///< on the canvas, from its top left
    QRectF visible; ///< what masks and the screen's edges leave of it

    engine::Vector2 centre() const;
    /// Whether its middle is on screen, and nothing that takes the pointer lies over it.
    bool isSeen() const;
};

/// How strongly the object shows, from 0 to 1: what the fades of it and of its parents leave, or 0 while a layer hides
/// it.
float Opacity(const engine::SceneObject& object);

/// Every object that is not switched off or faded out, in the order in which they are painted.
std::vector<Sighting> Survey(engine::Scene& scene);

/// Those of the survey that `label` names: exactly if any is seen that does, else by a part of their text.
std::vector<Sighting> Seen(engine::Scene& scene, const QString& label);

/// What is wrong in this frame: two close buttons in sight at once, one above or beside the other. Two in one place,
/// as a screen fades in over another, are seen as one.
QString TwoCloseButtons(engine::Scene& scene);

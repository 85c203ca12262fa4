#pragma once

#include <QImage>

namespace engine {

class Scene;

/// The scene as it stands, at the screen's size, with every picture in.
QImage Screenshot(Scene& scene);

} // namespace engine

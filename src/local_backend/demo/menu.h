#pragma once

#include "codec/json.h"
#include "local_backend/demo/pictures.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace local_backend {

/// The five menu lists of a restaurant's document, from the restaurant's outline (see outline.h).
codec::Json MenuLists(const codec::Json& restaurant, const PictureStyle& style);

/// The pictures of the entries that show one, by file name.
std::map<QString, QByteArray> MenuPictures(const codec::Json& restaurant, const PictureStyle& style);

/// A colour as documents hold it: RRGGBBAA.
QString ColourText(const QColor& colour);

} // namespace local_backend

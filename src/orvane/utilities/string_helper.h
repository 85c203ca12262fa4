#pragma once

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"
#include "orvane/namespaces.h"

#include <QLocale>
#include <QStringList>

namespace Kestrelworks::Orvane::Utilities::StringHelper {

// Add the filler again and again while the text is shorter than `length`.
QString AddPrefix(QString original, const QString& prefix, int length);
QString AddSuffix(QString original, const QString& suffix, int length);

// Tags for a rich text.
QString WrapWithColor(const QString& original, Color color);
QString WrapWithBold(const QString& original);
QString WrapWithItalic(const QString& original);

/// The first character as it is, those after a space in upper case, and the rest in lower case.
QString HumanCase(const QString& original, const QLocale& cultureInfo);

/// Keeps empty pieces.
QStringList Split(const QString& original, const QString& seperator);
/// Pieces of `size` characters; the last may be shorter.
QStringList Chunk(const QString& original, int size);
/// Like `Chunk`, but a piece takes the rest of the word that it cuts, and is trimmed.
QStringList ChunkByWords(const QString& original, int size);

/// The names from the root down to the object, joined with "_".
QString GetName(const SceneObject& object);

} // namespace Kestrelworks::Orvane::Utilities::StringHelper

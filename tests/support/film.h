#pragma once

#include "support/phone.h"

#include <QImage>
#include <QStringList>

/// A motion recorded frame by frame, as a camera at the phone's frame rate would: each frame that differs from the one
/// before is saved as build/screens/<name>/<frame>.png, and every frame is judged by `check`, which names what is wrong
/// with it or gives nothing. Films until `isOver`, checked after each frame, or for `seconds` at most. Gives each
/// fault, with its frame.
QStringList Film(Phone& phone, const QString& name, const std::function<QString(const QImage& frame)>& check,
                 const std::function<bool()>& isOver, double seconds);

/// The same, for a fixed time.
QStringList Film(Phone& phone, const QString& name, const std::function<QString(const QImage& frame)>& check,
                 double seconds);

/// "375x667", to tell apart the films and screenshots of one screen size from another's.
QString SizeName(const QSize& screen);

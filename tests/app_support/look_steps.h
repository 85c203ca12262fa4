#pragma once

#include "app_support/app_phone.h"

#include <QImage>
#include <QStringList>

/// Scrolls the long text under the title up, a little at a time. Gives the darkest grey (0 black, 255 white) that shows
/// right below the top edge of its sheet meanwhile, where the text is to have faded out.
int DarkestUnderTopEdge(AppPhone& phone, const QString& title);

/// Films a slow drag by `by` from `from`, a step a frame, and then what it moved coming to rest.
QStringList FilmDrag(AppPhone& phone, const QString& name, engine::Vector2 from, engine::Vector2 by,
                     const std::function<QString(const QImage&)>& check);

/// What a straight edge cuts of the paper in the scroll area that `paper`, an object's name, lies in: a glyph or an
/// icon sliced at the area's top (`CutAtTop`) or bottom, or a square corner of the paper there.
QString PaperCut(AppPhone& phone, const QImage& frame, const QString& paper);

/// Once the content of the scroll area that `paper` lies in has scrolled past its top padding, a line may be cut at the
/// area's top edge: what can be made out, within a line under that edge, against what shows right at the edge.
QString CutAtTop(AppPhone& phone, const QImage& frame, const QString& paper);

/// Where the floating label of the field named `field` lies over the text typed in it, as it rises or sinks.
QString LabelOverText(AppPhone& phone, const QString& field);

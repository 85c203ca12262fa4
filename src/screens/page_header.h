#pragma once

#include "widgets/piece.h"

/// The top of a tab page, `dimen::Header` high and clear of the inset: the address button over the title. `action`, a
/// round button, stands opposite the address button.
Piece PageHeader(const QString& title, const std::optional<Piece>& action = {});

/// A tab page's content: `sheet`, a `RestingSheet(dimen::Header, ...)`, over a `PageHeader`. A tap on the header brings
/// the sheet back to its top, and a drag on it moves the sheet.
Piece HeadedSheet(Piece header, Piece sheet);

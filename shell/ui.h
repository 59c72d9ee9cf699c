// Helpers that turn the program's twips and point sizes into Qt geometry and fonts.
#pragma once

#include "drawings/units.h"

#include <QFont>
#include <QRect>

namespace tessavue {

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Pixel-sized so that layouts in twips hold at any logical dpi.
QFont sansSerifFont(double points, bool bold = false, bool italic = false);
QFont serifFont(double points, bool bold = false, bool italic = false);

// The standard user-interface font: "MS Sans Serif" 8.25 pt.
QFont standardUiFont();

// Maps the program's two font families onto fonts a Linux desktop has.
void installFontSubstitutions();

}  // namespace tessavue

// The one drawing pass of the designed calendars: a page of boxes in millimetres onto any
// painter (PDF writer, SVG generator, an image at a resolution, a printer), scaled by the
// device's units per millimetre.
#pragma once

#include "Design.h"
#include "DesignFonts.h"

#include <QImage>
#include <QPainter>
#include <vector>

// Draws the page with its top-left corner at the painter's origin, `unitsPerMillimetre` device
// units to the millimetre: fills, photos (`photos` holds one for each of page.Photos, already
// fitted to its area, drawn centred in it), lines, then texts in the fonts of their roles.
void DrawDesignPage(QPainter& painter, const TDesignPage& page, const TDesignFonts& fonts,
                    const std::vector<QImage>& photos, double unitsPerMillimetre);

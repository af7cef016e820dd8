// A canvas as a Qt image, one canvas pixel per image pixel: what the window
// shows and what kvadrilon-cli render writes.
#pragma once

#include <QImage>

#include "toolkit/canvas.h"

namespace kvadrilon::image {

// COLORREF 0x00BBGGRR becomes 0xFFRRGGBB.
QImage CanvasImage(const TCanvas& canvas);

}  // namespace kvadrilon::image

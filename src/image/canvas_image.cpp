/*
 * Copies a canvas into a 32-bit Qt image row by row, exchanging the places of red and blue.
 */
#include "image/canvas_image.h"

namespace kvadrilon::image {

QImage CanvasImage(const TCanvas& canvas) {
    QImage image(TCanvas::Width, TCanvas::Height, QImage::Format_RGB32);
    for (int y = 0; y < TCanvas::Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < TCanvas::Width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            // Red is the low byte of the source: 0x000000FF becomes 0xFFFF0000, with qRgb setting
            // alpha to 255.
            line[x] =
                qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
        }
    }
    return image;
}

}  // namespace kvadrilon::image

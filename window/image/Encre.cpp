/*
 * Converts the picture to 32-bit RGB and replaces each pixel's colour, its alpha ignored, with
 * versEncre's ink colour made opaque. Each distinct colour is computed once.
 */
#include "Encre.h"

#include <unordered_map>

namespace kestrune {

QImage enEncre(const QImage& image, Allure montree) {
    QImage encre = image.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, QRgb> vus;  // a picture holds a few dozen colours
    for (int y = 0; y < encre.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(encre.scanLine(y));
        for (int x = 0; x < encre.width(); ++x) {
            const QRgb p = ligne[x] & 0xffffffu;
            auto i = vus.find(p);
            // The first time a colour is seen, its ink colour is computed and kept for the pixels
            // that follow.
            if (i == vus.end()) i = vus.emplace(p, 0xff000000u | versEncre(montree, p)).first;
            ligne[x] = i->second;
        }
    }
    return encre;
}

}  // namespace kestrune

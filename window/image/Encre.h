#pragma once
// The ink-saving picture: a picture of the program, drawn in some look, in the colours it takes
// on paper (white background, dark lines). The drawing is aliased, so every pixel is one of the
// program's colours and takes its ink colour; other pixels (caption text) stay.
#include <QImage>

#include "Allure.h"

namespace kestrune {

QImage enEncre(const QImage& image, Allure montree);

}  // namespace kestrune

#pragma once
// A picture with its caption in a band below it: plain text, black on white, wrapped to the
// picture's width, its size following the picture's resolution.
#include <QImage>
#include <string>
#include <vector>

namespace kestrune {

QImage avecLegende(const QImage& image, const std::vector<std::string>& lignes);

}  // namespace kestrune

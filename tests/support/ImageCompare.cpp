/*
 * Compares two images by size, then pixel by pixel from the top row down, ignoring alpha.
 */
#include "ImageCompare.h"

std::string FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " vs " + std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    // Only a shortcut: unequal images still go through the masked scan, where a difference in
    // alpha alone counts as equal.
    if (actual.format() == expected.format() && actual == expected) return {};
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

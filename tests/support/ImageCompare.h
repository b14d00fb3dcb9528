#pragma once

#include <QImage>
#include <string>

// Describes the first pixel whose RGB differs, or is empty when the images are equal.
std::string FirstDifference(const QImage& actual, const QImage& expected);

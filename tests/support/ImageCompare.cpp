/*
 * Compares pictures by RGB alone, pixel by pixel, and checks a picture against a reference file
 * through that same comparison.
 */
#include "ImageCompare.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

std::string FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " vs " + std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    // Only a shortcut: images that differ in format or alpha go on to the masked loop and may
    // still count as equal.
    if (actual.format() == expected.format() && actual == expected) return {};
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

std::string GoldenDifference(const QImage& actual, const QString& golden) {
    if (actual.isNull()) return "no picture";
    // The same RGB32 pixels are saved and compared, so after an update the file just written is
    // read back and must match.
    const QImage shown = actual.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("CALENDARX_UPDATE_GOLDEN") == 1 &&
        (!QDir().mkpath(QFileInfo(golden).path()) || !shown.save(golden, "PNG")))
        return "cannot write " + golden.toStdString();
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) return "no reference picture " + golden.toStdString();
    return FirstDifference(shown, expected);
}

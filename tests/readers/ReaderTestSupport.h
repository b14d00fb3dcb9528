// Loading picture files written to a temporary folder, with the program's readers registered.
#pragma once

#include "Picture.h"

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ReaderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();

    // Writes the bytes to a file of that name in the test's folder; answers its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    // Loads the bytes as a file of that name into `Picture`.
    void Load(const QString& name, const QByteArray& bytes);
    // The message of the exception loading raises, or "" when it succeeds.
    std::string LoadError(const QString& name, const QByteArray& bytes);

    // The picture's graphic painted on white at its own size.
    QImage Rendered() const;

    QTemporaryDir Folder;
    TPicture Picture;
};

// The message a reader raises for `bytes` under a budget of `work` units and none for each byte
// read, or "" when it reads them.
std::string ErrorWithinWork(const TGraphicReader& reader, const QByteArray& bytes, double work);

// A picture of four coloured quarters: red, green / blue, white.
QImage Quarters(int width, int height);
// The number of pixels in `rect` whose colour is within `tolerance` of `color` in every
// channel.
int CountNear(const QImage& image, const QRect& rect, QRgb color, int tolerance);

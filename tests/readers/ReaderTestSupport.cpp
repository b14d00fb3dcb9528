/*
 * Helpers for testing picture readers: they feed bytes to a reader, catch its error as text, and
 * make or measure images to compare. The fixture's path runs from WriteFile through
 * Picture.LoadFromFile to Rendered, while ErrorWithinWork calls one reader directly with a budget
 * of its own.
 */
#include "ReaderTestSupport.h"

#include "Exceptions.h"
#include "PictureReaders.h"

#include <QFile>
#include <QPainter>
#include <cstdlib>

// GoogleTest runs this before the first test of each suite, so the readers are registered before a
// test loads anything.
void ReaderTest::SetUpTestSuite() { RegisterPictureReaders(); }

QString ReaderTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QString path = Folder.filePath(name);
    QFile file(path);
    // A short write counts as a failure too. ADD_FAILURE marks the test failed but does not stop
    // it, so the path is returned either way.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

void ReaderTest::Load(const QString& name, const QByteArray& bytes) {
    Picture.LoadFromFile(WriteFile(name, bytes));
}

std::string ReaderTest::LoadError(const QString& name, const QByteArray& bytes) {
    try {
        Load(name, bytes);
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

QImage ReaderTest::Rendered() const {
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_RGB32);
    // Areas the graphic leaves unpainted stay white, and so does the whole image when there is no
    // graphic.
    image.fill(Qt::white);
    if (Picture.Graphic()) {
        QPainter painter(&image);
        Picture.Graphic()->Paint(painter, 0, 0);
    }
    return image;
}

std::string ErrorWithinWork(const TGraphicReader& reader, const QByteArray& bytes, double work) {
    TReadLimits limits;
    limits.BaseWork = work;
    // Zeroed so that the work setting does not depend on the length of `bytes`.
    limits.WorkPerByte = 0;
    TReadBudget budget(limits);
    try {
        reader(QByteArrayView(bytes), budget);
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

QImage Quarters(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(255, 0, 0));
    // Subtracting the half gives the odd pixel to the right and bottom quarters: width 5 splits
    // into 2 and 3, with no column left uninitialised.
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0, 255, 0));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0, 0, 255));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

int CountNear(const QImage& image, const QRect& rect, QRgb color, int tolerance) {
    int count = 0;
    // Clipping keeps pixel() within the image; a rectangle wholly outside becomes empty and counts
    // 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(color)) <= tolerance &&
                std::abs(qGreen(p) - qGreen(color)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(color)) <= tolerance)
                ++count;
        }
    return count;
}

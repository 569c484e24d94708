// SPDX-License-Identifier: MIT
#include "qt/picture.h"

#include <QDir>

namespace zindle::testing {

// From ZINDLE_PICTURES_DIR where it is set: a copy that a test's other user
// can read.
QString referencePath(const QString& name)
{
    // The environment variable, when set, overrides the folder fixed at build time; the name gets
    // ".png" appended, so "start" becomes the folder's start.png.
    const QString folder = qEnvironmentVariable("ZINDLE_PICTURES_DIR", QStringLiteral(ZINDLE_PICTURES_DIR));
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

namespace {

// Unlike referencePath it adds no extension, so callers pass the whole file name.
QString outputPath(const QString& name) { return QDir(QStringLiteral(ZINDLE_TEST_OUTPUT_DIR)).filePath(name); }

// The differing pixels in red over a dimmed copy of the reference; returns
// how many there are.
int differences(const QImage& reference, const QImage& actual, QImage& map)
{
    // The loops run over the reference's size and read `actual` at the same coordinates, so the
    // caller must have checked that both sizes match.
    map = reference.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb want = map.pixel(x, y);
            // Both images are in RGB32 form here, so this is an exact comparison with no
            // tolerance.
            const bool same = actual.pixel(x, y) == want;
            count += same ? 0 : 1;
            // A matching pixel keeps a quarter of its grey level: white, grey 255, becomes 63.
            map.setPixel(x, y, same ? qRgb(qGray(want) / 4, qGray(want) / 4, qGray(want) / 4)
                                    : qRgb(255, 0, 0));
        }
    return count;
}

}  // namespace

::testing::AssertionResult matchesPicture(const QImage& picture, const QString& name)
{
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    // Only the exact value "1" writes; the picture is then saved as the reference, and nothing is
    // compared.
    if (qEnvironmentVariable("ZINDLE_WRITE_PICTURES") == QStringLiteral("1")) {
        if (!actual.save(referencePath(name)))
            return ::testing::AssertionFailure() << "cannot write " << referencePath(name).toStdString();
        return ::testing::AssertionSuccess() << "wrote " << referencePath(name).toStdString();
    }
    // A missing or unreadable file gives a null image.
    const QImage reference(referencePath(name));
    if (reference.isNull())
        return ::testing::AssertionFailure()
               << "no reference picture " << referencePath(name).toStdString()
               << " (tools/update-pictures.sh writes them)";
    return matchesImage(actual, reference, name);
}

::testing::AssertionResult matchesImage(const QImage& picture, const QImage& expected, const QString& name)
{
    // Converting here makes the comparison independent of the format of the grabbed picture.
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    const QString actualPath = outputPath(name + QStringLiteral("-actual.png"));
    // The size check must come first, because differences() indexes the actual image by the
    // reference's coordinates.
    if (expected.size() != actual.size()) {
        actual.save(actualPath);
        return ::testing::AssertionFailure()
               << name.toStdString() << ": the window is " << actual.width() << " x " << actual.height()
               << ", the reference " << expected.width() << " x " << expected.height()
               << "; the window as it is: " << actualPath.toStdString();
    }
    QImage map;
    const int differing = differences(expected, actual, map);
    if (differing == 0)
        return ::testing::AssertionSuccess();
    const QString mapPath = outputPath(name + QStringLiteral("-difference.png"));
    // Whether these saves succeed is not checked.
    actual.save(actualPath);
    map.save(mapPath);
    return ::testing::AssertionFailure()
           << name.toStdString() << ": " << differing << " pixels differ from the reference; the window as it is: "
           << actualPath.toStdString() << ", the differences: " << mapPath.toStdString();
}

}  // namespace zindle::testing

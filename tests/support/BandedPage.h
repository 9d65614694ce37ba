#pragma once

// A page of plain coloured bands, served by tests/fixtures/capture/capture-site.py
// ("/bands"), and the judgement of a page shot of it by what its images show.

#include <QDirIterator>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

namespace BandedPage {

// The page's bands, 500 CSS pixels each, far apart in colour.
inline const QList<QRgb> BandColours{0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x800000, 0x008000,
                                     0x000080, 0x808000, 0x800080, 0x008080, 0xffffff, 0x000000, 0xff8000, 0x8000ff};
inline constexpr int BandHeight = 500;
// A tile is 3000 pixels and the next starts 2950 lower; the caption above each image is 30 rows.
inline constexpr int TileStep = 2950;
inline constexpr int CaptionRows = 30;

// The address of a page of `bands` bands.
inline QString bandsPage(int bands, const QString& more = QString())
{
    QStringList colours;
    for (int i = 0; i < bands; ++i)
        colours.append(QStringLiteral("%1").arg(BandColours.at(i) & 0xffffff, 6, 16, QLatin1Char('0')));
    return QStringLiteral("/bands?colours=") + colours.join(QLatin1Char(',')) + more;
}

inline bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

// How a shot lays its images over the page.
enum class Layout {
    Tiles,     // 3000-pixel tiles every 2950 pixels, the last image ending with the page; or one whole-page image
    Autoscroll // images every 3000 pixels from the top, the last at the page's end when it can go no lower
};

// Empty when the images of one shot show the page of `bands` bands from its
// top as the layout lays them. Every row not within 3 pixels of a band's edge
// is looked at. Else what is wrong.
inline QString judge(const QList<QImage>& images, int bands, double ratio, Layout layout = Layout::Tiles)
{
    if (images.isEmpty())
        return QStringLiteral("no image");
    const int pageHeight = bands * BandHeight;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images.at(i);
        const int rows = image.height() - CaptionRows;
        const double cssRows = rows / ratio;
        const bool last = i == images.size() - 1;
        double top = qMin(i * 3000.0, pageHeight - cssRows);
        if (layout == Layout::Tiles) {
            top = images.size() > 1 && last ? pageHeight - cssRows : double(i * TileStep);
            if (images.size() == 1 && qAbs(cssRows - pageHeight) > 1)
                return QStringLiteral("the one image shows %1 of the page's %2 pixels").arg(cssRows).arg(pageHeight);
            if (!last && qAbs(cssRows - 3000) > 1)
                return QStringLiteral("image %1 shows %2 pixels, not a 3000-pixel tile").arg(i).arg(cssRows);
        }
        if (top < 0 || top + cssRows > pageHeight + 1)
            return QStringLiteral("image %1 of %2 pixels from page y %3 lies beyond the page")
                .arg(i)
                .arg(cssRows)
                .arg(top);
        for (int row = 0; row < rows; ++row) {
            const double y = top + (row + 0.5) / ratio;
            const double intoBand = std::fmod(y, double(BandHeight));
            if (intoBand < 3 || intoBand > BandHeight - 3)
                continue;
            const int band = int(y / BandHeight);
            const QRgb expected = BandColours.at(qMin(band, bands - 1));
            for (const int x : {image.width() / 4, image.width() / 2, image.width() * 3 / 4}) {
                const QRgb shown = image.pixel(x, CaptionRows + row) & 0xffffff;
                if (!near(shown, expected))
                    return QStringLiteral("image %1 row %2 (page y %3, band %4): #%5 instead of #%6")
                        .arg(i)
                        .arg(row)
                        .arg(y)
                        .arg(band)
                        .arg(shown, 6, 16, QLatin1Char('0'))
                        .arg(expected, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return QString();
}

// The page-shot images of the evidence below the folder, of one kind
// ("-Pageshot-", "-Pageshot-Left-", "-Pageshot-Right-"), in their order.
inline QList<QImage> images(const QString& folder, const QString& evidenceId, const QString& kind)
{
    QStringList paths;
    QDirIterator it(folder, {evidenceId + kind + QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    QList<QImage> found;
    for (const QString& path : std::as_const(paths))
        found.append(QImage(path));
    return found;
}

} // namespace BandedPage

// The frame queue's canvas pictures: click marker discs painted on a bgra
// picture are exactly what QPainter paints on the canvas image; painted on a
// yuv420p picture they match the canvas painted first and converted after,
// within rounding on the discs, and leave every pixel away from them as the
// converter made it. A picture scaled into its place on a yuv420p canvas is
// what a plain scaler makes of it, with black around it.

#include "recorder/composition/CanvasPacker.h"
#include "recorder/composition/CanvasPicture.h"
#include "recorder/output/FfmpegSupport.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int Width = 160;
constexpr int Height = 96;

// A busy opaque picture: every pixel its own colour, so a blend at the wrong
// place or with the wrong plane shows.
QImage patternCanvas(int width = Width, int height = Height)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(98);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(int(random.bounded(256)), (x * 3 + y) % 256, (y * 5) % 256);
    }
    return canvas;
}

QImage paintedOnImage(QImage canvas, const QList<MarkerDisc>& discs)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    for (const MarkerDisc& disc : discs) {
        painter.setBrush(disc.colour);
        painter.drawEllipse(disc.centre, disc.radius, disc.radius);
    }
    painter.end();
    return canvas;
}

MarkerDisc disc(double x, double y, double radius, int alpha)
{
    return {QPointF(x, y), radius, QColor(230, 0, 25, alpha)};
}

struct Converter
{
    SwsContext* context = sws_getContext(Width, Height, AV_PIX_FMT_BGRA, Width, Height, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
    ~Converter() { sws_freeContext(context); }
};

bool samePixels(const AVFrame* a, const AVFrame* b)
{
    if (a->format != b->format || a->width != b->width || a->height != b->height)
        return false;
    for (int plane = 0; plane < 4 && a->data[plane]; ++plane) {
        const int rows = plane == 0 || a->format == AV_PIX_FMT_BGRA ? a->height : a->height / 2;
        const int bytes = a->format == AV_PIX_FMT_BGRA ? 4 * a->width : plane == 0 ? a->width : a->width / 2;
        for (int y = 0; y < rows; ++y) {
            if (memcmp(a->data[plane] + qsizetype(y) * a->linesize[plane],
                       b->data[plane] + qsizetype(y) * b->linesize[plane], size_t(bytes)) != 0)
                return false;
        }
    }
    return true;
}

// Whether a sample at (x, y) in luma pixels lies within `reach` of a disc.
bool nearDisc(const QList<MarkerDisc>& discs, double x, double y, double reach)
{
    for (const MarkerDisc& d : discs) {
        if (std::hypot(x - d.centre.x(), y - d.centre.y()) <= d.radius + reach)
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(QList<MarkerDisc>)

class TestCanvasPicture : public QObject
{
    Q_OBJECT

private slots:
    void discs_data()
    {
        QTest::addColumn<QList<MarkerDisc>>("discs");
        QTest::newRow("one at full strength") << QList<MarkerDisc>{disc(40, 30, 16, 180)};
        QTest::newRow("odd centre, half faded") << QList<MarkerDisc>{disc(71.3, 45.7, 8, 90)};
        QTest::newRow("overlapping, later over earlier")
            << QList<MarkerDisc>{disc(80, 48, 16, 180), disc(90, 52, 12, 140), disc(85, 44, 2, 60)};
        QTest::newRow("cut by the top-left corner") << QList<MarkerDisc>{disc(1, 0.5, 16, 180)};
        QTest::newRow("cut by the bottom-right corner") << QList<MarkerDisc>{disc(Width - 1, Height, 16, 120)};
        QTest::newRow("outside the canvas") << QList<MarkerDisc>{disc(Width + 40, -40, 16, 180)};
    }

    void discs()
    {
        QFETCH(QList<MarkerDisc>, discs);
        const QImage canvas = patternCanvas();
        const QImage expected = paintedOnImage(canvas, discs);

        CanvasPicture bgra = CanvasPicture::fromImage(canvas, AV_PIX_FMT_BGRA, nullptr);
        QVERIFY(!bgra.isNull());
        QVERIFY(bgra.paintDiscs(discs));
        const AVFrame* frame = bgra.frame();
        for (int y = 0; y < Height; ++y)
            QVERIFY(memcmp(frame->data[0] + qsizetype(y) * frame->linesize[0], expected.constScanLine(y),
                           size_t(4) * Width) == 0);

        Converter converter;
        QVERIFY(converter.context);
        CanvasPicture reference = CanvasPicture::fromImage(expected, AV_PIX_FMT_YUV420P, converter.context);
        CanvasPicture plain = CanvasPicture::fromImage(canvas, AV_PIX_FMT_YUV420P, converter.context);
        CanvasPicture painted = CanvasPicture::fromImage(canvas, AV_PIX_FMT_YUV420P, converter.context);
        QVERIFY(!reference.isNull() && !plain.isNull() && !painted.isNull());
        QVERIFY(painted.paintDiscs(discs));
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            const int tolerance = plane == 0 ? 2 : 4;
            for (int y = 0; y < Height >> shift; ++y) {
                for (int x = 0; x < Width >> shift; ++x) {
                    const auto sample = [&](const CanvasPicture& picture) {
                        return int(picture.frame()->data[plane][qsizetype(y) * picture.frame()->linesize[plane] + x]);
                    };
                    const double lumaX = (x << shift) + 0.5 * shift;
                    const double lumaY = (y << shift) + 0.5 * shift;
                    if (!nearDisc(discs, lumaX, lumaY, 3.0))
                        QCOMPARE(sample(painted), sample(plain));
                    if (!nearDisc(discs, lumaX, lumaY, 3.0) || nearDisc(discs, lumaX, lumaY, -2.0 - shift))
                        QVERIFY2(std::abs(sample(painted) - sample(reference)) <= tolerance,
                                 qPrintable(QStringLiteral("plane %1 at %2, %3: %4 against %5")
                                                .arg(plane)
                                                .arg(x)
                                                .arg(y)
                                                .arg(sample(painted))
                                                .arg(sample(reference))));
                }
            }
        }
    }

    // A repeated frame takes another reference; the encoder's copy and the
    // queue's picture then share pixels, and painting one leaves the other.
    void referenceKeepsItsPixels()
    {
        const QImage canvas = patternCanvas();
        CanvasPicture picture = CanvasPicture::fromImage(canvas, AV_PIX_FMT_BGRA, nullptr);
        const CanvasPicture kept = picture.reference();
        QVERIFY(!kept.isNull());
        QCOMPARE(kept.frame()->data[0], picture.frame()->data[0]);
        QVERIFY(picture.paintDiscs({disc(40, 30, 16, 180)}));
        QCOMPARE(QColor::fromRgba(reinterpret_cast<const QRgb*>(kept.frame()->data[0] +
                                                                qsizetype(30) * kept.frame()->linesize[0])[40]),
                 canvas.pixelColor(40, 30));
    }

    // Packed and unpacked, a picture is the same picture: planes without row
    // padding go straight in and out, a width of 150 pads every chroma row
    // (75 bytes in rows of 96), and a buffer of the pool of another size is
    // not used.
    void packsLosslessly_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("yuv420p, rows without padding") << int(AV_PIX_FMT_YUV420P) << Width << Height;
        QTest::newRow("yuv420p, padded rows") << int(AV_PIX_FMT_YUV420P) << 150 << 40;
        QTest::newRow("bgra") << int(AV_PIX_FMT_BGRA) << 150 << 40;
    }

    void packsLosslessly()
    {
        QFETCH(int, format);
        QFETCH(int, width);
        QFETCH(int, height);
        SwsContext* converter = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AVPixelFormat(format),
                                               SWS_BILINEAR, nullptr, nullptr, nullptr);
        const QImage canvas = patternCanvas(width, height);
        CanvasPicture::Pool pool(width, height, format);
        CanvasPicture::Pool otherSize(width + 2, height, format);
        const CanvasPicture picture = CanvasPicture::fromImage(canvas, format, converter, &pool);
        sws_freeContext(converter);
        QVERIFY(!picture.isNull());
        CanvasPacker packer;
        const PackedCanvas packed = packer.pack(picture);
        QVERIFY(!packed.isNull());
        for (CanvasPicture::Pool* from : {&pool, &otherSize}) {
            const CanvasPicture unpacked = packer.unpack(packed, from);
            QVERIFY(!unpacked.isNull());
            QVERIFY(samePixels(unpacked.frame(), picture.frame()));
        }
        // A flat picture packs into a small part of its planes.
        const PackedCanvas black = packer.pack(CanvasPicture::fromImage(
            [&] {
                QImage flat(width, height, QImage::Format_ARGB32);
                flat.fill(Qt::black);
                return flat;
            }(),
            AV_PIX_FMT_BGRA, nullptr));
        QVERIFY(!black.isNull());
        QVERIFY(black.size() < qsizetype(width) * height / 20);
        QVERIFY(packer.pack(CanvasPicture()).isNull());
    }

    // The session's converter runs on several threads: the planes are those
    // of a converter on one.
    void threadedConversionIsTheSingleThreadOne()
    {
        const QImage canvas = patternCanvas();
        Converter single;
        SwsContext* threaded =
            createPixelConverter(Width, Height, AV_PIX_FMT_BGRA, Width, Height, AV_PIX_FMT_YUV420P, 4);
        QVERIFY(threaded);
        const CanvasPicture expected = CanvasPicture::fromImage(canvas, AV_PIX_FMT_YUV420P, single.context);
        const CanvasPicture converted = CanvasPicture::fromImage(canvas, AV_PIX_FMT_YUV420P, threaded);
        sws_freeContext(threaded);
        QVERIFY(!expected.isNull() && !converted.isNull());
        QVERIFY(samePixels(converted.frame(), expected.frame()));
    }

    // A picture scaled into its place on the canvas in one pass: inside the
    // place exactly what a one-thread scaler makes of it at that size (so no
    // plane, row or chroma offset is off), black around it.
    void scaledIntoPlace_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<int>("threads");
        QTest::newRow("whole canvas, enlarged") << QSize(150, 88) << QRect(0, 0, Width, Height) << 4;
        QTest::newRow("whole canvas, same size") << QSize(Width, Height) << QRect(0, 0, Width, Height) << 1;
        QTest::newRow("pillar-box") << QSize(100, 96) << QRect(30, 0, 100, Height) << 4;
        QTest::newRow("letter-box, reduced") << QSize(320, 152) << QRect(0, 10, Width, 76) << 3;
    }

    void scaledIntoPlace()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QRect, placed);
        QFETCH(int, threads);
        const QImage image = patternCanvas(pictureSize.width(), pictureSize.height());
        SwsContext* scaler = createPixelConverter(image.width(), image.height(), AV_PIX_FMT_BGRA, placed.width(),
                                                  placed.height(), AV_PIX_FMT_YUV420P, threads);
        QVERIFY(scaler);
        CanvasPicture::Pool pool(Width, Height, AV_PIX_FMT_YUV420P);
        const CanvasPicture picture = CanvasPicture::fromScaledImage(image, placed, Width, Height, scaler, &pool);
        sws_freeContext(scaler);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.width(), Width);
        QCOMPARE(picture.height(), Height);

        SwsContext* single =
            sws_getContext(image.width(), image.height(), AV_PIX_FMT_BGRA, placed.width(), placed.height(),
                           AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        const CanvasPicture alone = [&] {
            CanvasPicture scaled = CanvasPicture::allocate(placed.width(), placed.height(), AV_PIX_FMT_YUV420P);
            const uint8_t* data[1] = {image.constBits()};
            const int stride[1] = {int(image.bytesPerLine())};
            AVFrame* frame = const_cast<AVFrame*>(scaled.frame());
            sws_scale(single, data, stride, 0, image.height(), frame->data, frame->linesize);
            return scaled;
        }();
        sws_freeContext(single);
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            const QRect place(placed.left() >> shift, placed.top() >> shift, placed.width() >> shift,
                              placed.height() >> shift);
            const int black = plane == 0 ? 16 : 128;
            for (int y = 0; y < Height >> shift; ++y) {
                const uint8_t* row = picture.frame()->data[plane] + qsizetype(y) * picture.frame()->linesize[plane];
                for (int x = 0; x < Width >> shift; ++x) {
                    const int expected =
                        place.contains(x, y)
                            ? alone.frame()->data[plane][qsizetype(y - place.top()) * alone.frame()->linesize[plane] +
                                                         x - place.left()]
                            : black;
                    if (row[x] != expected)
                        QFAIL(qPrintable(QStringLiteral("plane %1 at %2, %3: %4 against %5")
                                             .arg(plane)
                                             .arg(x)
                                             .arg(y)
                                             .arg(row[x])
                                             .arg(expected)));
                }
            }
        }
    }

    // Only a place inside the canvas at an even left and top shares the
    // canvas's chroma samples; any other is refused.
    void placesScaledOnlyOnChromaSamples_data()
    {
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<bool>("places");
        QTest::newRow("whole canvas") << QRect(0, 0, Width, Height) << true;
        QTest::newRow("even left and top, odd size") << QRect(2, 4, 101, 51) << true;
        QTest::newRow("odd left") << QRect(1, 0, 100, Height) << false;
        QTest::newRow("odd top") << QRect(0, 3, Width, 50) << false;
        QTest::newRow("beyond the right edge") << QRect(2, 0, Width, Height) << false;
        QTest::newRow("above the canvas") << QRect(0, -2, Width, 50) << false;
        QTest::newRow("empty") << QRect(0, 0, 0, 0) << false;
    }

    void placesScaledOnlyOnChromaSamples()
    {
        QFETCH(QRect, placed);
        QFETCH(bool, places);
        QCOMPARE(CanvasPicture::placesScaled(placed, Width, Height), places);
        if (places)
            return;
        const QImage image = patternCanvas(50, 50);
        SwsContext* scaler = createPixelConverter(50, 50, AV_PIX_FMT_BGRA, 50, 50, AV_PIX_FMT_YUV420P, 1);
        QVERIFY(CanvasPicture::fromScaledImage(image, placed, Width, Height, scaler).isNull());
        sws_freeContext(scaler);
    }

    void refusesWhatItCannotHold_data()
    {
        QTest::addColumn<QImage>("canvas");
        QTest::addColumn<int>("format");
        QTest::newRow("null canvas") << QImage() << int(AV_PIX_FMT_BGRA);
        QTest::newRow("not 32-bit ARGB") << QImage(Width, Height, QImage::Format_RGB888) << int(AV_PIX_FMT_BGRA);
        QTest::newRow("yuv420p without converter") << patternCanvas() << int(AV_PIX_FMT_YUV420P);
        QTest::newRow("another format") << patternCanvas() << int(AV_PIX_FMT_NV12);
    }

    void refusesWhatItCannotHold()
    {
        QFETCH(QImage, canvas);
        QFETCH(int, format);
        CanvasPicture picture = CanvasPicture::fromImage(canvas, format, nullptr);
        QVERIFY(picture.isNull());
        QVERIFY(!picture.paintDiscs({disc(4, 4, 2, 60)}));
    }
};

QTEST_MAIN(TestCanvasPicture)
#include "tst_canvas_picture.moc"

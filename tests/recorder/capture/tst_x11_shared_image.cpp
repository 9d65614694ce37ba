// Root-window grabs through shared memory, under an X server of its own: every
// pixel where it is on the screen (a pattern put on the root window), for
// grabs of changing sizes and places on one connection, and no picture for an
// area beyond the screen, after which the grabber still works.

#include "recorder/capture/X11SharedImage.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "recorder/capture/X11Native.h"

namespace {

constexpr int PatternWidth = 320;
constexpr int PatternHeight = 200;

quint32 patternPixel(int x, int y)
{
    return quint32((x * 5 + y) & 0xFF) << 16 | quint32((y * 3) & 0xFF) << 8 | quint32((x ^ y) & 0xFF);
}

} // namespace

class TestX11SharedImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_display = XOpenDisplay(nullptr);
        QVERIFY2(m_display, "no X server");
        const int screen = DefaultScreen(m_display);
        QCOMPARE(DefaultDepth(m_display, screen), 24);
        QList<quint32> pixels(PatternWidth * PatternHeight);
        for (int y = 0; y < PatternHeight; ++y) {
            for (int x = 0; x < PatternWidth; ++x)
                pixels[y * PatternWidth + x] = patternPixel(x, y);
        }
        XImage* image = XCreateImage(m_display, DefaultVisual(m_display, screen), 24, ZPixmap, 0,
                                     reinterpret_cast<char*>(pixels.data()), PatternWidth, PatternHeight, 32, 0);
        QVERIFY(image);
        XPutImage(m_display, DefaultRootWindow(m_display), DefaultGC(m_display, screen), image, 0, 0, 0, 0,
                  PatternWidth, PatternHeight);
        XSync(m_display, False);
        image->data = nullptr;
        XDestroyImage(image);
    }

    void cleanupTestCase()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    void grabsWhatTheScreenShows()
    {
        X11SharedImage grabber(m_display);
        QVERIFY(grabber.usable());
        const QList<QRect> areas = {QRect(0, 0, PatternWidth, PatternHeight), QRect(17, 5, 100, 50),
                                    QRect(PatternWidth - 1, PatternHeight - 1, 1, 1), QRect(3, 7, 101, 33),
                                    QRect(3, 7, 101, 33)};
        for (const QRect& area : areas) {
            const QImage picture = grabber.grabRoot(area);
            QVERIFY(grabber.usable());
            QCOMPARE(picture.size(), area.size());
            QCOMPARE(picture.format(), QImage::Format_ARGB32);
            for (int y = 0; y < area.height(); ++y) {
                const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
                for (int x = 0; x < area.width(); ++x) {
                    const quint32 expected = 0xFF000000U | patternPixel(area.left() + x, area.top() + y);
                    if (row[x] != expected)
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) of %3, %4: %5 against %6")
                                             .arg(x)
                                             .arg(y)
                                             .arg(area.left())
                                             .arg(area.top())
                                             .arg(row[x], 8, 16)
                                             .arg(expected, 8, 16)));
                }
            }
        }
    }

    void areaBeyondTheScreenGivesNoPicture()
    {
        X11SharedImage grabber(m_display);
        const int width = DisplayWidth(m_display, DefaultScreen(m_display));
        QVERIFY(grabber.grabRoot(QRect(width - 10, 0, 20, 20)).isNull());
        QVERIFY(grabber.usable());
        QCOMPARE(grabber.grabRoot(QRect(1, 2, 3, 4)).pixel(0, 0), 0xFF000000U | patternPixel(1, 2));
    }

private:
    Display* m_display = nullptr;
};

QTEST_GUILESS_MAIN(TestX11SharedImage)
#include "tst_x11_shared_image.moc"

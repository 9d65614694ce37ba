// The still picture beneath the screen region selector on an X server of its
// own: needed while no compositing manager owns the display's selection (a
// stand-in takes it here), and showing the screen as it is, a window of a known
// colour at its place.

#include "shared/regionselector/ScreenBackdrop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// A window that paints itself one colour.
class ColourWindow : public QRasterWindow
{
public:
    explicit ColourWindow(const QColor& colour) : m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), m_colour);
    }

private:
    QColor m_colour;
};

// Owns "_NET_WM_CM_S<screen>" as a compositing manager does, on a connection of
// its own, until it goes.
class CompositorStandIn
{
public:
    bool take()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (!m_connection || xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return false;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return false;
        xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        return xcb_flush(m_connection) > 0;
    }

    ~CompositorStandIn()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
};

} // namespace

class TestScreenBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void neededWithoutACompositingManager()
    {
        ScreenBackdrop backdrop;
        QVERIFY(backdrop.needed());
        {
            CompositorStandIn compositor;
            QVERIFY(compositor.take());
            QTRY_VERIFY_WITH_TIMEOUT(!backdrop.needed(), 5000);
        }
        // The selection goes with its owner's connection.
        QTRY_VERIFY_WITH_TIMEOUT(backdrop.needed(), 5000);
    }

    void pictureOfTheScreen()
    {
        QQmlEngine engine;
        ScreenBackdrop::install(&engine);
        auto* backdrop =
            engine.rootContext()->contextProperty(QLatin1String(ScreenBackdrop::ContextName)).value<ScreenBackdrop*>();
        QVERIFY(backdrop);
        auto* provider =
            static_cast<QQuickImageProvider*>(engine.imageProvider(QLatin1String(ScreenBackdrop::ProviderName)));
        QVERIFY(provider);

        ColourWindow window(QColor(0x20, 0xC0, 0x60));
        window.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window.setGeometry(300, 200, 240, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each picture has an address of its own; an index without a screen
        // means the first one.
        const QUrl first = backdrop->source(0);
        QCOMPARE(first.scheme(), QStringLiteral("image"));
        QCOMPARE(first.host(), QLatin1String(ScreenBackdrop::ProviderName));
        QVERIFY(backdrop->source(0) != first);
        for (const QString& id : {first.path().mid(1), QStringLiteral("7/1")}) {
            QScreen* screen = QGuiApplication::primaryScreen();
            QSize size;
            QImage picture;
            QTRY_VERIFY_WITH_TIMEOUT((picture = provider->requestImage(id, &size, QSize())).pixelColor(420, 280) ==
                                         QColor(0x20, 0xC0, 0x60),
                                     10000);
            QCOMPARE(size, screen->size() * screen->devicePixelRatio());
            QCOMPARE(picture.size(), size);
            QVERIFY(picture.pixelColor(10, 10) != QColor(0x20, 0xC0, 0x60));
        }
    }
};

QTEST_MAIN(TestScreenBackdrop)
#include "tst_screen_backdrop.moc"

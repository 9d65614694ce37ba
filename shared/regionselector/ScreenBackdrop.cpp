/*
 * Supplies still screen pictures to QML. install() registers the image provider and the context
 * object on one engine; source() only makes an address, and the screen is grabbed when an image
 * loads that address. The two sides share nothing but the address text.
 */
#include "shared/regionselector/ScreenBackdrop.h"

#include "shared/screencapture/ScreenCapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QScreen>

namespace {

QScreen* backdropScreen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index >= 0 && index < screens.size())
        return screens.at(index);
    return screens.isEmpty() ? nullptr : screens.first();
}

// Answers "<screen index>/<serial>" with what that screen shows now, in its
// device pixels; asked on the interface thread (the selector's image loads
// synchronously), as a screen grab must be.
class ScreenBackdropProvider : public QQuickImageProvider
{
public:
    ScreenBackdropProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // Text that is no number falls back to index 0, so "x/3" shows the first screen.
        bool number = false;
        const int index = id.section(QLatin1Char('/'), 0, 0).toInt(&number);
        QScreen* screen = backdropScreen(number ? index : 0);
        QImage image = screen ? screen->grabWindow(0).toImage() : QImage();
        // The size reported is the grabbed one, taken before any scaling to requestedSize.
        if (size)
            *size = image.size();
        if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
            image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }
};

} // namespace

ScreenBackdrop::ScreenBackdrop(QObject* parent) : QObject(parent) {}

void ScreenBackdrop::install(QQmlEngine* engine)
{
    // A provider already present marks the engine as done, so a second call adds no second context
    // object.
    if (!engine || engine->imageProvider(QLatin1String(ProviderName)))
        return;
    engine->addImageProvider(QLatin1String(ProviderName), new ScreenBackdropProvider);
    engine->rootContext()->setContextProperty(QLatin1String(ContextName), new ScreenBackdrop(engine));
}

bool ScreenBackdrop::needed() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !ScreenCapture::Native::compositingActive();
}

QUrl ScreenBackdrop::source(int screenIndex)
{
    // The raised serial makes each address new, so that QML's image cache cannot answer with an
    // older picture: "1/1" first, then "1/2".
    return QUrl(QStringLiteral("image://%1/%2/%3").arg(QLatin1String(ProviderName)).arg(screenIndex).arg(++m_serial));
}

/*
 * Ties a window's registered reason and a power request to one active state. activate and
 * setWindow may come in either order, because registerReason does nothing until the guard is
 * active and the window has a native handle. eventFilter then follows the native surface as it
 * goes and comes back. A zero in m_registeredWindow or m_powerRequest means that nothing is held.
 */
#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QCoreApplication>
#include <QPlatformSurfaceEvent>

AcquisitionSystemGuard::NativeApi AcquisitionSystemGuard::NativeApi::builtIn()
{
    // Registration reports false and the power request is 0, so with this table the guard records
    // neither and never reaches the clear or release calls.
    return {[](quint64, const QString&) { return false; }, [](quint64) {}, [](const QString&) { return quint64(0); },
            [](quint64) {}};
}

AcquisitionSystemGuard::AcquisitionSystemGuard() : AcquisitionSystemGuard(NativeApi::builtIn()) {}

AcquisitionSystemGuard::AcquisitionSystemGuard(NativeApi api) : m_api(std::move(api))
{
    // Dereferences the application object, which must therefore exist before a guard is built.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

AcquisitionSystemGuard::~AcquisitionSystemGuard()
{
    deactivate();
    if (m_window)
        m_window->removeEventFilter(this);
    QObject::disconnect(m_windowDestroyed);
    // The application may already be gone when the guard is destroyed late.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void AcquisitionSystemGuard::activate(const QString& reason)
{
    if (m_active)
        return;
    m_active = true;
    m_reason = reason;
    registerReason();
    renewPowerRequest();
}

void AcquisitionSystemGuard::deactivate()
{
    if (!m_active)
        return;
    m_active = false;
    clearReason();
    if (m_powerRequest) {
        const quint64 handle = m_powerRequest;
        // Zeroed before the call, so a nested call cannot release the same handle twice.
        m_powerRequest = 0;
        m_api.releasePowerRequest(handle);
    }
    m_reason = QString();
}

void AcquisitionSystemGuard::registerReason()
{
    // handle() is tested first because winId() would create the native window if there were none.
    if (!m_active || m_registeredWindow || !m_window || !m_window->handle())
        return;
    const quint64 id = m_window->winId();
    if (m_api.registerWindowReason(id, m_reason))
        m_registeredWindow = id;
}

void AcquisitionSystemGuard::clearReason()
{
    if (!m_registeredWindow)
        return;
    const quint64 id = m_registeredWindow;
    m_registeredWindow = 0;
    m_api.clearWindowReason(id);
}

void AcquisitionSystemGuard::renewPowerRequest()
{
    if (m_powerRequest) {
        const quint64 handle = m_powerRequest;
        m_powerRequest = 0;
        m_api.releasePowerRequest(handle);
    }
    m_powerRequest = m_api.createPowerRequest(m_reason);
}

void AcquisitionSystemGuard::setWindow(QWindow* window)
{
    if (m_window.data() == window)
        return;
    // Must run before m_window changes, while the old window still has its registration.
    clearReason();
    if (m_window)
        m_window->removeEventFilter(this);
    QObject::disconnect(m_windowDestroyed);
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        // The native window is gone by then: forget the registration without a call.
        m_windowDestroyed = QObject::connect(window, &QObject::destroyed, this, [this] { m_registeredWindow = 0; });
    }
    registerReason();
}

bool AcquisitionSystemGuard::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_window.data() && event->type() == QEvent::PlatformSurface) {
        const auto* surface = static_cast<QPlatformSurfaceEvent*>(event);
        if (surface->surfaceEventType() == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            clearReason();
        else if (surface->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            registerReason();
    }
    return false;
}

bool AcquisitionSystemGuard::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}

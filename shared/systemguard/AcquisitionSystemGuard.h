#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>

// While an acquisition runs, registers a reason against the acquisition window
// (finish the acquisition before shutting down, restarting or signing out) and
// holds a power request. The platform operations come from a table; the
// built-in table of this desktop performs none of them.
class AcquisitionSystemGuard : public QObject, public QAbstractNativeEventFilter
{
public:
    struct NativeApi
    {
        std::function<bool(quint64 window, const QString& reason)> registerWindowReason;
        std::function<void(quint64 window)> clearWindowReason;
        std::function<quint64(const QString& reason)> createPowerRequest;
        std::function<void(quint64 handle)> releasePowerRequest;

        static NativeApi builtIn();
    };

    AcquisitionSystemGuard();
    explicit AcquisitionSystemGuard(NativeApi api);
    ~AcquisitionSystemGuard() override;

    void activate(const QString& reason);
    void deactivate();
    void setWindow(QWindow* window);
    void registerReason();
    void clearReason();
    void renewPowerRequest();

    bool eventFilter(QObject* object, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    bool isActive() const { return m_active; }
    quint64 registeredWindow() const { return m_registeredWindow; }
    quint64 powerRequest() const { return m_powerRequest; }
    QString reason() const { return m_reason; }

private:
    NativeApi m_api;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_windowDestroyed;
    quint64 m_registeredWindow = 0;
    quint64 m_powerRequest = 0;
    QString m_reason;
    bool m_active = false;
};

// Hook of an out-of-process crash monitor; on this desktop only the recognition
// of a monitor invocation works, which ends the program at once.
class CrashReporter
{
public:
    CrashReporter() = delete;

    static constexpr const char* MonitorSwitch = "--velmo-crash-monitor";

    static bool isMonitorInvocation(int argc, char** argv)
    {
        if (argc <= 1 || !argv)
            return false;
        for (int i = 1; i < argc; ++i) {
            if (argv[i] && QString::fromLocal8Bit(argv[i]) == QLatin1String(MonitorSwitch))
                return true;
        }
        return false;
    }
    static int runMonitor(int, char**) { return 0; }
    static void initialize(const QString&, const QString&, const QString&, const QString&, bool) {}
    static bool writeDumpNow() { return false; }
};

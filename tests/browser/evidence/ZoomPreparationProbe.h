#pragma once

// What the capture zoom tests read around a preparation: its log lines, its
// one report, and the probe state it leaves in a page's script world.

#include "browser/consent/ConsentFrame.h"
#include "browser/controller/CaptureZoomPreparation.h"
#include "tests/support/EventLoopWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace ZoomPreparationTest {

inline QStringList lines;
inline QtMessageHandler previousHandler = nullptr;
// Runs once after the next "complete" line, before the preparation reports:
// posted at once, ahead of the report (a message handler may not log).
inline std::function<void()> onComplete;

inline void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("Capture zoom preparation: "))) {
        lines.append(message);
        if (message == QLatin1String("Capture zoom preparation: complete") && onComplete)
            QMetaObject::invokeMethod(qApp, std::exchange(onComplete, nullptr), Qt::QueuedConnection);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

inline qsizetype count(const QString& start)
{
    return lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(start))).size();
}

struct Report
{
    int calls = 0;
    bool ok = false;
    QString reason;
    qint64 elapsedMs = -1;
};

// A callback that fills the report; `clock` starts now.
inline CaptureZoomPreparation::Callback reporter(const std::shared_ptr<Report>& report,
                                                 const std::shared_ptr<QElapsedTimer>& clock)
{
    clock->start();
    return [report, clock](bool ok, const QString& reason) {
        ++report->calls;
        report->ok = ok;
        report->reason = reason;
        report->elapsedMs = clock->elapsed();
    };
}

// The preparation's probe in the page's world, as its own status script sees
// it; an empty map when the script gave no answer.
inline QVariantMap probeState(QQuickWebEngineView* view)
{
    QObject context;
    bool answered = false;
    QVariantMap state;
    const QString script = QStringLiteral(
        "(function () { var keys = Object.keys(window).filter(function (k) { "
        "return k.indexOf('__quorvexCaptureZoom_') === 0; }); "
        "return {count: keys.length, exists: keys.length > 0 && typeof window[keys[0]] === 'object'}; })()");
    ConsentFrame::mainFrame(view).runJavaScript(CaptureZoomPreparation::ScriptWorld, script, &context,
                                                [&](const QVariant& result, const QUrl&) {
                                                    answered = true;
                                                    state = result.toMap();
                                                });
    if (!TestSupport::waitUntil([&] { return answered; }, 10000))
        return {};
    return state;
}

} // namespace ZoomPreparationTest

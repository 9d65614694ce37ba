/*
 * Turns calls from page scripts into delayed steps on the Forensics object that is the parent.
 * Apart from ping, the invokable methods copy their arguments into a step for forward, which
 * counts it in m_pendingSteps, notes captureGeneration and starts a single-shot timer. When the
 * timer fires, the step runs unless the engine is gone or, for a step bound to its capture, the
 * generation has changed.
 */
#include "forensics/capture/JSInterface.h"

#include "forensics/capture/Forensics.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

JSInterface::JSInterface(QObject* parent) : QObject(parent) {}

// Null without a parent or with one of another type; calls are then dropped and the delays come
// from a default CapturePauses.
Forensics* JSInterface::engine() const
{
    return qobject_cast<Forensics*>(parent());
}

void JSInterface::forward(int delayMs, bool sameCapture, std::function<void(Forensics*)> step)
{
    Forensics* forensics = engine();
    if (!forensics)
        return;
    // Read when the page calls, not when the timer fires: if the generation goes from 7 to 8
    // during the delay, a sameCapture step is dropped while other steps still run.
    const quint64 generation = forensics->captureGeneration;
    QPointer<Forensics> weak(forensics);
    ++forensics->m_pendingSteps;
    QTimer::singleShot(delayMs, this, [weak, generation, sameCapture, step = std::move(step)] {
        if (!weak)
            return;
        // Counted down before the generation check, so that dropped steps leave the count too.
        --weak->m_pendingSteps;
        if (sameCapture && weak->captureGeneration != generation)
            return;
        step(weak.data());
    });
}

int JSInterface::reportDelay() const
{
    const Forensics* forensics = engine();
    return forensics ? forensics->pauses().elementReportMs : CapturePauses().elementReportMs;
}

int JSInterface::relayDelay() const
{
    const Forensics* forensics = engine();
    return forensics ? forensics->pauses().answerRelayMs : CapturePauses().answerRelayMs;
}

double JSInterface::pageMeasure(double reported)
{
    // NaN would pass through std::clamp unchanged, as its comparisons are false. Infinity needs no
    // case of its own: it is cut to 1e8.
    if (std::isnan(reported))
        return 0;
    return std::clamp(reported, -MaximumPageMeasure, MaximumPageMeasure);
}

int JSInterface::pageMeasure(int reported)
{
    return std::clamp(reported, -int(MaximumPageMeasure), int(MaximumPageMeasure));
}

int JSInterface::ping()
{
    return 69;
}

void JSInterface::setScrollAndHeight(const double& scrollY, const double& scrollHeight)
{
    Forensics* forensics = engine();
    if (!forensics)
        return;
    // The values count at once; only the end of the wait belongs to the capture.
    forensics->scrollY = pageMeasure(scrollY);
    forensics->scrollHeight = pageMeasure(scrollHeight);
    forward(relayDelay(), true, [](Forensics* f) {
        qDebug() << "JSInterface::setScrollAndHeight emdwait";
        f->endWait();
    });
}

int JSInterface::saveSource(QString str, bool pageShot, bool isEvidence)
{
    qDebug() << "JSInterface::saveSource len " << str.length();
    // Even a zero delay goes through the event loop, so the 1 is returned before the source is
    // handled and says nothing about the outcome.
    forward(0, true,
            [str, pageShot, isEvidence](Forensics* f) { f->savePageSource(str, pageShot, isEvidence, false); });
    return 1;
}

void JSInterface::isLoading(const int& result)
{
    forward(relayDelay(), true, [result](Forensics* f) { f->isLoading(result); });
}

void JSInterface::expand(int result)
{
    qDebug() << "expand::result " << result;
    forward(relayDelay(), true, [result](Forensics* f) { f->expand(result); });
}

void JSInterface::initScrollDiv(int scrollTop, int scrollHeight, int clientHeight, int scrollWidth, int clientWidth,
                                QString innerHTML)
{
    qDebug() << "JSInterface::initScrollDiv " << scrollTop << scrollHeight << clientHeight;
    forward(reportDelay(), true, [=](Forensics* f) {
        f->initScrollDiv(pageMeasure(scrollTop), pageMeasure(scrollHeight), pageMeasure(clientHeight),
                         pageMeasure(scrollWidth), pageMeasure(clientWidth), innerHTML);
    });
}

void JSInterface::scrollDiv(bool first, bool recursive, int scrollTop, int scrollHeight, int clientHeight,
                            QString innerHTML)
{
    qDebug() << "jsinterface scrolldiv";
    // The wait and the report are separate steps with separate delays, so which comes first
    // depends on the engine's pauses.
    forward(relayDelay(), true, [](Forensics* f) {
        qDebug() << "JSInterface::setScrollAndHeight scrollDiv";
        f->endWait();
    });
    forward(reportDelay(), true, [=](Forensics* f) {
        f->scrollDiv(first, recursive, pageMeasure(scrollTop), pageMeasure(scrollHeight), pageMeasure(clientHeight),
                     innerHTML);
    });
    qInfo() << "jsinterface scrolldiv exit";
}

void JSInterface::gotDirectionScrollDiv(bool isNegative, int scrollTop, int scrollHeight, int clientHeight,
                                        QString innerHTM)
{
    qDebug() << "JSInterface::gotDirectionScrollDiv";
    forward(relayDelay(), true, [=](Forensics* f) {
        f->gotDirectionScrollDiv(isNegative, pageMeasure(scrollTop), pageMeasure(scrollHeight),
                                 pageMeasure(clientHeight), innerHTM);
    });
}

void JSInterface::clickDownload()
{
    qDebug() << "JSInterface clickDownload ";
    // Runs even if another capture has begun meanwhile; LeftDownloads is read when the step runs,
    // not when the page calls.
    forward(relayDelay(), false, [](Forensics* f) { f->downlaoded(f->LeftDownloads(), true); });
}

void JSInterface::endDownload(int idx, bool clicked)
{
    qDebug() << "endDownload " << idx;
    forward(relayDelay(), false, [idx, clicked](Forensics* f) { f->downlaoded(idx, clicked); });
}

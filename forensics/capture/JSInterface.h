#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

#include <functional>

class Forensics;

// The object that the engine's page scripts call through the web channel (id
// "forensics", script world 42). Every call is forwarded to the engine a little
// later on the interface thread, never inside the page's call, and most only
// while the capture that asked for the answer is still current. Its parent must
// be the capture engine.
class VELMO_FORENSICS_EXPORT JSInterface : public QObject
{
    Q_OBJECT
public:
    // The largest page or element measure taken from a page, in pixels; a
    // larger one is cut to it, so that the capture's arithmetic stays defined.
    static constexpr double MaximumPageMeasure = 1e8;

    explicit JSInterface(QObject* parent = nullptr);

    // A measure reported by a page: within plus or minus MaximumPageMeasure, 0
    // when it is not a number.
    static double pageMeasure(double reported);
    static int pageMeasure(int reported);

    Q_INVOKABLE int ping();
    Q_INVOKABLE void setScrollAndHeight(const double& scrollY, const double& scrollHeight);
    Q_INVOKABLE int saveSource(QString str, bool pageShot, bool isEvidence);
    Q_INVOKABLE void isLoading(const int& result);
    Q_INVOKABLE void expand(int result);
    Q_INVOKABLE void initScrollDiv(int scrollTop, int scrollHeight, int clientHeight, int scrollWidth, int clientWidth,
                                   QString innerHTML);
    Q_INVOKABLE void scrollDiv(bool first, bool recursive, int scrollTop, int scrollHeight, int clientHeight,
                               QString innerHTML);
    Q_INVOKABLE void gotDirectionScrollDiv(bool isNegative, int scrollTop, int scrollHeight, int clientHeight,
                                           QString innerHTM);
    Q_INVOKABLE void clickDownload();
    Q_INVOKABLE void endDownload(int idx, bool clicked);

private:
    Forensics* engine() const;
    // Runs the step after the delay, on this object's thread; with `sameCapture`
    // only while the engine's capture generation is the one of the call.
    void forward(int delayMs, bool sameCapture, std::function<void(Forensics*)> step);
    // How late an element's scroll report is acted on: the engine's pause.
    int reportDelay() const;
    // How late the page's other answers are acted on: the engine's pause.
    int relayDelay() const;
};

// The downloads that a domain's page script starts: the script is injected when
// a capture starts; at its scroll steps the script collects the page's download
// elements and clicks them one at a time, and the engine waits each time until
// the browser's download has finished (the controller reports it).

#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"

#include <QDebug>
#include <QEventLoop>
#include <QPointer>

namespace {

constexpr int DownloadReportWaitMs = 300000;

} // namespace

bool Forensics::waitForPage(int milliseconds, const QString& script)
{
    QPointer<Forensics> self(this);
    QEventLoop loop;
    connect(scriptWaiter, &JsWaiter::done, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    scriptWaiter->startWait(milliseconds);
    if (!script.isEmpty() && _autoScrollWebView)
        _autoScrollWebView->runJavaScript(script, quint32(scriptWorldId));
    loop.exec();
    return self && scriptWaiter->ok;
}

void Forensics::download(const bool& prepare)
{
    qDebug() << "Forensics::download " << (prepare ? "true" : "false");
    if (m_pageShotCancelled)
        return;
    QPointer<Forensics> self(this);
    if (prepare) {
        auto* settings = qobject_cast<DomainSettings*>(getDomainSettings(url().toString()));
        if (!settings)
            return;
        waitForPage(DownloadReportWaitMs, settings->downloadScript);
        qDebug() << "Forensics::download waiter passtrough";
        return;
    }

    waitForPage(DownloadReportWaitMs, QStringLiteral("collect()"));
    if (!self || m_pageShotCancelled)
        return;
    qDebug() << "Forensics::download-1 waiter passtrough";
    m_isWaitingForDownload = true;
    while (m_leftDownloads > 0 && !m_pageShotCancelled) {
        qDebug() << "downloadNext";
        waitForPage(DownloadReportWaitMs, QStringLiteral("downloadNext()"));
        if (!self)
            return;
        if (m_pageShotCancelled)
            break;
        // Nothing clicked: another report may still come; without one the next round starts.
        if (!downloadClicked) {
            const bool reported = waitForPage(m_pauses.downloadClickWaitMs, QString());
            if (!self)
                return;
            if (m_pageShotCancelled)
                break;
            if (!reported)
                continue;
        }
        if (m_leftDownloads < 0)
            break;
        qDebug() << "wait for download";
        waitForPage(DownloadReportWaitMs, QString());
        if (!self)
            return;
        if (m_pageShotCancelled)
            break;
        qDebug() << "wait for remaining download";
        waitForPage(m_pauses.downloadSettleWaitMs, QString());
        if (!self)
            return;
        if (m_pageShotCancelled)
            break;
    }
    m_isWaitingForDownload = false;
}

void Forensics::downlaoded(int remaining, bool clicked)
{
    downloadClicked = clicked;
    m_leftDownloads = remaining;
    qInfo() << "Forensics::downlaoded endWait " << remaining << clicked;
    scriptWaiter->endWait();
}

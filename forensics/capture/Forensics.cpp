#include "forensics/capture/Forensics.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDebug>

namespace {

QQuickWebEngineView* forensicsWebViewOf(const QVariant& value)
{
    return qobject_cast<QQuickWebEngineView*>(value.value<QObject*>());
}

} // namespace

Forensics::Forensics(QString configDir, FinalizeCallback finalizeCallback,
                     SavePageSourceCallback savePageSourceCallback, AddScreenshotCallback addScreenshotCallback,
                     StartCallback startCallback, ScrapCallback scrapCallback, SessionInfo* session, QObject* parent)
    : QObject(parent), m_configDir(std::move(configDir)), m_finalizeCallback(finalizeCallback),
      m_savePageSourceCallback(savePageSourceCallback), m_addScreenshotCallback(addScreenshotCallback),
      m_startCallback(startCallback), m_scrapCallback(scrapCallback), m_session(session)
{}

void Forensics::setPageShotCancelled(bool cancelled)
{
    if (m_pageShotCancelled == cancelled)
        return;
    m_pageShotCancelled = cancelled;
    emit pageShotCancelledChanged();
}

void Forensics::setJustScroll(const int& value)
{
    m_justScroll = value != 0;
    emit justScrollChanged();
}

void Forensics::setWebViews(const QVariant& left, const QVariant& right)
{
    _webViewLeft = forensicsWebViewOf(left);
    _webViewRight = forensicsWebViewOf(right);
    _autoScrollWebView = _webViewLeft;
}

void Forensics::resetCaptureContext()
{
    stopReason.clear();
}

QUrl Forensics::urlLeft() const
{
    return _webViewLeft ? _webViewLeft->url() : QUrl();
}

QUrl Forensics::urlRight() const
{
    return _webViewRight ? _webViewRight->url() : QUrl();
}

QUrl Forensics::url() const
{
    return CurrentSide == Enums::SideTypes::Right ? urlRight() : urlLeft();
}

QString Forensics::pageTitleLeft() const
{
    return _webViewLeft ? _webViewLeft->title() : QString();
}

QString Forensics::pageTitleRight() const
{
    return _webViewRight ? _webViewRight->title() : QString();
}

void Forensics::takeMSHTML(QQuickWebEngineView* view, Enums::MSHTMLRequestTypes type)
{
    Q_UNUSED(view)
    Q_UNUSED(type)
    qDebug() << "Forensics::takeMSHTML: MHTML capture is not performed by this engine";
}

void Forensics::takeSource(const QVariant& webLeft, const QVariant& webRight, bool pageShot, bool isEvidence)
{
    setWebViews(webLeft, webRight);
    Q_UNUSED(pageShot)
    Q_UNUSED(isEvidence)
    qDebug() << "Forensics::takeSource: page source capture is not performed by this engine";
}

void Forensics::setAutoScrollParameters(bool doScreenshots, bool doSource, bool doExpand, bool isDiv, bool doDownload,
                                        int scrollDirection)
{
    stopReason.clear();
    m_doDownload = doDownload;
    if (m_doScreenshots != doScreenshots) {
        m_doScreenshots = doScreenshots;
        emit doScreenshotsChanged();
    }
    if (m_doSource != doSource) {
        m_doSource = doSource;
        emit doSourceChanged();
    }
    m_doExpand = doExpand;
    m_isDiv = isDiv;
    m_scrollDirection = scrollDirection;
}

void Forensics::fullPageshot(const QVariant& webLeft, const QVariant& webRight, const QVariant& window)
{
    Q_UNUSED(window)
    setWebViews(webLeft, webRight);
    qDebug() << "Forensics::fullPageshot: page shots are not performed by this engine";
}

void Forensics::downlaoded(int remaining, bool clicked)
{
    Q_UNUSED(clicked)
    m_leftDownloads = remaining;
    m_isWaitingForDownload = false;
}

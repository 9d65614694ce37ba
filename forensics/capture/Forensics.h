#pragma once

#include "core/records/Enums.h"
#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QImage;
class QQuickItem;
class QQuickWebEngineView;
class SessionInfo;

// The page capture engine of a browser session: drives the capture of the two
// web views of the acquisition window and hands every image, page source and
// the end of each capture to the controller through five plain callbacks, each
// called with the engine's parent (the controller) as its last argument.
//
// This form holds the members and operations that the controller uses; the
// captures themselves (page shots, autoscroll, MHTML and page sources) are not
// performed by it, so it never calls the image, source and finalize callbacks.
class VELMO_FORENSICS_EXPORT Forensics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pageShotCancelled READ pageShotCancelled WRITE setPageShotCancelled NOTIFY pageShotCancelledChanged)
    Q_PROPERTY(bool justScroll READ justScroll WRITE setJustScroll NOTIFY justScrollChanged)
    Q_PROPERTY(bool doSource READ doSource NOTIFY doSourceChanged)
    Q_PROPERTY(bool doScreenshots READ doScreenshots NOTIFY doScreenshotsChanged)

public:
    enum EndStatus {
        CompletedScroll = 0,
        JavaScriptUnresponsive = 1,
        RendererCrash = 2,
        UserCancellation = 3,
        LackOfSpace = 4,
        CaptureStopped = 5,
    };
    Q_ENUM(EndStatus)

    using FinalizeCallback = void (*)(const QString& pageSource, QObject* context);
    using SavePageSourceCallback = void (*)(const QString& html, const bool& isPageShot, const bool& isEvidence,
                                            const bool& isFullSource, QObject* context);
    using AddScreenshotCallback = void (*)(QImage& image, const Enums::EvidenceType& type, const int& index,
                                           const bool& isLast, QObject* context);
    using StartCallback = void (*)(QObject* context);
    using ScrapCallback = void (*)(const QString& source, QObject* context);

    Forensics(QString configDir, FinalizeCallback finalizeCallback, SavePageSourceCallback savePageSourceCallback,
              AddScreenshotCallback addScreenshotCallback, StartCallback startCallback, ScrapCallback scrapCallback,
              SessionInfo* session, QObject* parent);

    bool pageShotCancelled() const { return m_pageShotCancelled; }
    void setPageShotCancelled(bool cancelled);
    bool justScroll() const { return m_justScroll; }
    // Stores value != 0 and signals on every call.
    void setJustScroll(const int& value);
    bool doSource() const { return m_doSource; }
    bool doScreenshots() const { return m_doScreenshots; }
    bool isDiv() const { return m_isDiv; }
    bool doDownload() const { return m_doDownload; }

    void setEndStatus(const EndStatus& status) { m_endStatus = status; }
    EndStatus endStatus() const { return m_endStatus; }

    // The two views of the window; the captured view becomes the left one.
    void setWebViews(const QVariant& left, const QVariant& right);
    void resetCaptureContext();
    // The context of the running capture is valid while no stop reason is set.
    bool captureContextValid() const { return stopReason.isEmpty(); }

    QUrl urlLeft() const;
    QUrl urlRight() const;
    QUrl url() const;
    QString pageTitleLeft() const;
    QString pageTitleRight() const;

    // Saves the view as MHTML and waits for the save. Not performed by this form.
    void takeMSHTML(QQuickWebEngineView* view, Enums::MSHTMLRequestTypes type);
    Q_INVOKABLE void takeSource(const QVariant& webLeft, const QVariant& webRight, bool pageShot, bool isEvidence);
    Q_INVOKABLE void setAutoScrollParameters(bool doScreenshots, bool doSource, bool doExpand, bool isDiv,
                                             bool doDownload, int scrollDirection);
    Q_INVOKABLE void fullPageshot(const QVariant& webLeft, const QVariant& webRight, const QVariant& window);

    bool IsWaitingForDownload() const { return m_isWaitingForDownload; }
    int LeftDownloads() const { return m_leftDownloads; }
    // Records the downloads still awaited and ends the download wait.
    void downlaoded(int remaining, bool clicked);

    // Members the controller reads and writes directly.
    Enums::MSHTMLRequestTypes mshtmlRequestType = Enums::MSHTMLRequestTypes::None;
    Enums::SideTypes CurrentSide = Enums::SideTypes::NoSide;
    QString stopReason;
    QQuickWebEngineView* _autoScrollWebView = nullptr;
    QQuickWebEngineView* _webViewLeft = nullptr;
    QQuickWebEngineView* _webViewRight = nullptr;
    // Asked before an autoscroll capture begins: the item to capture and a
    // completion that tells whether the capture may go on.
    std::function<void(QQuickItem*, std::function<void(bool)>)> capturePreparation;

signals:
    void pageShotCancelledChanged();
    void justScrollChanged();
    void doSourceChanged();
    void doScreenshotsChanged();
    void mhtmlSourceSaved();

private:
    QString m_configDir;
    FinalizeCallback m_finalizeCallback = nullptr;
    SavePageSourceCallback m_savePageSourceCallback = nullptr;
    AddScreenshotCallback m_addScreenshotCallback = nullptr;
    StartCallback m_startCallback = nullptr;
    ScrapCallback m_scrapCallback = nullptr;
    SessionInfo* m_session = nullptr;
    bool m_pageShotCancelled = false;
    bool m_justScroll = false;
    bool m_doSource = false;
    bool m_doScreenshots = false;
    bool m_doExpand = false;
    bool m_isDiv = false;
    bool m_doDownload = false;
    int m_scrollDirection = 0;
    bool m_isWaitingForDownload = false;
    int m_leftDownloads = 0;
    EndStatus m_endStatus = CompletedScroll;
};

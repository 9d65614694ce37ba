#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QQuickWebEngineView;

// The social scraper of a browser session: collects the social lists of the
// pages whose sources the capture hands it.
//
// This form knows no social platform: every page counts as one it has nothing
// to prepare or collect for.
class VELMO_FORENSICS_EXPORT Scrapper : public QObject
{
    Q_OBJECT

public:
    explicit Scrapper(QObject* parent = nullptr);

    // Prepares the scraping of the page in the view for the evidence named by
    // `target`; returns once the preparation is complete.
    void initScrap(const QString& target, QQuickWebEngineView* view);
    // The same, reporting through `done`: true when the preparation completed.
    void initScrapAsync(const QString& path, QQuickWebEngineView* view, std::function<void(bool)> done);
    void cancelInitScrap();
    void discardScrap();
    void scrap(const QString& html, const QString& url);
    // The hidden web view of the background page loads; kept weakly, so a
    // view that is gone counts as unavailable. Not a web view: none.
    Q_INVOKABLE void initScrapperBrowser(QObject* view);
    QObject* scrapperBrowser() const { return m_scrapperBrowser.data(); }

signals:
    void metadataUnavailable(const QString& evidenceId, const QString& reason);

private:
    QPointer<QObject> m_scrapperBrowser;
};

#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

// The web crawler of a browser session: visits a site page by page and lets
// the views capture each one. This form holds its state and signals; it starts
// no crawl of its own.
class VELMO_FORENSICS_EXPORT Crawler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCrawling READ isCrawling WRITE setIsCrawling NOTIFY isCrawlingChanged)
    Q_PROPERTY(bool isCanceled READ isCanceled WRITE setIsCanceled NOTIFY isCanceledChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting WRITE setIsWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl WRITE setCurrentUrl NOTIFY currentUrlChanged)

public:
    explicit Crawler(QObject* parent = nullptr);

    bool isCrawling() const { return m_isCrawling; }
    bool isCanceled() const { return m_isCanceled; }
    bool isWaiting() const { return m_isWaiting; }
    QString currentUrl() const { return m_currentUrl; }
    void setIsCrawling(bool value);
    void setIsCanceled(bool value);
    void setIsWaiting(bool value);
    void setCurrentUrl(const QString& value);

    // Moves on to the next address; without one the crawl ends.
    Q_INVOKABLE void next();

signals:
    void isCrawlingChanged();
    void isCanceledChanged();
    void isWaitingChanged();
    void currentUrlChanged();
    void onNext(const QString& url);
    void onClick(const QString& className, const QString& text);

private:
    bool m_isCrawling = false;
    bool m_isCanceled = false;
    bool m_isWaiting = false;
    QString m_currentUrl;
};

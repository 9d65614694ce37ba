#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QUrl;

// The web crawler of a browser session. It hands out, one at a time, the
// addresses to capture next (one level deep over the start page's links), or,
// in clicker mode, asks for the page's "next page" element to be clicked again
// and again. It loads nothing itself: the controller loads what `onNext` names
// and the window clicks what `onClick` names; both report back through the
// properties and `next`.
class VELMO_FORENSICS_EXPORT Crawler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool collectUrls READ collectUrls WRITE setCollectUrls NOTIFY collectUrlsChanged)
    Q_PROPERTY(bool isClicker READ isClicker WRITE setIsClicker NOTIFY isClickerChanged)
    Q_PROPERTY(bool isCrawling READ isCrawling WRITE setIsCrawling NOTIFY isCrawlingChanged)
    Q_PROPERTY(bool isCanceled READ isCanceled WRITE setIsCanceled NOTIFY isCanceledChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting WRITE setIsWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl WRITE setCurrentUrl NOTIFY currentUrlChanged)

public:
    // How a crawl ended, set as it ends (crawling turns false).
    enum class End {
        None,           // it runs, or never ran
        Finished,       // no address was left to visit
        NoNextPage,     // a multipage crawl found no further page
        PageDidNotCome, // the page it waited for did not come within the wait limit
        Cancelled,      // the person stopped it
        Stopped,        // the controller stopped it (a page it could not capture)
        SessionEnded,   // the session ended while it ran
    };
    Q_ENUM(End)

    explicit Crawler(QObject* parent = nullptr);

    bool collectUrls() const { return m_collectUrls; }
    bool isClicker() const { return m_isClicker; }
    bool isCrawling() const { return m_isCrawling; }
    bool isCanceled() const { return m_isCanceled; }
    bool isWaiting() const { return m_isWaiting; }
    int total() const { return m_total; }
    int current() const { return m_current; }
    QString currentUrl() const { return m_currentUrl; }
    void setCollectUrls(bool value);
    void setIsClicker(bool value);
    // Clearing it ends the crawl and empties the queue and the visited list.
    void setIsCrawling(bool value);
    void setIsCanceled(bool value);
    // Setting it starts a wait for the page: when nothing changes it within
    // the wait limit, the crawl (or the clicking) ends.
    void setIsWaiting(bool value);
    void setTotal(int value);
    void setCurrent(int value);
    void setCurrentUrl(const QString& value);

    // Addresses still to visit, in order.
    QStringList queue() const { return m_urlQueue; }
    // The wait for a page, 10,000 ms unless set.
    void setWaitLimit(int milliseconds) { m_waitLimitMs = milliseconds; }
    int waitLimit() const { return m_waitLimitMs; }
    // The class list and text of the next-page element of a multipage crawl.
    QString clickClassName() const { return m_clickClassName; }
    QString clickText() const { return m_clickText; }
    // How the last crawl ended; None while one runs.
    End endReason() const { return m_endReason; }
    // Ends a running crawl for the reason; one that the person cancelled
    // before ends as cancelled.
    void stop(End reason);

    // Clicking found nothing more, or its wait expired.
    Q_INVOKABLE void finishClicker();
    // Starts clicker mode on the element with this class list and text.
    Q_INVOKABLE void click(QString url, QString className, QString innerText);
    // Starts a one-level crawl over the queued addresses.
    Q_INVOKABLE void crawl(QString url);
    // Queues addresses without their fragments, each once.
    Q_INVOKABLE void addUrls(QStringList data);
    Q_INVOKABLE void addVisitedUrl(QString data);
    // Moves on after a page was handled.
    Q_INVOKABLE void next();

    // The site of an address's host, port included: the host itself with at
    // most two labels, its last two labels with three, its last three with
    // more; a site that is itself a public suffix ("co.uk") gives way to the
    // host's registrable domain, so that two sites under one suffix differ.
    // Empty without a host.
    static QString rootDomain(const QUrl& url);
    // Of the page's links (outside input: anything but an address text is
    // dropped), those of the page's own site, in order.
    Q_INVOKABLE QStringList sameSiteLinks(const QString& pageUrl, const QVariantList& links) const;

signals:
    void currentUrlChanged();
    void isCrawlingChanged();
    void isClickerChanged();
    void isCanceledChanged();
    void isWaitingChanged();
    void currentChanged();
    void collectUrlsChanged();
    void onNext(QString url);
    void onClick(QString className, QString text);
    void totalChanged();

private:
    void removeVisited();

    QStringList m_urlQueue;
    QStringList m_visitedUrls;
    bool m_isCanceled = false;
    bool m_isClicker = false;
    bool m_isWaiting = false;
    bool m_isCrawling = false;
    bool m_collectUrls = false;
    int m_total = 0;
    int m_waitGeneration = 0;
    int m_current = 0;
    QString m_currentUrl;
    QString m_clickClassName;
    QString m_clickText;
    int m_waitLimitMs = 10000;
    End m_endReason = End::None;
};

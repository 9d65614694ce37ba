#include "forensics/capture/Crawler.h"

#include "forensics/tools/WhoIs.h"

#include <QDebug>
#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QUrl>

Crawler::Crawler(QObject* parent) : QObject(parent) {}

void Crawler::setCollectUrls(bool value)
{
    if (m_collectUrls == value)
        return;
    m_collectUrls = value;
    emit collectUrlsChanged();
}

void Crawler::setIsClicker(bool value)
{
    if (m_isClicker == value)
        return;
    m_isClicker = value;
    emit isClickerChanged();
}

void Crawler::setIsCrawling(bool value)
{
    if (m_isCrawling == value)
        return;
    m_isCrawling = value;
    if (value) {
        m_endReason = End::None;
    } else {
        // Ended from outside without a reason: stopped, unless the person
        // had cancelled it.
        if (m_endReason == End::None)
            m_endReason = m_isCanceled ? End::Cancelled : End::Stopped;
        m_urlQueue.clear();
        m_visitedUrls.clear();
    }
    emit isCrawlingChanged();
}

void Crawler::setIsCanceled(bool value)
{
    if (m_isCanceled == value)
        return;
    m_isCanceled = value;
    emit isCanceledChanged();
}

void Crawler::setIsWaiting(bool value)
{
    if (m_isWaiting == value)
        return;
    ++m_waitGeneration;
    m_isWaiting = value;
    emit isWaitingChanged();
    if (!value)
        return;
    const int generation = m_waitGeneration;
    QTimer::singleShot(m_waitLimitMs, Qt::CoarseTimer, this, [this, generation] {
        if (!m_isWaiting || m_waitGeneration != generation)
            return;
        // The page did not come: the wait has expired.
        m_isWaiting = false;
        emit isWaitingChanged();
        if (m_isClicker) {
            finishClicker();
        } else {
            stop(End::PageDidNotCome);
        }
    });
}

void Crawler::setTotal(int value)
{
    if (m_total == value)
        return;
    m_total = value;
    emit totalChanged();
}

void Crawler::setCurrent(int value)
{
    if (m_current == value)
        return;
    m_current = value;
    emit currentChanged();
}

void Crawler::setCurrentUrl(const QString& value)
{
    if (m_currentUrl == value)
        return;
    m_currentUrl = value;
    emit currentUrlChanged();
}

void Crawler::finishClicker()
{
    if (m_collectUrls) {
        removeVisited();
        setIsClicker(false);
        setTotal(int(m_urlQueue.size()));
        next();
        return;
    }
    stop(End::NoNextPage);
}

void Crawler::click(QString url, QString className, QString innerText)
{
    m_clickText = innerText;
    m_clickClassName = className;
    // Its course is set before it turns crawling: its start is recorded then.
    setIsCanceled(false);
    setCurrentUrl(url);
    setTotal(1);
    setCurrent(1);
    setIsCrawling(true);
}

void Crawler::crawl(QString url)
{
    removeVisited();
    setIsCanceled(false);
    setCurrentUrl(url);
    setTotal(int(m_urlQueue.size()) + 1);
    setCurrent(1);
    setIsCrawling(true);
}

void Crawler::addUrls(QStringList data)
{
    for (const QString& text : std::as_const(data)) {
        QUrl url(text);
        url.setFragment(QString());
        m_urlQueue.append(url.toString());
    }
    m_urlQueue.removeDuplicates();
}

void Crawler::addVisitedUrl(QString data)
{
    m_visitedUrls.append(data);
}

void Crawler::removeVisited()
{
    for (const QString& visited : std::as_const(m_visitedUrls))
        m_urlQueue.removeAll(visited);
}

void Crawler::next()
{
    if (!m_isCanceled) {
        if (m_isClicker) {
            emit onClick(m_clickClassName, m_clickText);
            return;
        }
        if (!m_urlQueue.isEmpty()) {
            setCurrent(m_current + 1);
            setIsWaiting(true);
            // Taken off the queue first: a handler of onNext may end the crawl.
            const QString address = m_urlQueue.takeFirst();
            emit onNext(address);
            setCurrentUrl(address);
            return;
        }
    }
    stop(m_isCanceled ? End::Cancelled : End::Finished);
}

void Crawler::stop(End reason)
{
    if (!m_isCrawling)
        return;
    if (m_endReason == End::None)
        m_endReason = m_isCanceled ? End::Cancelled : reason;
    // A stop from outside also cancels what waits on the crawl (a page's
    // preparation for its capture).
    if (reason == End::Stopped || reason == End::SessionEnded)
        setIsCanceled(true);
    setIsWaiting(false);
    setIsCrawling(false);
}

QString Crawler::rootDomain(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return QString();
    const QStringList labels = host.split(QLatin1Char('.'));
    const qsizetype keep = labels.size() <= 2 ? labels.size() : labels.size() == 3 ? 2 : 3;
    QString root = labels.mid(labels.size() - keep).join(QLatin1Char('.'));
    if (QHostAddress(host).isNull()) {
        // The registrable domain is longer than the site only when the site
        // lies within the public suffix.
        const QString registrable = WhoIs::registrableDomain(host);
        if (registrable.size() > root.size() && registrable.endsWith(QLatin1Char('.') + root))
            root = registrable;
    }
    return url.port() >= 0 ? QStringLiteral("%1:%2").arg(root).arg(url.port()) : root;
}

QStringList Crawler::sameSiteLinks(const QString& pageUrl, const QVariantList& links) const
{
    const QString site = rootDomain(QUrl(pageUrl));
    QStringList result;
    if (site.isEmpty())
        return result;
    for (const QVariant& link : links) {
        if (link.typeId() != QMetaType::QString)
            continue;
        const QUrl url(link.toString(), QUrl::StrictMode);
        if (url.isValid() && rootDomain(url) == site)
            result.append(link.toString());
    }
    return result;
}

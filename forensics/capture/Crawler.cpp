#include "forensics/capture/Crawler.h"

Crawler::Crawler(QObject* parent) : QObject(parent) {}

void Crawler::setIsCrawling(bool value)
{
    if (m_isCrawling == value)
        return;
    m_isCrawling = value;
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
    m_isWaiting = value;
    emit isWaitingChanged();
}

void Crawler::setCurrentUrl(const QString& value)
{
    if (m_currentUrl == value)
        return;
    m_currentUrl = value;
    emit currentUrlChanged();
}

void Crawler::next()
{
    // No addresses are queued: the crawl ends.
    setIsWaiting(false);
    setIsCrawling(false);
}

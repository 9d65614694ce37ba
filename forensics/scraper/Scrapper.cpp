#include "forensics/scraper/Scrapper.h"

#include <QDebug>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

Scrapper::Scrapper(QObject* parent) : QObject(parent) {}

void Scrapper::initScrap(const QString& target, QQuickWebEngineView* view)
{
    Q_UNUSED(view)
    qDebug() << "Scrapper::initScrap" << target;
}

void Scrapper::initScrapAsync(const QString& path, QQuickWebEngineView* view, std::function<void(bool)> done)
{
    Q_UNUSED(view)
    qDebug() << "Scrapper::initScrapAsync" << path;
    if (done)
        done(true);
}

void Scrapper::cancelInitScrap() {}

void Scrapper::discardScrap() {}

void Scrapper::scrap(const QString& html, const QString& url)
{
    qDebug() << "Scrapper::scrap" << url << html.size();
}

void Scrapper::initScrapperBrowser(QObject* view)
{
    m_scrapperBrowser = qobject_cast<QQuickWebEngineView*>(view);
}

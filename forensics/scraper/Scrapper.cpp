#include "forensics/scraper/Scrapper.h"

Scrapper::Scrapper(QObject* parent) : QObject(parent) {}

void Scrapper::initScrap(const QString& target, QQuickWebEngineView* view)
{
    Q_UNUSED(target);
    Q_UNUSED(view);
}

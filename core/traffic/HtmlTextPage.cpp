#include "core/traffic/HtmlTextPage.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex makerLock;

HtmlTextPage::Maker& installed()
{
    static HtmlTextPage::Maker maker;
    return maker;
}

} // namespace

HtmlTextPage::~HtmlTextPage() = default;

void HtmlTextPage::installMaker(const Maker& maker)
{
    QMutexLocker lock(&makerLock);
    installed() = maker;
}

std::unique_ptr<HtmlTextPage> HtmlTextPage::make(const ConsoleHandler& console)
{
    Maker maker;
    {
        QMutexLocker lock(&makerLock);
        maker = installed();
    }
    return maker ? maker(console) : nullptr;
}

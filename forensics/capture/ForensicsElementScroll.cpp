// The element scroll state of a new capture. The element capture that reports
// through the other calls comes with the autoscroll captures; until then its
// reports are logged.

#include "forensics/capture/Forensics.h"

#include <QDebug>

void Forensics::initDivScroll()
{
    qDebug() << "initDivScroll";
    _pageShotFinalizing = false;
    finalizeSent = false;
    m_endStatus = CompletedScroll;
    setImagesTaken(0);
    setPageShotRetries(0);
    setPageShotRetriesMax(divScrollRetriesMax);
    setPageShotContentLength(0);
    setPageShotSourceLength(0);
    qDebug() << "initDivScroll end";
}

void Forensics::initScrollDiv(int scrollTop, int scrollHeight, int clientHeight, int scrollWidth, int clientWidth,
                              QString innerHTML)
{
    Q_UNUSED(innerHTML);
    qDebug() << "Forensics::initScrollDiv without element capture" << scrollTop << scrollHeight << clientHeight
             << scrollWidth << clientWidth;
}

void Forensics::gotDirectionScrollDiv(bool isNegative, int scrollTop, int scrollHeight, int clientHeight, QString text)
{
    Q_UNUSED(text);
    qDebug() << "Forensics::gotDirectionScrollDiv without element capture" << isNegative << scrollTop << scrollHeight
             << clientHeight;
}

void Forensics::scrollDiv(bool first, bool recursive, int scrollTop, int scrollHeight, int clientHeight,
                          QString innerHTML)
{
    Q_UNUSED(innerHTML);
    qDebug() << "Forensics::scrollDiv without element capture" << first << recursive << scrollTop << scrollHeight
             << clientHeight;
}

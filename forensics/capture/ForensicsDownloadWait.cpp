// The page's download reports. The download wait that uses them comes with the
// autoscroll captures.

#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"

#include <QDebug>

void Forensics::downlaoded(int remaining, bool clicked)
{
    m_leftDownloads = remaining;
    downloadClicked = clicked;
    qInfo() << "Forensics::downlaoded endWait " << remaining << clicked;
    scriptWaiter->endWait();
}

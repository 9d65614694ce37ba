// The end of a capture's expansion. The expansion passes and the autoscroll step
// that continues a capture come with the autoscroll captures; until then a
// capture that reaches this point ends here.

#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"

#include <QDebug>

void Forensics::expand(int count)
{
    if (finalizeSent || !stopReason.isEmpty())
        return;
    qInfo() << "Forensics::expand endWait ";
    scriptWaiter->endWait();
    qInfo() << "expander dispatched click count" << count;
    expanderFinished();
}

void Forensics::expanderFinished()
{
    if (finalizeSent || !stopReason.isEmpty() || cancelFinishPending)
        return;
    qInfo() << "expanderFinished";
    _pageShotFinalizing = true;
    restoreAfterPageShot();
}

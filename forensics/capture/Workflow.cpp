#include "forensics/capture/Workflow.h"

#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"

Workflow::Workflow(QObject* parent) : QObject(parent), m_engine(qobject_cast<Forensics*>(parent)) {}

void Workflow::execute(const QString& url, QQuickWebEngineView* view)
{
    if (!m_engine || !view)
        return;
    auto* settings = qobject_cast<DomainSettings*>(m_engine->getDomainSettings(url));
    if (!settings || settings->beforePageShotScript.isEmpty())
        return;
    // Main world, no result awaited: its result and errors are the page's.
    view->runJavaScript(settings->beforePageShotScript);
}

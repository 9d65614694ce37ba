#include "browser/rules/ZOLTPageRuleHost.h"

#include "browser/rules/ZOLTRuleBridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace {

// Qt's page-side web channel library first, then the bridge and the transform
// script that the hooks look up, then the hooks (the file-upload hook before
// the form hook, so that it sees each submission as it is made).
const char* const RulePageScriptFiles[] = {
    ":/qtwebchannel/qwebchannel.js", ":/zolt-webchannel-bridge.js", ":/zolt-body-transform.js",
    ":/zolt-click-hook.js",          ":/zolt-fileupload-hook.js",   ":/zolt-cookieaccess-hook.js",
    ":/zolt-storageaccess-hook.js",  ":/zolt-dommutation-hook.js",  ":/zolt-error-hook.js",
    ":/zolt-formsubmit-hook.js",     ":/zolt-fetch-hook.js",        ":/zolt-xhr-hook.js"};

} // namespace

ZOLTPageRuleHost::ZOLTPageRuleHost(ZOLTRuleEngine* engine, QObject* parent)
    : QObject(parent), m_ruleBridge(new ZOLTRuleBridge(engine, this)), m_testBridge(new ZOLTTestBridge(this)),
      m_channel(new QWebChannel(this))
{
    m_channel->registerObject(QStringLiteral("zoltRuleBridge"), m_ruleBridge);
    m_channel->registerObject(QStringLiteral("zoltTestBridge"), m_testBridge);
}

QList<QWebEngineScript> ZOLTPageRuleHost::pageScripts(QString* error)
{
    QList<QWebEngineScript> scripts;
    for (const char* path : RulePageScriptFiles) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Page script %1 is unavailable: %2").arg(file.fileName(), file.errorString());
            return {};
        }
        QWebEngineScript script;
        script.setName(QStringLiteral("quorvex-rules-") + file.fileName().section(QLatin1Char('/'), -1));
        script.setSourceCode(QString::fromUtf8(file.readAll()));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        scripts.append(script);
    }
    return scripts;
}

bool ZOLTPageRuleHost::install(QWebEnginePage* page, QString* error)
{
    const QList<QWebEngineScript> scripts = pageScripts(error);
    if (!page || scripts.isEmpty())
        return false;
    page->scripts().insert(scripts);
    page->setWebChannel(m_channel, QWebEngineScript::MainWorld);
    return true;
}

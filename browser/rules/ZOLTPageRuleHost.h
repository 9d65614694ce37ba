#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QWebEngineScript>

class QWebChannel;
class QWebEnginePage;
class ZOLTRuleBridge;
class ZOLTRuleEngine;
class ZOLTTestBridge;

// The host side of the rule engine's page scripts: a web channel with the
// objects "zoltRuleBridge" and "zoltTestBridge", and the scripts (Qt's web
// channel library, the bridge, the body transform script and the nine hooks)
// injected into every frame of a page at document creation, in the page's main
// world, where the hooks can wrap the page's own fetch, XHR, storage, cookie
// and form interfaces. A page has one web channel: a page given this one
// carries no other (the capture engine's lives in a world of its own).
class ZOLTPageRuleHost : public QObject
{
    Q_OBJECT

public:
    explicit ZOLTPageRuleHost(ZOLTRuleEngine* engine, QObject* parent = nullptr);

    ZOLTRuleBridge* ruleBridge() const { return m_ruleBridge; }
    ZOLTTestBridge* testBridge() const { return m_testBridge; }
    QWebChannel* channel() const { return m_channel; }

    // The scripts in injection order; empty with *error when one cannot be read.
    static QList<QWebEngineScript> pageScripts(QString* error = nullptr);
    // Gives the page the scripts and the channel, for every document it loads
    // from now on; false with *error when a script cannot be read.
    bool install(QWebEnginePage* page, QString* error = nullptr);

private:
    ZOLTRuleBridge* const m_ruleBridge;
    ZOLTTestBridge* const m_testBridge;
    QWebChannel* const m_channel;
};

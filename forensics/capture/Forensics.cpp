#include "forensics/capture/Forensics.h"

#include "forensics/capture/EngineTaskProbe.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTexts.h"
#include "core/util/Util.h"
#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/JSInterface.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/capture/Workflow.h"
#include "forensics/library/ForensicsLibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlWebChannel>

namespace {

// Defines the page's expander element query over the domain's selectors (%1, a
// JSON array) and lets `expand` use it when the generic script defines
// `expandElements`.
const char ForensicsSelectorPrologue[] = R"JS(
var velmoExpanderSelectors = %1;
function velmoGetExpanderElements() {
    try {
        if (Array.isArray(velmoExpanderSelectors) && velmoExpanderSelectors.length > 0)
            return document.querySelectorAll(velmoExpanderSelectors.join(','));
    } catch (e) {
        console.log('velmo-expander phase=selectors matched=0 dispatched=0 skippedScope=0 skippedHidden=0 skippedDuplicate=0 error=1');
    }
    return document.getElementsByTagName(tag);
}
if (typeof expandElements === 'function') {
    expand = function () {
        try {
            if (typeof velmoExpandPass === 'function')
                return velmoExpandPass(velmoGetExpanderElements);
            if (preload) {
                expandElements(velmoGetExpanderElements(), regexPreBegin, false);
                expandElements(velmoGetExpanderElements(), regexPreEnd, false);
            }
            return expandElements(velmoGetExpanderElements(), regexComments, false);
        } catch (e) {
            console.log('velmo-expander phase=selectors matched=0 dispatched=0 skippedScope=0 skippedHidden=0 skippedDuplicate=0 error=1');
            return [];
        }
    };
}
)JS";

// A channel connection that is not the engine's is dropped, so that the engine's
// scripts make their own.
const char ForensicsChannelCheck[] =
    "if (window.webChannel && (!window.webChannel.objects || !window.webChannel.objects.forensics))"
    " window.webChannel = null;";

QJsonDocument forensicsReadDocument(const QString& path)
{
    return QJsonDocument::fromJson(FileSystemUtil::readFile(path));
}

// A file that the user may never have written: its absence is no failure.
QJsonDocument forensicsReadOptionalDocument(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qDebug().noquote() << "Optional settings file not present" << QStringLiteral("\"%1\"").arg(path);
        return {};
    }
    return forensicsReadDocument(path);
}

} // namespace

Forensics::Forensics(QString configDir, FinalizeCallback finalize, SavePageSourceCallback savePageSource,
                     AddScreenshotCallback addScreenshot, StartCallback start, ScrapCallback scrap,
                     SessionInfo* sessionInfo, QObject* parent)
    : QObject(parent)
{
    setNoEvidence(false);
    initializeForensicsLibrary();
    EngineTaskProbe::install();

    mshtmlRequestType = Enums::MSHTMLRequestTypes::None;
    scriptWaiter = new JsWaiter(this);
    shotWaiter = new JsWaiter(this);
    session = sessionInfo;
    setExpanderRetriesMax(2);
    setExpanderRetries(0);

    finalizeCallback = finalize;
    savePageSourceCallback = savePageSource;
    addScreenshotCallback = addScreenshot;
    startCallback = start;
    scrapCallback = scrap;
    zoomFactor = 1.0;
    setContentLoadingSpinners(0);
    setDoScreenshots(false);
    setDoSource(false);
    setDoExpand(false);

    webChannelScript = QString::fromUtf8(FileSystemUtil::readFile(QStringLiteral(":/qtwebchannel/qwebchannel.js")));

    finalizeSent = false;
    webChannel = new QQmlWebChannel(this);
    jsInterface = new JSInterface(this);
    webChannel->registerObject(QStringLiteral("forensics"), jsInterface);

    loadDomainSettings(configDir);

    workflow = new Workflow(this);

    connect(this, &Forensics::restoreShotPosition, this, &Forensics::onRestoreShotPosition, Qt::DirectConnection);
    connect(this, &Forensics::checkLoading, this, &Forensics::onCheckLoading, Qt::DirectConnection);
}

Forensics::~Forensics() = default;

void Forensics::loadDomainSettings(const QString& configDir)
{
    const QString separator = QStringLiteral("/");
    const QJsonDocument config = forensicsReadDocument(configDir + separator + FileSystemUtil::ConfigFileName);
    const QJsonDocument domains = forensicsReadDocument(configDir + separator + FileSystemUtil::QXVDomainFileName);
    const QJsonDocument user =
        forensicsReadOptionalDocument(configDir + separator + FileSystemUtil::QXVOsintUserFileName);

    genericExpanderScript = domains.object()
                                .value(QStringLiteral("generic.expander"))
                                .toObject()
                                .value(QStringLiteral("script"))
                                .toString();
    for (const QJsonValue& host : config.object().value(QStringLiteral("qtwebengine_full_user_agent")).toArray())
        fullUserAgentHosts.append(host.toString());

    domainSettings = DomainSettings::readDocuments(domains, user, this);
}

// --- Properties -----------------------------------------------------------

void Forensics::setDoSource(const bool& value)
{
    if (m_doSource == value)
        return;
    m_doSource = value;
    emit doSourceChanged();
}

void Forensics::setNoEvidence(const bool& value)
{
    if (m_noEvidence == value)
        return;
    m_noEvidence = value;
    emit noEvidenceChanged();
}

void Forensics::setDoScreenshots(const bool& value)
{
    if (m_doScreenshots == value)
        return;
    m_doScreenshots = value;
    emit doScreenshotsChanged();
}

void Forensics::setDoExpand(const bool& value)
{
    if (m_doExpand == value)
        return;
    m_doExpand = value;
    emit doExpandChanged();
}

void Forensics::setJustScroll(const int& value)
{
    m_justScroll = value != 0;
    emit justScrollChanged();
}

void Forensics::setExpanderRetries(const int& value)
{
    if (m_expanderRetries == value)
        return;
    m_expanderRetries = value;
    emit expanderRetriesChanged();
}

void Forensics::setExpanderRetriesMax(const int& value)
{
    if (m_expanderRetriesMax == value)
        return;
    m_expanderRetriesMax = value;
    emit expanderRetriesMaxChanged();
}

void Forensics::setPageShotSourceLength(const int& value)
{
    m_pageShotSourceLength = value;
    emit pageShotSourceLengthChanged();
}

void Forensics::setPageShotContentLength(const int& value)
{
    m_pageShotContentLength = value;
    emit pageShotContentLengthChanged();
}

void Forensics::setImagesTaken(const int& value)
{
    m_imagesTaken = value;
    emit imagesTakenChanged();
}

void Forensics::setPageShotRetries(const int& value)
{
    m_pageShotRetries = value;
    emit pageShotRetriesChanged();
}

void Forensics::setPageShotRetriesMax(const int& value)
{
    m_pageShotRetriesMax = value;
    emit pageShotRetriesMaxChanged();
}

void Forensics::setContentLoadingSpinners(const int& value)
{
    if (m_contentLoadingSpinners == value)
        return;
    m_contentLoadingSpinners = value;
    emit contentLoadingSpinnersChanged();
}

void Forensics::setRendererCrashed(const bool& value)
{
    m_rendererCrashed = value;
    if (value)
        m_endStatus = RendererCrash;
    emit rendererCrashedChanged();
}

// --- Views, addresses and titles ------------------------------------------

void Forensics::setWebViews(const QVariant& left, const QVariant& right)
{
    _webViewLeft = qobject_cast<QQuickWebEngineView*>(left.value<QObject*>());
    _webViewRight = qobject_cast<QQuickWebEngineView*>(right.value<QObject*>());
    _autoScrollWebView = _webViewLeft;
}

void Forensics::switchtWebView()
{
    qDebug() << "switchtWebView";
    _autoScrollWebView = _webViewRight;
}

QUrl Forensics::urlLeft() const
{
    if (!stopReason.isEmpty())
        return startUrlLeft;
    return _webViewLeft ? _webViewLeft->url() : QUrl();
}

QUrl Forensics::urlRight() const
{
    if (!stopReason.isEmpty())
        return startUrlRight;
    return _webViewRight ? _webViewRight->url() : QUrl();
}

QUrl Forensics::url() const
{
    return CurrentSide == Enums::SideTypes::Right ? urlRight() : urlLeft();
}

QString Forensics::pageTitleLeft() const
{
    if (!stopReason.isEmpty())
        return startTitleLeft;
    return _webViewLeft ? _webViewLeft->title() : QString();
}

QString Forensics::pageTitleRight() const
{
    if (!stopReason.isEmpty())
        return startTitleRight;
    return _webViewRight ? _webViewRight->title() : QString();
}

QString Forensics::endStatusAsString() const
{
    switch (m_endStatus) {
    case CompletedScroll:
        return QLatin1String(CustodyText::CompletedScroll);
    case JavaScriptUnresponsive:
        return QLatin1String(CustodyText::ScriptUnresponsive);
    case RendererCrash:
        return QLatin1String(CustodyText::RendererCrash);
    case UserCancellation:
        return QLatin1String(CustodyText::UserCancellation);
    case LackOfSpace:
        return QLatin1String(CustodyText::LackOfSpace);
    case CaptureStopped:
        return QString::fromLatin1(CustodyText::CaptureStopped).arg(stopReason);
    }
    return QLatin1String(StoredWord::Unknown);
}

// --- Scripts of a capture -------------------------------------------------

void Forensics::addWebChannel()
{
    qDebug() << "addWebChannel";
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    view->runJavaScript(webChannelScript, quint32(scriptWorldId));
    view->setWebChannel(webChannel);
    view->setWebChannelWorld(uint(scriptWorldId));
    view->runJavaScript(QString::fromLatin1(ForensicsChannelCheck), quint32(scriptWorldId));
}

void Forensics::addScripts()
{
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    view->runJavaScript(QStringLiteral("var velmoExpanderRoot = null; var velmoClassName = undefined; var "
                                       "velmoCaptureMode = '';"),
                        quint32(scriptWorldId));
    const QString address = view->url().toString();
    qDebug() << Util::getDomain(address);
    auto* settings = qobject_cast<DomainSettings*>(getDomainSettings(address));
    if (!settings)
        return;
    qDebug() << "settings != NULL)";
    if (m_doExpand && settings->expander) {
        const ExpanderSettings* expander = settings->expander;
        if (expander->isGenericOn) {
            const QString script = genericExpanderScript.arg(QStringLiteral("false"), expander->preBeginRegex,
                                                             expander->preEndRegex, expander->regex, expander->tag) +
                                   QString::fromLatin1(ForensicsSelectorPrologue).arg(expander->selectors);
            qDebug() << "generic expander initialized";
            view->runJavaScript(script, quint32(scriptWorldId));
        } else if (expander->isCustom) {
            qDebug() << expander->script;
            view->runJavaScript(expander->script, quint32(scriptWorldId));
        }
    }
    if (!settings->isPageLoadingScript.isEmpty())
        view->runJavaScript(settings->isPageLoadingScript, quint32(scriptWorldId));
}

bool Forensics::autoScrollIsOnlyPageSource() const
{
    return m_doSource && !m_isDiv && !m_doScreenshots && !m_doExpand;
}

void Forensics::setAutoScrollParameters(bool doScreenshots, bool doSource, bool doExpand, bool isDiv, bool doDownload,
                                        int direction)
{
    ++captureGeneration;
    if (guard)
        guard->stop();
    stopReason.clear();

    m_doDownload = doDownload;
    setNoEvidence(!doScreenshots && !doSource);
    setContentLoadingSpinners(0);
    setDoScreenshots(doScreenshots);
    setDoSource(doSource);
    setDoExpand(doExpand);

    lastClickCount = 0;
    m_isDiv = isDiv;
    m_imagesTaken = 0;
    lastCheckScrollY = 0;
    stuckCount = 0;
    setRendererCrashed(false);
    scrollDirection = direction;

    initDivScroll();
}

// --- Domain settings look-ups ---------------------------------------------

QObject* Forensics::getDomainSettings(QString address)
{
    return domainSettings.value(Util::getDomain(address).toLower(), nullptr);
}

bool Forensics::canExpandComment(QString address)
{
    auto* settings = qobject_cast<DomainSettings*>(getDomainSettings(address));
    return settings && settings->expander && (settings->expander->isCustom || settings->expander->isGenericOn);
}

bool Forensics::canDownload(QString address)
{
    auto* settings = qobject_cast<DomainSettings*>(getDomainSettings(address));
    return settings && settings->downloadEnabled;
}

QStringList Forensics::webApps() const
{
    QStringList keys;
    for (auto it = domainSettings.cbegin(); it != domainSettings.cend(); ++it) {
        if (it.value()->isWebApp)
            keys.append(it.key());
    }
    return keys;
}

QString Forensics::getWebAppUAByDomain(QString domain)
{
    for (auto it = domainSettings.cbegin(); it != domainSettings.cend(); ++it) {
        if (it.value()->isWebApp && it.key() == domain)
            return it.value()->ua;
    }
    return QString();
}

QString Forensics::getWebAppUrlByIndex(int index, QString fallbeckurl)
{
    int number = 0;
    for (auto it = domainSettings.cbegin(); it != domainSettings.cend(); ++it) {
        if (!it.value()->isWebApp)
            continue;
        if (number == index)
            return it.value()->url;
        ++number;
    }
    qDebug() << "fallbac->url()";
    return fallbeckurl;
}

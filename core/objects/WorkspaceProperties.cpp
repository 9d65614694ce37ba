// Settings properties of workspaces and resources.

#include "core/objects/Proxy.h"
#include "core/objects/Resource.h"
#include "core/objects/Target.h"
#include "core/objects/WorkspaceBase.h"
#include "core/security/Password.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTimer>

namespace {

template <typename Object, typename Value, typename Signal>
bool assign(Object* object, Value& stored, const Value& value, Signal signal)
{
    if (stored == value)
        return false;
    stored = value;
    emit(object->*signal)();
    return true;
}

} // namespace

// --- Resource ---

WorkspaceBase* Resource::workspace() const
{
    return m_workspace.data();
}

Proxy* Resource::proxy() const
{
    return qobject_cast<Proxy*>(m_proxy.data());
}

Target* Resource::target() const
{
    return qobject_cast<Target*>(m_target.data());
}

void Resource::setInitialScript(const QString& value)
{
    assign(this, m_initialScript, value, &Resource::initialScriptChanged);
}

void Resource::setUserAgent(const QString& value)
{
    assign(this, m_userAgent, value, &Resource::userAgentChanged);
}

void Resource::setBulkWebUrls(const QString& value)
{
    assign(this, m_bulkWebUrls, value, &Resource::bulkWebUrlsChanged);
}

void Resource::setBulkWebUrlsList(const QString& value)
{
    assign(this, m_bulkWebUrlsList, value, &Resource::bulkWebUrlsListChanged);
}

void Resource::setI2pOutproxy(const QString& value)
{
    assign(this, m_i2pOutproxy, value, &Resource::connectionChanged);
}

void Resource::setIsHibernated(bool value)
{
    assign(this, m_isHibernated, value, &Resource::isHibernatedChanged);
}

void Resource::setIsPoppedOut(bool value)
{
    assign(this, m_isPoppedOut, value, &Resource::isPoppedOutChanged);
}

void Resource::setIsGroup(bool value)
{
    assign(this, m_isGroup, value, &Resource::isGroupChanged);
}

void Resource::setInitialScriptExecuted(bool value)
{
    assign(this, m_initialScriptExecuted, value, &Resource::initialScriptExecutedChanged);
}

void Resource::setExecuteInitialScript(bool value)
{
    assign(this, m_executeInitialScript, value, &Resource::executeInitialScriptChanged);
}

void Resource::setAddLocatioHeaders(bool value)
{
    assign(this, m_addLocatioHeaders, value, &Resource::addLocatioHeadersChanged);
}

void Resource::setProxyEnabled(int value)
{
    assign(this, m_proxyEnabled, value, &Resource::connectionChanged);
}

void Resource::setProxy(Proxy* value)
{
    if (m_proxy.data() == value)
        return;
    m_proxy = value;
    emit connectionChanged();
}

void Resource::setTarget(Target* value)
{
    if (m_target.data() == value)
        return;
    m_target = value;
    emit targetChanged();
}

void Resource::freeHeaders()
{
    for (const QVariant& entry : std::as_const(m_headers)) {
        if (auto* header = entry.value<ObjectBase*>())
            header->deleteLater();
    }
    m_headers.clear();
}

void Resource::addHeader(ObjectBase* header)
{
    if (header)
        m_headers.append(QVariant::fromValue(header));
}

QVariant Resource::getHeaderByName(const QString& name) const
{
    for (const QVariant& entry : m_headers) {
        auto* header = entry.value<ObjectBase*>();
        if (header && header->name() == name)
            return entry;
    }
    return {};
}

void Resource::addHeader()
{
    m_headers.append(QVariant::fromValue(new ObjectBase(this)));
    QTimer::singleShot(100, this, &Resource::headersChanged);
}

void Resource::addLocationHeaders(const QString& locationData, QObject* database)
{
    Q_UNUSED(locationData)
    Q_UNUSED(database)
}

void Resource::removeLocationHeaders(QObject* database)
{
    Q_UNUSED(database)
}

// --- WorkspaceBase ---

WorkspaceBase::WorkspaceBase(QObject* parent) : BrowserInstanceBase(parent)
{
    addUngroupedGroup();
    m_zipDownloadPassword = new Password(QString(), this);
}

WorkspaceBase::~WorkspaceBase()
{
    freeResources();
}

Proxy* WorkspaceBase::proxy() const
{
    return qobject_cast<Proxy*>(m_proxy.data());
}

void WorkspaceBase::setProxy(Proxy* value)
{
    m_proxy = value;
    emit proxyChanged();
}

void WorkspaceBase::setOverrideFingerprintSeedHashTruncated(const QString& value)
{
    update(m_overrideFingerprintSeedHashTruncated, value, &WorkspaceBase::overrideFingerprintSeedHashTruncatedChanged);
}

void WorkspaceBase::setBlockedDomains(const QString& value)
{
    update(m_blockedDomains, value, &WorkspaceBase::blockedDomainsChanged);
}

void WorkspaceBase::setUserAgent(const QString& value)
{
    update(m_userAgent, value, &WorkspaceBase::userAgentChanged);
}

void WorkspaceBase::setCaseId(const QString& value)
{
    update(m_caseId, value, &WorkspaceBase::caseIdChanged);
}

void WorkspaceBase::setPasswordManager(const QString& value)
{
    update(m_passwordManager, value, &WorkspaceBase::passwordManagerChanged);
}

void WorkspaceBase::setDns(const QString& value)
{
    update(m_dns, value, &WorkspaceBase::dnsChanged);
}

void WorkspaceBase::setZipDownloadDomains(const QString& value)
{
    update(m_zipDownloadDomains, value, &WorkspaceBase::zipDownloadDomainsChanged);
}

void WorkspaceBase::setAutoRegex(bool value)
{
    update(m_autoRegex, value, &WorkspaceBase::autoRegexChanged);
}

void WorkspaceBase::setSingleProfile(bool value)
{
    update(m_singleProfile, value, &WorkspaceBase::singleProfileChanged);
}

void WorkspaceBase::setSaveRR(bool value)
{
    update(m_saveRR, value, &WorkspaceBase::saveRRChanged);
}

void WorkspaceBase::setAutoDumpResources(bool value)
{
    update(m_autoDumpResources, value, &WorkspaceBase::autoDumpResourcesChanged);
}

void WorkspaceBase::setIsLocalPasswordManager(bool value)
{
    update(m_isLocalPasswordManager, value, &WorkspaceBase::isLocalPasswordManagerChanged);
}

void WorkspaceBase::setAddLocationFingerprint(bool value)
{
    update(m_addLocationFingerprint, value, &WorkspaceBase::addLocationFingerprintChanged);
}

void WorkspaceBase::setOverrideFingerprint(bool value)
{
    update(m_overrideFingerprint, value, &WorkspaceBase::overrideFingerprintChanged);
}

void WorkspaceBase::setOverrideLocation(bool value)
{
    update(m_overrideLocation, value, &WorkspaceBase::overrideLocationChanged);
}

void WorkspaceBase::setCanCapture(bool value)
{
    update(m_canCapture, value, &WorkspaceBase::canCaptureChanged);
}

void WorkspaceBase::setCanCopy(bool value)
{
    update(m_canCopy, value, &WorkspaceBase::canCopyChanged);
}

void WorkspaceBase::setCanPaste(bool value)
{
    update(m_canPaste, value, &WorkspaceBase::canPasteChanged);
}

void WorkspaceBase::setAvDownloadEnabled(bool value)
{
    update(m_avDownloadEnabled, value, &WorkspaceBase::avDownloadEnabledChanged);
}

void WorkspaceBase::setZipDownloadEnabled(bool value)
{
    update(m_zipDownloadEnabled, value, &WorkspaceBase::zipDownloadEnabledChanged);
}

void WorkspaceBase::setProxyEnabled(int value)
{
    update(m_proxyEnabled, value, &WorkspaceBase::proxyEnabledChanged);
}

void WorkspaceBase::setDnsType(int value)
{
    update(m_dnsType, value, &WorkspaceBase::dnsTypeChanged);
}

void WorkspaceBase::setDownloadType(int value)
{
    update(m_downloadType, value, &WorkspaceBase::downloadTypeChanged);
}

void WorkspaceBase::setLogoType(int value)
{
    update(m_logoType, value, &WorkspaceBase::logoTypeChanged);
}

void WorkspaceBase::setOverrideFingerprintSeed(double value)
{
    if (m_overrideFingerprintSeed == value)
        return;
    m_overrideFingerprintSeed = value;
    const QByteArray text = QString::asprintf("%g", value).toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
    setOverrideFingerprintSeedHashTruncated(digest.left(3) + QStringLiteral("...") + digest.right(3));
    if (!m_importing)
        emit overrideFingerprintSeedChanged();
}

void WorkspaceBase::resetOverrideFingerprintSeed()
{
    // 53 random bits scaled by 2^-53: uniform in [0, 1).
    const quint64 bits = QRandomGenerator64::global()->generate() >> 11;
    setOverrideFingerprintSeed(double(bits) * (1.0 / 9007199254740992.0));
}

void WorkspaceBase::setOverrideLat(double value)
{
    update(m_overrideLat, value, &WorkspaceBase::overrideLatChanged);
}

void WorkspaceBase::setOverrideLon(double value)
{
    update(m_overrideLon, value, &WorkspaceBase::overrideLonChanged);
}

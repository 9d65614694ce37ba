// Settings properties of workspaces and resources.

#include "core/objects/Proxy.h"
#include "core/objects/Resource.h"
#include "core/objects/Target.h"
#include "core/objects/WorkspaceBase.h"
#include "core/security/Password.h"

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
    if (assign(this, m_i2pOutproxy, value, &Resource::i2pOutproxyChanged))
        emit connectionChanged();
}

void Resource::setExecuteInitialScript(bool value)
{
    assign(this, m_executeInitialScript, value, &Resource::executeInitialScriptChanged);
}

void Resource::setAddLocatioHeaders(bool value)
{
    assign(this, m_addLocatioHeaders, value, &Resource::addLocatioHeadersChanged);
}

void Resource::setType(int value)
{
    assign(this, m_type, value, &Resource::typeChanged);
}

void Resource::setProxyEnabled(int value)
{
    if (assign(this, m_proxyEnabled, value, &Resource::proxyEnabledChanged))
        emit connectionChanged();
}

void Resource::setProxy(Proxy* value)
{
    if (m_proxy.data() == value)
        return;
    m_proxy = value;
    emit proxyChanged();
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

ObjectBase* Resource::getHeaderByName(const QString& name) const
{
    for (const QVariant& entry : m_headers) {
        auto* header = entry.value<ObjectBase*>();
        if (header && header->name() == name)
            return header;
    }
    return nullptr;
}

// --- WorkspaceBase ---

WorkspaceBase::WorkspaceBase(QObject* parent)
    : BrowserInstanceBase(parent), m_zipDownloadPassword(new Password(QString(), this))
{}

Proxy* WorkspaceBase::proxy() const
{
    return qobject_cast<Proxy*>(m_proxy.data());
}

void WorkspaceBase::setProxy(Proxy* value)
{
    if (m_proxy.data() == value)
        return;
    m_proxy = value;
    emit proxyChanged();
}

void WorkspaceBase::setBlockedDomains(const QString& value)
{
    assign(this, m_blockedDomains, value, &WorkspaceBase::blockedDomainsChanged);
}

void WorkspaceBase::setUserAgent(const QString& value)
{
    assign(this, m_userAgent, value, &WorkspaceBase::userAgentChanged);
}

void WorkspaceBase::setCaseId(const QString& value)
{
    assign(this, m_caseId, value, &WorkspaceBase::caseIdChanged);
}

void WorkspaceBase::setPasswordManager(const QString& value)
{
    assign(this, m_passwordManager, value, &WorkspaceBase::passwordManagerChanged);
}

void WorkspaceBase::setDns(const QString& value)
{
    assign(this, m_dns, value, &WorkspaceBase::dnsChanged);
}

void WorkspaceBase::setZipDownloadDomains(const QString& value)
{
    assign(this, m_zipDownloadDomains, value, &WorkspaceBase::zipDownloadDomainsChanged);
}

void WorkspaceBase::setAutoRegex(bool value)
{
    assign(this, m_autoRegex, value, &WorkspaceBase::autoRegexChanged);
}

void WorkspaceBase::setSingleProfile(bool value)
{
    assign(this, m_singleProfile, value, &WorkspaceBase::singleProfileChanged);
}

void WorkspaceBase::setSaveRR(bool value)
{
    assign(this, m_saveRR, value, &WorkspaceBase::saveRRChanged);
}

void WorkspaceBase::setAutoDumpResources(bool value)
{
    assign(this, m_autoDumpResources, value, &WorkspaceBase::autoDumpResourcesChanged);
}

void WorkspaceBase::setIsLocalPasswordManager(bool value)
{
    assign(this, m_isLocalPasswordManager, value, &WorkspaceBase::isLocalPasswordManagerChanged);
}

void WorkspaceBase::setAddLocationFingerprint(bool value)
{
    assign(this, m_addLocationFingerprint, value, &WorkspaceBase::addLocationFingerprintChanged);
}

void WorkspaceBase::setOverrideFingerprint(bool value)
{
    assign(this, m_overrideFingerprint, value, &WorkspaceBase::overrideFingerprintChanged);
}

void WorkspaceBase::setOverrideLocation(bool value)
{
    assign(this, m_overrideLocation, value, &WorkspaceBase::overrideLocationChanged);
}

void WorkspaceBase::setCanCapture(bool value)
{
    assign(this, m_canCapture, value, &WorkspaceBase::canCaptureChanged);
}

void WorkspaceBase::setCanCopy(bool value)
{
    assign(this, m_canCopy, value, &WorkspaceBase::canCopyChanged);
}

void WorkspaceBase::setCanPaste(bool value)
{
    assign(this, m_canPaste, value, &WorkspaceBase::canPasteChanged);
}

void WorkspaceBase::setAvDownloadEnabled(bool value)
{
    assign(this, m_avDownloadEnabled, value, &WorkspaceBase::avDownloadEnabledChanged);
}

void WorkspaceBase::setZipDownloadEnabled(bool value)
{
    assign(this, m_zipDownloadEnabled, value, &WorkspaceBase::zipDownloadEnabledChanged);
}

void WorkspaceBase::setProxyEnabled(int value)
{
    assign(this, m_proxyEnabled, value, &WorkspaceBase::proxyEnabledChanged);
}

void WorkspaceBase::setDnsType(int value)
{
    assign(this, m_dnsType, value, &WorkspaceBase::dnsTypeChanged);
}

void WorkspaceBase::setDownloadType(int value)
{
    assign(this, m_downloadType, value, &WorkspaceBase::downloadTypeChanged);
}

void WorkspaceBase::setLogoType(int value)
{
    assign(this, m_logoType, value, &WorkspaceBase::logoTypeChanged);
}

void WorkspaceBase::setOverrideFingerprintSeed(double value)
{
    assign(this, m_overrideFingerprintSeed, value, &WorkspaceBase::overrideFingerprintSeedChanged);
}

void WorkspaceBase::setOverrideLat(double value)
{
    assign(this, m_overrideLat, value, &WorkspaceBase::overrideLatChanged);
}

void WorkspaceBase::setOverrideLon(double value)
{
    assign(this, m_overrideLon, value, &WorkspaceBase::overrideLonChanged);
}

#pragma once

#include "core/objects/BrowserInstanceBase.h"
#include "core/objects/Resource.h"
#include "velmo_lib_export.h"

#include <QPointer>
#include <QVariantList>

class Password;
class Proxy;

// One workspace: a saved browser profile with its settings, resources and
// resource groups.
class VELMO_LIB_EXPORT WorkspaceBase : public BrowserInstanceBase
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/objects/Proxy.h")
    Q_MOC_INCLUDE("core/security/Password.h")
    Q_PROPERTY(QVariantList resources READ resources WRITE setResources NOTIFY resourcesChanged)
    Q_PROPERTY(QVariantList resourceGroups READ resourceGroups WRITE setResourceGroups NOTIFY resourceGroupsChanged)
    Q_PROPERTY(QString overrideFingerprintSeedHashTruncated READ overrideFingerprintSeedHashTruncated WRITE
                   setOverrideFingerprintSeedHashTruncated NOTIFY overrideFingerprintSeedHashTruncatedChanged)
    Q_PROPERTY(QString blockedDomains READ blockedDomains WRITE setBlockedDomains NOTIFY blockedDomainsChanged)
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY userAgentChanged)
    Q_PROPERTY(QString caseId READ caseId WRITE setCaseId NOTIFY caseIdChanged)
    Q_PROPERTY(QString passwordManager READ passwordManager WRITE setPasswordManager NOTIFY passwordManagerChanged)
    Q_PROPERTY(QString dns READ dns WRITE setDns NOTIFY dnsChanged)
    Q_PROPERTY(
        QString zipDownloadDomains READ zipDownloadDomains WRITE setZipDownloadDomains NOTIFY zipDownloadDomainsChanged)
    Q_PROPERTY(bool autoRegex READ autoRegex WRITE setAutoRegex NOTIFY autoRegexChanged)
    Q_PROPERTY(bool singleProfile READ singleProfile WRITE setSingleProfile NOTIFY singleProfileChanged)
    Q_PROPERTY(bool saveRR READ saveRR WRITE setSaveRR NOTIFY saveRRChanged)
    Q_PROPERTY(bool autoDumpResources READ autoDumpResources WRITE setAutoDumpResources NOTIFY autoDumpResourcesChanged)
    Q_PROPERTY(bool isLocalPasswordManager READ isLocalPasswordManager WRITE setIsLocalPasswordManager NOTIFY
                   isLocalPasswordManagerChanged)
    Q_PROPERTY(bool addLocationFingerprint READ addLocationFingerprint WRITE setAddLocationFingerprint NOTIFY
                   addLocationFingerprintChanged)
    Q_PROPERTY(bool overrideFingerprint READ overrideFingerprint WRITE setOverrideFingerprint NOTIFY
                   overrideFingerprintChanged)
    Q_PROPERTY(bool overrideLocation READ overrideLocation WRITE setOverrideLocation NOTIFY overrideLocationChanged)
    Q_PROPERTY(bool canCapture READ canCapture WRITE setCanCapture NOTIFY canCaptureChanged)
    Q_PROPERTY(bool canCopy READ canCopy WRITE setCanCopy NOTIFY canCopyChanged)
    Q_PROPERTY(bool canPaste READ canPaste WRITE setCanPaste NOTIFY canPasteChanged)
    Q_PROPERTY(bool avDownloadEnabled READ avDownloadEnabled WRITE setAvDownloadEnabled NOTIFY avDownloadEnabledChanged)
    Q_PROPERTY(
        bool zipDownloadEnabled READ zipDownloadEnabled WRITE setZipDownloadEnabled NOTIFY zipDownloadEnabledChanged)
    Q_PROPERTY(int proxyEnabled READ proxyEnabled WRITE setProxyEnabled NOTIFY proxyEnabledChanged)
    Q_PROPERTY(int dnsType READ dnsType WRITE setDnsType NOTIFY dnsTypeChanged)
    Q_PROPERTY(int downloadType READ downloadType WRITE setDownloadType NOTIFY downloadTypeChanged)
    Q_PROPERTY(int logoType READ logoType WRITE setLogoType NOTIFY logoTypeChanged)
    Q_PROPERTY(double overrideFingerprintSeed READ overrideFingerprintSeed WRITE setOverrideFingerprintSeed NOTIFY
                   overrideFingerprintSeedChanged)
    Q_PROPERTY(double overrideLat READ overrideLat WRITE setOverrideLat NOTIFY overrideLatChanged)
    Q_PROPERTY(double overrideLon READ overrideLon WRITE setOverrideLon NOTIFY overrideLonChanged)
    Q_PROPERTY(Proxy* proxy READ proxy WRITE setProxy NOTIFY proxyChanged)
    Q_PROPERTY(Password* zipDownloadPassword READ zipDownloadPassword CONSTANT)

public:
    // A new workspace holds one resource: its group "Ungrouped" (empty id).
    explicit WorkspaceBase(QObject* parent = nullptr);
    ~WorkspaceBase() override;

    QString crc() const override { return QLatin1Char('W') + ObjectBase::crc(); }

    // Every resource in order, group headers included; a group owns the
    // resources after it up to the next group.
    QVariantList resources() const { return m_resources; }
    // The groups of resources, in the same order.
    QVariantList resourceGroups() const { return m_resourceGroups; }
    void setResources(const QVariantList& resources);
    void setResourceGroups(const QVariantList& groups);
    // Schedules every resource for deletion, then adds a new group "Ungrouped".
    void freeResources();
    void addResource(Resource* resource);
    // index from 0 to the length of resources.
    void insertResource(int index, Resource* resource);
    // Takes the resource out of the lists; it is not deleted.
    void removeResource(Resource* resource);
    void addUngroupedGroup();
    QVariantList collectNonGroupResources() const;
    // The resources after the group up to the next group; from the start of the
    // list when the group is not in it.
    QList<Resource*> collectResourcesOfGroup(Resource* group) const;
    // While importing, setters store silently; clearing the flag always
    // signals resourcesChanged and resourceGroupsChanged.
    void setIsImporting(bool importing);
    bool isImporting() const { return m_importing; }

    QString blockedDomains() const { return m_blockedDomains; }
    QString userAgent() const { return m_userAgent; }
    QString caseId() const { return m_caseId; }
    QString passwordManager() const { return m_passwordManager; }
    QString dns() const { return m_dns; }
    QString zipDownloadDomains() const { return m_zipDownloadDomains; }
    bool autoRegex() const { return m_autoRegex; }
    bool singleProfile() const { return m_singleProfile; }
    bool saveRR() const { return m_saveRR; }
    bool autoDumpResources() const { return m_autoDumpResources; }
    bool isLocalPasswordManager() const { return m_isLocalPasswordManager; }
    bool addLocationFingerprint() const { return m_addLocationFingerprint; }
    bool overrideFingerprint() const { return m_overrideFingerprint; }
    bool overrideLocation() const { return m_overrideLocation; }
    bool canCapture() const { return m_canCapture; }
    bool canCopy() const { return m_canCopy; }
    bool canPaste() const { return m_canPaste; }
    bool avDownloadEnabled() const { return m_avDownloadEnabled; }
    bool zipDownloadEnabled() const { return m_zipDownloadEnabled; }
    int proxyEnabled() const { return m_proxyEnabled; }
    int dnsType() const { return m_dnsType; }
    int downloadType() const { return m_downloadType; }
    int logoType() const { return m_logoType; }
    double overrideFingerprintSeed() const { return m_overrideFingerprintSeed; }
    // The first and last three hex digits of the MD5 of the seed's %g text.
    QString overrideFingerprintSeedHashTruncated() const { return m_overrideFingerprintSeedHashTruncated; }
    void setOverrideFingerprintSeedHashTruncated(const QString& value);
    double overrideLat() const { return m_overrideLat; }
    double overrideLon() const { return m_overrideLon; }
    Proxy* proxy() const;
    // Holds the scrambled form of the password of protected ZIP downloads.
    Password* zipDownloadPassword() const { return m_zipDownloadPassword; }

    void setBlockedDomains(const QString& value);
    void setUserAgent(const QString& value);
    void setCaseId(const QString& value);
    void setPasswordManager(const QString& value);
    void setDns(const QString& value);
    void setZipDownloadDomains(const QString& value);
    void setAutoRegex(bool value);
    void setSingleProfile(bool value);
    void setSaveRR(bool value);
    void setAutoDumpResources(bool value);
    void setIsLocalPasswordManager(bool value);
    void setAddLocationFingerprint(bool value);
    void setOverrideFingerprint(bool value);
    void setOverrideLocation(bool value);
    void setCanCapture(bool value);
    void setCanCopy(bool value);
    void setCanPaste(bool value);
    void setAvDownloadEnabled(bool value);
    void setZipDownloadEnabled(bool value);
    void setProxyEnabled(int value);
    void setDnsType(int value);
    void setDownloadType(int value);
    void setLogoType(int value);
    void setOverrideFingerprintSeed(double value);
    void setOverrideLat(double value);
    void setOverrideLon(double value);
    // Stores the proxy and signals every time.
    void setProxy(Proxy* value);

public slots:
    // The position of the first object whose id is that of the object in id; -1 when none.
    int getObjectIndex(const QVariantList& proxies, const QVariant& id) const;
    // A new seed drawn uniformly from [0, 1).
    void resetOverrideFingerprintSeed();

signals:
    void resourcesChanged();
    void resourceGroupsChanged();
    void blockedDomainsChanged();
    void userAgentChanged();
    void caseIdChanged();
    void passwordManagerChanged();
    void dnsChanged();
    void zipDownloadDomainsChanged();
    void autoRegexChanged();
    void singleProfileChanged();
    void saveRRChanged();
    void autoDumpResourcesChanged();
    void isLocalPasswordManagerChanged();
    void addLocationFingerprintChanged();
    void overrideFingerprintChanged();
    void overrideLocationChanged();
    void canCaptureChanged();
    void canCopyChanged();
    void canPasteChanged();
    void avDownloadEnabledChanged();
    void zipDownloadEnabledChanged();
    void proxyEnabledChanged();
    void dnsTypeChanged();
    void downloadTypeChanged();
    void logoTypeChanged();
    void overrideFingerprintSeedChanged();
    void overrideLatChanged();
    void overrideLonChanged();
    void proxyChanged();
    void overrideFingerprintSeedHashTruncatedChanged();

private:
    template <typename Value> void update(Value& stored, const Value& value, void (WorkspaceBase::*signal)())
    {
        if (stored == value)
            return;
        stored = value;
        if (!m_importing)
            emit(this->*signal)();
    }

    QVariantList m_resources;
    QVariantList m_resourceGroups;
    bool m_importing = false;
    QString m_blockedDomains;
    QString m_userAgent;
    QString m_caseId;
    QString m_passwordManager;
    QString m_dns;
    QString m_zipDownloadDomains;
    bool m_autoRegex = false;
    bool m_singleProfile = false;
    bool m_saveRR = false;
    bool m_autoDumpResources = false;
    bool m_isLocalPasswordManager = false;
    bool m_addLocationFingerprint = false;
    bool m_overrideFingerprint = false;
    bool m_overrideLocation = false;
    bool m_canCapture = false;
    bool m_canCopy = false;
    bool m_canPaste = false;
    bool m_avDownloadEnabled = false;
    bool m_zipDownloadEnabled = false;
    int m_proxyEnabled = 0;
    int m_dnsType = 0;
    int m_downloadType = 0;
    int m_logoType = 0;
    double m_overrideFingerprintSeed = 0;
    double m_overrideLat = 51.1739726374;
    double m_overrideLon = -1.82237671048;
    QString m_overrideFingerprintSeedHashTruncated;
    QPointer<ObjectBase> m_proxy;
    Password* m_zipDownloadPassword = nullptr;
};

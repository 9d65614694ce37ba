#pragma once

#include "core/textsecurity/SecurityLimits.h"
#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class SecurityRecordQuery;

// The one object through which views reach the text security tools: hashes,
// decoding and encoding, text transformations, analysis, time conversion and
// the indicators CSV export of a selected text, search links of public
// services and DNS look-ups, within size limits. A host creates it on the
// interface thread, sets its clipboard policy, CyberChef address, download
// folder and limits, and hands it to its views. Every operation but the DNS
// look-up is synchronous and answers through its return value; failures are
// SecurityResultMap values with a translated "error".
class VELMO_LIB_EXPORT SecurityTools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCopy READ canCopy WRITE setCanCopy NOTIFY canCopyChanged)
    Q_PROPERTY(bool canPaste READ canPaste WRITE setCanPaste NOTIFY canPasteChanged)
    Q_PROPERTY(bool cyberChefAvailable READ cyberChefAvailable NOTIFY cyberChefUrlChanged)
    Q_PROPERTY(QString cyberChefUrl READ cyberChefUrl WRITE setCyberChefUrl NOTIFY cyberChefUrlChanged)
    Q_PROPERTY(QVariantMap textLimits READ textLimits NOTIFY textLimitsChanged)

public:
    static constexpr int FirstForwardDnsRequestId = 1000000000;

    explicit SecurityTools(QObject* parent = nullptr);
    // Cancels every pending DNS look-up: no result is delivered after this.
    ~SecurityTools() override;

    bool canCopy() const { return m_canCopy; }
    void setCanCopy(bool value);
    // Published for the views, which decide whether they paste; not enforced here.
    bool canPaste() const { return m_canPaste; }
    void setCanPaste(bool value);
    bool cyberChefAvailable() const { return !m_cyberChefUrl.trimmed().isEmpty(); }
    QString cyberChefUrl() const { return m_cyberChefUrl; }
    // Stored trimmed; no other check (the views offer only a loopback address).
    void setCyberChefUrl(const QString& url);
    // The six limits, read from the current policy.
    QVariantMap textLimits() const;
    SecurityLimits::Policy limits() const { return m_limits; }

    // Replaces every limit with those of the start-up configuration's
    // "security.limit." keys (defaults for absent or unusable values).
    void configureLimits(const QJsonObject& startupConfig);
    // The first folder proposed for CSV exports, stored trimmed and cleaned;
    // checked when used.
    void setDownloadPath(const QString& path);
    QString downloadPath() const { return m_downloadPath; }

    // The clipboard functions need a QGuiApplication: without one there is no
    // clipboard, setClipboardText answers false and clearClipboard does nothing.
    Q_INVOKABLE void clearClipboard();
    // False, and the clipboard left alone, when canCopy is false.
    Q_INVOKABLE bool setClipboardText(const QString& text);

    // Codes: 0 defang, 1 refang, 2 normalise white space, 3 remove white space.
    // The bare text: empty over the limit, the text unchanged for another code.
    Q_INVOKABLE QString securityTextTransform(const QString& text, int operation) const;
    Q_INVOKABLE SecurityResultMap securityTextTransformResult(const QString& text, int operation) const;
    // "inputBytes", "<kind>Allowed" and "<kind>LimitBytes" of the three byte limits.
    Q_INVOKABLE QVariantMap securitySelectedTextLimitStatus(const QString& text) const;
    // Codes: 0 Base64 decode, 1 Base64 encode, 2 URL decode, 3 URL encode,
    // 4 hexadecimal decode, 5 hexadecimal encode. Decoding is strict and must
    // give valid UTF-8 text.
    Q_INVOKABLE SecurityResultMap securityDecodeEncodeTransform(const QString& text, int operation) const;
    // Codes: 0 MD5, 1 SHA-1, 2 SHA-256, 3 SHA-512 of the UTF-8 bytes, lowercase hexadecimal.
    Q_INVOKABLE SecurityResultMap securityHashTransform(const QString& text, int operation) const;
    // SecurityTimeParser::transform within the transform limit.
    Q_INVOKABLE SecurityResultMap securityTimeTransform(const QString& text, int operation, const QString& localeName,
                                                        int dateOrderOverride) const;
    // SecurityTimeParser::formatCurrentTime of the current time.
    Q_INVOKABLE QString securityCurrentTime(int format) const;
    // SecurityAnalyzer::transform with the current limits.
    Q_INVOKABLE SecurityResultMap securityAnalyzeTransform(const QString& text, int operation) const;
    // "indicators.csv" in the download path, the user's download, documents or
    // home folder (the first that exists); empty when none does.
    Q_INVOKABLE QUrl securityIndicatorsExportDefaultUrl() const;
    // Extracts the indicators of text and saves them as an indicators CSV file
    // at a local-file URL, whole or not at all; adds "bytes" and "count".
    Q_INVOKABLE SecurityResultMap securitySaveIndicatorsCsv(const QString& text, const QUrl& destination) const;
    // SecurityInvestigator::preview with the current limits: a search link or a
    // checked DNS query.
    Q_INVOKABLE SecurityResultMap securityInvestigationPreview(const QString& text, int operation) const;

    // Starts a forward look-up of a host name (A, AAAA, MX and NS records) or a
    // reverse look-up of an address through the system resolver and returns its
    // request number at once; securityDnsLookupFinished delivers the result
    // later, never before this call has returned. Forward requests are numbered
    // from 1000000000, reverse ones by the host-name resolver; input that the
    // DNS preview refuses gets -1, -2 and so on, and its refusal is delivered
    // all the same. No time-out is set here: a caller that wants one cancels.
    Q_INVOKABLE int securityDnsLookup(const QString& text, bool reverse);
    // Withdraws a pending request: its result is never delivered. A negative
    // number cancels nothing.
    Q_INVOKABLE void cancelSecurityDnsLookup(int requestId);

signals:
    void canCopyChanged();
    void canPasteChanged();
    void cyberChefUrlChanged();
    void textLimitsChanged();
    void securityDnsLookupFinished(int requestId, const QVariantMap& result);

private:
    bool overTransformLimit(const QString& text) const;
    SecurityResultMap transformLimitError(const QString& text) const;
    int allocateForwardDnsRequestId();
    int startForwardDnsLookup(const QString& query);
    int startReverseDnsLookup(const QString& query);

    bool m_canCopy = true;
    bool m_canPaste = true;
    QString m_cyberChefUrl;
    QString m_downloadPath;
    SecurityLimits::Policy m_limits;
    int m_nextRejectedDnsRequestId = -1;
    int m_nextForwardDnsRequestId = FirstForwardDnsRequestId;
    // The outstanding record look-ups of each pending forward request.
    QHash<int, QList<SecurityRecordQuery*>> m_pendingDnsLookups;
    // The pending reverse requests: the host-name resolver delivers an answer
    // from its cache even after it was asked to abort.
    QSet<int> m_pendingReverseDnsLookups;
};

#pragma once

#include "browser/evidence/EvidenceBaseline.h"
#include "core/records/Enums.h"
#include "core/records/FileInfo.h"
#include "core/reports/ReportCustomization.h"
#include "shared/domaincache/AcquisitionDomainCache.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AcquisitionEvidence;
class Event;
class EvidenceFile;
class EvidenceTimestampStage;
class SessionInfo;
class Storage;
class Telemetry;

// Everything the sealing of one evidence needs, gathered on the controller's
// thread before the worker starts.
struct EvidenceFinalizationJob
{
    EvidenceFinalizationJob(bool& succeededFlag, QString& failureText, QString& messageText)
        : succeeded(succeededFlag), failureDetail(failureText), userMessage(messageText)
    {}

    bool& succeeded;
    QString& failureDetail;
    QString& userMessage;
    AcquisitionEvidence* evidence = nullptr;
    Enums::EvidenceType evidenceType = Enums::EvidenceType::Unknown;
    QString endStatusText;
    bool endedNormally = true;
    bool captureChanged = false;
    QString url, urlRight, userAgent, userAgentRight, title, titleRight;
    // What the evidence's chain-of-custody rows name in place of url and
    // urlRight (a mail's account, Event::setCustodyAddress); empty: those.
    QString custodyAddress;
    Enums::SideTypes captureSide = Enums::SideTypes::NoSide;
    // The six texts of the capture side's own page (EvidenceSides::ownTexts);
    // those of the evidence for a capture of no side.
    QStringList sideTexts;
    bool rightRepeatFollows = false;
    QSharedPointer<const EvidenceBaseline> baseline;
    QString evidenceId;
    QString comment;
    std::optional<QString> investigator;

    // Session, configuration and folder layout of the evidence.
    SessionInfo* session = nullptr;
    // The folder layout the reports read the acquisition database from.
    Storage* storage = nullptr;
    Telemetry* telemetry = nullptr;
    Enums::EvidenceType sessionEvidenceType = Enums::EvidenceType::Unknown;
    QString caseId, acquisitionId, token;
    bool web = true;
    bool mobile = false;
    bool dumpVideo = false;
    bool fetchWhois = false;
    bool onlineReport = false;
    bool realtimeTimestamps = true;
    bool bulk = false;
    ReportCustomization reportCustomization;
    QString acquisitionFolder;
    QString evidenceFolder;
    QString archivePath;
    QString finalArchivePath;
    QString reportPdf, reportJson, localReportPdf, localReportJson;
    QString whoisPath, robotsPath, sitemapPath;
    // The same files named for the whole evidence (no side), for a site that
    // both pages of a split page shot share.
    QString whoisBothPath, robotsBothPath, sitemapBothPath;
    // The evidence's one page is the split view's.
    bool siteOfSplitView = false;
    QString temporaryFolder;
};

// The sealing of one evidence on a worker of the global pool: collection,
// integrity list, evidence archive, reports, time stamps and final package.
// The first failing step ends it with the job's failure fields set; nothing
// written is removed except staging files.
class EvidenceFinalizationWorker
{
public:
    explicit EvidenceFinalizationWorker(EvidenceFinalizationJob job) : m_job(std::move(job)) {}
    void run();

private:
    bool collect();
    bool seal();
    bool package();

    void busy(const QString& text) const;
    bool fail(const QString& detail, const QString& busyText);
    bool failEvent(const QString& label);
    // What a record names: the evidence's pages (all six capture texts), or
    // the page of the capture's side alone (a file of that side's page).
    enum class Names { Evidence, Side };
    // The event of a record with the capture texts it names.
    Event* newEvent(Enums::EventType kind, const QString& description, EvidenceFile* file, Enums::EvidenceType type,
                    Names names) const;
    // Records the file as evidence of the given type with an event of the
    // capture texts it names; false (failure set with the label) when not persisted.
    bool record(const QString& path, Enums::EvidenceType fileType, const QString& description,
                Enums::EvidenceType eventType, const QString& label, FileInfo* copy = nullptr,
                Names names = Names::Evidence);
    bool recordEvent(Event* event, const QString& label);
    bool saveImageResources();
    // Saves the domain artifact through the acquisition's cache, its outcome in
    // *outcome; false (failure set) only when it could not be saved.
    bool saveDomainArtifact(const QString& label, const QString& identity, const QString& cacheName,
                            const QString& target, const std::function<AcquisitionDomainCache::Fetched()>& fetch,
                            AcquisitionDomainCache::MaterializeResult* outcome = nullptr);
    // A file of the site's own (robots file, sitemap): its label, cache name,
    // evidence path and type, its chain-of-custody texts, its path on the
    // site and the busy text while it is asked for.
    struct SiteFile
    {
        QString label;
        QString cacheName;
        QString target;
        Enums::EvidenceType type;
        const char* saved;
        const char* savedEarlier; // %1: when the site answered
        const char* none;         // %1: the site's answer
        const char* noneEarlier;  // %1: the site's answer, %2: when
        const char* notFetched;   // %1: why
        const char* path;         // of the site's origin
        const char* busyText;     // the window's, untranslated
    };
    // Saves the site's file and records it with its event; a site that has
    // none, or whose file could not be had, is an event without a file that
    // says why. False (failure set) when it could not be saved or recorded.
    // Its row names the pages as `names` says and the agent of the request.
    bool saveSiteFile(const SiteFile& file, const QString& identity,
                      const std::function<AcquisitionDomainCache::Fetched()>& fetch, const QString& agent, Names names);
    // The domain whose WHOIS an address's evidence takes.
    static QString siteDomain(const QString& url);
    // The agent that a request of the main (or split) view to the address's
    // host carries; the fallback where no policy names one.
    QString siteAgent(const QString& url, bool splitView, const QString& fallback) const;
    bool archiveSocialMetadata();
    bool compressPackage(const QStringList& files);
    // Packs the package contents four times (with and without each service's
    // artifacts) and logs what each service cost; completes and logs the
    // package record.
    void measureCounterfactual(const EvidenceTimestampStage& stage, const QStringList& contents,
                               QJsonObject packageRecord);

    EvidenceFinalizationJob m_job;
    QJsonArray m_socialRecords;
    QString m_summaryPath;
    // Whether the report service's PDF report was made and recorded; the
    // package is sealed without it when not.
    bool m_remoteReportKept = false;
    std::unique_ptr<FileInfo> m_archive;
};

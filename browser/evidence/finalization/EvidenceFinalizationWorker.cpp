/*
 * Turns a finished acquisition into recorded evidence: run() goes through collect(), seal() and
 * package(), and each starts only if the one before it returned true. collect() gathers page
 * resources, WHOIS, the site's own files and social metadata, and every artifact it records
 * reaches the chain of custody through recordEvent(). The steps share m_job, which brings in the
 * paths and page texts and takes back the failure detail. A method here that returns false has
 * already marked the job as failed through fail(), so its caller just passes the false on. Calls
 * that read or change the live capture state are handed to runOnKalventThread().
 */
#include "browser/evidence/finalization/EvidenceFinalizationWorker.h"

#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/evidence/EvidenceTiming.h"
#include "browser/evidence/finalization/EvidencePackage.h"
#include "browser/evidence/finalization/EvidenceTimestampStage.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/network/NetworkUtil.h"
#include "core/records/CheckedFile.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/NetworkFailure.h"
#include "core/records/RecordTexts.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/util/Util.h"
#include "forensics/capture/Forensics.h"
#include "forensics/tools/WhoIs.h"
#include "shared/domaincache/AcquisitionDomainCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Limits the wait for each site file, and is also the number written into the stored no-answer
// text, so the record states the limit that was applied.
constexpr int RobotsTimeoutMs = 1000;

// When the answer that a reused artifact repeats came, as the chain of custody stores a moment.
QString answeredMoment(const AcquisitionDomainCache::MaterializeResult& result)
{
    return TimeStamp::ForCustody(result.answeredAt);
}

// The robots file or sitemap of the site's own origin, as the site answers: its
// bytes; that it has none (404, 410: a site need not have either); or why it
// could not be had (no web origin, no answer, an error status, whose error
// page is not the site's file), in the stored words of the chain of custody.
AcquisitionDomainCache::Fetched fetchOriginFile(const QString& origin, const QString& path, const QString& agent)
{
    // At most one of absence and failure is set on return. Both empty means that the site answered
    // with the file, even if that file has no bytes.
    AcquisitionDomainCache::Fetched fetched;
    // An empty origin fails both prefixes too, so no request is sent for it. The comparison is
    // case-sensitive: the scheme has to arrive in lower case.
    if (!origin.startsWith(QLatin1String("http://")) && !origin.startsWith(QLatin1String("https://"))) {
        fetched.failure = QLatin1String(CustodyText::NoWebSite);
        return fetched;
    }
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 unless an HTTP answer sets it, which is how the branches below tell an error status
    // from a request that got no answer at all.
    int status = 0;
    fetched.bytes =
        NetworkUtil::GetResponse(origin + path, error, RobotsTimeoutMs, NetworkUtil::Absence::Normal, &status, agent);
    if (error == QNetworkReply::NoError)
        return fetched;
    // Whatever body came with the error is dropped, so a caller never gets bytes together with an
    // absence or a failure.
    fetched.bytes.clear();
    const QString answer = QString::fromLatin1(CustodyText::HttpStatus).arg(status);
    // The status is tested before the network error, because Qt reports an HTTP error status as a
    // network error as well. So 404 becomes an absence, 503 a failure with its status text, and
    // status 0 with OperationCanceledError is recorded as no answer within the 1000 ms limit.
    if (status == 404 || status == 410)
        fetched.absence = answer;
    else if (status > 0)
        fetched.failure = answer;
    else if (error == QNetworkReply::OperationCanceledError)
        fetched.failure = QString::fromLatin1(CustodyText::NoAnswerWithin).arg(RobotsTimeoutMs);
    else
        fetched.failure = storedNetworkFailure(error);
    return fetched;
}

} // namespace

void EvidenceFinalizationWorker::busy(const QString& text) const
{
    m_job.evidence->setBusyText(text);
}

// The result is always false, so a caller can leave with "return fail(...)". The detail goes
// untranslated to the job and the log, while busyText is the translated line for the display. A
// second call replaces the detail of the first.
bool EvidenceFinalizationWorker::fail(const QString& detail, const QString& busyText)
{
    m_job.succeeded = false;
    m_job.failureDetail = detail;
    qCritical().noquote() << detail;
    busy(busyText);
    return false;
}

// The label fills the gap in "the %1 event could not be persisted", so it is an untranslated noun
// such as "image resource". The displayed text stays general and does not carry it.
bool EvidenceFinalizationWorker::failEvent(const QString& label)
{
    return fail(QStringLiteral("Evidence finalization stopped because the %1 event could not be persisted. Existing "
                               "evidence artifacts were preserved.")
                    .arg(label),
                QCoreApplication::translate("AcquisitionEvidence",
                                            "Database write failed. Existing evidence artifacts were preserved."));
}

// Callers hand the event over: it goes to the model, or is deleted here when there is no model,
// and must not be used after this call. Success means that the model returned an event and that
// the chain of custody accepted it.
bool EvidenceFinalizationWorker::recordEvent(Event* event, const QString& label)
{
    // Set first, so that the address is already in the event when the model and the chain of
    // custody take it. An empty job address leaves the event as it was built.
    if (event && !m_job.custodyAddress.isEmpty())
        event->setCustodyAddress(m_job.custodyAddress);
    EventModel* model = m_job.evidence->controller()->evidenceEventModel();
    Event* shown = model ? model->CreateNew(event) : nullptr;
    if (!model)
        delete event;
    // Without a model, or when the model returns none, shown is null; the short circuit then keeps
    // the null from reaching addToChainOfCustody().
    if (!shown || !m_job.evidence->addToChainOfCustody(shown, false))
        return failEvent(label);
    return true;
}

// Only builds the event; nothing is stored until it is passed to recordEvent(). Names::Side
// selects the texts of the side being captured, provided that the job has a side and a full set of
// texts for it.
Event* EvidenceFinalizationWorker::newEvent(Enums::EventType kind, const QString& description, EvidenceFile* file,
                                            Enums::EvidenceType type, Names names) const
{
    // The order is the one that the Event constructor takes: left and right URL, left and right
    // agent, left and right title. sideTexts replaces all six at once and must keep that order. A
    // list of any other length is ignored, which keeps at(5) in range.
    QStringList texts{m_job.url, m_job.urlRight, m_job.userAgent, m_job.userAgentRight, m_job.title, m_job.titleRight};
    if (names == Names::Side && m_job.captureSide != Enums::SideTypes::NoSide && m_job.sideTexts.size() == 6)
        texts = m_job.sideTexts;
    return new Event(kind, description, texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4), texts.at(5),
                     file, type);
}

// The file at path must be complete before this call, since its size and hashes are taken from the
// EvidenceFile built here. fileType describes the file and eventType the event, and they can
// differ: an image's summary is a Summary file under a FileDownloadAsPartOfEvidence event.
bool EvidenceFinalizationWorker::record(const QString& path, Enums::EvidenceType fileType, const QString& description,
                                        Enums::EvidenceType eventType, const QString& label, FileInfo* copy,
                                        Names names)
{
    auto* file = new EvidenceFile(path, m_job.acquisitionFolder, fileType, m_job.evidenceId);
    // Copied field by field before recordEvent(), because the file is handed over with the event
    // there and must not be read afterwards. The caller's own FileInfo keeps the values.
    if (copy) {
        const FileInfo* info = file->fileInfo();
        copy->setSize(info->size());
        copy->setBirthTimeUTC(info->birthTimeUTC());
        copy->setFilePath(info->filePath());
        copy->hashInfo()->setMd5(info->hashInfo()->md5());
        copy->hashInfo()->setSha2_256(info->hashInfo()->sha2_256());
        copy->hashInfo()->setSha3_256(info->hashInfo()->sha3_256());
    }
    return recordEvent(newEvent(Enums::EventType::System, description, file, eventType, names), label);
}

// No exception leaves this method: both handlers turn it into fail(), so the job ends as failed
// with a detail to show for it.
void EvidenceFinalizationWorker::run()
{
    try {
        // A pass that the right page's repeat follows stops after collect() with no failure set,
        // since the right page is still to be collected.
        if (collect() && !m_job.rightRepeatFollows && seal())
            package();
    } catch (const std::exception& failure) {
        fail(QStringLiteral("Evidence finalization stopped by an exception: %1. Existing evidence artifacts were "
                            "preserved.")
                 .arg(QString::fromUtf8(failure.what())),
             QCoreApplication::translate("AcquisitionEvidence",
                                         "Database write failed. Existing evidence artifacts were preserved."));
    } catch (...) {
        fail(QStringLiteral("Evidence finalization stopped by an unknown exception. Existing evidence artifacts were "
                            "preserved."),
             QCoreApplication::translate("AcquisitionEvidence",
                                         "Database write failed. Existing evidence artifacts were preserved."));
    }
}

// Runs the stages in a fixed order and returns false at the first that fails, leaving in place
// what was already written and recorded. A job that is not a web job skips from the end status
// straight to the social metadata.
bool EvidenceFinalizationWorker::collect()
{
    busy(QCoreApplication::translate("AcquisitionEvidence", "Final\nSteps..."));
    // valueToKey() returns null for a value that has no key in the enum, hence the empty text in
    // the log line.
    const char* typeName = QMetaEnum::fromType<Enums::EvidenceType>().valueToKey(int(m_job.evidenceType));
    qDebug() << "finalize on " << (typeName ? typeName : "");
    const int type = int(m_job.evidenceType);
    // The range test rests on the order in which the enum declares its values: a type inserted
    // between these two would get an end status event as well.
    if (type >= int(Enums::EvidenceType::AutoScrollPageSource) &&
        type <= int(Enums::EvidenceType::DivAutoScrollPageSourcePageshot)) {
        qDebug() << "addChainOfCustody  " << m_job.endStatusText;
        if (!recordEvent(new Event(Enums::EventType::System, m_job.endStatusText, Enums::EvidenceType::Unknown),
                         QStringLiteral("acquisition end status")))
            return false;
    }
    qDebug() << "finalize continue";
    QElapsedTimer watch;
    watch.start();
    // Restarts the watch after each log line, so a figure covers the time since the previous mark
    // and not the total. The video stage has no mark of its own, so its time is counted in the
    // next one reached.
    const auto mark = [&watch](const char* text) {
        qDebug() << text << watch.elapsed() << "milliseconds";
        watch.restart();
    };
    EvidenceController* controller = m_job.evidence->controller();

    if (m_job.web) {
        // A narrower set than the range above: these three types only, and only when the
        // acquisition ended normally. A missing engine is passed over without failing the job.
        if ((type == int(Enums::EvidenceType::AutoScrollPageSource) ||
             type == int(Enums::EvidenceType::AutoScrollPageshot) ||
             type == int(Enums::EvidenceType::AutoScrollPageSourcePageshot)) &&
            m_job.endedNormally) {
            qDebug() << "finalize takeMSHTML";
            busy(QCoreApplication::translate("AcquisitionEvidence", "MSHTML..."));
            m_job.evidence->runOnKalventThread([controller] {
                if (Forensics* engine = controller->evidenceForensics())
                    engine->takeMSHTML(engine->_autoScrollWebView, Enums::MSHTMLRequestTypes::End);
            });
        }
        busy(QCoreApplication::translate("AcquisitionEvidence", "Dump\nImages..."));
        // With captureChanged set, neither images nor videos are saved, and no event is recorded
        // for them.
        if (!m_job.captureChanged && !saveImageResources())
            return false;
        mark("Dump Images Time ");
        if (!m_job.captureChanged && m_job.dumpVideo) {
            busy(QCoreApplication::translate("AcquisitionEvidence", "Dump\nVideo/..."));
            // Starts as false, so the stage fails both when the call could not be run on that
            // thread and when the controller reports a failure. It is captured by reference and
            // read at once, which relies on runOnKalventThread() returning only after the lambda
            // has finished.
            bool videos = false;
            if (!m_job.evidence->runOnKalventThread([&] { videos = controller->processEvidenceVideos(); }) || !videos)
                return failEvent(QStringLiteral("downloaded video"));
        }

        // Both conditions are needed: a right-side pass without a right URL falls back to the left
        // URL and the left agent.
        const bool rightPage = m_job.captureSide == Enums::SideTypes::Right && !m_job.urlRight.isEmpty();
        const QString siteUrl = rightPage ? m_job.urlRight : m_job.url;
        const QString domain = siteDomain(siteUrl);
        // Robots and sitemap belong to the page's own origin (scheme, host and
        // port), cached per origin; WHOIS to the domain.
        const QString origin = AcquisitionDomainCache::originFromUrl(siteUrl);
        // Without a web origin the domain serves as the cache identity, while fetchOriginFile()
        // still gets the empty origin and answers with the stored words for no web site.
        const QString originIdentity = origin.isEmpty() ? domain : origin;
        // The site's files are asked for as the page's own requests are: with
        // the agent that the page's view sends to its host.
        const QString agent =
            siteAgent(siteUrl, rightPage || m_job.siteOfSplitView, rightPage ? m_job.userAgentRight : m_job.userAgent);
        // The two passes of a split page shot of one site, whose views send it
        // the same agent, take its files once: the first pass for both pages,
        // the second none.
        const bool secondPass = m_job.captureSide == Enums::SideTypes::Right;
        // True in both passes of such a job: the first is known by rightRepeatFollows, the second
        // by its side. The two passes must reach the same answer about sharing, or the files would
        // be taken twice or not at all.
        const bool twoPasses =
            !m_job.url.isEmpty() && !m_job.urlRight.isEmpty() && (m_job.rightRepeatFollows || secondPass);
        // The page of this pass is one of the two, its agent asked above.
        const bool oneAgent = twoPasses && agent == (rightPage ? siteAgent(m_job.url, false, m_job.userAgent)
                                                               : siteAgent(m_job.urlRight, true, m_job.userAgentRight));
        const bool whoisShared = oneAgent && siteDomain(m_job.url) == siteDomain(m_job.urlRight);
        // Decided apart from WHOIS, because an origin is narrower than a domain. An http page and
        // an https page of one host have different origins, so each pass takes its own robots file
        // and sitemap even where one WHOIS answer serves both.
        const bool originShared = oneAgent && AcquisitionDomainCache::originFromUrl(m_job.url) ==
                                                  AcquisitionDomainCache::originFromUrl(m_job.urlRight);
        // Shared files are recorded in the first pass, where this is Names::Evidence, so their
        // rows carry the texts of both pages instead of one side's.
        const Names siteNames = m_job.rightRepeatFollows ? Names::Evidence : Names::Side;

        if (m_job.fetchWhois && !(whoisShared && secondPass)) {
            busy(QCoreApplication::translate("AcquisitionEvidence", "WHOIS..."));
            qDebug() << "do whois";
            const QString token = m_job.token;
            const auto fetch = [domain, token] {
                QString text = WhoIs::doWhoIs(domain, token);
                // Works on line breaks spelled out as a backslash and a letter, not on real
                // control characters: the text a\r\nb, spelled that way, becomes a and b on two
                // lines.
                text.remove(QStringLiteral("\\r"));
                text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
                return text.toUtf8();
            };
            AcquisitionDomainCache::MaterializeResult whois;
            const QString target = whoisShared ? m_job.whoisBothPath : m_job.whoisPath;
            // The order inside the condition matters: saveDomainArtifact() writes the target and
            // fills whois, and only then does record() read the file and choose between the two
            // descriptions by whois.reused. This fetch returns bytes only, never an absence or a
            // failure.
            if (!saveDomainArtifact(
                    QStringLiteral("WHOIS"), domain, QStringLiteral("Whois.txt"), target,
                    [fetch] {
                        return AcquisitionDomainCache::Fetched{fetch(), QString(), QString()};
                    },
                    &whois) ||
                !record(target, Enums::EvidenceType::WhoIs,
                        whois.reused ? QString::fromLatin1(CustodyText::WhoisSavedEarlier).arg(answeredMoment(whois))
                                     : QString::fromLatin1(CustodyText::WhoisSaved),
                        Enums::EvidenceType::WhoIs, QStringLiteral("WHOIS"), nullptr,
                        whoisShared ? siteNames : Names::Side))
                return false;
            mark("WhoIs Time ");
        }
        if (!(originShared && secondPass)) {
            const Names names = originShared ? siteNames : Names::Side;
            qDebug() << "takin robots";
            // One row for each file, in the member order of SiteFile, so both take the same path
            // through saveSiteFile(). QT_TRANSLATE_NOOP only marks the busy text for translation;
            // the context given here must match the one passed to translate() in the loop.
            const SiteFile files[] = {
                {QStringLiteral("robots"), QStringLiteral("Robots.txt"),
                 originShared ? m_job.robotsBothPath : m_job.robotsPath, Enums::EvidenceType::Robots,
                 CustodyText::RobotsSaved, CustodyText::RobotsSavedEarlier, CustodyText::RobotsNone,
                 CustodyText::RobotsNoneEarlier, CustodyText::RobotsNotFetched, "/robots.txt",
                 QT_TRANSLATE_NOOP("AcquisitionEvidence", "Robots...")},
                {QStringLiteral("sitemap"), QStringLiteral("SiteMap.txt"),
                 originShared ? m_job.sitemapBothPath : m_job.sitemapPath, Enums::EvidenceType::Sitemap,
                 CustodyText::SitemapSaved, CustodyText::SitemapSavedEarlier, CustodyText::SitemapNone,
                 CustodyText::SitemapNoneEarlier, CustodyText::SitemapNotFetched, "/sitemap.xml",
                 QT_TRANSLATE_NOOP("AcquisitionEvidence", "Sitemap...")}};
            for (const SiteFile& file : files) {
                busy(QCoreApplication::translate("AcquisitionEvidence", file.busyText));
                // A pointer to a string literal, captured by value, so the lambda does not depend
                // on the table row.
                const char* path = file.path;
                if (!saveSiteFile(
                        file, originIdentity, [origin, path, agent] { return fetchOriginFile(origin, path, agent); },
                        agent, names))
                    return false;
            }
            mark("Robots/Sitemap Time ");
        }

        // The first pass leaves before the side is reset, the page shots are split to PDF and the
        // social metadata is archived; those wait for the pass that has both pages. Returning true
        // here is no signal to seal, as run() tests the same flag.
        if (m_job.rightRepeatFollows) {
            busy(QCoreApplication::translate("AcquisitionEvidence", "Downloading\nDual..."));
            qDebug() << "pageshot on dual repeat on right";
            return true;
        }
        m_job.evidence->runOnKalventThread([controller] {
            if (Forensics* engine = controller->evidenceForensics())
                engine->CurrentSide = Enums::SideTypes::NoSide;
        });
        busy(QCoreApplication::translate("AcquisitionEvidence", "Splitting\nto PDF..."));
        if (!m_job.evidence->splitPageshots(m_job.url, m_job.urlRight, m_job.userAgent, m_job.userAgentRight,
                                            m_job.title, m_job.titleRight))
            return failEvent(QStringLiteral("pageshot PDF summary"));
        mark("SplitPageshots to A4 PDF Time ");
    }
    return archiveSocialMetadata();
}

// Stores each image as a file with a summary next to it and records two events, the image first.
// No interceptor, or an empty snapshot, means nothing to do and counts as success.
bool EvidenceFinalizationWorker::saveImageResources()
{
    WebUrlRequestInterceptor* interceptor = m_job.evidence->controller()->evidenceInterceptor();
    if (!interceptor)
        return true;
    // The loop works on its own list, filled on the Kalvent thread, and does not go back to the
    // interceptor while it writes files.
    QList<WebUrlRequestInterceptor::ImageDumpEntry> entries;
    if (!m_job.evidence->runOnKalventThread([&] { entries = interceptor->imageDumpSnapshot(); }))
        return failEvent(QStringLiteral("image resource"));
    const QString folder = m_job.evidenceFolder + QStringLiteral("/Downloads");
    // Keyed by the full URL, so the first entry for a URL is kept and repeats are skipped. The
    // query counts: logo.png?v=1 and logo.png?v=2 are stored as two files.
    QSet<QString> handled;
    for (const auto& entry : entries) {
        const QString urlText = entry.url.toString();
        if (handled.contains(urlText))
            continue;
        handled.insert(urlText);
        // Created inside the loop, so this method makes no Downloads folder when there are no
        // images.
        QDir().mkpath(folder);
        QString source = entry.url.fileName(QUrl::FullyDecoded);
        if (source.isEmpty())
            source = QStringLiteral("image");
        const QString stamp = DownloadedFileNaming::nextTimestamp(folder);
        const QString path = folder + QLatin1Char('/') + DownloadedFileNaming::shortFileName(stamp, source);
        QString error;
        // Written first, because the EvidenceFile and the summary below are made from the file on
        // disk. Whether writing worked is judged by the two isNonEmptyArtifact() checks.
        CheckedFileWriter::writeFile(path, entry.data, &error);
        auto* file = new EvidenceFile(path, m_job.acquisitionFolder, Enums::EvidenceType::FileDownloadAsPartOfEvidence,
                                      m_job.evidenceId);
        const QString summary = file->fileInfo()->saveSummaryJson(path, QString(), m_job.session, true, urlText,
                                                                  entry.url.host(QUrl::FullyDecoded), entry.mimeType,
                                                                  QString(), m_job.mobile);
        const bool fileOk = isNonEmptyArtifact(path, QStringLiteral("image resource"));
        const bool summaryOk =
            isNonEmptyArtifact(path + FileInfo::SummarySuffix, QStringLiteral("image resource summary"));
        if (!fileOk || !summaryOk) {
            // No event holds the file yet, so it has to be deleted here. Further down it belongs
            // to the event passed to recordEvent().
            delete file;
            return failEvent(QStringLiteral("image resource files"));
        }
        // A failure here is only a warning, as the image and its summary have already passed their
        // checks. The step must stay ahead of record() for the summary: changing the file after
        // that would make it differ from the recorded hashes.
        if (!DownloadedFileNaming::enrichSummary(summary, source, stamp, &error))
            qWarning() << "Image resource naming metadata was not saved; preserving the payload and existing summary:"
                       << summary << error;
        // Built directly with the job's own texts for both pages, so sideTexts plays no part in
        // this row.
        auto* event = new Event(Enums::EventType::System, QLatin1String(CustodyText::ImageResourceSaved), m_job.url,
                                m_job.urlRight, m_job.userAgent, m_job.userAgentRight, m_job.title, m_job.titleRight,
                                file, Enums::EvidenceType::FileDownloadAsPartOfEvidence);
        if (!recordEvent(event, QStringLiteral("image resource")))
            return false;
        // Its summary, as it stands once named, like every capture's.
        if (!record(summary, Enums::EvidenceType::Summary, QLatin1String(CustodyText::SummarySaved),
                    Enums::EvidenceType::FileDownloadAsPartOfEvidence, QStringLiteral("image resource summary")))
            return false;
    }
    return true;
}

// Success leaves exactly one event: the file saved, the site having none, or the file not fetched.
// A site that does not answer is a result to be recorded and does not stop finalization; only a
// failed save or a failed event does.
bool EvidenceFinalizationWorker::saveSiteFile(const SiteFile& file, const QString& identity,
                                              const std::function<AcquisitionDomainCache::Fetched()>& fetch,
                                              const QString& agent, Names names)
{
    AcquisitionDomainCache::MaterializeResult result;
    if (!saveDomainArtifact(file.label, identity, file.cacheName, file.target, fetch, &result))
        return false;
    // The row names the agent that the request carried (the page's own, unless
    // its host is sent another).
    const auto withAgent = [&agent](Event* event) {
        // With an empty agent the event keeps the one that newEvent() put in.
        if (!agent.isEmpty())
            event->ua = agent;
        return event;
    };
    // A copy of an earlier evidence's answer says when that answer came.
    if (result.materialized) {
        auto* recorded = new EvidenceFile(file.target, m_job.acquisitionFolder, file.type, m_job.evidenceId);
        return recordEvent(
            withAgent(newEvent(Enums::EventType::System,
                               result.reused ? QString::fromLatin1(file.savedEarlier).arg(answeredMoment(result))
                                             : QString::fromLatin1(file.saved),
                               recorded, file.type, names)),
            file.label);
    }
    // No file, and the chain of custody says why: the site's own answer, or
    // what kept the file from being had.
    const bool none = !result.absence.isEmpty();
    // Starts from the failure wording and is replaced when the site itself said that it has no
    // such file. A 404 thus gives a System event with the absence text, and a timeout an Exception
    // event with the reason. Neither carries a file.
    QString description = QString::fromLatin1(file.notFetched).arg(result.failure);
    if (none)
        description = result.reused ? QString::fromLatin1(file.noneEarlier).arg(result.absence, answeredMoment(result))
                                    : QString::fromLatin1(file.none).arg(result.absence);
    return recordEvent(withAgent(newEvent(none ? Enums::EventType::System : Enums::EventType::Exception, description,
                                          nullptr, file.type, names)),
                       file.label);
}

// The first source that gives a non-empty result wins. The result is the WHOIS query, the cache
// identity and the value by which collect() decides whether two pages share an answer, so both
// pages have to go through this method to be comparable.
QString EvidenceFinalizationWorker::siteDomain(const QString& url)
{
    QString domain = AcquisitionDomainCache::domainFromUrl(url);
    if (domain.isEmpty())
        domain = AcquisitionDomainCache::normalizedDomain(Util::getDomain(url));
    if (domain.isEmpty())
        domain = AcquisitionDomainCache::cacheIdentityFromUrl(url);
    return domain;
}

// Asks the controller which agent the chosen view sends to this URL's host. The fallback is used
// for an empty answer, which includes the case that the call never ran on the Kalvent thread.
QString EvidenceFinalizationWorker::siteAgent(const QString& url, bool splitView, const QString& fallback) const
{
    QString agent;
    EvidenceController* controller = m_job.evidence->controller();
    m_job.evidence->runOnKalventThread([&] { agent = controller->evidenceRequestAgent(splitView, QUrl(url)); });
    return agent.isEmpty() ? fallback : agent;
}

// True means that there is an outcome to record, not that a file exists: an absence and a failed
// fetch count as well. A caller that must tell them apart reads outcome. False is left for a
// result with none of the three, which is treated as a failed save.
bool EvidenceFinalizationWorker::saveDomainArtifact(const QString& label, const QString& identity,
                                                    const QString& cacheName, const QString& target,
                                                    const std::function<AcquisitionDomainCache::Fetched()>& fetch,
                                                    AcquisitionDomainCache::MaterializeResult* outcome)
{
    const AcquisitionDomainCache::MaterializeResult result =
        AcquisitionDomainCache::materialize(m_job.acquisitionFolder, identity, cacheName, target, fetch);
    // Filled before the result is judged, so the caller has it on both return paths.
    if (outcome)
        *outcome = result;
    if (result.materialized || !result.absence.isEmpty() || !result.failure.isEmpty()) {
        const QString found = result.materialized        ? QString()
                              : result.absence.isEmpty() ? QStringLiteral(", not had: ") + result.failure
                                                         : QStringLiteral(", none: ") + result.absence;
        qInfo().noquote() << QStringLiteral("Domain artifact %1 %2 for %3 (%4)%5")
                                 .arg(label, result.reused ? QStringLiteral("reused") : QStringLiteral("fetched"),
                                      identity, result.cachePath, found);
        return true;
    }
    // The user's message carries the actual error in translated form, while the busy text passed
    // to fail() stays general.
    m_job.userMessage = QCoreApplication::translate("AcquisitionEvidence", "Domain information could not be saved: %1")
                            .arg(result.error);
    return fail(QStringLiteral("Evidence finalization stopped because the %1 domain artifact could not be saved: %2. "
                               "Existing evidence artifacts were preserved.")
                    .arg(label, result.error),
                QCoreApplication::translate(
                    "AcquisitionEvidence",
                    "Domain information could not be saved. Existing evidence artifacts were preserved."));
}

// No baseline or no evaluations means that there is nothing to archive, which is success. A bundle
// status other than "saved" is only logged, and the method goes on with whatever files the bundle
// lists. Only an event that cannot be recorded fails the job.
bool EvidenceFinalizationWorker::archiveSocialMetadata()
{
    if (!m_job.baseline || m_job.baseline->socialEvaluations.isEmpty())
        return true;
    // The records and each side's snapshot, published whole or not at all.
    const SocialPostCapture::Bundle bundle = SocialPostCapture::archiveFrozen(
        m_job.evidenceFolder, m_job.evidenceId, m_job.baseline->socialRules, m_job.baseline->socialEvaluations);
    if (bundle.status != QLatin1String("saved"))
        qWarning().noquote() << "Social metadata:" << bundle.status;
    m_socialRecords = bundle.records;
    const QStringList& written = bundle.files;
    for (const QJsonValue& value : std::as_const(m_socialRecords)) {
        const QJsonObject record = value.toObject();
        // Counts the fields whose own status is "found": with the statuses found, found and
        // not_found, the log line ends in foundFields=2.
        int found = 0;
        const QJsonObject fields = record.value(QStringLiteral("fields")).toObject();
        for (const QJsonValue& field : fields)
            found += field.toObject().value(QStringLiteral("status")).toString() == QLatin1String("found") ? 1 : 0;
        // These two lists only choose the log level. A status that is not listed here, or a
        // diagnostic code from the second list, turns the line into a warning; "conflict" and
        // "unsupported" are expected outcomes and stay informational. What is recorded does not
        // change.
        static const QStringList known{QStringLiteral("matched"), QStringLiteral("not_found"),
                                       QStringLiteral("partial"), QStringLiteral("conflict"),
                                       QStringLiteral("unsupported")};
        static const QStringList bad{QStringLiteral("segment_malformed"), QStringLiteral("script_framing_unsupported"),
                                     QStringLiteral("script_shape"), QStringLiteral("script_source_shape")};
        bool badDiagnostics = false;
        for (const QJsonValue& diagnostic : record.value(QStringLiteral("diagnostics")).toArray())
            badDiagnostics |= bad.contains(diagnostic.toObject().value(QStringLiteral("code")).toString());
        const QString status = record.value(QStringLiteral("status")).toString();
        // The first arg() call takes strings only and fills %1 to %3 together; the count is a
        // number, so it needs a call of its own, which fills the remaining %4.
        const QString line = QStringLiteral("Social metadata: platform=%1 status=%2 rules=%3 foundFields=%4")
                                 .arg(record.value(QStringLiteral("platform")).toString(), status,
                                      record.value(QStringLiteral("ruleVersion")).toString())
                                 .arg(found);
        if (badDiagnostics || !known.contains(status))
            qWarning().noquote() << line;
        else
            qInfo().noquote() << line;
    }
    // Each file written gets its own event, and the first that cannot be recorded ends the loop.
    // An empty list records nothing and still succeeds.
    for (const QString& path : std::as_const(written)) {
        if (!record(path, Enums::EvidenceType::Summary, QLatin1String(CustodyText::SocialMetadataSaved),
                    Enums::EvidenceType::Summary, QStringLiteral("social post metadata")))
            return false;
    }
    return true;
}

// Report data of evidence and cases, and the requests to the cloud report service.

#include "core/network/NetworkUtil.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/NetworkFailure.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/reports/Report.h"
#include "core/reports/ServiceRequestDeadline.h"
#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Reads the time limit of a cloud request in milliseconds. A setting that is absent, not a number,
// 0 or negative gives the default, so a request cannot be left without a usable limit: "30000" is
// taken, "30s" and "-5" are not.
int cloudReportDeadlineMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(Report::CloudReportDeadlineSetting).toInt(&ok);
    return ok && value > 0 ? value : Report::CloudReportDefaultDeadlineMs;
}

// Gives the enumerator's name as written in the code, untranslated, because it goes into the data
// sent to the service. valueToKey returns null for a number that has no enumerator, and the name
// is then empty. Renaming an enumerator changes the data.
QString cloudEvidenceTypeName(Enums::EvidenceType type)
{
    const char* key = QMetaEnum::fromType<Enums::EvidenceType>().valueToKey(int(type));
    return key ? QString::fromLatin1(key) : QString();
}

// The description of each evidence type; %1 is the application title.
struct CloudEvidenceDescription
{
    Enums::EvidenceType type;
    const char* text;
};
// QT_TRANSLATE_NOOP marks the texts for translation in the context "Report" but leaves them in
// English here. evidenceDescription can therefore give either the stored English text or its
// translation. A type without an entry is described as unknown.
constexpr CloudEvidenceDescription CloudEvidenceDescriptions[] = {
    {Enums::EvidenceType::Screenshot,
     QT_TRANSLATE_NOOP("Report", "The evidence contains a screenshot taken by the user using %1 Browser")},
    {Enums::EvidenceType::Pageshot,
     QT_TRANSLATE_NOOP("Report", "The evidence contains one or more screenshots that represent the entire loaded "
                                 "content inside the %1 Browser Tab.")},
    {Enums::EvidenceType::PageSource,
     QT_TRANSLATE_NOOP(
         "Report", "The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.")},
    {Enums::EvidenceType::AutoScrollPageSource,
     QT_TRANSLATE_NOOP(
         "Report", "The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.")},
    {Enums::EvidenceType::FileDownload,
     QT_TRANSLATE_NOOP("Report", "The evidence contains a file downloaded by the user using %1 Browser")},
    {Enums::EvidenceType::Regionshot,
     QT_TRANSLATE_NOOP("Report", "The evidence contains a region defined by user %1 Browser")},
};
// Also serves as the mark for "no entry found": evidenceDescription compares the pointer and not
// the text, so it has to use this same constant.
const char* const CloudUnknownDescription = QT_TRANSLATE_NOOP("Report", "Unknown");

// Reads one digest, chosen by a pointer to a member function, for example &HashInfo::md5. A
// missing file or missing hashes give an empty string, which spares the callers their own null
// checks.
QString cloudHash(const FileInfo* file, QString (HashInfo::*digest)() const)
{
    const HashInfo* hashes = file ? file->hashInfo() : nullptr;
    return hashes ? (hashes->*digest)() : QString();
}

} // namespace

// Collects the data of one evidence in the form the service receives. The key names belong to that
// format and are not translated. Session and package may be missing: their fields are then empty
// or "0", but the keys are present.
QJsonObject Report::buildEvidenceReportData(const Enums::EvidenceType& type, FileInfo* package,
                                            const bool& saveInCloud) const
{
    const SystemVars* vars = SystemVars::GetInstance();
    QJsonObject data;
    // The address is the service's base followed by the package's MD5 digest. Without a digest
    // just the base remains.
    data.insert(QStringLiteral("url"), vars->reportService + cloudHash(package, &HashInfo::md5));
    data.insert(QStringLiteral("parentCaseId"), m_session ? m_session->caseId() : QString());
    data.insert(QStringLiteral("parentAcquisitionId"), m_session ? m_session->acquisitionId() : QString());
    data.insert(QStringLiteral("tosaveinthecloud"), saveInCloud);
    data.insert(QStringLiteral("displayTimeZone"), TimeStamp::DisplayTimeZoneName());

    const QString evidenceId = m_session ? m_session->evidenceId() : QString();
    // The time of the evidence is not stored separately here; it is read back from the evidence
    // ID, which carries it behind the prefix.
    const QDateTime taken = TimeStamp::FromFileName(Evidence::Prefix, evidenceId);
    // False asks for the stored English words, so that the data does not depend on the language of
    // the user interface.
    const QString description = evidenceDescription(type, m_session, false);
    QJsonObject summary;
    summary.insert(QStringLiteral("id"), evidenceId);
    // A fixed text stands in for the owner in evidence data, whereas buildCaseReportData sends the
    // case's owner.
    summary.insert(QStringLiteral("owner"), QLatin1String(EvidenceOwnerRedacted));
    summary.insert(QStringLiteral("timestamp"), TimeStamp::ForGUIUTC(taken, true));
    summary.insert(QStringLiteral("timestampDisplay"), TimeStamp::ForGUIDisplay(taken, true));
    // Only the name of the key depends on the application; the value is the session's version in
    // both cases.
    summary.insert(vars->appType == int(Enums::AppTypes::Quorvex) ? QStringLiteral("quorvexVersion")
                                                                  : QStringLiteral("kalventVersion"),
                   m_session ? m_session->version() : QString());
    summary.insert(QStringLiteral("type"), cloudEvidenceTypeName(type));
    summary.insert(QStringLiteral("description"), description);
    // Left empty so that the key exists; CreateCloudEvidenceReport puts the actual comment in.
    summary.insert(QStringLiteral("comment"), QString());

    QJsonObject detail;
    detail.insert(QStringLiteral("filename"), package ? package->fileName() : QString());
    detail.insert(QStringLiteral("fileSizeBytes"), QString::number(package ? package->size() : 0));
    const QDateTime created = package ? package->birthTimeUTC() : QDateTime();
    detail.insert(QStringLiteral("creationDate"), TimeStamp::ForGUI(created));
    detail.insert(QStringLiteral("creationDateDisplay"), TimeStamp::ForGUIDisplay(created, true));
    detail.insert(QStringLiteral("md5Hash"), cloudHash(package, &HashInfo::md5));
    detail.insert(QStringLiteral("SHA2_256Hash"), cloudHash(package, &HashInfo::sha2_256));
    detail.insert(QStringLiteral("SHA3_256Hash"), cloudHash(package, &HashInfo::sha3_256));

    data.insert(QStringLiteral("evidenceSummary"), summary);
    data.insert(QStringLiteral("packageDetail"), detail);
    return data;
}

// Describes a type of evidence, with the recorded screen source on a second line if there is one.
// With shown set, the text is translated for display; without it, the English words for storing
// are returned.
QString Report::evidenceDescription(Enums::EvidenceType type, const SessionInfo* session, bool shown)
{
    const char* text = CloudUnknownDescription;
    // No type occurs twice in the table, so running to the end gives the same result as stopping
    // at the match.
    for (const CloudEvidenceDescription& entry : CloudEvidenceDescriptions) {
        if (entry.type == type)
            text = entry.text;
    }
    QString description = shown ? tr(text) : QString::fromLatin1(text);
    // The unknown text has no %1, and arg would print a warning about the missing placeholder.
    if (text != CloudUnknownDescription)
        description = description.arg(SystemVars::GetInstance()->appTitle);
    const QString screen = session ? session->screenCaptureDescription() : QString();
    if (screen.isEmpty())
        return description;
    return description + QLatin1Char('\n') + (shown ? RecordTexts::shown(screen) : screen);
}

// Sends the data, waits for the PDF and stores both. The call blocks, but events are still handled
// while it waits, so the caller may be re-entered. An empty result means that the report was
// written; otherwise it is the reason for the failure.
QString Report::generateInCloud(const QString& reportPath, const QString& dataPath, const QString& address,
                                const QByteArray& reportData)
{
    QNetworkAccessManager manager;
    QEventLoop loop;
    // Connected before the request starts, so that the end of the request cannot go unnoticed.
    QObject::connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    QNetworkRequest request{QUrl(address)};
    // The JSON travels in a header of a GET request. It is indented and so contains line breaks,
    // which a header value cannot hold; base64 turns it into a single line.
    request.setRawHeader("json", reportData.toBase64());
    request.setRawHeader("Authorization",
                         QStringLiteral("Bearer %1").arg(m_session ? m_session->token() : QString()).toUtf8());
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    const int deadline = cloudReportDeadlineMs();
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    ServiceRequestDeadline::arm(reply.get(), deadline, QStringLiteral("Cloud report"));
    // A reply that has already finished must not be waited for, as the signal that ends the loop
    // might not come again.
    if (!reply->isFinished())
        loop.exec();

    // Why no report came, in the stored words that the chain of custody keeps
    // and the windows show in their language.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString failure;
    QByteArray document;
    // The order picks the most precise reason. A request ended by the deadline also carries a
    // network error, and so does an answer such as 404, so deadline and status are tested before
    // the general error.
    if (!reply->property(ServiceRequestDeadline::ErrorProperty).toString().isEmpty())
        failure = QString::fromLatin1(NetworkFailureText::NoAnswerWithin).arg(deadline);
    else if (status > 0 && status != 200)
        failure = QString::fromLatin1(NetworkFailureText::HttpStatus).arg(status);
    else if (reply->error() != QNetworkReply::NoError)
        failure = storedNetworkFailure(reply->error());
    else {
        document = reply->readAll();
        // A 200 answer may still carry an error page or nothing at all. The content has to start
        // as a PDF does before it is kept as a report.
        if (!document.startsWith("%PDF-"))
            failure = QString::fromLatin1(NetworkFailureText::NotPdf);
    }
    reply.reset();

    QString error;
    // The report is written only if the request succeeded, and a failed write becomes the failure
    // that is returned.
    if (failure.isEmpty() &&
        !CheckedSaveFile::writeFile(reportPath, document, CheckedSaveFile::Content::Evidence, &error))
        failure = QStringLiteral("cannot write %1: %2").arg(reportPath, error);
    if (!failure.isEmpty()) {
        // After a failure an earlier report at this path is removed, since it would not match the
        // data written below.
        if (QFile::exists(reportPath) && !QFile::remove(reportPath))
            qWarning().noquote() << "Report: cannot remove the earlier cloud report" << reportPath;
        qWarning().noquote() << "Report: cloud report not kept:" << failure;
    }
    // The data is kept whether or not a report came. A failure to write it is logged but does not
    // change the result, which speaks of the report alone.
    if (!CheckedSaveFile::writeFile(dataPath, reportData, CheckedSaveFile::Content::Evidence, &error))
        qWarning().noquote() << "Report: cannot write the report data" << dataPath << error;
    return failure;
}

QString Report::CreateCloudEvidenceReport(const QString& reportPath, const QString& dataPath,
                                          const Enums::EvidenceType& type, const QString& text, FileInfo* package,
                                          const bool& saveInCloud, const QString& comment)
{
    Q_UNUSED(text)
    QJsonObject data = buildEvidenceReportData(type, package, saveInCloud);
    // toObject returns a copy, so the changed summary has to be inserted again; without that step
    // the comment would be lost.
    QJsonObject summary = data.value(QStringLiteral("evidenceSummary")).toObject();
    summary.insert(QStringLiteral("comment"), comment);
    data.insert(QStringLiteral("evidenceSummary"), summary);
    return generateInCloud(reportPath, dataPath, SystemVars::GetInstance()->evidenceReportEndpoint,
                           QJsonDocument(data).toJson(QJsonDocument::Indented));
}

// The form without a comment. It drops the returned reason, so a failure is seen in the log alone;
// callers that need the reason use the form that takes a comment.
void Report::CreateCloudEvidenceReport(const QString& reportPath, const QString& dataPath,
                                       const Enums::EvidenceType& type, const QString& text, FileInfo* package,
                                       const bool& saveInCloud)
{
    CreateCloudEvidenceReport(reportPath, dataPath, type, text, package, saveInCloud, QString());
}

void Report::CreateEvidenceReport(const QString& reportPath, const QString& dataPath, const Enums::EvidenceType& type,
                                  const QString& text, FileInfo* package, const bool& saveInCloud)
{
    CreateCloudEvidenceReport(reportPath, dataPath, type, text, package, saveInCloud);
}

// Collects the data of a closed case with its acquisitions and their evidences. Without a case the
// result is an empty object, and CreateCaseReport sends that as it is.
QJsonObject Report::buildCaseReportData(Case* closedCase, const QJsonArray& caseFiles,
                                        const QJsonArray& removedCaseFiles) const
{
    QJsonObject data;
    if (!closedCase)
        return data;
    FileInfo* archive = closedCase->archive();
    const QDateTime created = closedCase->creationDate();
    const QDateTime closed = closedCase->closureDate();
    data.insert(QStringLiteral("caseId"), closedCase->internalId());
    data.insert(QStringLiteral("url"), SystemVars::GetInstance()->reportService + cloudHash(archive, &HashInfo::md5));
    data.insert(QStringLiteral("tosaveinthecloud"), closedCase->doOnlineReports());
    data.insert(QStringLiteral("owner"), closedCase->owner());
    data.insert(QStringLiteral("creationTime"), TimeStamp::ForGUIUTC(created, true));
    data.insert(QStringLiteral("closureTime"), TimeStamp::ForGUIUTC(closed, true));
    data.insert(QStringLiteral("displayTimeZone"), TimeStamp::DisplayTimeZoneName());
    data.insert(QStringLiteral("creationTimeDisplay"), TimeStamp::ForGUIDisplay(created, true));
    data.insert(QStringLiteral("closureTimeDisplay"), TimeStamp::ForGUIDisplay(closed, true));
    data.insert(QStringLiteral("quorvexVersion"), m_session ? m_session->version() : QString());

    QJsonObject detail;
    const QDateTime archived = archive ? archive->birthTimeUTC() : QDateTime();
    detail.insert(QStringLiteral("filename"), archive ? archive->fileName() : QString());
    detail.insert(QStringLiteral("fileSizeBytes"), QString::number(archive ? archive->size() : 0));
    detail.insert(QStringLiteral("creationDate"), TimeStamp::ForGUIUTC(archived, true));
    detail.insert(QStringLiteral("creationDateDisplay"), TimeStamp::ForGUIDisplay(archived, true));
    detail.insert(QStringLiteral("md5Hash"), cloudHash(archive, &HashInfo::md5));
    // The names of the digest keys differ in case and form from those in the evidence data,
    // "sha3Hash" here against "SHA3_256Hash" there. They belong to two formats and must not be
    // made alike on one side only.
    detail.insert(QStringLiteral("sha2_256Hash"), cloudHash(archive, &HashInfo::sha2_256));
    detail.insert(QStringLiteral("sha3Hash"), cloudHash(archive, &HashInfo::sha3_256));
    data.insert(QStringLiteral("packageDetail"), detail);

    QJsonArray acquisitions;
    int acquisitionNumber = 0;
    for (QObject* item : closedCase->acquisitions()) {
        auto* acquisition = qobject_cast<Acquisition*>(item);
        // An item that is not an acquisition is passed over before the number is raised, so the
        // numbers in the report have no gaps.
        if (!acquisition)
            continue;
        ++acquisitionNumber;
        QJsonObject entry;
        entry.insert(QStringLiteral("number"), QString::number(acquisitionNumber));
        // Without a package the entry has no "name" and no "sha256Hash" key at all, unlike the
        // evidences below, which keep both keys with empty values.
        if (FileInfo* package = acquisition->archive()) {
            entry.insert(QStringLiteral("name"), package->fileName());
            entry.insert(QStringLiteral("sha256Hash"), cloudHash(package, &HashInfo::sha2_256));
        }
        QJsonArray evidences;
        int evidenceNumber = 0;
        for (QObject* evidenceItem : acquisition->evidencesArchive()) {
            auto* evidence = qobject_cast<Evidence*>(evidenceItem);
            // The list may hold evidences or bare file records. Both lead to a package, and an
            // item that is neither gives null.
            FileInfo* package = evidence ? evidence->archive() : qobject_cast<FileInfo*>(evidenceItem);
            ++evidenceNumber;
            // An evidence without a package record is listed with its number only.
            QJsonObject evidenceEntry;
            // The third evidence of the second acquisition is "2.3". The count starts again with
            // each acquisition and includes evidences without a package, so a number tells the
            // position in the list.
            evidenceEntry.insert(QStringLiteral("number"),
                                 QStringLiteral("%1.%2").arg(acquisitionNumber).arg(evidenceNumber));
            evidenceEntry.insert(QStringLiteral("name"), package ? package->fileName() : QString());
            evidenceEntry.insert(QStringLiteral("sha256Hash"), cloudHash(package, &HashInfo::sha2_256));
            evidences.append(evidenceEntry);
        }
        entry.insert(QStringLiteral("evidences"), evidences);
        acquisitions.append(entry);
    }
    data.insert(QStringLiteral("acquisitions"), acquisitions);
    data.insert(QStringLiteral("caseFiles"), caseFiles);
    data.insert(QStringLiteral("removedCaseFiles"), removedCaseFiles);
    return data;
}

// Returns what generateInCloud returns: an empty string when the report was written, otherwise the
// reason. The same JSON bytes are sent and stored at dataPath.
QString Report::CreateCaseReport(const QString& reportPath, const QString& dataPath, Case* closedCase,
                                 const QJsonArray& caseFiles, const QJsonArray& removedCaseFiles)
{
    return generateInCloud(
        reportPath, dataPath, SystemVars::GetInstance()->caseReportEndpoint,
        QJsonDocument(buildCaseReportData(closedCase, caseFiles, removedCaseFiles)).toJson(QJsonDocument::Indented));
}

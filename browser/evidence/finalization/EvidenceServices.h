#pragma once

#include "core/records/Enums.h"
#include "core/reports/ReportCustomization.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

class FileInfo;

// Blocking exchanges with the maker's services from a worker thread, each in an
// event loop of its own, bounded by a deadline.
namespace EvidenceServices {

// The WHOIS record of the domain from the WHOIS service ("whois_page" of the
// start-up document) with the user's bearer token; empty on failure (the
// token is never logged).
QString doWhoIs(const QString& domain, const QString& token);

// What both evidence reports describe.
struct EvidenceReportData
{
    Enums::EvidenceType evidenceType = Enums::EvidenceType::Unknown;
    QString url;
    QString archiveName;
    qint64 archiveSize = 0;
    QString md5;
    QString sha256;
    QString sha3_256;
    QString comment;
    std::optional<QString> investigator;
    bool onlineReport = false;

    static EvidenceReportData of(Enums::EvidenceType type, const QString& url, const FileInfo& archive, bool online,
                                 const QString& comment, const std::optional<QString>& investigator);
    QJsonObject toJson() const;
};

// The local evidence report: a one-page A4 PDF of the data and the data as JSON
// (with the social records). False when either file was not written whole.
bool createLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const EvidenceReportData& data,
                               const QJsonArray& socialRecords, const ReportCustomization& customization);

// The redacted evidence report: the PDF the report service ("evidencereportcreation"
// of the start-up document) returns for the data, and the data as JSON.
// Nothing is written when the service gives no PDF.
void createCloudEvidenceReport(const QString& pdfPath, const QString& jsonPath, const EvidenceReportData& data,
                               const QString& token);

} // namespace EvidenceServices

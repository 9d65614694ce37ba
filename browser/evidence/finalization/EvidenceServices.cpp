#include "browser/evidence/finalization/EvidenceServices.h"

#include "core/network/NetworkUtil.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SystemVars.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int EvidenceServiceTimeoutMs = 30000;

// One request in an event loop of the calling thread; the body on HTTP 200, else empty.
QByteArray evidenceServiceExchange(QNetworkRequest request, const QByteArray* body, QString* failure)
{
    QNetworkAccessManager manager;
    request.setRawHeader("User-Agent", "Quorvex");
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(EvidenceServiceTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray answer;
    if (reply->error() == QNetworkReply::NoError && status == 200)
        answer = reply->readAll();
    else
        *failure = QStringLiteral("HTTP %1, %2").arg(status).arg(reply->errorString());
    reply->deleteLater();
    return answer;
}

QString evidenceTypeName(Enums::EvidenceType type)
{
    const char* key = QMetaEnum::fromType<Enums::EvidenceType>().valueToKey(int(type));
    return key ? QString::fromLatin1(key) : QString::number(int(type));
}

} // namespace

QString EvidenceServices::doWhoIs(const QString& domain, const QString& token)
{
    const QString page = SystemVars::GetInstance()->whoisPage;
    QUrl url(page);
    if (page.isEmpty() || !url.isValid() || domain.isEmpty()) {
        qWarning() << "WHOIS service is not configured";
        return QString();
    }
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("domain"), domain);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QString failure;
    const QByteArray answer = evidenceServiceExchange(request, nullptr, &failure);
    if (answer.isEmpty() && !failure.isEmpty())
        qWarning().noquote() << "WHOIS request failed for" << domain << failure;
    return QString::fromUtf8(answer);
}

EvidenceServices::EvidenceReportData
EvidenceServices::EvidenceReportData::of(Enums::EvidenceType type, const QString& url, const FileInfo& archive,
                                         bool online, const QString& comment,
                                         const std::optional<QString>& investigator)
{
    EvidenceReportData data;
    data.evidenceType = type;
    data.url = url;
    data.archiveName = QFileInfo(archive.filePath()).fileName();
    data.archiveSize = archive.size();
    if (const HashInfo* hashes = archive.hashInfo()) {
        data.md5 = hashes->md5();
        data.sha256 = hashes->sha2_256();
        data.sha3_256 = hashes->sha3_256();
    }
    data.comment = comment;
    data.investigator = investigator;
    data.onlineReport = online;
    return data;
}

QJsonObject EvidenceServices::EvidenceReportData::toJson() const
{
    QJsonObject object{{QStringLiteral("Evidence Type"), evidenceTypeName(evidenceType)},
                       {QStringLiteral("URL"), url},
                       {QStringLiteral("Archive Name"), archiveName},
                       {QStringLiteral("Archive Size"), archiveSize},
                       {QStringLiteral("MD5"), md5},
                       {QStringLiteral("SHA-256"), sha256},
                       {QStringLiteral("SHA3-256"), sha3_256},
                       {QStringLiteral("Comment"), comment},
                       {QStringLiteral("Online Report"), onlineReport}};
    if (investigator)
        object.insert(QStringLiteral("Investigator"), *investigator);
    return object;
}

bool EvidenceServices::createLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath,
                                                 const EvidenceReportData& data, const QJsonArray& socialRecords,
                                                 const ReportCustomization& customization)
{
    QJsonObject document = data.toJson();
    document.insert(QStringLiteral("Social Metadata"), socialRecords);
    QString error;
    if (!CheckedFileWriter::writeFile(jsonPath, QJsonDocument(document).toJson(QJsonDocument::Indented), &error)) {
        qCritical().noquote() << "Local evidence report JSON not written:" << error;
        return false;
    }
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter;
        if (!painter.begin(&writer)) {
            qCritical().noquote() << "Local evidence report PDF not written:" << pdfPath;
            return false;
        }
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        const QString heading = customization.enabled && !customization.title.isEmpty()
                                    ? customization.title
                                    : QStringLiteral("Evidence Report");
        QStringList lines{heading, QString()};
        for (const char* key : {"Evidence Type", "URL", "Archive Name", "Archive Size", "MD5", "SHA-256", "SHA3-256",
                                "Comment", "Investigator"}) {
            if (document.contains(QLatin1String(key)))
                lines << QStringLiteral("%1: %2").arg(QLatin1String(key),
                                                      document.value(QLatin1String(key)).toVariant().toString());
        }
        int y = 40;
        for (const QString& line : lines) {
            painter.drawText(QRect(40, y, 515, 40), Qt::TextWrapAnywhere, line);
            y += 30;
        }
        painter.end();
    }
    const QFileInfo pdf(pdfPath);
    return pdf.isFile() && pdf.size() > 0;
}

void EvidenceServices::createCloudEvidenceReport(const QString& pdfPath, const QString& jsonPath,
                                                 const EvidenceReportData& data, const QString& token)
{
    const QString endpoint = SystemVars::GetInstance()->evidenceReportEndpoint;
    if (endpoint.isEmpty()) {
        qWarning() << "Evidence report service is not configured";
        return;
    }
    QNetworkRequest request{QUrl(endpoint)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    const QByteArray body = QJsonDocument(data.toJson()).toJson(QJsonDocument::Compact);
    QString failure;
    const QByteArray pdf = evidenceServiceExchange(request, &body, &failure);
    if (!pdf.startsWith("%PDF")) {
        qWarning().noquote() << "Evidence report service gave no report:" << failure;
        return;
    }
    QString error;
    if (!CheckedFileWriter::writeFile(pdfPath, pdf, &error) ||
        !CheckedFileWriter::writeFile(jsonPath, QJsonDocument(data.toJson()).toJson(QJsonDocument::Indented), &error))
        qWarning().noquote() << "Evidence report not written:" << error;
}

// The check of a closed case's package against its summary; the import checks
// the summary's time stamp with the other time stamps of the package.

#include "manager/control/KalventController.h"

#include "core/logging/LogName.h"
#include "core/records/Hash.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool packageCheckFilePresent(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

} // namespace

SummaryMatch KalventController::checkHash(const QString& summary, const QString& report, const QString& archive)
{
    qDebug().noquote() << "checkHash" << summary;
    if (!packageCheckFilePresent(summary) || !packageCheckFilePresent(report) || !packageCheckFilePresent(archive)) {
        qCritical().noquote() << "checkHash required file missing" << summary << report << archive;
        return SummaryMatch::Unreadable;
    }
    QFile file(summary);
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), &parseError);
    if (!document.isObject()) {
        qCritical().noquote() << "checkHash invalid summary json" << parseError.errorString();
        return SummaryMatch::Unreadable;
    }
    const QJsonObject fileInformation = document.object().value(QStringLiteral("File information")).toObject();
    const QJsonObject reportInformation = document.object().value(QStringLiteral("Report information")).toObject();
    if (fileInformation.isEmpty() || reportInformation.isEmpty()) {
        qCritical().noquote() << "checkHash missing file or report information";
        return SummaryMatch::Unreadable;
    }
    // A file that differs is named with both digests: the package is imported
    // all the same, marked altered, and the log says which file and how.
    const auto differs = [](const QString& path, const QJsonObject& information, const char* what) {
        const QString recorded = information.value(QStringLiteral("MD5 HASH")).toString();
        const QString actual = Hash::FileChecksum(path, QCryptographicHash::Md5);
        if (actual == recorded)
            return false;
        qWarning().noquote() << "The case package's" << what << logName(QFileInfo(path).fileName())
                             << "differs from its summary: MD5 recorded" << logName(recorded) << "actual" << actual;
        return true;
    };
    if (differs(archive, fileInformation, "archive") || differs(report, reportInformation, "report"))
        return SummaryMatch::HashDiffers;
    return SummaryMatch::Matches;
}

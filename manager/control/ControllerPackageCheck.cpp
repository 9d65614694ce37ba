// The check of a closed case's package against its summary and time stamps.

#include "manager/control/KalventController.h"

#include "core/records/Hash.h"
#include "core/sealing/TS.h"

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

bool KalventController::checkHash(const QString& summary, const QString& report, const QString& archive,
                                  const QString& query, const QString& reply)
{
    qDebug().noquote() << "checkHash" << summary;
    if (!packageCheckFilePresent(summary) || !packageCheckFilePresent(report) || !packageCheckFilePresent(archive)) {
        qCritical().noquote() << "checkHash required file missing" << summary << report << archive;
        return false;
    }
    QFile file(summary);
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), &parseError);
    if (!document.isObject()) {
        qCritical().noquote() << "checkHash invalid summary json" << parseError.errorString();
        return false;
    }
    const QJsonObject fileInformation = document.object().value(QStringLiteral("File information")).toObject();
    const QJsonObject reportInformation = document.object().value(QStringLiteral("Report information")).toObject();
    if (fileInformation.isEmpty() || reportInformation.isEmpty()) {
        qCritical().noquote() << "checkHash missing file or report information";
        return false;
    }
    if (Hash::FileChecksum(archive, QCryptographicHash::Md5) !=
        fileInformation.value(QStringLiteral("MD5 HASH")).toString()) {
        qCritical().noquote() << "archive MD5 HASH not match";
        return false;
    }
    if (Hash::FileChecksum(report, QCryptographicHash::Md5) !=
        reportInformation.value(QStringLiteral("MD5 HASH")).toString()) {
        qCritical().noquote() << "report MD5 HASH not match";
        return false;
    }
    const int pair = TS::timestampArtifactPairState(query, reply);
    if (pair == 0)
        return true;
    if (pair == 1) {
        const bool valid = TS::validateOptionalTS(summary, query, reply);
        // The caller reports the failed check to the user.
        if (!valid)
            qWarning().noquote() << "validateTS fail";
        return valid;
    }
    qCritical().noquote() << "Incomplete optional FreeTSA timestamp pair" << query << reply;
    return false;
}

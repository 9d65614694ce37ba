/*
 * Builds the timing records of the evidence pipeline and keeps the tally of the files a time-stamp
 * service produced. Callers fill a JSON object, add each duration through setEvidenceTimingNs and
 * hand it to logEvidenceTiming, which adds the envelope. EvidenceTimingArtifacts is filled by
 * add() first; setFinalPackageContents() then corrects the packaged half of the tally once the
 * real package contents are known.
 */
#include "browser/evidence/EvidenceTiming.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>

// The record comes by value, so the envelope stays out of the caller's object; fields already
// named "event", "schema" or "scope" are overwritten.
void logEvidenceTiming(QJsonObject record)
{
    record.insert(QStringLiteral("event"), QStringLiteral("evidence_timing"));
    record.insert(QStringLiteral("schema"), 3);
    record.insert(QStringLiteral("scope"), QStringLiteral("evidence"));
    if (evidenceTimingLog().isInfoEnabled())
        qCInfo(evidenceTimingLog).noquote()
            << "EvidenceTiming" << QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void setEvidenceTimingNs(QJsonObject& record, const QString& key, qint64 nanoseconds)
{
    record.insert(key + QStringLiteral("Ns"), nanoseconds);
    // With key "elapsed", 1,500,000 ns gives "elapsedNs" 1500000 and "elapsedMs" 1.5.
    record.insert(key + QStringLiteral("Ms"), double(nanoseconds) / 1000000.0);
}

bool isNonEmptyArtifact(const QString& path, const QString& label)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() >= 1)
        return true;
    qCritical().noquote() << QStringLiteral("AcquisitionEvidence failed to create %1: %2").arg(label, path);
    return false;
}

void EvidenceTimingArtifacts::add(const QString& path, bool producedThisRun, bool inFinalPackage)
{
    const QFileInfo info(path);
    const bool exists = info.isFile();
    const qint64 bytes = exists ? info.size() : 0;
    // A path flagged as produced but missing on disk is still listed, with 0 bytes, yet enters no
    // total.
    const bool produced = producedThisRun && exists;
    const bool packaged = produced && inFinalPackage;
    artifacts.append(QJsonObject{{QStringLiteral("path"), path},
                                 {QStringLiteral("name"), info.fileName()},
                                 {QStringLiteral("exists"), exists},
                                 {QStringLiteral("producedThisRun"), produced},
                                 {QStringLiteral("bytes"), bytes},
                                 {QStringLiteral("inFinalPackage"), packaged}});
    if (!produced)
        return;
    ++producedCount;
    producedPaths.append(path);
    producedBytes += bytes;
    if (packaged) {
        ++packagedCount;
        packagedPaths.append(path);
        packagedBytes += bytes;
    }
}

void EvidenceTimingArtifacts::setFinalPackageContents(const QStringList& contents)
{
    packagedPaths.clear();
    packagedBytes = 0;
    packagedCount = 0;
    for (qsizetype i = 0; i < artifacts.size(); ++i) {
        QJsonObject artifact = artifacts.at(i).toObject();
        const QString path = artifact.value(QStringLiteral("path")).toString();
        const bool packaged =
            artifact.value(QStringLiteral("producedThisRun")).toBool() && contents.contains(path, Qt::CaseSensitive);
        artifact.insert(QStringLiteral("inFinalPackage"), packaged);
        // toObject() gave a copy, so the changed object must be put back.
        artifacts.replace(i, artifact);
        if (packaged) {
            ++packagedCount;
            packagedPaths.append(path);
            packagedBytes += artifact.value(QStringLiteral("bytes")).toInteger();
        }
    }
}

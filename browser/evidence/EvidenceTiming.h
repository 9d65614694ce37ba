#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include "browser/logging/BrowserLogCategories.h"

// Adds the envelope ("event", "schema", "scope") to the record and logs it at
// information level as "EvidenceTiming" and the compact JSON.
void logEvidenceTiming(QJsonObject record);

// Sets key + "Ns" to the nanoseconds and key + "Ms" to them divided by 1,000,000.
void setEvidenceTimingNs(QJsonObject& record, const QString& key, qint64 nanoseconds);

// True when the path is a file of at least one byte; otherwise logs
// "AcquisitionEvidence failed to create <label>: <path>" at critical level.
bool isNonEmptyArtifact(const QString& path, const QString& label);

// The files one time-stamp service produced and which of them went into the
// final package.
struct EvidenceTimingArtifacts
{
    QJsonArray artifacts;
    QStringList producedPaths;
    QStringList packagedPaths;
    qint64 producedBytes = 0;
    qint64 packagedBytes = 0;
    qint32 producedCount = 0;
    qint32 packagedCount = 0;

    void add(const QString& path, bool producedThisRun, bool inFinalPackage);
    // Packaged: produced this run and listed in the contents (exact comparison).
    void setFinalPackageContents(const QStringList& contents);
};

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The records that both rule-package kinds share: the package folders, the
// parsed index "latest.json", the validated package and the result of a check.
struct RulePackageDirectories
{
    QString cache;          // writable cache folder; empty: no cache
    QString seed;           // read-only seed folder
    QString runtimeLibrary; // archive runtime library path (runtimeLibrary())
};

// A parsed "latest.json".
struct RulePackageIndex
{
    QString version;
    QString filename;
    QString sha256;
    qint64 size = 0;
};

// A validated package, shared read-only.
struct RulePackageSnapshot
{
    QString version;
    QString sha256;        // of the archive, as the index gives it
    QString directory;     // folder it was loaded from; empty when validated from bytes
    QByteArray indexBytes; // exact bytes of "latest.json"
    QByteArray archiveBytes;
};

// A snapshot (null when refused) and a message: the reason of a refusal, or a
// note beside a snapshot.
template <typename Snapshot> struct RulePackageResult
{
    std::shared_ptr<const Snapshot> snapshot;
    QString error;
};

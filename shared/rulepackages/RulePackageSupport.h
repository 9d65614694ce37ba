#pragma once

#include "shared/rulepackages/RulePackageRecords.h"

#include <QByteArray>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// Reading and writing of rule packages, shared by both package kinds: bounded
// file reads, atomic writes, JSON objects, versions, digests and the in-memory
// ZIP reader. Free functions without state; failures are empty results.
namespace RulePackageSupport {

// Limits that a package kind imposes on one archive.
struct ZipPolicy
{
    qint64 maxArchiveBytes = 0;
    quint64 maxTotalBytes = 0;
    quint32 maxEntries = 0;
    std::function<bool(const QString&)> allowed;
    std::function<qint64(const QString&)> maxEntryBytes;
    QString label;          // the kind's base name in messages, "cookie-consent"
    QString directoryError; // the message when the archive's directory is refused
};

bool linked(const QFileInfo& info);
// No existing component of the folder's absolute path, up to the root, is a
// symbolic link or a non-folder; components that do not exist are allowed.
bool safeDirectory(const QString& folder);
// "7z.so" in the folder.
QString runtimeLibrary(const QString& folder);
// The whole content of a regular file (no link, in a safe folder) of at most
// limit bytes; a null byte array otherwise.
QByteArray readBounded(const QString& path, qint64 limit);
// Replaces the file in one step; false (the old content intact) when the path is
// a symbolic link or any step fails.
bool writeAtomic(const QString& path, const QByteArray& bytes);
// Bytes that decode as UTF-8 without a single invalid sequence.
bool validUtf8(const QByteArray& bytes);

// The duplicate-key scan of one JSON text over its raw bytes: every object's
// member names (escapes resolved) are distinct, containers nest at most
// MaxDepth levels below the top value. Builds no values.
struct UniqueKeys
{
    static constexpr int MaxDepth = 128;
    const QByteArray& bytes;
    qint64 position = 0;

    // Scans one value at the position and moves past it.
    bool value(int depth);
    void skipSpace();

private:
    bool string();
    bool container(bool isObject, int depth);
};

// The JSON object that the text encodes: 1 to limit bytes of valid UTF-8, one
// object and nothing but white space after it, no member name twice in any
// object, at most UniqueKeys::MaxDepth levels of nesting.
std::optional<QJsonObject> object(const QByteArray& bytes, qint64 limit);
// A finite, whole JSON number from 0 to maximum.
bool sizeValue(const QJsonValue& value, qint64 maximum);
// Four dot-separated numbers, each 0 or 1 to 5 digits without a leading zero,
// each at most 65535.
bool validVersion(const QString& version);
// Negative, zero or positive as a is older than, equal to or newer than b.
int compareVersions(const QString& a, const QString& b);
// SHA-256 in lower-case hexadecimal.
QString hash(const QByteArray& bytes);
// Exactly length characters of 0-9 and a-f.
bool hex(const QString& text, int length);
// The entries of an in-memory ZIP archive (path and content) after the policy's
// checks: a walk of the central directory over the raw bytes, then a check of
// every item the archive reader lists, then the extraction. Nothing, and the
// reason in *error, when the archive is refused. The archive is read with
// libarchive; library (the 7-Zip runtime) is kept for the callers' records.
std::optional<QMap<QString, QByteArray>> readArchive(const QByteArray& archive, const QString& library,
                                                     const ZipPolicy& policy, QString* error);

// The index's version and the name, digest and size of the archive it names;
// the size is 0 unless it is a whole number from 0 to maximum.
RulePackageIndex indexFields(const QJsonObject& index, const QJsonObject& archive, qint64 maximum);
// The archive is named "<prefix><version>.zip", its digest is 64 lower-case
// hexadecimal characters and its size is from 1 to maximum.
bool indexArchiveValid(const RulePackageIndex& index, const QJsonValue& size, const QString& prefix, qint64 maximum);
// The entries of the archive that the index names, once its size and digest
// match the index and it passes the policy; nothing, and the reason in
// *error (`mismatch` for a size or digest that differs), otherwise.
std::optional<QMap<QString, QByteArray>> readIndexedArchive(const RulePackageIndex& index, const QByteArray& archive,
                                                            const QString& library, const ZipPolicy& policy,
                                                            const QString& mismatch, QString* error);
// The snapshot's fields that every kind fills from its index and bytes.
void fillSnapshot(RulePackageSnapshot& snapshot, const RulePackageIndex& index, const QByteArray& indexBytes,
                  const QByteArray& archiveBytes);

} // namespace RulePackageSupport

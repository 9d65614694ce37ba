#pragma once

#include "core/records/FileDigests.h"
#include "velmo_lib_export.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>

// The digests of the files that the end of one acquisition names more than once
// (their summaries, the chain of custody, the meta data, the hash list), so that
// each file is read once. A digest is given again only while the file is the one
// that was read: the same device and inode, size and modification and status
// change times; else the file is read again. Shared by the threads of that end.
class VELMO_LIB_EXPORT KnownDigests
{
public:
    struct Digests
    {
        FileDigests::Triple digests;
        QDateTime takenAt; // UTC, when the file was read
    };

    // The file's digests, read now unless known; false (and *out unchanged) when
    // it cannot be read completely.
    bool digest(const QString& path, Digests* out);

private:
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Known
    {
        Identity identity;
        Digests digests;
    };
    static bool identify(const QString& path, Identity* identity);

    std::mutex m_mutex;
    QHash<QString, Known> m_known;
};

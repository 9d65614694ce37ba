#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a closed case's package held when the closure sealed it or the import took
// it in, kept in the case's own database (its table "CaseSeal", beside the row of
// the case): the package file's size and digests and the RFC 3161 replies that it
// and its inner archive hold; an imported case's record names the reply of its
// summary whether or not the package held it, as nothing else proves a package
// from another machine. The integrity check compares the package with it and
// requires every reply it names. A case without the table has no such record.
namespace CaseSealRecord {

inline constexpr const char* TableName = "CaseSeal";
inline constexpr const char* PackageKind = "package";
inline constexpr const char* ReplyKind = "timestamp";

struct Seal
{
    QString packageName; // the package's file name; empty: nothing recorded
    qint64 packageSize = -1;
    QString md5;
    QString sha2_256;
    QString sha3_256;
    QStringList replies; // file names ("<id>-summary.json.tsr")

    bool known() const { return !packageName.isEmpty(); }
};

// The package file as it is now, with the replies at the root of the package and
// of its inner archive (may be empty or missing: its replies are then not named).
// Nothing is known when the package cannot be read.
Seal describe(const QString& package, const QString& innerArchive);
// Records the seal in the case database in one transaction: the package row is
// replaced, replies recorded before are kept. False with the reason in *error.
bool write(const QString& databasePath, const Seal& seal, QString* error);
// The recorded seal; nothing known when the database or its table holds none.
Seal read(const QString& databasePath);

} // namespace CaseSealRecord

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

// The social-metadata rule package: where its folders are and what a loaded
// package holds. Loading and installing packages come later; until then no
// package is ever found.
namespace SocialMetadataPackage {

struct Directories
{
    QString cache;          // writable package cache
    QString seed;           // read-only package of the program folder
    QString runtimeLibrary; // 7-Zip shared library
};

// One validated package, created once and then only read.
struct Snapshot
{
    QJsonObject rules;
    QByteArray rulesBytes;
    QString version;
    QString sha256;
    QString directory;
    QByteArray indexBytes;
    QByteArray archiveBytes;
};

struct Result
{
    QSharedPointer<const Snapshot> snapshot;
    QString error;
};

// The 7-Zip shared library of the folder ("7z.so").
QString runtimeLibrary(const QString& folder);

// The best valid package of the folders.
Result loadBest(const Directories& directories);

} // namespace SocialMetadataPackage

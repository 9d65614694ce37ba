#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <mutex>

class TableRequestResponse;

// The downloads of a workspace, in a Firebird file of their own (<path>.FDB,
// table "Downloads") with a connection of their own: saved files and traffic
// bodies with their URL, file name, MD5, SHA3-256 and SHA-256, time, way of
// saving, size and bytes. The hashes are those of exactly the bytes stored.
// Insertions and the wipe hold one lock for their whole run.
class VELMO_LIB_EXPORT TableDownloads : public QObject
{
    Q_OBJECT

public:
    static const QString TableName;
    static const QString FieldUrl;
    static const QString FieldFileName;
    static const QString FieldMD5;
    static const QString FieldSHA3_256;
    static const QString FieldSHA2_256;
    static const QString FieldTimeStamp;
    static const QString FieldSaveMethod;
    static const QString FieldSize;
    static const QString FieldData;
    // Files above this size are labelled "simple >1GB".
    static constexpr qint64 LargeFileBytes = 1000000000;

    // path: the store's file without ".FDB". traffic may be null.
    TableDownloads(const QString& path, TableRequestResponse* traffic, QObject* parent);
    ~TableDownloads() override;

    // Stores one response body; true when its row was committed.
    bool addTraffic(const QString& url, const QByteArray& bytes);
    // Stores one saved file, read once; true when its row was committed.
    bool addFile(const QString& url, const QString& filePath);
    // The latest captured response body of the URL; none without an exchange table.
    QByteArray getTraffic(const QString& url);

    QString databasePath() const { return m_path; }

public slots:
    QString dir();
    qlonglong size();
    // Replaces the store by a fresh copy of the seed with an empty table.
    void wipe();

private:
    bool openConnection();
    void closeConnection();
    void createTable();
    bool insert(const char* label, const QString& url, const QString& fileName, const QByteArray& bytes,
                const QString& saveMethod, bool hashed, qint64 timeStamp);

    std::mutex m_lock;
    TableRequestResponse* m_traffic = nullptr;
    QSqlDatabase m_db;
    QString m_connectionName;
    QString m_path;
};

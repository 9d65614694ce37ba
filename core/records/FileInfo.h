#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <QObject>
#include <QString>

class BlockChain;
class HashInfo;
class KnownDigests;
class SessionInfo;

// One produced file that must later be proven: its name, path, size, birth time,
// digests and blockchain time stamp, and its "-summary.json" document.
class VELMO_LIB_EXPORT FileInfo : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/records/HashInfo.h")
    Q_MOC_INCLUDE("core/records/BlockChain.h")
    Q_PROPERTY(HashInfo* hashInfo READ hashInfo WRITE setHashInfo NOTIFY hashInfoChanged)
    Q_PROPERTY(BlockChain* blockChain READ blockChain WRITE setBlockChain NOTIFY blockChainChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(qint64 size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(
        QString birthTimeUTCString READ birthTimeUTCString WRITE setBirthTimeUTCString NOTIFY birthTimeUTCStringChanged)

public:
    static const QString SummarySuffix; // "-summary.json"

    explicit FileInfo(QObject* parent = nullptr);
    // A record of an existing file, hashed unless skipHash is set.
    FileInfo(const QFileInfo& fileInfo, QObject* parent, bool skipHash = false);
    // A record of an existing file, hashed through the known digests.
    FileInfo(const QFileInfo& fileInfo, QObject* parent, KnownDigests* known);
    // A record read back from the summary document of the base path.
    FileInfo(const QString& basePath, QObject* parent);

    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    qint64 size() const { return m_size; }
    QDateTime birthTimeUTC() const { return m_birthTimeUTC; }
    HashInfo* hashInfo() const { return m_hashInfo; }
    BlockChain* blockChain() const { return m_blockChain; }

    void setFileName(const QString& value);
    void setFilePath(const QString& value);
    void setSize(qint64 value);
    void setBirthTimeUTC(const QDateTime& value);
    QString birthTimeUTCString() const;
    void setBirthTimeUTCString(const QString&) {}
    void setHashInfo(HashInfo*);
    void setBlockChain(BlockChain*);

    void loadHashInfo(const QFileInfo& fileInfo);
    static QJsonObject createFileInfo(const FileInfo* info, const QString& mimeType);
    // Writes the summary document and returns its path (basePath + SummarySuffix);
    // empty (and nothing at that path changed) when it could not be written completely.
    // A web page's summary names, as its "Error Page", why the file shows the
    // engine's error page for its URL (the engine's reason), where it does.
    QString saveSummaryJson(const QString& basePath, const QString& reportPath, const SessionInfo* session,
                            bool withSession, const QString& urlOrDeviceId, const QString& domain,
                            const QString& mimeType, const QString& videoUrl, bool mobile, QString* error = nullptr,
                            const QString& errorPage = QString()) const;

signals:
    void hashInfoChanged();
    void blockChainChanged();
    void fileNameChanged();
    void sizeChanged();
    void filePathChanged();
    void birthTimeUTCStringChanged();

private:
    qint64 m_size = 0;
    QDateTime m_birthTimeUTC;
    BlockChain* m_blockChain;
    HashInfo* m_hashInfo;
    QString m_fileName;
    QString m_filePath;
};

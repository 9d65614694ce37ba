#pragma once

#include "core/records/Enums.h"
#include "core/workspace/SocialPost.h"
#include "velmo_lib_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The SQLite file of one target: its evidences, the social posts captured with
// each, its indicators, its documents and the hits that tie documents to
// indicators. Each instance has a connection of its own on the thread that
// made it. Failures are logged and never reach the caller; the file keeps what
// earlier statements stored.
class VELMO_LIB_EXPORT TargetDatabase : public QObject
{
public:
    static const QString TableEvidencesName;
    static const QString TablePostsName;
    static const QString TableIndicatorsName;
    static const QString TableHitName;
    static const QString TableDocName;
    static const QString FieldId;
    static const QString FieldTimeStamp;
    static const QString FieldPath;
    static const QString FieldUid;
    static const QString FieldUrl;
    static const QString FieldType;
    static const QString FieldHtml;
    static const QString FieldThumb;
    static const QString FieldValue;

    TargetDatabase(const QString& path, QObject* parent);
    ~TargetDatabase() override;

    // Records the evidence (when the id is not empty) and makes its id the
    // evidence of the posts stored afterwards.
    void addEvidence(const QString& id, const QString& path);
    void addIndicator(const QString& value);
    void removeIndicator(const QString& value);
    void addDoc(const QStringList& indicators, const QString& value, const QString& url, Enums::ContentTypes type);
    // One row per post, in key order, each insert on its own.
    void addPosts(const QMap<QString, SocialPost::data>& posts);
    QStringList loadIndicators();
    // Appends the documents the indicator hit (ObjectBase children of this object).
    void loadDocs(QList<QVariant>& documents, const QString& indicator);
    // Appends every evidence and every post (ObjectBase children of this object).
    void loadPosts(QList<QVariant>& evidences, QList<QVariant>& posts);
    void CloseDb();

private:
    void create(const char* what, const QString& statement);

    QString m_evidenceId;
    QString m_connectionName;
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QReadWriteLock m_lock;
};

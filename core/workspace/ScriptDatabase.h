#pragma once

#include "velmo_lib_export.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

class ObjectBase;

// The scripts of a service domain and the results stored for them, in
// "<appdata>/<domain>/script.sqlite". A script is known by the path of its file
// below the user data folder's domain folder. Failures are logged only.
class VELMO_LIB_EXPORT ScriptDatabase : public QObject
{
public:
    static const QString TableScript;
    static const QString TableResult;
    static const QString FieldId;
    static const QString FieldTimeStamp;
    static const QString FieldPath;
    static const QString FieldValue;
    static const QString FieldUrl;
    static const QString FieldDomain;
    static const QString FieldInput;

    explicit ScriptDatabase(QObject* parent = nullptr);
    ~ScriptDatabase() override;

    // Records one result, adding the script when it is new.
    void store(const QString& scriptPath, const QString& value, const QString& url, const QString& input);
    // Appends every script (ObjectBase children of this object: id, path as name).
    void load(QList<QVariant>& scripts);
    // Appends the script's results and sorts the whole list newest first.
    void loadResult(ObjectBase* script, QList<QVariant>& results);
    void CloseDb();

private:
    QString m_connectionName;
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QString m_prefix;
};

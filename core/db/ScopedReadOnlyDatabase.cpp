#include "core/db/ScopedReadOnlyDatabase.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

bool ScopedReadOnlyDatabase::isPersistentPath(const QString& path)
{
    return !path.trimmed().isEmpty() && path != QLatin1String(":memory:") &&
           !path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

ScopedReadOnlyDatabase::ScopedReadOnlyDatabase(const QString& path)
{
    if (!isPersistentPath(path)) {
        errorText = QStringLiteral("A persistent SQLite database file is required");
        return;
    }
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) {
        errorText = QStringLiteral("The SQLite database file does not exist");
        return;
    }
    connectionName = QStringLiteral("evidence-read-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(file.absoluteFilePath());
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
    if (!database.open()) {
        errorText = database.lastError().text().trimmed();
        if (errorText.isEmpty())
            errorText = QStringLiteral("unable to open SQLite database");
    }
}

ScopedReadOnlyDatabase::~ScopedReadOnlyDatabase()
{
    if (connectionName.isEmpty())
        return;
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

#include "core/workspace/TableDownloads.h"

#include "core/firebird/DBUtil.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/firebird/FirebirdValidation.h"
#include "core/records/HashInfo.h"
#include "core/sealing/ActionAudit.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/util/SqlQueryWrapper.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSqlError>

const QString TableDownloads::TableName = QStringLiteral("Downloads");
const QString TableDownloads::FieldUrl = QStringLiteral("Url");
const QString TableDownloads::FieldFileName = QStringLiteral("FileName");
const QString TableDownloads::FieldMD5 = QStringLiteral("MD5");
const QString TableDownloads::FieldSHA3_256 = QStringLiteral("SHA3_256");
const QString TableDownloads::FieldSHA2_256 = QStringLiteral("SHA2_256");
const QString TableDownloads::FieldTimeStamp = QStringLiteral("TimeStamp");
const QString TableDownloads::FieldSaveMethod = QStringLiteral("SaveMethod");
const QString TableDownloads::FieldSize = QStringLiteral("Size");
const QString TableDownloads::FieldData = QStringLiteral("Data");

namespace {

QString fileNamePart(const QString& text)
{
    return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

bool copySeed(const QString& target)
{
    if (!QFile::copy(FirebirdEmbedded::seedDatabase(), target))
        return false;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace

TableDownloads::TableDownloads(const QString& path, TableRequestResponse* traffic, QObject* parent)
    : QObject(parent), m_traffic(traffic),
      m_connectionName(QStringLiteral("WorkspaceDatabaseDownloads_%1").arg(quintptr(this), 0, 16)),
      m_path(path + QStringLiteral(".FDB"))
{
    if (!QFileInfo::exists(m_path) && !copySeed(m_path))
        qCritical().noquote() << "Unable to create downloads database" << m_path;
    FirebirdEmbedded::prepare();
    if (FirebirdValidation::leftOpen(m_path)) {
        const FirebirdValidation::Outcome validation = FirebirdValidation::validate(m_path, false);
        if (!validation.clean())
            qCritical().noquote() << "Downloads database was not closed cleanly; gfix -v -full reported" << m_path
                                  << validation.exitCode << validation.output << validation.errorText;
        FirebirdValidation::markClosed(m_path);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setUserName(FirebirdEmbedded::user());
    m_db.setPassword(FirebirdEmbedded::password());
    if (!openConnection()) {
        qWarning().noquote() << "Downloads database connection failed; code=" + m_db.lastError().nativeErrorCode();
        qDebug().noquote() << m_db.lastError().text();
        return;
    }
    createTable();
}

TableDownloads::~TableDownloads()
{
    closeConnection();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool TableDownloads::openConnection()
{
    if (!m_db.open())
        return false;
    if (!FirebirdValidation::markOpen(m_path))
        qWarning().noquote() << "Downloads database cannot be marked open" << m_path;
    return true;
}

void TableDownloads::closeConnection()
{
    if (!m_db.isOpen())
        return;
    m_db.close();
    FirebirdValidation::markClosed(m_path);
}

void TableDownloads::createTable()
{
    // "Size" is 64-bit: a saved file may be larger than 2 GiB.
    DBUtil::createTable(m_db, TableName,
                        QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" BLOB SUB_TYPE 1, "
                                       "\"%4\" BLOB SUB_TYPE 1, \"%5\" BLOB SUB_TYPE 1, \"%6\" BLOB SUB_TYPE 1, "
                                       "\"%7\" BLOB SUB_TYPE 1, \"%8\" bigint, \"%9\" BLOB SUB_TYPE 1, \"%10\" bigint, "
                                       "\"%11\" BLOB SUB_TYPE 0)")
                            .arg(TableName, QStringLiteral("ID"), FieldUrl, FieldFileName, FieldMD5, FieldSHA3_256,
                                 FieldSHA2_256, FieldTimeStamp, FieldSaveMethod)
                            .arg(FieldSize, FieldData));
}

bool TableDownloads::insert(const char* label, const QString& url, const QString& fileName, const QByteArray& bytes,
                            const QString& saveMethod, bool hashed, qint64 timeStamp)
{
    const QString name = QLatin1String(label);
    if (!m_db.transaction()) {
        qCritical().noquote() << name + QStringLiteral(" transaction") << m_db.lastError().text();
        return false;
    }
    HashInfo hashes;
    if (hashed)
        hashes.load(bytes);
    bool stored = false;
    {
        SqlQueryWrapper query(m_db);
        query.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\", \"%4\", \"%5\", \"%6\", \"%7\", \"%8\", "
                                     "\"%9\", \"%10\", \"%11\") VALUES (NEXT VALUE FOR %1_seq, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?)")
                          .arg(TableName, QStringLiteral("ID"), FieldUrl, FieldFileName, FieldMD5, FieldSHA3_256,
                               FieldSHA2_256, FieldTimeStamp, FieldSaveMethod)
                          .arg(FieldSize, FieldData));
        query.addBindValue(url);
        query.addBindValue(fileName);
        query.addBindValue(hashes.md5());
        query.addBindValue(hashes.sha3_256());
        query.addBindValue(hashes.sha2_256());
        query.addBindValue(timeStamp);
        query.addBindValue(saveMethod);
        query.addBindValue(qint64(bytes.size()));
        query.addBindValue(bytes);
        stored = query.exec();
        if (!stored)
            qCritical().noquote() << name << query.lastError().text();
    }
    // A failed insert is rolled back, never committed as if it were stored.
    if (!stored) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        qCritical().noquote() << name + QStringLiteral(" commit") << m_db.lastError().text();
        m_db.rollback();
        return false;
    }
    return true;
}

bool TableDownloads::addTraffic(const QString& url, const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return insert("TableDownloads::getTraffic", url, fileNamePart(url), bytes, QStringLiteral("advanced"), true,
                  QDateTime::currentMSecsSinceEpoch());
}

bool TableDownloads::addFile(const QString& url, const QString& filePath)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const qint64 timeStamp = QDateTime::currentMSecsSinceEpoch();
    // Read once: the hashes and "Data" are of the same bytes.
    QFile file(filePath);
    QByteArray bytes;
    bool read = false;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        read = file.error() == QFileDevice::NoError && bytes.size() == file.size();
    }
    if (!read) {
        // Recorded all the same, without hashes and bytes.
        qCritical().noquote() << "Couldn't find file " + filePath << file.errorString();
        bytes.clear();
    }
    const QString method = bytes.size() > LargeFileBytes ? QStringLiteral("simple >1GB") : QStringLiteral("simple");
    qDebug() << bytes.size();
    return insert("TableDownloads::addFile", url, fileNamePart(filePath), bytes, method, read, timeStamp);
}

QByteArray TableDownloads::getTraffic(const QString& url)
{
    if (!m_traffic)
        return {};
    // Oldest first: the last row is the latest exchange of the URL.
    SqlQueryWrapper query = m_traffic->getUrlQuery(url);
    QByteArray body;
    while (query.next())
        body = query.value(TableRequestResponse::Response_Data).toByteArray();
    return body;
}

QString TableDownloads::dir()
{
    return QFileInfo(m_path).absolutePath();
}

qlonglong TableDownloads::size()
{
    return QFileInfo(m_path).size();
}

void TableDownloads::wipe()
{
    std::lock_guard<std::mutex> lock(m_lock);
    closeConnection();
    const bool removed = !QFileInfo::exists(m_path) || QFile::remove(m_path);
    const bool copied = removed && copySeed(m_path);
    QJsonObject details{
        {QStringLiteral("path"), m_path}, {QStringLiteral("removed"), removed}, {QStringLiteral("recreated"), copied}};
    if (!removed || !copied)
        qCritical().noquote() << "Downloads database reset failed" << m_path << "removed" << removed << "recreated"
                              << copied;
    if (openConnection()) {
        createTable();
    } else {
        qWarning().noquote() << "Downloads database reset connection failed; code=" +
                                    m_db.lastError().nativeErrorCode();
        qDebug().noquote() << m_db.lastError().text();
        details.insert(QStringLiteral("reopened"), false);
    }
    ActionAudit::write(QStringLiteral("workspace_downloads_wiped"), details);
}

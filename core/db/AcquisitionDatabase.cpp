// Opening, closing and destruction of the acquisition database.

#include "core/db/AcquisitionDatabase.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <memory>

const QString AcquisitionDatabase::UnavailableStoreMessage = QStringLiteral("acquisition RR body store is unavailable");

QSharedPointer<AcquisitionDatabase> AcquisitionDatabase::create(const QString& path, const QString& label, int mode,
                                                                bool readOnly)
{
    return QSharedPointer<AcquisitionDatabase>(new AcquisitionDatabase(path, label, mode, readOnly),
                                               &AcquisitionDatabase::destroyOnOwnerThread);
}

AcquisitionDatabase::AcquisitionDatabase(const QString& path, const QString& label, int mode, bool readOnly)
    : m_label(label), m_mode(mode), m_ownerThread(QThread::currentThread())
{
    m_ownerFinishConnection =
        QObject::connect(QThread::currentThread(), &QThread::finished, [this]() { onOwnerThreadFinishing(); });
    m_filePath = QFileInfo(path).absoluteFilePath();
    if (open(path, readOnly))
        m_ready.storeRelease(true);
}

AcquisitionDatabase::~AcquisitionDatabase()
{
    QObject::disconnect(m_ownerFinishConnection);
    Close();
    if (!m_closed.loadAcquire()) {
        qCCritical(acquisitionDbLog).noquote()
            << "AcquisitionDatabase destructor could not close SQL connection" << m_connectionName << m_lastError;
    }
}

void AcquisitionDatabase::onOwnerThreadFinishing()
{
    if (m_closed.loadAcquire())
        return;
    qCWarning(acquisitionDbLog).noquote()
        << "AcquisitionDatabase owner thread is finishing; closing" << m_connectionName;
    Close();
}

void AcquisitionDatabase::failOpening(const QString& path, const QString& message)
{
    m_lastError = message;
    qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase initialization failed" << path << message;
    Close();
}

bool AcquisitionDatabase::open(const QString& path, bool readOnly)
{
    const QFileInfo file(m_filePath);
    if (readOnly) {
        if (!file.exists() || !file.isFile()) {
            failOpening(
                path,
                QStringLiteral("read-only acquisition database does not exist or is not a file: %1").arg(m_filePath));
            return false;
        }
    } else {
        const QString folder = file.absolutePath();
        if (!QDir().mkpath(folder)) {
            failOpening(path, QStringLiteral("unable to create database directory: %1").arg(folder));
            return false;
        }
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        failOpening(path, QStringLiteral("QSQLITE driver is unavailable"));
        return false;
    }

    m_connectionName =
        QStringLiteral("AcquisitionDatabase_%1_%2").arg(m_label, QUuid::createUuid().toString(QUuid::WithoutBraces));
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    connection.setDatabaseName(path);
    connection.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                          : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    m_database.setConnection(connection);
    connection = QSqlDatabase();
    if (!m_database.open()) {
        failOpening(path, QStringLiteral("unable to open SQLite database: %1").arg(m_database.lastError().text()));
        return false;
    }

    {
        QSqlQuery query(m_database);
        const QString enable = QStringLiteral("PRAGMA foreign_keys = ON");
        if (!query.exec(enable)) {
            const QString message = QStringLiteral("%1 failed: %2").arg(enable, query.lastError().text());
            query = QSqlQuery();
            failOpening(path, message);
            return false;
        }
        const bool enabled =
            query.exec(QStringLiteral("PRAGMA foreign_keys")) && query.next() && query.value(0).toInt() == 1;
        if (!enabled) {
            const QString message =
                QStringLiteral("unable to enable SQLite foreign keys: %1").arg(query.lastError().text());
            query = QSqlQuery();
            failOpening(path, message);
            return false;
        }
        if (!query.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
            const QString message =
                QStringLiteral("SQLite quick_check failed to execute: %1").arg(query.lastError().text());
            query = QSqlQuery();
            failOpening(path, message);
            return false;
        }
        if (!query.next() || query.value(0).toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0) {
            const QString result = query.isValid() ? query.value(0).toString() : QStringLiteral("no result");
            query = QSqlQuery();
            failOpening(path, QStringLiteral("SQLite quick_check reported: %1").arg(result));
            return false;
        }
    }

    QString error;
    const bool schemaReady = readOnly ? validateReadOnlySchema(&error) : initializeSchema(&error);
    if (!schemaReady) {
        failOpening(path, error);
        return false;
    }
    attachTrafficTable();
    return true;
}

bool AcquisitionDatabase::initializeSchema(QString* error)
{
    const QString schemaFailure = QStringLiteral("unable to create or migrate acquisition schema");
    return m_database.executeTransaction(
        QStringLiteral("AcquisitionDatabase::initializeSchema"),
        [&](QSqlDatabase& connection, QString* operationError) {
            const bool created = m_chainOfCustody.Create(connection) && m_domain.Create(connection) &&
                                 m_history.Create(m_domain, connection) &&
                                 m_evidence.Create(m_chainOfCustody, connection) && m_evidenceMeta.Create(connection) &&
                                 m_acquisitionMeta.Create(connection, nullptr);
            if (!created) {
                *operationError = schemaFailure;
                return false;
            }
            const QString id = AcquisitionSchema::IdColumn;
            const TableChainOfCustody& coc = m_chainOfCustody;
            return AcquisitionSchema::validateRequiredColumns(
                       connection, coc.TableName,
                       {id, coc.TimeStamp_UTC, coc.Event_Type, coc.Event_Description, coc.Source_IP, coc.Remote_IP,
                        coc.URL, coc.Evidence_Filename, coc.Evidence_Hash_SHA2_256},
                       operationError) &&
                   AcquisitionSchema::validateRequiredColumns(connection, m_evidence.TableName, m_evidence.columns(),
                                                              operationError) &&
                   AcquisitionSchema::validateRequiredColumns(connection, m_domain.TableName, {id, m_domain.URL},
                                                              operationError) &&
                   AcquisitionSchema::validateRequiredColumns(connection, m_history.TableName,
                                                              {id, m_history.User_Request_Url, m_history.Domain_ID},
                                                              operationError) &&
                   AcquisitionSchema::validateRequiredColumns(connection, m_evidenceMeta.TableName,
                                                              {m_evidenceMeta.Evidence_ID, m_evidenceMeta.Comment},
                                                              operationError) &&
                   AcquisitionSchema::validateRequiredColumns(connection, m_acquisitionMeta.TableName,
                                                              m_acquisitionMeta.requiredColumns(), operationError);
        },
        error);
}

bool AcquisitionDatabase::validateReadOnlySchema(QString* error)
{
    const QString id = AcquisitionSchema::IdColumn;
    return AcquisitionSchema::validateRequiredColumns(m_database, m_chainOfCustody.TableName,
                                                      {id, m_chainOfCustody.TimeStamp_UTC}, error) &&
           AcquisitionSchema::validateRequiredColumns(m_database, m_evidence.TableName,
                                                      {id, m_evidence.Event_ID, m_evidence.Type}, error) &&
           AcquisitionSchema::validateRequiredColumns(m_database, m_acquisitionMeta.TableName,
                                                      {id, m_acquisitionMeta.AcquisitionID}, error);
}

void AcquisitionDatabase::Close()
{
    if (m_closed.loadAcquire())
        return;
    QThread* trafficThread = trafficTableThread();
    if ((m_database.isValid() && m_database.ownerThread() != QThread::currentThread()) ||
        (trafficThread && trafficThread != QThread::currentThread())) {
        m_lastError = QStringLiteral("acquisition database closed from a non-owner thread");
        qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::Close" << m_lastError;
        return;
    }
    {
        QMutexLocker locker(&m_trafficLock);
        m_ready.storeRelease(false);
        releaseTrafficTable();
    }
    QString name;
    QString error;
    if (!m_database.close(&name, &error)) {
        m_lastError = error;
        qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::Close" << error;
        return;
    }
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    m_closed.storeRelease(true);
}

void AcquisitionDatabase::destroyOnOwnerThread(AcquisitionDatabase* database)
{
    if (!database)
        return;
    if (database->m_closed.loadAcquire()) {
        delete database;
        return;
    }
    QThread* owner = database->m_ownerThread.data();
    if (owner == QThread::currentThread()) {
        delete database;
        return;
    }
    const QString name = database->m_connectionName;
    if (owner && owner->isRunning()) {
        auto once = std::make_shared<std::atomic_bool>(false);
        auto destroy = [database, once]() {
            if (!once->exchange(true))
                delete database;
        };
        const QMetaObject::Connection finished = QObject::connect(owner, &QThread::finished, destroy);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(owner)) {
            if (QMetaObject::invokeMethod(dispatcher, destroy, Qt::QueuedConnection))
                return;
        }
        if (finished) {
            qCWarning(acquisitionDbLog).noquote()
                << "AcquisitionDatabase destruction deferred until owner thread finishes" << name;
            return;
        }
        if (!once->exchange(true)) {
            if (database->m_closed.loadAcquire()) {
                delete database;
            } else {
                qCCritical(acquisitionDbLog).noquote()
                    << "Unable to destroy AcquisitionDatabase after its owner thread stopped; preserving the object "
                       "and registered SQL connection"
                    << name;
            }
        }
        return;
    }
    if (database->m_closed.loadAcquire()) {
        delete database;
        return;
    }
    qCCritical(acquisitionDbLog).noquote()
        << "Unable to destroy AcquisitionDatabase on its owner thread; preserving the object and registered SQL "
           "connection"
        << name;
}

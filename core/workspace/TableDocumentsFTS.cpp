#include "core/workspace/TableDocumentsFTS.h"

#include "core/firebird/DBUtil.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/firebird/FtsSettingsFile.h"
#include "core/records/CheckedFile.h"
#include "core/util/Util.h"
#include "core/workspace/FTIEntry.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <algorithm>

const QString TableDocumentsFTS::Table = QStringLiteral("FTI");
const QString TableDocumentsFTS::ContentColumn = QStringLiteral("Content");
const QString TableDocumentsFTS::TypeColumn = QStringLiteral("Type");
const QString TableDocumentsFTS::SettingsFile = QString::fromLatin1(FtsSettingsFile::IniFileName);

namespace {
// Read-modify-write of the settings file, one workspace at a time.
QMutex settingsMutex;
} // namespace

QString TableDocumentsFTS::indexName()
{
    return QStringLiteral("IDX_%1_%2").arg(Table, ContentColumn);
}

TableDocumentsFTS::TableDocumentsFTS(QObject* parent) : QObject(parent)
{
    m_textModel = new QStringListModel(this);
    m_regexTextModel = new QStringListModel(this);
    m_htmlModel = new QStringListModel(this);
    m_metaModel = new QStringListModel(this);
    m_regexModel = new QStringListModel(this);
    m_scriptModel = new QStringListModel(this);
}

TableDocumentsFTS::TableDocumentsFTS(const QString& name, TableRequestResponse* requestResponse, QObject* parent)
    : TableDocumentsFTS(parent)
{
    Q_UNUSED(name)
    m_requestResponse = requestResponse;
    auto* database = qobject_cast<WorkspaceDatabase*>(parent);
    if (!database || !database->db() || !database->db()->isValid() || !database->db()->isOpen()) {
        qCritical() << "TableDocumentsFTS requires a valid WorkspaceDatabase parent";
        return;
    }
    m_connectionName =
        QStringLiteral("ConnectionTableDocumentsFTS_%1").arg(quintptr(this), 0, 16, QLatin1Char('0')).toLower();
    m_clone = QSqlDatabase::cloneDatabase(*database->db(), m_connectionName);
    if (!m_clone.open()) {
        qWarning().noquote() << "Failed to open cloned connection:" << m_clone.lastError().text();
        return;
    }
    writeSettings();
    m_indexName = indexName();
    DBUtil::createTable(
        *database->db(), Table,
        QStringLiteral("CREATE TABLE \"%1\" (\"ID\" INTEGER PRIMARY KEY, \"%2\" VARCHAR(38), \"%3\" BLOB "
                       "SUB_TYPE 1, \"%4\" INTEGER)")
            .arg(Table, WorkspaceDatabase::DBField_UID, ContentColumn, TypeColumn));
    // An index that is missing or was never built (a first opening without the
    // plug-in, a build that failed) is made now.
    prepareIndex();
}

TableDocumentsFTS::~TableDocumentsFTS()
{
    const QString name = m_connectionName;
    m_clone.close();
    m_clone = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

void TableDocumentsFTS::writeSettings()
{
    const QString folder = QString::fromLocal8Bit(qgetenv(FirebirdEmbedded::RootVariable));
    if (folder.isEmpty()) {
        qWarning() << "FIREBIRD is not set; skipping Lucene FTS configuration";
        return;
    }
    QString error;
    if (!writeSettingsSection(folder, m_clone.databaseName(), &error))
        qWarning().noquote() << error;
}

bool TableDocumentsFTS::writeSettingsSection(const QString& folder, const QString& databaseName, QString* error)
{
    const QString path = folder + QLatin1Char('/') + SettingsFile;
    QString section = databaseName;
    section.replace(QStringLiteral("//"), QStringLiteral("/"));
    const QString directory = QFileInfo(databaseName).absolutePath();
    QMutexLocker lock(&settingsMutex);
    QDir().mkpath(folder);
    // Bytes, not text: the other sections stay as they were, byte for byte.
    QByteArray text;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Failed to read FTS config %1 %2").arg(path, file.errorString());
            return false;
        }
        text = file.readAll();
        file.close();
    }
    std::string updated;
    std::string refusal;
    const QByteArray sectionBytes = section.toUtf8();
    const QByteArray directoryBytes = directory.toUtf8();
    if (!FtsSettingsFile::withDirectory(std::string_view(text.constData(), size_t(text.size())),
                                        std::string_view(sectionBytes.constData(), size_t(sectionBytes.size())),
                                        std::string_view(directoryBytes.constData(), size_t(directoryBytes.size())),
                                        &updated, &refusal)) {
        *error = QStringLiteral("Failed to write FTS config %1 for %2: %3")
                     .arg(path, section, QString::fromStdString(refusal));
        return false;
    }
    CheckedFileWriter writer(path);
    if (!writer.open() || !writer.write(QByteArray::fromStdString(updated))) {
        *error = QStringLiteral("Failed to open FTS config for write %1 %2").arg(path, writer.errorString());
        return false;
    }
    if (!writer.commit()) {
        *error = QStringLiteral("Failed to commit FTS config %1 %2").arg(path, writer.errorString());
        return false;
    }
    qDebug().noquote() << "FTS config section ready" << path << section << directory;
    return true;
}

void TableDocumentsFTS::prepareIndex()
{
    QString status;
    bool hasField = false;
    {
        QSqlQuery query(m_clone);
        query.prepare(QStringLiteral("SELECT FTS$INDEX_STATUS FROM FTS$INDICES WHERE FTS$INDEX_NAME = ?"));
        query.addBindValue(m_indexName);
        if (!query.exec()) {
            qWarning().noquote() << "Full-text index status unavailable:" << query.lastError().text();
            return;
        }
        if (query.next())
            status = query.value(0).toString().trimmed();
        query.finish();
        if (!status.isEmpty() && status != QLatin1String("N"))
            return;
        query.prepare(
            QStringLiteral("SELECT 1 FROM FTS$INDEX_SEGMENTS WHERE FTS$INDEX_NAME = ? AND FTS$FIELD_NAME = ?"));
        query.addBindValue(m_indexName);
        query.addBindValue(ContentColumn);
        hasField = query.exec() && query.next();
    }
    if (!m_clone.transaction()) {
        qWarning().noquote() << "Transaction failed:" << m_clone.lastError().text();
        return;
    }
    if (status.isEmpty()) {
        if (!runIndexStep(
                QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('%1', '%2')").arg(m_indexName, Table),
                "Failed to create full-text index:"))
            return;
        qDebug() << "Full-text index created successfully.";
    }
    if (!hasField && !runIndexStep(QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('%1', '%2')")
                                       .arg(m_indexName, ContentColumn),
                                   "Failed to add index field:"))
        return;
    if (!runIndexStep(QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('%1')").arg(m_indexName),
                      "Failed to build the full-text index:"))
        return;
    if (!m_clone.commit()) {
        qWarning().noquote() << "Commit failed:" << m_clone.lastError().text();
        m_clone.rollback();
        return;
    }
    qDebug() << "Full-text index created and built successfully.";
}

bool TableDocumentsFTS::runIndexStep(const QString& statement, const char* failure)
{
    bool done = false;
    QString error;
    {
        QSqlQuery query(m_clone);
        done = query.exec(statement);
        if (!done)
            error = query.lastError().text();
    }
    if (!done) {
        qWarning().noquote() << failure << error;
        m_clone.rollback();
    }
    return done;
}

void TableDocumentsFTS::add(const QString& uid, const QString& url, const QString& mimeType, const qint64& timeStamp,
                            const QString& html, const QString& text, const QString& regexHtml,
                            const QString& regexText, const QString& script, const QString& meta)
{
    if (QThread::currentThread() != thread()) {
        QPointer<TableDocumentsFTS> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, uid, url, mimeType, timeStamp, html, text, regexHtml, regexText, script, meta] {
                if (self)
                    self->add(uid, url, mimeType, timeStamp, html, text, regexHtml, regexText, script, meta);
            },
            Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&m_mutex);
    if (m_stopped || !m_clone.isOpen())
        return;
    if (!m_clone.transaction()) {
        qCritical().noquote() << "fti trans" << m_clone.lastError().text();
        return;
    }
    {
        QSqlQuery insert(m_clone);
        insert.prepare(
            QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES(NEXT VALUE FOR %1_seq, ?, "
                           "?, ?) RETURNING ID")
                .arg(Table, ContentColumn, TypeColumn, WorkspaceDatabase::DBField_UID));
        insert.bindValue(2, uid);
        addFTI(html, insert, Enums::HTML);
        addFTI(text, insert, Enums::Text);
        addFTI(regexHtml, insert, Enums::RegexHTML);
        addFTI(regexText, insert, Enums::RegexText);
        addFTI(script, insert, Enums::Script);
        addFTI(meta, insert, Enums::Meta);
    }
    if (!m_clone.commit())
        qCritical().noquote() << "fti commit" << m_clone.lastError().text();
    if (!m_clone.transaction())
        qCritical() << "UPDATE_INDEXES transaction ERROR";
    {
        QSqlQuery update(m_clone);
        if (!update.exec(QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES")))
            qDebug().noquote() << "Failed to execute FTS$UPDATE_INDEXES:" << update.lastError().text();
    }
    if (!m_clone.commit())
        qCritical().noquote() << "fti UPDATE_INDEXES commit" << m_clone.lastError().text();
}

void TableDocumentsFTS::addFTI(const QString& text, QSqlQuery& insert, Enums::ContentTypes type)
{
    if (text.isEmpty())
        return;
    insert.bindValue(0, text);
    insert.bindValue(1, int(type));
    if (!insert.exec())
        qCritical().noquote() << "TableDocumentsFTS::add fti" << insert.lastError().text() << insert.lastQuery();
    if (!insert.isActive() || !insert.next()) {
        qDebug() << "Failed to retrieve new record ID";
        return;
    }
    const int key = insert.value(0).toInt();
    insert.finish();
    QSqlQuery log(m_clone);
    if (!log.exec(QStringLiteral("EXECUTE PROCEDURE FTS$LOG_BY_ID('%1', %2, 'I');").arg(Table).arg(key)))
        qDebug().noquote() << "Failed to execute FTS$LOG_BY_ID:" << log.lastError().text();
}

void TableDocumentsFTS::stop()
{
    qDebug() << "TableDocumentsFTS::stop";
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    qDebug() << "TableDocumentsFTS::stopped";
}

void TableDocumentsFTS::setIsLoading(bool isLoading)
{
    if (m_isLoading == isLoading)
        return;
    m_isLoading = isLoading;
    emit isLoadingChanged();
}

void TableDocumentsFTS::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    setIsLoading(true);
    QTimer::singleShot(100, Qt::PreciseTimer, this, [this, query] {
        clear();
        m_query = query;
        search();
        emit entriesChanged();
        emit queryChanged();
        setIsLoading(false);
    });
}

void TableDocumentsFTS::setQueryNoSearch(const QString& query)
{
    m_query = query;
    emit queryChanged();
    std::sort(m_entries.begin(), m_entries.end(), [](const QVariant& left, const QVariant& right) {
        auto* first = left.value<FTIEntry*>();
        auto* second = right.value<FTIEntry*>();
        return (first ? first->timeStamp() : 0) > (second ? second->timeStamp() : 0);
    });
}

void TableDocumentsFTS::clear()
{
    setCurrent(nullptr);
    Util::freeVariantList(m_entries);
    emit entriesChanged();
}

void TableDocumentsFTS::addEntry(FTIEntry* entry)
{
    m_entries.append(QVariant::fromValue(entry));
}

void TableDocumentsFTS::setCurrent(FTIEntry* entry)
{
    if (entry == m_current)
        return;
    m_current = entry;
    const auto show = [entry](QStringListModel* model, Enums::ContentTypes type) {
        model->setStringList(entry ? Util::splitStringToModel(entry->content(type)) : QStringList());
    };
    show(m_htmlModel, Enums::HTML);
    emit htmlModelChanged();
    show(m_metaModel, Enums::Meta);
    emit metaModelChanged();
    show(m_regexModel, Enums::RegexHTML);
    emit regexModelChanged();
    show(m_scriptModel, Enums::Script);
    emit scriptModelChanged();
    show(m_textModel, Enums::Text);
    emit textModelChanged();
    show(m_regexTextModel, Enums::RegexText);
    emit regexTextModelChanged();
    emit currentChanged();
}

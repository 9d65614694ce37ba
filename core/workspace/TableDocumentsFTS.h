#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringListModel>
#include <QVariantList>

class FTIEntry;
class QSqlQuery;
class TableRequestResponse;

// The full-text index of a workspace's captured HTML responses: table "FTI",
// one row per response and non-empty content type, with the full-text search
// plug-in's Lucene index IDX_FTI_Content over its "Content" column. Writes the
// plug-in's "fts.ini" section for the workspace database, adds the documents
// that the exchange table hands in, and answers the query property 100 ms after
// it is set with FTIEntry hits; the current entry's six texts are shown as line
// models. Works on a connection of its own, a clone of the workspace's.
class VELMO_LIB_EXPORT TableDocumentsFTS : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/workspace/FTIEntry.h")
    Q_PROPERTY(QStringListModel* htmlModel READ htmlModel WRITE setModel NOTIFY htmlModelChanged)
    Q_PROPERTY(QStringListModel* metaModel READ metaModel WRITE setModel NOTIFY metaModelChanged)
    Q_PROPERTY(QStringListModel* regexModel READ regexModel WRITE setModel NOTIFY regexModelChanged)
    Q_PROPERTY(QStringListModel* scriptModel READ scriptModel WRITE setModel NOTIFY scriptModelChanged)
    Q_PROPERTY(QStringListModel* textModel READ textModel WRITE setModel NOTIFY textModelChanged)
    Q_PROPERTY(QStringListModel* regexTextModel READ regexTextModel WRITE setModel NOTIFY regexTextModelChanged)
    Q_PROPERTY(FTIEntry* current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)

public:
    static const QString Table;
    static const QString ContentColumn;
    static const QString TypeColumn;
    static const QString SettingsFile;
    // The plug-in's index of this table: "IDX_FTI_Content".
    static QString indexName();

    // No connection and no exchange table: add and search do nothing.
    explicit TableDocumentsFTS(QObject* parent = nullptr);
    // The parent must be the workspace database; name plays no part.
    TableDocumentsFTS(const QString& name, TableRequestResponse* requestResponse, QObject* parent);
    ~TableDocumentsFTS() override;

    // Stores the response's non-empty texts, one row per content type, and has
    // the plug-in index them. Callable from any thread: work runs on this
    // object's thread.
    Q_INVOKABLE void add(const QString& uid, const QString& url, const QString& mimeType, const qint64& timeStamp,
                         const QString& html, const QString& text, const QString& regexHtml, const QString& regexText,
                         const QString& script, const QString& meta);
    // Runs query and appends its hits to entries.
    void search();
    // Stops every further database work; callable from any thread.
    void stop();

    // Writes or replaces the section of the database in the plug-in's settings
    // file in folder, found as the plug-in finds it (FtsSettingsFile), leaving
    // the others. False with the reason in error when the file could not be
    // read or written, or cannot name the database's folder.
    static bool writeSettingsSection(const QString& folder, const QString& databaseName, QString* error);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    // Sets the query without searching and sorts the entries newest first.
    void setQueryNoSearch(const QString& query);
    void clear();
    void addEntry(FTIEntry* entry);
    FTIEntry* current() const { return m_current; }
    void setCurrent(FTIEntry* entry);
    QVariantList entries() const { return m_entries; }
    // Only the searches change the list.
    void setEntries(const QVariantList&) { emit entriesChanged(); }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool isLoading);

    QStringListModel* htmlModel() const { return m_htmlModel; }
    QStringListModel* metaModel() const { return m_metaModel; }
    QStringListModel* regexModel() const { return m_regexModel; }
    QStringListModel* scriptModel() const { return m_scriptModel; }
    QStringListModel* textModel() const { return m_textModel; }
    QStringListModel* regexTextModel() const { return m_regexTextModel; }
    void setModel(QStringListModel*) {}

signals:
    void htmlModelChanged();
    void metaModelChanged();
    void regexModelChanged();
    void scriptModelChanged();
    void textModelChanged();
    void regexTextModelChanged();
    void currentChanged();
    void entriesChanged();
    void queryChanged();
    void isLoadingChanged();

private:
    void writeSettings();
    void prepareIndex();
    bool runIndexStep(const QString& statement, const char* failure);
    void addFTI(const QString& text, QSqlQuery& insert, Enums::ContentTypes type);

    TableRequestResponse* m_requestResponse = nullptr;
    QSqlDatabase m_clone;
    QString m_connectionName;
    QString m_indexName;
    QMutex m_mutex;
    bool m_stopped = false;
    bool m_isLoading = false;
    QString m_query;
    QVariantList m_entries;
    FTIEntry* m_current = nullptr;
    QStringListModel* m_textModel = nullptr;
    QStringListModel* m_regexTextModel = nullptr;
    QStringListModel* m_htmlModel = nullptr;
    QStringListModel* m_metaModel = nullptr;
    QStringListModel* m_regexModel = nullptr;
    QStringListModel* m_scriptModel = nullptr;
};

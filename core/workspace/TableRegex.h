#pragma once

#include "core/records/Enums.h"
#include "core/util/SqlQueryWrapper.h"
#include "velmo_lib_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DravoDatabase;
class RegexEntry;
class WorkspaceDatabase;

// The regular expressions of a workspace and what they found in its tabs'
// pages: a copy of the settings database's expressions ("Regex") plus the
// built-in HTML-comments expression, the scanned page texts that gave matches
// ("Regex_Source") and every match ("Regex_Match"). Shows the results of the
// current tab: a count per expression, the matches of the chosen one, the
// comments and the Base64 words of the last scan.
class VELMO_LIB_EXPORT TableRegex : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int regexID READ regexID WRITE setRegexID NOTIFY regexIDChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int matchesCount READ matchesCount WRITE setMatchesCount NOTIFY matchesCountChanged)
    Q_PROPERTY(QVariantList matches READ matches WRITE setMatches NOTIFY matchesChanged)
    Q_PROPERTY(QVariantList regexEntries READ regexEntries NOTIFY regexEntriesChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)

public:
    // An entry's matches in one text, in order of occurrence.
    using HitMap = QMap<RegexEntry*, QStringList>;

    static const QString CommentsName;
    static const QString CommentsPattern;
    static const QString RegexTable;
    static const QString RegexMatchTable;
    static const QString RegexSourceTable;
    static const QString Match;
    static const QString Source;
    static const QString TimeStamp;
    static const QString RegexID;
    static const QString PageID;
    static const QString Pattern;
    static const QString Enabled;
    static const QString Type;
    static const QString Url;

    // The parent must be the workspace database. Creates the schema and
    // synchronises the expressions with the settings database.
    TableRegex(DravoDatabase* dravoDatabase, QObject* parent);

    // One result line of a match: a JSON object with "Reg_Type" and
    // "Reg_Value", so that any name or match gives one valid line.
    static QString resultLine(const QString& name, const QString& match);

    // Copies the settings database's expressions into the workspace and
    // reloads regexEntries and the comments entry.
    void ReInit();
    // Reloads regexEntries from the table: enabled rows and the built-in
    // comments pattern.
    void loadRegexes(const QString& table, const QString& nameColumn, const QString& patternColumn,
                     const QString& idColumn);
    // The counts, matchesCount, matches and the order of regexEntries for the
    // current tab.
    void loadMaches();
    // Prepares and binds, does not run, the query on the workspace connection
    // of the stored matches of an expression in a tab (match, page time stamp,
    // page URL, match ID).
    void createQuery(SqlQueryWrapper& query, const int& regexId, const QString& tabId);
    // One line per match of every expression in use within the text.
    QString getResult(const QString& text);

    // Scans one page of a tab; callable from any thread, returns at once when
    // called from another one.
    void AddPage(const QString& url, const QString& html, const QString& text, const QString& resourceId,
                 const QString& tabId, const Enums::RegexTypes& type);
    // Removes what a scan of the type stored for the tab.
    void clear(const Enums::RegexTypes& type, const QString& tabId);
    // Sets base64 to the Base64 words of the text with their decoded text.
    void collectBase64(const QString& text);
    // One line "word - decoded" per Base64 word of the text.
    static QString base64Findings(const QString& text);
    // Adds the entry's matches in the text to the map.
    void matchRegex(HitMap& map, RegexEntry* entry, const QString& text);
    // Stores one page text; its new "ID", or -1.
    int addPage2Db(const int& tabId, const QString& text, const QString& url, const int& pageType);
    // Stores the matches of the map; the insert has the page ID bound already.
    void addRegexMatches2Db(const HitMap& map, SqlQueryWrapper& insert);

    int regexID() const { return m_regexID; }
    void setRegexID(const int& regexID);
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool isLoading);
    int matchesCount() const { return m_matchesCount; }
    void setMatchesCount(int count);
    QVariantList matches() const { return m_matches; }
    void setMatches(const QVariantList&) {}
    // Each a variant holding a RegexEntry*; the comments entry is not among them.
    QVariantList regexEntries() const { return m_regexEntries; }
    QString comments();
    void setComments(const QString&) {}
    QString base64() const { return m_base64; }
    void setBase64(const QString& base64);
    RegexEntry* commentsEntry() const { return m_commentsEntry; }
    QString currentTab() const { return m_tab; }

signals:
    void regexIDChanged();
    void matchesChanged();
    void commentsChanged();
    void base64Changed();
    void matchesCountChanged();
    void regexEntriesChanged();
    void isLoadingChanged();

public slots:
    void setResource(QString rid) { m_resource = rid; }
    void setTab(QString tid) { m_tab = tid; }

private:
    bool usable() const;
    void synchroniseExpressions();
    void takeCommentsEntry();

    DravoDatabase* m_dravoDatabase = nullptr;
    QString m_resource;
    QString m_tab;
    int m_matchesCount = 0;
    QVariantList m_matches;
    RegexEntry* m_commentsEntry = nullptr;
    int m_regexID = -1;
    QVariantList m_regexEntries;
    WorkspaceDatabase* m_database = nullptr;
    bool m_isLoading = false;
    QString m_base64;
};

/*
 * Tests the full-text index of a workspace from three sides: storing and searching documents, the
 * "fts.ini" file that tells the plug-in where an index lies, and the entry objects that a search
 * returns. Documents go in through addDocument, are stored asynchronously, and come back either
 * through the query property or, once the workspace is closed, through isql, so that the two
 * answers can be compared. Traffic rows are stored separately, because the query property shows
 * only documents that have one. The settings tests need no database: they write the file and read
 * it again with the plug-in's own parser.
 */
#include "core/firebird/FtsSettingsFile.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/FTIEntry.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"
#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QTest>
#include <QThread>

#include <memory>
#include <stdexcept>

using namespace FtsTestSupport;
using WorkspaceTestSupport::onWorker;

namespace {

// One response as addDocument hands it to the table. The list may be shorter than six: missing
// texts count as empty and are not stored.
struct Document
{
    QString uid;
    QStringList texts; // HTML, Text, RegexHTML, RegexText, Script, Meta
};

// The sections of an fts.ini file as the plug-in reads them, as JSON; a file
// that it refuses gives the reason.
QJsonObject pluginSections(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray text = file.readAll();
    // The plug-in's own parser decides what the file means, so a test cannot pass on a reading
    // that the plug-in does not share.
    ini::IniFileBase settings;
    try {
        // The view only points into text, which therefore has to live until decode returns. A
        // malformed file ends in a std::logic_error, whose text becomes the error.
        settings.decode(std::string_view(text.constData(), size_t(text.size())));
    } catch (const std::logic_error& failure) {
        *error = QString::fromUtf8(failure.what());
        return {};
    }
    // QJsonObject keeps its keys sorted, so keys() does not tell the order of the sections in the
    // file.
    QJsonObject sections;
    for (const auto& [name, section] : settings) {
        QJsonObject keys;
        for (const auto& [key, field] : section)
            keys.insert(QString::fromStdString(key), QString::fromStdString(field.text()));
        sections.insert(QString::fromStdString(name), keys);
    }
    return sections;
}

} // namespace

class TestWorkspaceDocuments : public QObject
{
    Q_OBJECT

private:
    FtsTestRoot root;
    // Numbers the workspace folders and the settings folders alike, so no two tests or data rows
    // share one.
    int counter = 0;
    // Made by the first row of hostileQueries and kept for the others. Declared after root, it is
    // destroyed first, and the workspace is closed while its folder still exists.
    std::unique_ptr<WorkspaceDatabase> hostileWorkspace;

    // Reads the first column over the workspace's own connection, so it works while the workspace
    // is open. A failing statement gives its error text as the only row, which then shows up in
    // the comparison.
    static QStringList rowsOf(WorkspaceDatabase& database, const QString& select)
    {
        SqlQueryWrapper query = database.sqlQueryWrapper();
        QStringList rows;
        if (!query.exec(select))
            return {query.lastError().text()};
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    }

    // Every workspace in a folder of its own: the index folder lies beside it.
    QString newWorkspace()
    {
        // The counter is raised first, so the first workspace lies in "workspaces/1". Sharing a
        // folder would mix the index folders of two databases.
        const QString folder = root.path() + QStringLiteral("/workspaces/%1").arg(++counter);
        QDir().mkpath(folder);
        return folder + QStringLiteral("/workspace");
    }

    // The UIDs that the plug-in finds for a query, best first, read with
    // isql-fb once the workspace is closed.
    QStringList isqlSearch(const QString& path, const QString& query)
    {
        // The query is put into the SQL text itself, so callers must pass words without quotes. At
        // most 100 hits are returned, one per stored text, so a UID can occur several times.
        const IsqlResult result = root.runOne(
            path + QStringLiteral(".FDB"),
            QStringLiteral("SELECT F.\"UID\" FROM FTS$SEARCH('IDX_FTI_Content', '%1', 100) S JOIN \"FTI\" F ON "
                           "F.\"ID\" = S.FTS$ID ORDER BY S.FTS$SCORE DESC;")
                .arg(query));
        // The prefix tells a failed search from one that found nothing, which gives an empty list.
        if (result.failed())
            return {QStringLiteral("error: ") + result.errorText()};
        return result.column(QStringLiteral("UID"));
    }

    // A traffic row of the workspace for the UID.
    static bool storeExchange(WorkspaceDatabase& database, const QString& uid, qint64 time)
    {
        if (!database.transaction(QStringLiteral("test")))
            return false;
        bool stored = false;
        {
            // The block ends the query object before the transaction is committed.
            SqlQueryWrapper insert = database.sqlQueryWrapper();
            insert.prepare(QStringLiteral("INSERT INTO \"RequestResponse\" (\"ID\", \"UID\", \"Request_Url\", "
                                          "\"Response_Mime_Type\", \"TimeStamp_UTC\", \"Response_Data_Length\") "
                                          "VALUES (NEXT VALUE FOR RequestResponse_seq, ?, ?, 'text/html', ?, 1234)"));
            insert.addBindValue(uid);
            insert.addBindValue(QStringLiteral("https://site.test/") + uid);
            insert.addBindValue(time);
            stored = insert.exec();
            if (!stored)
                qWarning() << insert.lastError().text();
        }
        // The commit stands first in the expression: the other way round, a failed insert would
        // skip it and leave the transaction open.
        return database.transactionCommit() && stored;
    }

    // Sets the query and waits for its search.
    static QVariantList searchFor(TableDocumentsFTS* index, const QString& query)
    {
        // wait() counts only signals that arrive while it runs. The helper thus relies on
        // queryChanged coming after setQuery has returned, for an empty query and a stopped
        // workspace too.
        QSignalSpy searched(index, &TableDocumentsFTS::queryChanged);
        index->setQuery(query);
        // One placeholder entry, so that a timeout cannot pass for a search that found nothing.
        if (!searched.wait(20000))
            return {QStringLiteral("no search")};
        return index->entries();
    }

    // value() gives an empty string past the end of the list. The URL is made from the UID just as
    // in storeExchange, so an entry's URL can be checked whichever row it comes from.
    static void addDocument(TableDocumentsFTS* documents, const Document& document)
    {
        const QStringList& t = document.texts;
        documents->add(document.uid, QStringLiteral("https://site.test/") + document.uid, QStringLiteral("text/html"),
                       1700000000000, t.value(0), t.value(1), t.value(2), t.value(3), t.value(4), t.value(5));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        // New workspaces copy the seed that the build makes.
        QVERIFY(WorkspaceTestSupport::useBuiltSeed());
    }

    // Responses handed in from a worker thread are stored per non-empty text
    // and indexed; the index is built when the workspace, a copy of the seed,
    // is first opened.
    void addedResponsesAreIndexed()
    {
        const QString path = newWorkspace();
        const QList<Document> documents{
            {QStringLiteral("{00000000-0000-4000-8000-000000000001}"),
             {QStringLiteral("<p>falcon nest</p>"), QStringLiteral("falcon nest")}},
            {QStringLiteral("{00000000-0000-4000-8000-000000000002}"),
             {QString(), QStringLiteral("heron"), QString(), QString(), QStringLiteral("falcon script"),
              QStringLiteral("meta")}},
            {QStringLiteral("{00000000-0000-4000-8000-000000000003}"), {}},
        };
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableDocumentsFTS* index = database.documents();
            QVERIFY(index);
            // The add comes from another thread than the one that owns the workspace, so the texts
            // have to be handed over to it.
            onWorker([&] {
                for (const Document& document : documents)
                    addDocument(index, document);
            });
            // The stop of the workspace stores what was queued before.
        }
        const IsqlResult rows =
            root.runOne(path + QStringLiteral(".FDB"),
                        QStringLiteral("SELECT \"UID\", \"Type\" FROM \"FTI\" ORDER BY \"UID\", \"Type\";"));
        QVERIFY2(!rows.failed(), qPrintable(rows.errorText()));
        // The first document gives types 0 and 1, the second 1, 4 and 5, and the third, having no
        // text, gives no row. Ordered by UID and then type, that is 0, 1, 1, 4, 5.
        QCOMPARE(rows.column(QStringLiteral("Type")), QStringList({"0", "1", "1", "4", "5"}));
        QStringList falcon = isqlSearch(path, QStringLiteral("falcon"));
        falcon.sort();
        // The first document matches twice, in HTML and Text, and the second once, in Script. The
        // hits come by score, so they are sorted before the comparison.
        QCOMPARE(falcon, QStringList({documents.at(0).uid, documents.at(0).uid, documents.at(1).uid}));
        QCOMPARE(isqlSearch(path, QStringLiteral("heron")), QStringList({documents.at(1).uid}));
        const IsqlResult status =
            root.runOne(path + QStringLiteral(".FDB"), QStringLiteral("SELECT FTS$INDEX_STATUS FROM FTS$INDICES;"));
        // One row means that opening the workspace made a single index, and "C" is the status that
        // it has once built.
        QCOMPARE(status.column(QStringLiteral("FTS$INDEX_STATUS")), QStringList({"C"}));
        QCOMPARE(root.runOne(path + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) AS N FROM FTS$LOG;"))
                     .column(QStringLiteral("N")),
                 QStringList({"0"}));
    }

    // A search through the query property: one entry per traffic row and
    // matching content type, in UID order, the UIDs those of FTS$SEARCH; the
    // current entry's texts as line models.
    void queryFindsEntries()
    {
        const QString path = newWorkspace();
        const QString a = QStringLiteral("{00000000-0000-4000-8000-0000000000c1}");
        const QString b = QStringLiteral("{00000000-0000-4000-8000-0000000000c2}");
        const QString twice = QStringLiteral("{00000000-0000-4000-8000-0000000000c3}");
        // This UID gets a document but no traffic row. It is the smallest of the four, so if it
        // were let in it would come first in UID order.
        const QString noRow = QStringLiteral("{00000000-0000-4000-8000-0000000000c0}");
        QStringList foundUids;
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableDocumentsFTS* index = database.documents();
            // The times run against the UID order, with b newest, then twice, then a, so that
            // sorting by time and sorting by UID give different results below.
            QVERIFY(storeExchange(database, a, 1700000000001));
            QVERIFY(storeExchange(database, b, 1700000000003));
            QVERIFY(storeExchange(database, twice, 1700000000002));
            onWorker([&] {
                addDocument(index, {b, {QString(), QStringLiteral("kestrel")}});
                addDocument(index, {a,
                                    {QStringLiteral("<p>kestrel gyr</p><p>wing</p>"), QStringLiteral("kestrel gyr"),
                                     QStringLiteral("gyr rx"), QStringLiteral("gyr rt"), QStringLiteral("gyr sc"),
                                     QStringLiteral("gyr me")}});
                addDocument(index, {noRow, {QStringLiteral("kestrel")}});
                addDocument(index, {twice, {{}, {}, {}, {}, {}, QStringLiteral("plover")}});
                addDocument(index, {twice, {{}, {}, {}, {}, {}, QStringLiteral("plover")}});
            });
            // The documents are stored some time after the worker has ended, so the count is
            // polled. It ends at 10: one text for b, six for a, one for noRow and one for each of
            // the two adds of twice.
            QTRY_COMPARE_WITH_TIMEOUT(rowsOf(database, QStringLiteral("SELECT COUNT(*) FROM \"FTI\"")),
                                      QStringList({"10"}), 20000);

            QVariantList entries = searchFor(index, QStringLiteral("kestrel"));
            QVERIFY(!index->isLoading());
            QStringList uids;
            QStringList sources;
            for (const QVariant& item : entries) {
                auto* entry = item.value<FTIEntry*>();
                QVERIFY(entry);
                uids << entry->uid();
                // The last three characters of the UID are enough to tell the rows apart, as in
                // "c1} HTML".
                sources << entry->uid().right(3) + QLatin1Char(' ') + entry->source();
                QCOMPARE(entry->url(), QStringLiteral("https://site.test/") + entry->uid());
                QCOMPARE(entry->mimeType(), QStringLiteral("text/html"));
                // The size is the length stored in the traffic row, not that of the indexed text.
                QCOMPARE(entry->size(), 1234);
            }
            QCOMPARE(uids, QStringList({a, a, b}));
            // Only the UID order is fixed; the two types of the same UID may come either way
            // round, so the sources are sorted first.
            sources.sort();
            QCOMPARE(sources, QStringList({"c1} HTML", "c1} Text", "c2} Text"}));
            // Kept beyond the block, to be compared with a direct search after the workspace is
            // closed.
            foundUids = uids;

            // The current entry's texts; the types that did not match stay empty.
            auto* first = entries.first().value<FTIEntry*>();
            QSignalSpy current(index, &TableDocumentsFTS::currentChanged);
            QSignalSpy html(index, &TableDocumentsFTS::htmlModelChanged);
            index->setCurrent(first);
            // The stored HTML has no line break; the model splits it between the two paragraphs.
            QCOMPARE(index->htmlModel()->stringList(), QStringList({"<p>kestrel gyr</p>", "<p>wing</p>"}));
            QCOMPARE(index->textModel()->stringList(), QStringList({"kestrel gyr"}));
            // These four texts of the same document hold "gyr" but not "kestrel", so this search
            // does not load them.
            for (QStringListModel* model :
                 {index->regexModel(), index->regexTextModel(), index->scriptModel(), index->metaModel()})
                QVERIFY(model->stringList().isEmpty());
            // Setting the same entry again is no change and sends no signal.
            index->setCurrent(first);
            QCOMPARE(current.count(), 1);
            index->setCurrent(nullptr);
            QVERIFY(index->htmlModel()->stringList().isEmpty() && index->textModel()->stringList().isEmpty());
            QCOMPARE(current.count(), 2);
            // Once when the model was filled and once when it was cleared.
            QCOMPARE(html.count(), 2);

            // Matching in all six texts: six entries, and all six models.
            entries = searchFor(index, QStringLiteral("gyr"));
            QCOMPARE(entries.size(), 6);
            index->setCurrent(entries.first().value<FTIEntry*>());
            const QList<QPair<QStringListModel*, QString>> models{{index->htmlModel(), "<p>kestrel gyr</p>"},
                                                                  {index->textModel(), "kestrel gyr"},
                                                                  {index->regexModel(), "gyr rx"},
                                                                  {index->regexTextModel(), "gyr rt"},
                                                                  {index->scriptModel(), "gyr sc"},
                                                                  {index->metaModel(), "gyr me"}};
            // value(0) gives an empty string for an empty model, so a missing text fails the
            // comparison instead of reading out of range.
            for (const auto& [model, line] : models)
                QCOMPARE(model->stringList().value(0), line);

            // Added twice: two entries of one type, each with both texts.
            entries = searchFor(index, QStringLiteral("plover"));
            QCOMPARE(entries.size(), 2);
            // The two stored rows share UID and type, so each hit is joined with both texts and
            // "plover" appears twice in a row.
            for (const QVariant& item : entries)
                QCOMPARE(item.value<FTIEntry*>()->content(Enums::Meta), QStringLiteral("ploverplover"));

            // Newest first without a search.
            searchFor(index, QStringLiteral("kestrel OR plover"));
            // Created after the search, so that it counts only what setQueryNoSearch causes.
            QSignalSpy changed(index, &TableDocumentsFTS::entriesChanged);
            index->setQueryNoSearch(QStringLiteral("kept"));
            QStringList order;
            for (const QVariant& item : index->entries())
                order << item.value<FTIEntry*>()->uid();
            // Five hits: one for b, two for twice and two for a. Their times end in 3, 2 and 1,
            // which gives this order. The entries are the same as before and only their order
            // changes, without entriesChanged.
            QCOMPARE(order, QStringList({b, twice, twice, a, a}));
            QCOMPARE(changed.count(), 0);
            QCOMPARE(index->query(), QStringLiteral("kept"));

            // After a stop nothing is added, and a query leaves no entries.
            index->stop();
            // Reading still works after the stop, so the unchanged count of 10 shows that this
            // document was dropped.
            addDocument(index, {a, {QStringLiteral("kestrel")}});
            QCOMPARE(rowsOf(database, QStringLiteral("SELECT COUNT(*) FROM \"FTI\"")), QStringList({"10"}));
            // The empty result also means that queryChanged still came, since a timeout would have
            // left the placeholder entry.
            QVERIFY(searchFor(index, QStringLiteral("kestrel")).isEmpty());
        }
        // The join with the traffic table drops noRow, which does match "kestrel", and leaves a, a
        // and b as in the property search.
        const IsqlResult direct = root.runOne(
            path + QStringLiteral(".FDB"),
            QStringLiteral("SELECT F.\"UID\" FROM FTS$SEARCH('IDX_FTI_Content', 'kestrel', 100) S JOIN \"FTI\" F ON "
                           "F.\"ID\" = S.FTS$ID JOIN \"RequestResponse\" R ON R.\"UID\" = F.\"UID\";"));
        QVERIFY2(!direct.failed(), qPrintable(direct.errorText()));
        QStringList expected = direct.column(QStringLiteral("UID"));
        expected.sort();
        QCOMPARE(foundUids, expected);
    }

    // The query is a bound value: whatever it holds, the statement stays the
    // same, a text the plug-in cannot parse finds nothing and the table stays.
    void hostileQueries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("found");
        // Taken as one search text, the OR leaves "kestrel" free to match alone. Put into the
        // statement, the first quote would end the SQL literal.
        QTest::newRow("quote") << "kestrel' OR '1'='1" << 1;
        // Would empty the table if it were run as SQL; the row count checked after each query
        // shows that it was not.
        QTest::newRow("statement end") << "x'); DELETE FROM \"FTI\"; --" << 0;
        QTest::newRow("unparsable") << "AND (" << 0;
        QTest::newRow("empty") << "" << 0;
        // The stored text is in lower case, so the search has to ignore case.
        QTest::newRow("upper case") << "KESTREL" << 1;
    }

    void hostileQueries()
    {
        QFETCH(QString, query);
        QFETCH(int, found);
        if (!hostileWorkspace) {
            hostileWorkspace = std::make_unique<WorkspaceDatabase>(newWorkspace(), nullptr, nullptr);
            const QString uid = QStringLiteral("{00000000-0000-4000-8000-0000000000d1}");
            QVERIFY(storeExchange(*hostileWorkspace, uid, 1));
            // The first data row searches straight after this add and expects a hit, so a search
            // has to see the documents queued before it.
            addDocument(hostileWorkspace->documents(), {uid, {QString(), QStringLiteral("kestrel")}});
        }
        TableDocumentsFTS* index = hostileWorkspace->documents();
        // Gives each row a held query that differs from its own, so that even the empty query is a
        // change.
        index->setQueryNoSearch(QStringLiteral("previous"));
        QCOMPARE(searchFor(index, query).size(), found);
        QCOMPARE(rowsOf(*hostileWorkspace, QStringLiteral("SELECT COUNT(*) FROM \"FTI\"")), QStringList({"1"}));
    }

    // An index that is missing or never built (a first opening without the
    // plug-in, a build that failed) is made when the workspace opens again.
    void unbuiltIndexIsBuiltAtTheNextOpening_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::newRow("missing") << QStringList({"DELETE FROM FTS$INDICES;"});
        QTest::newRow("status N") << QStringList({"UPDATE FTS$INDICES SET FTS$INDEX_STATUS = 'N';"});
        // Only the key segment stays, so reopening has to restore the indexed field as well as
        // build the index.
        QTest::newRow("status N without its field") << QStringList(
            {"DELETE FROM FTS$INDEX_SEGMENTS WHERE NOT FTS$KEY;", "UPDATE FTS$INDICES SET FTS$INDEX_STATUS = 'N';"});
    }

    void unbuiltIndexIsBuiltAtTheNextOpening()
    {
        QFETCH(QStringList, damage);
        const QString path = newWorkspace();
        const QString uid = QStringLiteral("{00000000-0000-4000-8000-0000000000b1}");
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            addDocument(database.documents(), {uid, {QStringLiteral("osprey")}});
        }
        // The commit makes the damage visible to the connections that follow.
        for (const IsqlResult& damaged : root.run(path + QStringLiteral(".FDB"), damage + QStringList({"COMMIT;"})))
            QVERIFY2(!damaged.failed(), qPrintable(damaged.errorText()));
        // The index files lie beside the database in folders of their own. They are removed too,
        // so that a later hit cannot come from the files of the first build.
        for (const QString& folder : QDir(QFileInfo(path).absolutePath()).entryList({"IDX_*"}, QDir::Dirs))
            QVERIFY(QDir(QFileInfo(path).absolutePath() + QLatin1Char('/') + folder).removeRecursively());
        // Confirms that the damage took effect: the search has to fail here, or the success after
        // reopening would prove nothing.
        QVERIFY(isqlSearch(path, QStringLiteral("osprey")).value(0).startsWith(QStringLiteral("error: ")));
        {
            // The rows stored before are found after the build.
            WorkspaceDatabase database(path, nullptr, nullptr);
        }
        QCOMPARE(isqlSearch(path, QStringLiteral("osprey")), QStringList({uid}));
        QCOMPARE(root.runOne(path + QStringLiteral(".FDB"), QStringLiteral("SELECT FTS$INDEX_STATUS FROM FTS$INDICES;"))
                     .column(QStringLiteral("FTS$INDEX_STATUS")),
                 QStringList({"C"}));
    }

    // "fts.ini": one section per database, read as the plug-in reads it; an
    // earlier one of the same database (its name byte for byte) replaced up to
    // the next section, every later one of that name removed, the others left
    // as they were.
    void settingsSectionPerDatabase_data()
    {
        // The columns are the file's content beforehand, the database name passed in, the section
        // expected for it, and the other sections that have to survive, in sorted order.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("others");
        const QString db = QStringLiteral("/data/one/ws.FDB");
        // A null array means that neither the file nor its folder exists, so both have to be
        // created.
        QTest::newRow("no file") << QByteArray() << db << db << QStringList();
        // The new header needs a line break before it; otherwise it would become part of the value
        // "/data/two".
        QTest::newRow("other section without a final line break")
            << QByteArray("[/data/two/ws.FDB]\nftsDirectory=/data/two") << db << db
            << QStringList({"/data/two/ws.FDB"});
        // The old section goes as a whole, with its "extra" key and the blank line, and the next
        // header marks where to stop.
        QTest::newRow("lines up to the next section")
            << QByteArray("[/data/one/ws.FDB]\nftsDirectory=/old\nextra=1\n\n[/data/two/ws.FDB]\nftsDirectory=/t\n")
            << db << db << QStringList({"/data/two/ws.FDB"});
        QTest::newRow("same name in other letter case: another database")
            << QByteArray("[/DATA/ONE/WS.FDB]\nftsDirectory=/old\n[/data/two/ws.FDB]\nftsDirectory=/t\n") << db << db
            << QStringList({"/DATA/ONE/WS.FDB", "/data/two/ws.FDB"});
        // Blanks and a carriage return after the bracket still make it a header of this database,
        // and with no section after it the replacement runs to the end of the file.
        QTest::newRow("same database last in the file")
            << QByteArray("[/data/two/ws.FDB]\nftsDirectory=/t\n[/data/one/ws.FDB]  \r\nftsDirectory=/old") << db << db
            << QStringList({"/data/two/ws.FDB"});
        // The plug-in takes "[name]=" as the header of name, and the last value.
        QTest::newRow("a later header of the same database")
            << QByteArray("[/data/one/ws.FDB]\nftsDirectory=/old\n[/data/two/ws.FDB]\nftsDirectory=/t\n"
                          "[/data/one/ws.FDB]=\nftsDirectory=\n")
            << db << db << QStringList({"/data/two/ws.FDB"});
        // The doubled slash is reduced to one in the section name, so both spellings of the path
        // lead to the same section.
        QTest::newRow("double slash") << QByteArray() << QStringLiteral("/data//one/ws.FDB") << db << QStringList();
        // Read as a pattern, "a.b" would also match "a+b" and the other section would be lost; the
        // names have to be compared as plain text.
        QTest::newRow("expression characters in the name")
            << QByteArray("[/data/a+b/(x).FDB]\nftsDirectory=/keep\n") << QStringLiteral("/data/a.b/(x).FDB")
            << QStringLiteral("/data/a.b/(x).FDB") << QStringList({"/data/a+b/(x).FDB"});
        // Unescaped, "#" would start a comment and cut the header.
        QTest::newRow("comment character and blanks in the folder")
            << QByteArray() << QStringLiteral("/data/#1 case/ws.FDB") << QStringLiteral("/data/#1 case/ws.FDB")
            << QStringList();
    }

    void settingsSectionPerDatabase()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, database);
        QFETCH(QString, section);
        QFETCH(QStringList, others);
        const QString folder = root.path() + QStringLiteral("/settings/%1").arg(++counter);
        const QString file = folder + QStringLiteral("/fts.ini");
        // isNull() and not isEmpty(): an empty but existing file would be a different case from no
        // file at all.
        if (!before.isNull()) {
            QVERIFY(QDir().mkpath(folder));
            QFile ini(file);
            // The file object ends with this block, which writes out and closes the file before
            // the call below reads it.
            QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write(before) == before.size());
        }
        QString error;
        QVERIFY2(TableDocumentsFTS::writeSettingsSection(folder, database, &error), qPrintable(error));
        QJsonObject parsed = pluginSections(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The directory is the folder of the database: "/data/one" for "/data/one/ws.FDB".
        QCOMPARE(parsed.value(section).toObject().value(QStringLiteral("ftsDirectory")).toString(),
                 QFileInfo(database).absolutePath());
        // A key left from the replaced section, such as "extra", would show up here.
        QCOMPARE(parsed.value(section).toObject().keys(), QStringList({"ftsDirectory"}));
        parsed.remove(section);
        // keys() comes sorted, with upper case before lower case, which is why "/DATA/ONE/WS.FDB"
        // stands before "/data/two/ws.FDB" in the data.
        QCOMPARE(parsed.keys(), others);
        // The others keep their lines.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray after = written.readAll();
        for (const QString& other : others) {
            const qsizetype at = before.indexOf("[" + other.toUtf8() + "]");
            // Cuts out one section as it stood before. For "/DATA/ONE/WS.FDB" the header starts at
            // 0 and the next "\n[" is at 36, so 36 bytes have to reappear unchanged. With no
            // section after it, -1 takes the rest of the file.
            const qsizetype end = before.indexOf("\n[", at + 1);
            QVERIFY(after.contains(before.mid(at, end < 0 ? -1 : end - at)));
        }
        // Writing again changes nothing.
        QVERIFY(TableDocumentsFTS::writeSettingsSection(folder, database, &error));
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Compared byte for byte, so repeated openings of a workspace cannot make the file grow or
        // reorder it.
        QCOMPARE(again.readAll(), after);
    }

    void settingsFileThatCannotBeReadIsLeftAlone()
    {
        const QString folder = root.path() + QStringLiteral("/settings/unreadable");
        // A folder named "fts.ini" cannot be opened as a file by any user, which file permissions
        // alone would not ensure for root.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/fts.ini")));
        QString error;
        QVERIFY(!TableDocumentsFTS::writeSettingsSection(folder, QStringLiteral("/x/ws.FDB"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Failed to")), qPrintable(error));
        // The folder is still there, so the failed read did not lead to a replacement.
        QVERIFY(QFileInfo(folder + QStringLiteral("/fts.ini")).isDir());
    }

    void settingsThatCannotNameTheDatabaseAreRefused_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("reason");
        // The first "]" ends a section header, so this name would be cut to "/data/a".
        QTest::newRow("bracket in the name")
            << QStringLiteral("/data/a]b/ws.FDB") << QStringLiteral("the database name holds \"]\" or a line feed");
        // A header is a single line, and the line feed would break it in two.
        QTest::newRow("line feed in the name")
            << QStringLiteral("/data/a\nb/ws.FDB") << QStringLiteral("the database name holds \"]\" or a line feed");
        QTest::newRow("folder ending in a blank")
            << QStringLiteral("/data/a /ws.FDB") << QStringLiteral("the directory starts or ends with a blank");
    }

    // A name or folder that the plug-in would read otherwise is refused with
    // the reason, and the file stays as it was.
    void settingsThatCannotNameTheDatabaseAreRefused()
    {
        QFETCH(QString, database);
        QFETCH(QString, reason);
        const QString folder = root.path() + QStringLiteral("/settings/refused-%1").arg(++counter);
        QVERIFY(QDir().mkpath(folder));
        const QByteArray before("[/data/two/ws.FDB]\nftsDirectory=/t\n");
        QVERIFY(TestSupport::writeBytes(folder + QStringLiteral("/fts.ini"), before));
        QString error;
        QVERIFY(!TableDocumentsFTS::writeSettingsSection(folder, database, &error));
        // Only the start and the reason at the end are fixed; what lies between them is left open.
        QVERIFY2(error.startsWith(QStringLiteral("Failed to write FTS config ")) && error.endsWith(reason),
                 qPrintable(error));
        QCOMPARE(TestSupport::readBytes(folder + QStringLiteral("/fts.ini")), before);
    }

    void entryProperties()
    {
        // 7 lies outside the six content types, which run from 0 to 5, so the source falls back to
        // "Unknown".
        FTIEntry entry(Enums::ContentTypes(7), 0, QStringLiteral("u"), QStringLiteral("text/html"),
                       QStringLiteral("{id}"), {{Enums::Text, QStringLiteral("t")}}, 12, nullptr);
        QCOMPARE(entry.source(), QStringLiteral("Unknown"));
        QCOMPARE(entry.timeStampGUI(), QStringLiteral("1970-01-01 00:00:00.000"));
        QCOMPARE(entry.content(Enums::Text), QStringLiteral("t"));
        // A type without a text gives an empty string.
        QVERIFY(entry.content(Enums::HTML).isEmpty());
        QSignalSpy url(&entry, &FTIEntry::urlChanged);
        // The same value as in the constructor, so no change is signalled.
        entry.setUrl(QStringLiteral("u"));
        QCOMPARE(url.count(), 0);
        QSignalSpy gui(&entry, &FTIEntry::timeStampGUIChanged);
        entry.setTimeStamp(1700000000123);
        // The time is in milliseconds and shown in UTC whatever the local zone: 1700000000 seconds
        // give 22:13:20 and the remaining 123 are the fraction.
        QCOMPARE(entry.timeStampGUI(), QStringLiteral("2023-11-14 22:13:20.123"));
        // The text follows the time stamp, but setTimeStamp does not send timeStampGUIChanged; a
        // listener to that signal is not told.
        QCOMPARE(gui.count(), 0);
        FTIEntry meta(Enums::Meta, 0, {}, {}, {}, {}, 0, nullptr);
        QCOMPARE(meta.source(), QStringLiteral("Meta"));
    }
};

// Provides a QCoreApplication without a GUI; the signal spies need its event handling while they
// wait.
QTEST_GUILESS_MAIN(TestWorkspaceDocuments)
#include "tst_workspace_documents.moc"

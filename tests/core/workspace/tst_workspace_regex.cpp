#include "core/objects/ObjectBase.h"
#include "core/objects/Regex.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/workspace/RegexEntry.h"
#include "core/workspace/TableRegex.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace WorkspaceTestSupport;

namespace {

const QString ResourceUid = QStringLiteral("{0a6b4c55-0000-4000-8000-000000000001}");
const QString TabOne = QStringLiteral("{0a6b4c55-0000-4000-8000-0000000000a1}");
const QString TabTwo = QStringLiteral("{0a6b4c55-0000-4000-8000-0000000000a2}");

// A page with two addresses in its HTML, one of them again in its text, and
// two comments of which one spans a line break.
const QString PageHtml = QStringLiteral(
    "<html><!-- first --><body><p>ann@site.test</p><p>bob@site.test</p>\n<!-- two\nlines --><!--x--></body></html>");
const QString PageText = QStringLiteral("ann@site.test wrote");

QStringList entryNames(const QVariantList& entries)
{
    QStringList names;
    for (const QVariant& item : entries)
        names.append(item.value<RegexEntry*>()->name());
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

RegexEntry* entryNamed(const TableRegex* table, const QString& name)
{
    for (const QVariant& item : table->regexEntries())
        if (item.value<RegexEntry*>()->name() == name)
            return item.value<RegexEntry*>();
    return nullptr;
}

// One expression of the settings database.
void defineExpression(DravoDatabase& settings, const QString& name, const QString& pattern, bool enabled,
                      bool buildIn = false)
{
    Regex regex;
    regex.setName(name);
    regex.setValue(pattern);
    regex.setChecked(enabled);
    regex.setBuildIn(buildIn);
    settings.updateRegex(&regex, true, false);
}

// The rows of a select on the open workspace, columns joined by "|".
QStringList rows(WorkspaceDatabase& database, const QString& select)
{
    SqlQueryWrapper query = database.sqlQueryWrapper();
    QStringList found;
    if (!query.exec(select)) {
        found.append(QStringLiteral("error: ") + query.lastError().text());
        return found;
    }
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns.append(query.value(i).toString());
        found.append(columns.join(QLatin1Char('|')));
    }
    return found;
}

} // namespace

class TestWorkspaceRegex : public QObject
{
    Q_OBJECT

private:
    WorkspaceFolder dir;
    std::unique_ptr<DravoDatabase> settings;
    std::unique_ptr<WorkspaceDatabase> base64Workspace;

    QString newWorkspace() { return dir.newWorkspace(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(useBuiltSeed());
        settings = std::make_unique<DravoDatabase>(dir.filePath(QStringLiteral("settings.sqlite")));
        defineExpression(*settings, QStringLiteral("Email"), QStringLiteral("[a-z]+@[a-z]+\\.test"), true);
        defineExpression(*settings, QStringLiteral("Ann"), QStringLiteral("ann"), true);
        defineExpression(*settings, QStringLiteral("Off"), QStringLiteral("site"), false);
        defineExpression(*settings, QStringLiteral("Built"), QStringLiteral("<blink>"), true, true);
    }

    void entryCountsShowInTheDisplayName()
    {
        RegexEntry entry(4, QStringLiteral("Email"), QStringLiteral("x"), nullptr);
        QCOMPARE(entry.displayName(), QStringLiteral("(0) Email"));
        QSignalSpy count(&entry, &RegexEntry::countChanged);
        QSignalSpy display(&entry, &RegexEntry::displayNameChanged);
        QSignalSpy name(&entry, &RegexEntry::nameChanged);
        entry.setCount(0);
        entry.setDisplayName(QStringLiteral("other"));
        QCOMPARE(count.count() + display.count(), 0);
        entry.setCount(12);
        QCOMPARE(entry.displayName(), QStringLiteral("(12) Email"));
        entry.setName(QStringLiteral("Email"));
        QCOMPARE(name.count(), 1);
        QCOMPARE(display.count(), 2);
        QCOMPARE(count.count(), 1);
    }

    // The workspace's copy of the expressions: enabled ones in use, a disabled
    // one kept with "Enabled" 0, the comments row inserted once and kept apart.
    void synchronisationKeepsTheCommentsRow()
    {
        const QString path = newWorkspace();
        int commentsId = -1;
        {
            WorkspaceDatabase database(path, settings.get(), nullptr);
            TableRegex* table = database.regexMatches();
            QVERIFY(table);
            QCOMPARE(sorted(entryNames(table->regexEntries())), QStringList({"Ann", "Built", "Email"}));
            QVERIFY(table->commentsEntry());
            QVERIFY(table->commentsEntry()->internal());
            QCOMPARE(table->commentsEntry()->pattern, TableRegex::CommentsPattern);
            commentsId = table->commentsEntry()->id();
            QCOMPARE(rows(database, QStringLiteral("SELECT \"Enabled\" FROM \"Regex\" WHERE \"Name\" = 'Off'")),
                     QStringList({"0"}));

            // Disabled in the settings: kept, out of use.
            defineExpression(*settings, QStringLiteral("Ann"), QStringLiteral("ann"), false);
            database.ReInitRegex();
            QCOMPARE(sorted(entryNames(table->regexEntries())), QStringList({"Built", "Email"}));
            QCOMPARE(table->commentsEntry()->id(), commentsId);
            defineExpression(*settings, QStringLiteral("Ann"), QStringLiteral("ann"), true);
        }
        {
            WorkspaceDatabase database(path, settings.get(), nullptr);
            QCOMPARE(database.regexMatches()->commentsEntry()->id(), commentsId);
            QCOMPARE(sorted(entryNames(database.regexMatches()->regexEntries())),
                     QStringList({"Ann", "Built", "Email"}));
        }
        const QString file = path + QStringLiteral(".FDB");
        QCOMPARE(
            isqlRows(file, QStringLiteral(
                               "SELECT CAST(\"Name\" AS VARCHAR(40)), \"Enabled\" FROM \"Regex\" ORDER BY \"ID\"")),
            QStringList({"Ann 1", "Email 1", "Off 0", "Built 1", "Velmo-Comments 0"}));
    }

    // Common and Comments scans: matches stored and counted per tab, a second
    // scan of a kind replacing the first, a scan from a worker thread.
    void scansStoreAndCountPerTab()
    {
        const QString path = newWorkspace();
        {
            WorkspaceDatabase database(path, settings.get(), nullptr);
            TableRegex* table = database.regexMatches();
            table->setTab(TabOne);
            const QString url = QStringLiteral("https://site.test/a");

            // From a worker: posted, nothing stored when the call returns.
            int countOnReturn = -1;
            onWorker([&] {
                table->AddPage(url, PageHtml, PageText, ResourceUid, TabOne, Enums::RegexTypes::Common);
                countOnReturn = table->matchesCount();
            });
            QCOMPARE(countOnReturn, 0);
            QTRY_COMPARE_WITH_TIMEOUT(table->matchesCount(), 5, 20000);
            QVERIFY(!table->isLoading());
            table->AddPage(url, PageHtml, PageText, ResourceUid, TabOne, Enums::RegexTypes::Common);
            QCOMPARE(table->matchesCount(), 5);
            // The second scan replaced the first: one HTML and one text page.
            QCOMPARE(rows(database, QStringLiteral("SELECT \"Type\", \"Url\" FROM \"Regex_Source\" ORDER BY \"Type\"")),
                     QStringList({"0|" + url, "1|" + url}));
            QCOMPARE(entryNamed(table, QStringLiteral("Email"))->count(), 3); // two in HTML, one in text
            QCOMPARE(entryNamed(table, QStringLiteral("Ann"))->count(), 2);
            QCOMPARE(entryNamed(table, QStringLiteral("Built"))->count(), 0);
            QCOMPARE(entryNames(table->regexEntries()).first(), QStringLiteral("Email"));

            table->setRegexID(entryNamed(table, QStringLiteral("Email"))->id());
            QStringList values;
            for (const QVariant& item : table->matches())
                values.append(item.value<ObjectBase*>()->value());
            values.sort();
            QCOMPARE(values, QStringList({"ann@site.test", "ann@site.test", "bob@site.test"}));
            QCOMPARE(table->matches().first().value<ObjectBase*>()->name(), url);

            // Comments: the one-line comments only; a second scan replaces them.
            QSignalSpy comments(table, &TableRegex::commentsChanged);
            table->AddPage(url, PageHtml, PageText, ResourceUid, TabOne, Enums::RegexTypes::Comments);
            table->AddPage(url, PageHtml, PageText, ResourceUid, TabOne, Enums::RegexTypes::Comments);
            QCOMPARE(comments.count(), 2);
            QStringList found = table->comments().split(QLatin1Char('\n'));
            found.sort();
            QCOMPARE(found, QStringList({"", "<!-- first -->", "<!--x-->"}));
            QCOMPARE(table->matchesCount(), 5);

            // Another tab: stored, the current tab's view untouched.
            table->AddPage(url, QStringLiteral("<p>cy@site.test</p>"), QString(), ResourceUid, TabTwo,
                           Enums::RegexTypes::Common);
            QCOMPARE(table->matchesCount(), 5);
            table->setTab(TabTwo);
            table->loadMaches();
            QCOMPARE(table->matchesCount(), 1);
            QVERIFY(table->comments().isEmpty());

            // A Common scan that finds nothing removes the tab's pages, the
            // comment matches with them.
            table->setTab(TabOne);
            table->AddPage(url, QStringLiteral("<p>nothing</p>"), QString(), ResourceUid, TabOne,
                           Enums::RegexTypes::Common);
            QCOMPARE(table->matchesCount(), 0);
            QVERIFY(table->comments().isEmpty());
            QVERIFY(table->matches().isEmpty());
        }
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) FROM \"Regex_Match\"")),
                 QStringList({"1"}));
    }

    void scanOfAnUnknownTabWithoutMatchesAddsNoTab()
    {
        const QString path = newWorkspace();
        WorkspaceDatabase database(path, settings.get(), nullptr);
        database.regexMatches()->AddPage(QStringLiteral("u"), QStringLiteral("<p>none</p>"), QString(), ResourceUid,
                                         TabOne, Enums::RegexTypes::Common);
        QCOMPARE(rows(database, QStringLiteral("SELECT COUNT(*) FROM \"Tab\"")), QStringList({"0"}));
    }

    void resultLinesAreJson_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("plain") << "Word"
                               << "w[a-z]+"
                               << "we want wine" << QStringList({"we", "want", "wine"});
        QTest::newRow("quote and backslash") << "Q\"uote\\"
                                             << "\"[^\"]*\\\\\""
                                             << "say \"a\\\" ok" << QStringList({"\"a\\\""});
        QTest::newRow("break-out") << "N"
                                   << "x.*"
                                   << "x\", \"Extra\":\"1" << QStringList({"x\", \"Extra\":\"1"});
        QTest::newRow("control characters") << "C"
                                            << "c\\s."
                                            << "c\tz" << QStringList({"c\tz"});
        QTest::newRow("no match") << "None"
                                  << "zzz"
                                  << "abc" << QStringList();
        QTest::newRow("bad pattern") << "Bad"
                                     << "("
                                     << "((" << QStringList();
    }

    void resultLinesAreJson()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        DravoDatabase own(dir.filePath(QStringLiteral("result-%1.sqlite").arg(dir.next())));
        defineExpression(own, name, pattern, true);
        WorkspaceDatabase database(newWorkspace(), &own, nullptr);
        const QString result = database.regexMatches()->getResult(text);
        QStringList lines = result.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString());
        if (matches.isEmpty())
            QVERIFY(result.isEmpty());
        QCOMPARE(lines.size(), matches.size());
        for (int i = 0; i < lines.size(); ++i) {
            QJsonParseError error;
            const QJsonObject line = QJsonDocument::fromJson(lines.at(i).toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(line.keys(), QStringList({"Reg_Type", "Reg_Value"}));
            QCOMPARE(line.value(QStringLiteral("Reg_Type")).toString(), name);
            QCOMPARE(line.value(QStringLiteral("Reg_Value")).toString(), matches.at(i));
        }
    }

    void base64Words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("word") << "see SGVsbG8gV29ybGQ= here"
                              << "SGVsbG8gV29ybGQ= - Hello World\n";
        QTest::newRow("twice, tab and line feed") << "SGVsbG8=\tSGVsbG8=\nx"
                                                  << "SGVsbG8= - Hello\nSGVsbG8= - Hello\n";
        QTest::newRow("no upper case after the first") << "Abcdefgh"
                                                       << "";
        QTest::newRow("padding inside") << "SG=sbG8="
                                        << "";
        QTest::newRow("length not a multiple of four") << "SGVsbG8"
                                                       << "";
        QTest::newRow("not UTF-8") << "//5BQg=="
                                   << "";
        QTest::newRow("no-break space stays in the word") << "SGVsbG8=\u00a0SGVsbG8="
                                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void base64Words()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        if (!base64Workspace)
            base64Workspace = std::make_unique<WorkspaceDatabase>(newWorkspace(), settings.get(), nullptr);
        TableRegex* table = base64Workspace->regexMatches();
        table->setTab(TabOne);
        table->AddPage(QString(), QString(), text, ResourceUid, TabOne, Enums::RegexTypes::Base64);
        QCOMPARE(table->base64(), found);
        QVERIFY(!table->isLoading());
        // Another tab leaves the findings alone.
        table->AddPage(QString(), QString(), QStringLiteral("T3RoZXI="), ResourceUid, TabTwo,
                       Enums::RegexTypes::Base64);
        QCOMPARE(table->base64(), found);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceRegex)
#include "tst_workspace_regex.moc"

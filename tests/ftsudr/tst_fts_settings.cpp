// The settings of the full-text directory: the fts.ini decoder linked directly,
// and getFTSDirectory in the engine of the test's root with fts.ini, fts.conf,
// both or neither, damaged files included; after every call the same
// connection answers again.

#include "core/firebird/FtsSettingsFile.h"

#include "tests/ftsudr/FtsTestRoot.h"

#include <QTest>

#include <fstream>
#include <stdexcept>

using FtsTestSupport::IsqlResult;

namespace {

using Sections = QMap<QString, QMap<QString, QString>>;

// Copies the decoded settings into nested QMaps, which QCOMPARE can check against a row in one
// step. The maps are sorted, so the order in which the decoder holds its sections and keys plays
// no part in the comparison.
Sections sectionsOf(const ini::IniFileBase& settings)
{
    Sections sections;
    for (const auto& [name, section] : settings) {
        // Taking the reference creates the entry at once, so a section without keys still shows up
        // in the result instead of vanishing from the comparison.
        QMap<QString, QString>& keys = sections[QString::fromStdString(name)];
        for (const auto& [key, field] : section)
            keys.insert(QString::fromStdString(key), QString::fromStdString(field.text()));
    }
    return sections;
}

} // namespace

// Tests at two levels. The decode tests call the decoder in this process and look at sections and
// exceptions; the directory tests write settings files and ask the engine through SQL. Several
// faulty inputs appear at both levels with the same message, so a change to the decoder's wording
// or line count must be made in both tables.
class TestFtsSettings : public QObject
{
    Q_OBJECT

private:
    // One root serves all tests, and its settings files outlive a test. A test that queries the
    // engine therefore has to write both files first.
    FtsTestSupport::FtsTestRoot root;
    // Set once in initTestCase; later it is both the database to connect to and the name put into
    // the settings in place of %1.
    QString database;

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can rely on the
    // root and the database being there.
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        database = root.databasePath(QStringLiteral("Settings.fdb"));
        QVERIFY(root.createDatabase(database));
    }

    // A row with an empty error must decode to exactly the given sections. In a row with an error
    // the sections column is not looked at, because decode has to throw.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << Sections() << QString();
        // The comment is cut off and the blanks around key and value go: "   /fts/a  # the root"
        // leaves "/fts/a".
        QTest::newRow("comment after the value") << QByteArray("[/db/a.fdb]\nftsDirectory   =   /fts/a  # the root\n")
                                                 << Sections{{"/db/a.fdb", {{"ftsDirectory", "/fts/a"}}}} << QString();
        // Unlike keys and values, section names keep their blanks, so " db " and "db" are two
        // different sections.
        QTest::newRow("blanks inside the brackets")
            << QByteArray("[ db ]\nk=v\n") << Sections{{" db ", {{"k", "v"}}}} << QString();
        // The file holds \#1, which becomes #1. This is how a path containing the comment
        // character can be written.
        QTest::newRow("escaped comment character") << QByteArray("[s]\nftsDirectory = /fts/\\#1\n")
                                                   << Sections{{"s", {{"ftsDirectory", "/fts/#1"}}}} << QString();
        // A backslash that does not stand before # is an ordinary character, and one at the end of
        // a line does not join it to the next.
        QTest::newRow("backslash elsewhere")
            << QByteArray("[s]\nk = a\\b\\\n") << Sections{{"s", {{"k", "a\\b\\"}}}} << QString();
        // The second [s] adds to the first although [t] lies between them: a stays 1, while k
        // changes from first to second.
        QTest::newRow("sections merge, last key wins")
            << QByteArray("[s]\na = 1\nk = first\n[t]\nb=2\n[s]\nk = second\n")
            << Sections{{"s", {{"a", "1"}, {"k", "second"}}}, {"t", {{"b", "2"}}}} << QString();
        // Only the first = separates. The later ones belong to the value, and quotes are neither
        // removed nor given a meaning.
        QTest::newRow("more separators and quotes")
            << QByteArray("[s]\nk = \"a=b\" = c\n") << Sections{{"s", {{"k", "\"a=b\" = c"}}}} << QString();
        // The line holding just a form feed counts as blank; otherwise it would be refused for
        // having no separator.
        QTest::newRow("carriage returns and tabs")
            << QByteArray("\t[s]\r\n\tk\t=\tv\r\n\f\r\n") << Sections{{"s", {{"k", "v"}}}} << QString();
        QTest::newRow("empty key and value") << QByteArray("[s]\n=\n") << Sections{{"s", {{"", ""}}}} << QString();
        QTest::newRow("text after the bracket")
            << QByteArray("[s] ignored ] too\nk=v\n") << Sections{{"s", {{"k", "v"}}}} << QString();
        QTest::newRow("comment only lines") << QByteArray("# one\n   # two\n#\n") << Sections() << QString();
        QTest::newRow("key line first") << QByteArray("ftsDirectory = /fts\n[s]\n") << Sections()
                                        << "l.1: ini parsing failed, field has no section";
        QTest::newRow("line without separator") << QByteArray("[s]\n# comment\nno separator here\n") << Sections()
                                                << "l.3: ini parsing failed, no '=' found";
        QTest::newRow("section not closed")
            << QByteArray("\n\n[s\n") << Sections() << "l.3: ini parsing failed, section not closed";
        QTest::newRow("section is empty")
            << QByteArray("[]\n") << Sections() << "l.1: ini parsing failed, section is empty";
        // The comment is removed before the closing bracket is looked for, so "[s#]" is read as
        // "[s".
        QTest::newRow("bracket hidden by a comment")
            << QByteArray("[s#]\n") << Sections() << "l.1: ini parsing failed, section not closed";
        // The length is given because the content begins with a zero byte, where a plain C string
        // would end. The line has no = either, yet the missing section is what gets reported.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01[\n", 5) << Sections()
                                << "l.1: ini parsing failed, field has no section";
    }

    void decode()
    {
        QFETCH(QByteArray, content);
        QFETCH(Sections, sections);
        QFETCH(QString, error);
        ini::IniFileBase settings;
        // Decoding must replace earlier content, not add to it; with this entry left over, even
        // the empty row would fail.
        settings["stale"]["k"] = ini::IniField("v");
        // Both wrong outcomes are caught. If an error row decodes without throwing, the check on
        // the empty error fails; if a good row throws, its message differs from the empty string.
        try {
            settings.decode(std::string_view(content.constData(), size_t(content.size())));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(sectionsOf(settings), sections);
        } catch (const std::logic_error& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
        }
    }

    void unreadableStreamDecodesToNothing()
    {
        // Opening a missing file leaves the stream in a failed state without throwing. The decoder
        // must then end up empty, with the stale section gone.
        std::ifstream missing("/nonexistent/fts.ini");
        ini::IniFileBase settings;
        settings["stale"];
        settings.decode(missing);
        QVERIFY(settings.empty());
    }

    // getFTSDirectory with the settings of each row. %1 stands for the database name.
    void directoryFromTheSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("error");
        // A null array stands for a file that is absent. The "empty fts.ini" row passes
        // QByteArray("") instead, which is empty but not null, and expects a different message.
        const QByteArray none;
        QTest::newRow("fts.ini") << QByteArray("[%1]\nftsDirectory = /fts/ini  # where indexes live\n") << none
                                 << "/fts/ini" << QString();
        QTest::newRow("both files: fts.conf")
            << QByteArray("[%1]\nftsDirectory = /fts/ini\n")
            << QByteArray("database = %1\n{\n  ftsDirectory = /fts/conf\n}\n") << "/fts/conf" << QString();
        QTest::newRow("fts.conf only") << none << QByteArray("database = %1\n{\n  ftsDirectory = /fts/conf\n}\n")
                                       << "/fts/conf" << QString();
        // An existing fts.conf decides alone: when it lacks the database, the matching section in
        // fts.ini is not used as a fallback.
        QTest::newRow("fts.conf without the database, fts.ini with it")
            << QByteArray("[%1]\nftsDirectory = /fts/ini\n")
            << QByteArray("database = /other.fdb\n{\n  ftsDirectory = /fts/other\n}\n") << QString()
            << "Entry \"database = %1\" not found in file fts.conf";
        QTest::newRow("fts.conf entry without block") << none << QByteArray("database = %1\n") << QString()
                                                      << "Key ftsDirectory not found in entry \"database = %1\" file "
                                                         "fts.conf";
        QTest::newRow("fts.conf block without key")
            << none << QByteArray("database = %1\n{\n  other = x\n}\n") << QString()
            << "Key ftsDirectory not found in entry \"database = %1\" file fts.conf";
        QTest::newRow("neither file") << none << none << QString() << "Settings file fts.ini or fts.conf not found";
        QTest::newRow("empty fts.ini") << QByteArray("") << none << QString()
                                       << "Section \"%1\" not found in file fts.ini";
        QTest::newRow("section without key") << QByteArray("[%1]\nother = x\n") << none << QString()
                                             << "Key ftsDirectory not found in section \"%1\" file fts.ini";
        QTest::newRow("blanks inside the brackets") << QByteArray("[ %1 ]\nftsDirectory = /fts\n") << none << QString()
                                                    << "Section \"%1\" not found in file fts.ini";
        // %U becomes the database path in upper case, so Settings.fdb turns into SETTINGS.FDB.
        // Section names are matched with regard to case, and the lookup fails.
        QTest::newRow("other letter case") << QByteArray("[%U]\nftsDirectory = /fts\n") << none << QString()
                                           << "Section \"%1\" not found in file fts.ini";
        QTest::newRow("escaped comment character")
            << QByteArray("[%1]\nftsDirectory = /fts/\\#1\n") << none << "/fts/#1" << QString();
        QTest::newRow("merged sections, last value")
            << QByteArray("[%1]\nftsDirectory = /first\n[x]\na=b\n[%1]\nftsDirectory = /second\n") << none << "/second"
            << QString();
        QTest::newRow("key line first") << QByteArray("ftsDirectory = /fts\n[%1]\n") << none << QString()
                                        << "l.1: ini parsing failed, field has no section";
        QTest::newRow("line without separator") << QByteArray("[%1]\n\nftsDirectory /fts\n") << none << QString()
                                                << "l.3: ini parsing failed, no '=' found";
        QTest::newRow("section not closed")
            << QByteArray("# settings\n[%1\n") << none << QString() << "l.2: ini parsing failed, section not closed";
        QTest::newRow("damaged bytes") << QByteArray("\xff\xfe\x00\x01garbage\n", 12) << none << QString()
                                       << "l.1: ini parsing failed, field has no section";
        // The path is returned without a check that it exists, and its UTF-8 bytes arrive as the
        // same two accented letters.
        QTest::newRow("directory that does not exist")
            << QByteArray("[%1]\nftsDirectory = /no/such/folder/\xc3\xa9t\xc3\xa9\n") << none
            << "/no/such/folder/\u00e9t\u00e9" << QString();
        // The value must come back literally, not be taken as a format string. The replacement of
        // %1 and %U leaves %s and %n alone.
        QTest::newRow("per cent signs") << QByteArray("[%1]\nftsDirectory = /fts/%s%n\n") << none << "/fts/%s%n"
                                        << QString();
        // The value has 1101 characters and comes back cut to the first 255, the slash and 254
        // letters, without an error.
        QTest::newRow("longer than the field") << QByteArray("[%1]\nftsDirectory = /" + QByteArray(1100, 'd') + "\n")
                                               << none << "/" + QString(254, 'd') << QString();
    }

    void directoryFromTheSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, conf);
        QFETCH(QString, directory);
        QFETCH(QString, error);
        // Fills in the database name on a copy of the content. A null array is handed back as it
        // is, so that it still means an absent file.
        const auto named = [&](QByteArray content) {
            if (content.isNull())
                return content;
            return content.replace("%1", database.toUtf8()).replace("%U", database.toUpper().toUtf8());
        };
        // Both files are set for each row, also when one is to be absent; otherwise the fts.conf
        // of an earlier row would override the fts.ini of this one.
        QVERIFY(root.writeSettings(QStringLiteral("fts.ini"), named(ini)));
        QVERIFY(root.writeSettings(QStringLiteral("fts.conf"), named(conf)));
        QString output;
        const QList<IsqlResult> results =
            root.run(database,
                     {QStringLiteral("SELECT FTS$GET_DIRECTORY() AS DIR FROM RDB$DATABASE;"),
                      QStringLiteral("SELECT 'alive' AS STATE FROM RDB$DATABASE;")},
                     &output);
        // Checked before the results are indexed: QCOMPARE leaves the function on a mismatch, so
        // the lines below can count on two entries.
        QCOMPARE(results.size(), 2);
        if (error.isEmpty()) {
            QVERIFY2(!results[0].failed(), qPrintable(results[0].error.join('\n')));
            QCOMPARE(results[0].column(QStringLiteral("DIR")), QStringList{directory});
        } else {
            // The whole error text has to match, with the same name filled in as in the files. On
            // a mismatch the complete isql output is printed.
            QVERIFY2(results[0].errorText() == QString(error).replace(QStringLiteral("%1"), database),
                     qPrintable(output));
        }
        QCOMPARE(results[1].column(QStringLiteral("STATE")), QStringList{"alive"});
    }

    // The engine's parser refuses the file: its error, and the engine lives.
    void damagedFtsConfIsTheEnginesError()
    {
        QVERIFY(root.writeSettings(QStringLiteral("fts.ini"), QByteArray()));
        // The block is opened but its closing brace is missing. With fts.ini absent, this file is
        // the sole source of settings.
        QVERIFY(root.writeSettings(QStringLiteral("fts.conf"), QByteArray("database = x\n{\n  ftsDirectory = /a\n")));
        const QList<IsqlResult> results =
            root.run(database, {QStringLiteral("SELECT FTS$GET_DIRECTORY() AS DIR FROM RDB$DATABASE;"),
                                QStringLiteral("SELECT 'alive' AS STATE FROM RDB$DATABASE;")});
        // Only the end of the message is compared, so what the engine puts before the file name
        // may vary.
        QVERIFY2(
            results[0].errorText().endsWith(QStringLiteral("fts.conf: illegal line << missed closing bracket '}' >>")),
            qPrintable(results[0].error.join('\n')));
        QCOMPARE(results[1].column(QStringLiteral("STATE")), QStringList{"alive"});
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFtsSettings)
#include "tst_fts_settings.moc"

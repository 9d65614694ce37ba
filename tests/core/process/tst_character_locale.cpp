// A user whose login shell sets no locale runs the programs in the C locale,
// whose character set is ASCII; this test runs so (its CTest entry sets LC_ALL=C).
// The process takes a UTF-8 character locale when its application object is
// made, the children that inherit its environment too, and names outside ASCII
// reach the archives and the embedded database intact.

#include "core/archive/Bit7zWrapper.h"
#include "core/process/CharacterLocale.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <langinfo.h>

using namespace ArchiveTest;

class TestCharacterLocale : public QObject
{
    Q_OBJECT

    const QStringList names{QStringLiteral("Aussage M\u00fcller.txt"),
                            QStringLiteral("r\u00e9sum\u00e9/\u65e5\u672c.pdf"),
                            QStringLiteral("\u0634\u0627\u0647\u062f \U0001F600.bin"), QStringLiteral("plain.txt")};

private slots:
    void processAndChildrenUseUtf8()
    {
        QCOMPARE(QByteArray(::nl_langinfo(CODESET)), QByteArray("UTF-8"));
        QString effective;
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
            if (effective.isEmpty())
                effective = qEnvironmentVariable(variable);
        QVERIFY2(CharacterLocale::namesUtf8(effective), qPrintable(effective));
        // A child given no environment of its own inherits ours.
        QProcess locale;
        locale.start(QStringLiteral("/usr/bin/locale"), {QStringLiteral("charmap")});
        QVERIFY(locale.waitForFinished(30000));
        QCOMPARE(locale.readAllStandardOutput().trimmed(), QByteArray("UTF-8"));
    }

    // Plain archives are written and read by libarchive, encrypted ones written by 7zz.
    void archiveNamesOutsideAscii_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QString();
        QTest::newRow("encrypted") << QStringLiteral("Pass 7 word");
    }

    void archiveNamesOutsideAscii()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("tree"));
        for (const QString& name : names)
            QVERIFY(writeFile(root + QLatin1Char('/') + name, name.toUtf8()));
        const QString archive = dir.filePath(QStringLiteral("names.zip"));
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectory(root, archive, password, {}));

        QList<ArchiveItem> items;
        bool encrypted = false;
        ArchiveReadError error;
        QVERIFY2(wrapper.listItems(archive, password, &items, &encrypted, &error), qPrintable(error.message));
        QStringList listed;
        for (const ArchiveItem& item : std::as_const(items))
            if (!item.isFolder)
                listed.append(item.path);
        listed.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(listed, expected);
        QCOMPARE(encrypted, !password.isEmpty());

        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(wrapper.extractDirectory(archive, out, password, {}));
        for (const QString& name : names)
            QCOMPARE(readFile(out + QLatin1Char('/') + name), name.toUtf8());
        QVERIFY(wrapper.testArchive(archive, password));
    }

    // A data folder below a home such as /home/josé.
    void databaseBelowFolderOutsideAscii()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("F\u00e4lle \u65e5"));
        QVERIFY(QDir().mkpath(folder));
        const QString database = folder + QStringLiteral("/Case.FDB");
        QVERIFY(QFile::copy(FirebirdEmbedded::seedDatabase(), database));
        QSqlDatabase connection = FirebirdTestSupport::openConnection(database);
        QVERIFY2(connection.isOpen(), qPrintable(connection.lastError().text()));
        {
            QSqlQuery query(connection);
            QVERIFY(query.exec(QStringLiteral("SELECT MON$DATABASE_NAME FROM MON$DATABASE")) && query.next());
            QCOMPARE(query.value(0).toString(), database);
        }
        FirebirdTestSupport::closeConnection(connection);
    }
};

QTEST_GUILESS_MAIN(TestCharacterLocale)
#include "tst_character_locale.moc"

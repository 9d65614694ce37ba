// The engine root of the programs: prepare lays out the private root with the
// full-text plug-in in plugins/udr, and layOutRoot brings an older root (the
// plugins folder and plugins.conf linked to the installed engine) up to date
// without writing into the installed engine.

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestFirebirdRoot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString install;

    // A copy of the installed engine's layout whose plugins folder holds links
    // to the real plugins: a root that linked it can be checked for writes.
    QString fakeInstall()
    {
        const QString fake = dir.filePath(QStringLiteral("install"));
        if (QFileInfo::exists(fake))
            return fake;
        QDir().mkpath(fake + QStringLiteral("/plugins"));
        for (const QFileInfo& entry :
             QDir(install + QStringLiteral("/plugins")).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(), fake + QStringLiteral("/plugins/") + entry.fileName());
        for (const char* name : {"intl", "firebird.msg", "UDF"})
            QFile::link(install + QLatin1Char('/') + QLatin1String(name),
                        fake + QLatin1Char('/') + QLatin1String(name));
        writeFile(fake + QStringLiteral("/plugins.conf"), "# installed\n");
        return fake;
    }

    void verifyLaidOut(const QString& root, const QString& installed, const QString& moduleFolder)
    {
        const QString plugins = root + QStringLiteral("/plugins");
        QVERIFY(QFileInfo(plugins).isDir());
        QVERIFY(!QFileInfo(plugins).isSymLink());
        for (const QFileInfo& entry :
             QDir(installed + QStringLiteral("/plugins")).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            const QFileInfo link(plugins + QLatin1Char('/') + entry.fileName());
            QVERIFY2(link.isSymLink(), qPrintable(link.filePath()));
            QCOMPARE(link.symLinkTarget(), entry.absoluteFilePath());
        }
        const QString module = plugins + QStringLiteral("/udr/libftsudr.so");
        QVERIFY(QFileInfo(module).isFile());
        QVERIFY(!QFileInfo(module).isSymLink());
        QCOMPARE(digestOf(module), digestOf(moduleFolder + QStringLiteral("/libftsudr.so")));
        const QByteArray conf = contentOf(root + QStringLiteral("/plugins.conf"));
        QVERIFY2(conf.contains("path = $(root)/plugins/udr"), conf.constData());
        QVERIFY(!QFileInfo(root + QStringLiteral("/plugins.conf")).isSymLink());
        QVERIFY(contentOf(root + QStringLiteral("/firebird.conf")).contains("Providers = Engine12"));
        QVERIFY(QFileInfo(root + QStringLiteral("/firebird.msg")).isSymLink());
        // The character sets' module is the root's own file, its configuration a link.
        const QFileInfo intl(root + QStringLiteral("/intl/libfbintl.so"));
        QVERIFY(intl.isFile() && !intl.isSymLink());
        QCOMPARE(digestOf(intl.filePath()), digestOf(installed + QStringLiteral("/intl/libfbintl.so")));
        QVERIFY(QFileInfo(root + QStringLiteral("/intl/fbintl.conf")).isSymLink());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        install = FirebirdEmbedded::installRoot();
        QVERIFY(!install.isEmpty());
    }

    // What every program does first: its private root holds the plug-in.
    void prepareLaysOutThePrivateRoot()
    {
        const QString runtime = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qunsetenv("FIREBIRD");
        qunsetenv("FIREBIRD_LOCK");
        qunsetenv("FIREBIRD_TMP");
        QVERIFY2(FirebirdEmbedded::prepare(), qPrintable(FirebirdEmbedded::prepareError()));
        const QString root = runtime + QStringLiteral("/quorvex-firebird");
        QCOMPARE(qEnvironmentVariable("FIREBIRD"), root);
        verifyLaidOut(root, install, QCoreApplication::applicationDirPath());
    }

    // The engine of the prepared root loads the character sets' module (through
    // a link it refused it: only the built-in sets were there).
    void characterSetsLoadInThePreparedRoot()
    {
        const QString database = dir.filePath(QStringLiteral("charsets.fdb"));
        QVERIFY(FirebirdTestSupport::createDatabase(
            database, QStringLiteral("CREATE TABLE T (A VARCHAR(10) CHARACTER SET WIN1252);\n"
                                     "INSERT INTO T VALUES (_UTF8 'caf\u00e9');\nCOMMIT;\n")));
        const QString output = FirebirdTestSupport::runIsql(
            QStringLiteral("SET LIST ON;\nSELECT OCTET_LENGTH(A) AS N FROM T;\n"), database);
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("N\\s+4"))), qPrintable(output));
    }

    // An older root linked the installed plugins folder and plugins.conf: both
    // become the root's own, and nothing is written through the links.
    void olderLayoutIsReplacedWithoutTouchingTheInstall()
    {
        const QString fake = fakeInstall();
        const QString root = dir.filePath(QStringLiteral("older"));
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link(fake + QStringLiteral("/plugins"), root + QStringLiteral("/plugins")));
        QVERIFY(QFile::link(fake + QStringLiteral("/plugins.conf"), root + QStringLiteral("/plugins.conf")));
        QVERIFY(QFile::link(fake + QStringLiteral("/intl"), root + QStringLiteral("/intl")));
        QString error;
        QVERIFY2(FirebirdEmbedded::layOutRoot(root, fake, TestSupport::binDir(), &error), qPrintable(error));
        verifyLaidOut(root, fake, TestSupport::binDir());
        QVERIFY(!QFileInfo::exists(fake + QStringLiteral("/plugins/udr")));
        QCOMPARE(QDir(fake + QStringLiteral("/intl")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
        QCOMPARE(contentOf(fake + QStringLiteral("/plugins.conf")), QByteArray("# installed\n"));
    }

    // Laid out again: an unchanged module stays, a changed one is replaced by
    // a new file (an engine that loaded the old one keeps it).
    void moduleCopyFollowsTheProgramFolder()
    {
        const QString programs = dir.filePath(QStringLiteral("programs"));
        QVERIFY(QDir().mkpath(programs));
        QVERIFY(writeFile(programs + QStringLiteral("/libftsudr.so"), "first build"));
        const QString root = dir.filePath(QStringLiteral("again"));
        QString error;
        QVERIFY2(FirebirdEmbedded::layOutRoot(root, install, programs, &error), qPrintable(error));
        const QString module = root + QStringLiteral("/plugins/udr/libftsudr.so");
        const QFileInfo first(module);
        QVERIFY(FirebirdEmbedded::layOutRoot(root, install, programs, &error));
        QCOMPARE(QFileInfo(module).fileTime(QFileDevice::FileModificationTime),
                 first.fileTime(QFileDevice::FileModificationTime));
        QFile loaded(module);
        QVERIFY(loaded.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(programs + QStringLiteral("/libftsudr.so"), "second build"));
        QVERIFY(FirebirdEmbedded::layOutRoot(root, install, programs, &error));
        QCOMPARE(contentOf(module), QByteArray("second build"));
        QCOMPARE(loaded.readAll(), QByteArray("first build"));
        // Nothing of the copies is left behind.
        QCOMPARE(QDir(root + QStringLiteral("/plugins/udr")).entryList(QDir::Files), QStringList{"libftsudr.so"});
    }

    // A program folder without the plug-in: the root is laid out all the same.
    void missingModuleIsNoFailure()
    {
        const QString root = dir.filePath(QStringLiteral("without"));
        QString error;
        QVERIFY2(FirebirdEmbedded::layOutRoot(root, install, dir.filePath(QStringLiteral("empty")), &error),
                 qPrintable(error));
        QVERIFY(QFileInfo(root + QStringLiteral("/plugins/udr")).isDir());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/plugins/udr/libftsudr.so")));
    }
};

QTEST_GUILESS_MAIN(TestFirebirdRoot)
#include "tst_firebird_root.moc"

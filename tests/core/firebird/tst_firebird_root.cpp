// The engine root of the programs: prepare lays out the private root with the
// full-text plug-in in plugins/udr, and layOutRoot brings an older root (the
// plugins folder and plugins.conf linked to the installed engine) up to date
// without writing into the installed engine. Each process and each tool run
// has a lock folder of its own: a process killed while it held a mutex of the
// engine's shared state hangs no later attach of another.

#include "core/firebird/FirebirdEmbedded.h"
#include "core/process/TemporaryRunFolder.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// The test program as a process of the engine: it prepares, attaches to the
// database, prints "lock <its lock folder>" and "attached", and with
// HoldArgument stays attached until its standard input closes.
const QString AttachArgument = QStringLiteral("--attach");
const QString HoldArgument = QStringLiteral("--hold");

int runAttach(const QString& database, bool hold)
{
    if (!FirebirdEmbedded::prepare())
        return 2;
    std::printf("lock %s\n", qEnvironmentVariable(FirebirdEmbedded::LockVariable).toLocal8Bit().constData());
    std::fflush(stdout);
    QSqlDatabase db = FirebirdTestSupport::openConnection(database);
    bool ok = db.isOpen();
    {
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && query.next();
    }
    if (!ok)
        return 3;
    std::printf("attached\n");
    std::fflush(stdout);
    char line[64];
    while (hold && std::fgets(line, sizeof line, stdin)) {
    }
    FirebirdTestSupport::closeConnection(db);
    return 0;
}

// The process-shared mutex at the head of the engine's trace storage
// ("fb12_trace"), in glibc's layout: lock word, count, owner thread, users.
constexpr qint64 TraceMutexOffset = 0x10;
constexpr qint64 TraceMutexKindOffset = 0x20;
constexpr qint32 ProcessSharedMutex = 0x80;

// Sets the storage's mutex to locked by the thread `owner`, as a process
// killed while it held it leaves it; false when the file is not the storage
// with an unlocked, process-shared mutex.
bool lockTraceMutex(const QString& storage, qint32 owner)
{
    QFile file(storage);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(TraceMutexOffset))
        return false;
    qint32 words[5] = {};
    if (file.read(reinterpret_cast<char*>(words), sizeof words) != qint64(sizeof words) || words[0] != 0 ||
        words[(TraceMutexKindOffset - TraceMutexOffset) / 4] != ProcessSharedMutex)
        return false;
    const qint32 locked[4] = {1, 0, owner, 1};
    return file.seek(TraceMutexOffset) &&
           file.write(reinterpret_cast<const char*>(locked), sizeof locked) == qint64(sizeof locked) && file.flush();
}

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
        // A lock folder of this process's own in the root, named as its own.
        const QFileInfo lock(qEnvironmentVariable(FirebirdEmbedded::LockVariable));
        QVERIFY2(lock.isDir(), qPrintable(lock.filePath()));
        QCOMPARE(lock.absolutePath(), root);
        QVERIFY(QRegularExpression(QStringLiteral("^lock-[a-z0-9]+$")).match(lock.fileName()).hasMatch());
        QVERIFY(QFileInfo::exists(lock.filePath() + QStringLiteral(".lock")));
        QCOMPARE(lock.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), QFile::Permissions());
        QCOMPARE(qEnvironmentVariable(FirebirdEmbedded::ProcessLockVariable), lock.filePath());
    }

    // A tool (isql-fb, gfix) gets a lock folder of its run, which goes with it.
    void toolRunGetsALockFolderOfItsOwn()
    {
        const QString own = qEnvironmentVariable(FirebirdEmbedded::LockVariable);
        QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
        std::unique_ptr<TemporaryRunFolder> toolLock;
        QString error;
        QVERIFY2(FirebirdEmbedded::toolEnvironment(environment, &toolLock, &error), qPrintable(error));
        const QString tool = environment.value(QLatin1String(FirebirdEmbedded::LockVariable));
        QVERIFY(toolLock);
        QVERIFY(tool != own);
        QVERIFY(QFileInfo(tool).isDir());
        QCOMPARE(QFileInfo(tool).absolutePath(), QFileInfo(own).absolutePath());
        QVERIFY(!environment.contains(QLatin1String(FirebirdEmbedded::ProcessLockVariable)));
        QCOMPARE(environment.value(QLatin1String(FirebirdEmbedded::RootVariable)),
                 qEnvironmentVariable(FirebirdEmbedded::RootVariable));
        toolLock.reset();
        QVERIFY(!QFileInfo::exists(tool));
        QVERIFY(QFileInfo(own).isDir());
    }

    // A lock folder whose trace storage a killed process left locked, while
    // another process still maps it (so the engine never starts it afresh):
    // an attach through it hangs for ever. A child that inherits it as its
    // parent's folder makes its own and attaches; one given it from outside
    // uses it (and hangs, which shows the folder poisoned).
    void childAttachesBesideItsParentsPoisonedLockFolder()
    {
        const QString parentLock = dir.filePath(QStringLiteral("parent-lock"));
        QVERIFY(QDir().mkpath(parentLock));
        const QString held = dir.filePath(QStringLiteral("held.fdb"));
        const QString control = dir.filePath(QStringLiteral("control.fdb"));
        const QString database = dir.filePath(QStringLiteral("attached.fdb"));
        for (const QString& path : {held, control, database})
            QVERIFY(FirebirdTestSupport::createDatabase(path));

        // A process of the poisoned folder that stays attached.
        QProcessEnvironment given = ChildProcessEnvironment::cleaned();
        given.insert(QLatin1String(FirebirdEmbedded::LockVariable), parentLock);
        given.remove(QLatin1String(FirebirdEmbedded::ProcessLockVariable));
        QProcess holder;
        holder.setProcessEnvironment(given);
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(), {AttachArgument, held, HoldArgument});
        QByteArray holderOutput;
        QTRY_VERIFY_WITH_TIMEOUT((holderOutput += holder.readAllStandardOutput()).contains("attached\n") ||
                                     holder.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(holder.state(), QProcess::Running);

        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const qint32 deadThread = qint32(ended.processId());
        QVERIFY(ended.waitForFinished());
        QVERIFY(lockTraceMutex(parentLock + QStringLiteral("/fb12_trace"), deadThread));

        const auto startAttach = [](QProcess& process, const QProcessEnvironment& environment, const QString& path) {
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(), {AttachArgument, path});
        };
        QProcess outsider;
        startAttach(outsider, given, control);
        QProcessEnvironment inherited = given;
        inherited.insert(QLatin1String(FirebirdEmbedded::ProcessLockVariable), parentLock);
        QProcess child;
        startAttach(child, inherited, database);

        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 60000);
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(output.contains("attached"), output.constData());
        const QRegularExpressionMatch lock =
            QRegularExpression(QStringLiteral("^lock (.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromLocal8Bit(output));
        QVERIFY(lock.hasMatch());
        QVERIFY(lock.captured(1) != parentLock);
        QCOMPARE(QFileInfo(lock.captured(1)).absolutePath(),
                 QFileInfo(qEnvironmentVariable(FirebirdEmbedded::LockVariable)).absolutePath());
        // Removed when the child ended.
        QVERIFY(!QFileInfo::exists(lock.captured(1)));
        // It started before the child and is still in its attach.
        QCOMPARE(outsider.state(), QProcess::Running);
        QVERIFY(!outsider.readAll().contains("attached"));
        for (QProcess* hung : {&outsider, &holder}) {
            hung->kill();
            QVERIFY(hung->waitForFinished(30000));
        }
    }

    // A start removes the lock folders of processes that ended without
    // removing theirs (killed), never one whose process runs; a child started
    // as our programs start theirs uses none of its parent's.
    void leftoverLockFoldersOfEndedProcessesAreRemoved()
    {
        const QString own = qEnvironmentVariable(FirebirdEmbedded::LockVariable);
        const QString database = dir.filePath(QStringLiteral("leftover.fdb"));
        const QString other = dir.filePath(QStringLiteral("leftover-live.fdb"));
        QVERIFY(FirebirdTestSupport::createDatabase(database));
        QVERIFY(FirebirdTestSupport::createDatabase(other));
        const auto attached = [](QProcess& process, const QStringList& arguments) {
            process.setProcessEnvironment(ChildProcessEnvironment::cleaned());
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(), arguments);
            QByteArray output;
            (void)QTest::qWaitFor(
                [&] {
                    output += process.readAllStandardOutput();
                    return output.contains("attached\n") || process.state() == QProcess::NotRunning;
                },
                60000);
            const QRegularExpressionMatch lock =
                QRegularExpression(QStringLiteral("^lock (.*)$"), QRegularExpression::MultilineOption)
                    .match(QString::fromLocal8Bit(output));
            return output.contains("attached\n") && lock.hasMatch() ? lock.captured(1) : QString();
        };
        QProcess killed;
        const QString killedLock = attached(killed, {AttachArgument, database, HoldArgument});
        QProcess live;
        const QString liveLock = attached(live, {AttachArgument, other, HoldArgument});
        QVERIFY(!killedLock.isEmpty() && !liveLock.isEmpty());
        for (const QString& lock : {killedLock, liveLock}) {
            QVERIFY(lock != own);
            QCOMPARE(QFileInfo(lock).absolutePath(), QFileInfo(own).absolutePath());
        }
        killed.kill();
        QVERIFY(killed.waitForFinished(30000));
        QVERIFY(QFileInfo(killedLock).isDir());

        QProcess next;
        const QString nextLock = attached(next, {AttachArgument, database});
        QVERIFY(!nextLock.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(next.state() == QProcess::NotRunning, 60000);
        QCOMPARE(next.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(killedLock));
        QVERIFY(!QFileInfo::exists(killedLock + QStringLiteral(".lock")));
        QVERIFY(!QFileInfo::exists(nextLock));
        QVERIFY(QFileInfo(liveLock).isDir());
        QVERIFY(QFileInfo(own).isDir());

        live.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(live.state() == QProcess::NotRunning, 60000);
        QCOMPARE(live.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(liveLock));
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if ((argc == 3 || argc == 4) && QString::fromLocal8Bit(argv[1]) == AttachArgument)
        return runAttach(QString::fromLocal8Bit(argv[2]), argc == 4 && QString::fromLocal8Bit(argv[3]) == HoldArgument);
    TestFirebirdRoot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_firebird_root.moc"

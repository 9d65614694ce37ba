// Outside programs started by our code (7zz for the archives, openssl for the
// RFC 3161 time stamps) get the environment without the web engine's variables
// and without the session's secrets, while those are set in this process: read
// from /proc/<pid>/environ of the running program. Whatever locale the session
// has, they handle characters as UTF-8.

#include "core/archive/Bit7zWrapper.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/sealing/TS.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Variables = QMap<QString, QString>;

const QList<QPair<QByteArray, QByteArray>> Inherited = {
    {"SSLKEYLOGFILE", "/tmp/acquisition.PCAPNG-TLSKeys.log"},
    {"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"},
    {"QTWEBENGINE_REMOTE_DEBUGGING", "127.0.0.1:23456"},
    {"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --marker-flag"},
    {"VELMO_TOKEN", "token-6e0c91"},
    {"VELMO_MAIL_PASSWORD", "mail-password-41d2"},
    {"MAIL_PASSWORD", "mail-password-a87f"},
    {"VELMO_SECURE_DOWNLOAD_PASSWORD", "archive-password-05bb"},
    // Our own secret hand-over's descriptor, which would name another file in a child.
    {"QUORVEX_SECRETS_FD", "987654321"},
};
const QByteArray Neighbour = "TST_CHILD_NEIGHBOUR=kept-7f3a";

// The environment of a running child of this process with the given program name.
QByteArray environmentOfChild(const QByteArray& name)
{
    for (int child : TestSupport::childProcesses(name)) {
        QFile environ(QStringLiteral("/proc/%1/environ").arg(child));
        if (environ.open(QIODevice::ReadOnly))
            return environ.readAll();
    }
    return {};
}

void verifyClean(const QByteArray& environ)
{
    QVERIFY2(environ.contains(Neighbour), "the child's environment was not read");
    const QByteArray entries = '\0' + environ;
    for (const auto& [name, value] : Inherited) {
        QVERIFY2(!entries.contains('\0' + name + '='), name.constData());
        QVERIFY2(!environ.contains(value), name.constData());
    }
}

} // namespace

class TestChildProcessEnvironment : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        for (const auto& [name, value] : Inherited)
            qputenv(name.constData(), value);
        qputenv("TST_CHILD_NEIGHBOUR", "kept-7f3a");
    }

    void cleanupTestCase()
    {
        for (const auto& [name, value] : Inherited)
            qunsetenv(name.constData());
    }

    void cleanedEnvironment()
    {
        const QProcessEnvironment cleaned = ChildProcessEnvironment::cleaned();
        for (const auto& [name, value] : Inherited)
            QVERIFY2(!cleaned.contains(QString::fromLatin1(name)), name.constData());
        QCOMPARE(cleaned.value("TST_CHILD_NEIGHBOUR"), "kept-7f3a");
        QVERIFY(cleaned.contains("PATH"));
    }

    // The locale variables as a session may set them, and what a child gets: the
    // C library of the child then reads and writes UTF-8.
    void utf8Characters_data()
    {
        QTest::addColumn<Variables>("session");
        QTest::addColumn<Variables>("child");
        const Variables none;
        QTest::newRow("none set") << none << Variables{{"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("C") << Variables{{"LANG", "C"}} << Variables{{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("POSIX characters, UTF-8 otherwise") << Variables{{"LANG", "C.UTF-8"}, {"LC_CTYPE", "POSIX"}}
                                                           << Variables{{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("LC_ALL overrides the rest") << Variables{{"LC_ALL", "C"}, {"LC_CTYPE", "C.UTF-8"}}
                                                   << Variables{{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("an empty LC_ALL is none")
            << Variables{{"LC_ALL", ""}, {"LANG", "POSIX"}}
            << Variables{{"LC_ALL", ""}, {"LANG", "POSIX"}, {"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("a language not installed in UTF-8")
            << Variables{{"LANG", "xx_YY.ISO-8859-1@euro"}}
            << Variables{{"LANG", "xx_YY.ISO-8859-1@euro"}, {"LC_CTYPE", "C.UTF-8"}};
        QTest::newRow("UTF-8 already") << Variables{{"LC_ALL", "C.utf8"}, {"LANG", "C"}}
                                       << Variables{{"LC_ALL", "C.utf8"}, {"LANG", "C"}};
    }

    void utf8Characters()
    {
        QFETCH(Variables, session);
        QFETCH(Variables, child);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("TST_CHILD_NEIGHBOUR"), QStringLiteral("kept-7f3a"));
        for (auto it = session.cbegin(); it != session.cend(); ++it)
            environment.insert(it.key(), it.value());
        const QProcessEnvironment cleaned = ChildProcessEnvironment::cleaned(environment);
        Variables given;
        for (const QString& name : cleaned.keys())
            if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG"))
                given.insert(name, cleaned.value(name));
        QCOMPARE(given, child);
        QCOMPARE(cleaned.value(QStringLiteral("TST_CHILD_NEIGHBOUR")), QStringLiteral("kept-7f3a"));

        QProcess locale;
        locale.setProcessEnvironment(cleaned);
        locale.start(QStringLiteral("/usr/bin/locale"), {QStringLiteral("charmap")});
        QVERIFY(locale.waitForFinished(30000));
        QCOMPARE(locale.readAllStandardOutput().trimmed(), QByteArray("UTF-8"));
    }

    // Reading a secure download back: 7zz streams 4 MiB to us and waits on the
    // pipe, alive, while we look at its environment.
    void sevenZip()
    {
        const QString source = m_dir.filePath("download.bin");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(4 << 20, 'q')) == 4 << 20);
        file.close();
        const QString archive = m_dir.filePath("secure.7z");
        const QString password = QStringLiteral("Pass-word-1234");
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressSecureFile(archive, source, QStringLiteral("download.bin"), password, {}));

        QByteArray environ;
        QVERIFY(wrapper.exportSecureFile(archive, m_dir.filePath("exported.bin"), password, [&](quint64 written) {
            if (environ.isEmpty() && written > 0)
                environ = environmentOfChild("7zz");
            return true;
        }));
        verifyClean(environ);
    }

    // A time-stamp query of a file that is a named pipe: openssl waits to read it,
    // alive, until the cancellation ends it.
    void openssl()
    {
        const QString runtime = m_dir.filePath("ts");
        QVERIFY(QDir().mkpath(runtime));
        QFile config(runtime + "/openssl.cfg");
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("# time-stamp client configuration\n");
        config.close();
        const QString pipe = m_dir.filePath("evidence.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        QByteArray environ;
        TimestampRequestOptions options;
        options.runtimeDirectory = runtime;
        options.cancelRequested = [&environ] {
            if (environ.isEmpty())
                environ = environmentOfChild("openssl");
            return !environ.isEmpty();
        };
        QVERIFY(!TS::doTS(pipe, pipe + ".tsq", pipe + ".tsr", options));
        verifyClean(environ);
    }
};

QTEST_GUILESS_MAIN(TestChildProcessEnvironment)
#include "tst_child_process_environment.moc"

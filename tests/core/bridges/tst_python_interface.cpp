// The password-manager bridge with the real bridge library over Debian's
// Python runtime and pykeepass: hidden module, ready runtime, one shutdown,
// and the library taken from the program folder only.

#include "core/bridges/KeePassEntry.h"
#include "core/bridges/PythonInterface.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Filled by keep() from initTestCase on; a slot that counts lines clears it first, so the count
// covers that slot's own steps alone.
QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

// Stores the text, then passes the message on to the handler that was installed before, so it
// still reaches the test output.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    debugLines << text;
    previousHandler(type, context, text);
}

// The paths of the shared objects mapped into this process with the name.
QStringList mapped(const QString& name)
{
    QStringList paths;
    // A library takes several map lines, one for each mapped segment, so repeated paths are
    // dropped. The part from the first slash on is the path; lines such as [heap] have no slash
    // and are rejected by the contains() check.
    for (const QByteArray& line : TestSupport::readBytes(QStringLiteral("/proc/self/maps")).split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.endsWith(name) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

} // namespace

// PythonInterface keeps static state, and the slots pass it along in declaration order: nothing
// loaded, runtime up without the module, ready, then unloaded. A new slot that loads or unloads
// must fit into that chain.
class TestPythonInterface : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_log;
    QString m_hidden;
    // The folder to go back to in cleanupTestCase.
    QString m_savedCurrent;

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(keep);
        QVERIFY(m_folder.isValid());
        // Every shutdown of the runtime adds a line (an exit handler of its start-up).
        const QString site = m_folder.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
        m_log = m_folder.filePath(QStringLiteral("finalized.log"));
        // Python imports sitecustomize while it starts, which registers the handler. The file is
        // opened for appending, so a second shutdown would show as a second line.
        QVERIFY(TestSupport::writeBytes(site + QStringLiteral("/sitecustomize.py"),
                                        "import atexit, os\n"
                                        "atexit.register(lambda: open(os.environ['BRIDGE_TEST_LOG'], 'a')"
                                        ".write('finalized\\n'))\n"));
        // Set before the first load, because the interpreter reads PYTHONPATH when it starts.
        qputenv("PYTHONPATH", site.toLocal8Bit());
        qputenv("BRIDGE_TEST_LOG", m_log.toLocal8Bit());
        // A pykeepass that cannot be imported, found first on this path.
        m_hidden = m_folder.filePath(QStringLiteral("hidden"));
        QVERIFY(QDir().mkpath(m_hidden + QStringLiteral("/pykeepass")));
        // The package has to exist and fail: if it were merely absent, the import would go on to
        // the installed pykeepass.
        QVERIFY(TestSupport::writeBytes(m_hidden + QStringLiteral("/pykeepass/__init__.py"),
                                        "raise ImportError('hidden for the test')\n"));
        // A bridge library in the working folder, which must never be taken.
        const QString decoy = m_folder.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(decoy));
        // A copy of the real library would load without error, so only its path can tell that the
        // wrong one was taken.
        QVERIFY(QFile::copy(PythonInterface::libraryPath(), decoy + QStringLiteral("/libvelmo-python.so")));
        m_savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(decoy));
    }

    void notInitializedBeforeLoad()
    {
        // Two separate states: initialized() can be true while PythonLoaded is still false, as
        // hiddenModule shows.
        QVERIFY(!PythonInterface::initialized());
        QVERIFY(!PythonInterface::PythonLoaded);
        PythonInterface::unload(); // nothing loaded: only its debug line
        QVERIFY(debugLines.contains(QStringLiteral("deinit PasswordManager")));
    }

    void hiddenModule()
    {
        const QString path = qEnvironmentVariable("PATH");
        debugLines.clear();
        QString error;
        PythonInterface::load(QStringLiteral("/Opt/PythonFolder"), m_hidden, error);
        QCOMPARE(error, QStringLiteral("pykeepass not found"));
        QVERIFY(!PythonInterface::PythonLoaded);
        QVERIFY(PythonInterface::initialized());
        QCOMPARE(debugLines.count(QStringLiteral("init PasswordManager")), 1);
        // The given folder is appended after the existing entries, so programs found earlier on
        // PATH keep their precedence.
        QCOMPARE(qEnvironmentVariable("PATH"), path + QStringLiteral(":/Opt/PythonFolder"));
        // Comparing the whole list proves both that the library beside the program is mapped and
        // that the decoy is not.
        QCOMPARE(mapped(QStringLiteral("/libvelmo-python.so")), QStringList{PythonInterface::libraryPath()});
        QVERIFY(PythonInterface::libraryPath().startsWith(QCoreApplication::applicationDirPath()));
    }

    void readyWithTheModule()
    {
        const QString path = qEnvironmentVariable("PATH");
        debugLines.clear();
        // A marker text: a successful load must leave it as it is, not even clear it.
        QString error = QStringLiteral("untouched");
        // The earlier failure is not final. The import is tried again on the running runtime,
        // without a second init line, and the new folder is not added to PATH.
        PythonInterface::load(QStringLiteral("/another/folder"), QString(), error);
        QCOMPARE(error, QStringLiteral("untouched"));
        QVERIFY(PythonInterface::PythonLoaded);
        QCOMPARE(debugLines.count(QStringLiteral("init PasswordManager")), 0);
        QCOMPARE(qEnvironmentVariable("PATH"), path);
        // The bridge reaches pykeepass through its entry points.
        void* open = PythonInterface::_getPyObjectAttr(nullptr, "open");
        // Checked before use, since the next calls work on this pointer.
        QVERIFY(open);
        QCOMPARE(QString::fromUtf8(PythonInterface::_getAttrString(open, "__name__")), QStringLiteral("PyKeePass"));
        // The argument is stored first and used by the following call. No such file exists, so the
        // call must return null and leave a text for _pyError().
        PythonInterface::_setArgFromString(m_folder.filePath(QStringLiteral("none.kdbx")).toUtf8().constData());
        QVERIFY(!PythonInterface::_callObject(open));
        QVERIFY(!QString::fromUtf8(PythonInterface::_pyError()).isEmpty());
        // Ready: a further load calls nothing.
        PythonInterface::load(QString(), m_hidden, error);
        // Had this load done its work, the hidden package could have put its error here.
        QCOMPARE(error, QStringLiteral("untouched"));
        QVERIFY(PythonInterface::PythonLoaded);
    }

    void unloadFinalizesOnce()
    {
        PythonInterface::unload();
        QVERIFY(!PythonInterface::PythonLoaded);
        QVERIFY(!PythonInterface::initialized());
        // The second call must not shut the runtime down again; the log therefore holds a single
        // line.
        PythonInterface::unload();
        QCOMPARE(TestSupport::readBytes(m_log), QByteArray("finalized\n"));
        // Unloading ends the runtime but leaves the library mapped.
        QCOMPARE(mapped(QStringLiteral("/libvelmo-python.so")), QStringList{PythonInterface::libraryPath()});
    }

    void keePassEntry()
    {
        KeePassEntry entry;
        QSignalSpy user(&entry, &KeePassEntry::userChanged);
        QSignalSpy url(&entry, &KeePassEntry::urlChanged);
        QSignalSpy title(&entry, &KeePassEntry::titleChanged);
        QSignalSpy password(&entry, &KeePassEntry::passwordChanged);
        // A null string equals the initial value, so no change is signalled.
        entry.setUser(QString());
        entry.setPassword(QString());
        QCOMPARE(user.size() + password.size(), 0);
        entry.setUser(QStringLiteral("ana"));
        // Setting the same value again must not signal; the count below stays 1.
        entry.setUser(QStringLiteral("ana"));
        entry.setUrl(QStringLiteral("https://site.test"));
        entry.setTitle(QStringLiteral("Site"));
        // The outer spaces and the accented letter belong to the password and must come back
        // unchanged.
        entry.setPassword(QStringLiteral(" s3cr\u00e9t "));
        QCOMPARE(user.size(), 1);
        QCOMPARE(url.size(), 1);
        QCOMPARE(title.size(), 1);
        QCOMPARE(password.size(), 1);
        QCOMPARE(entry.password(), QStringLiteral(" s3cr\u00e9t "));
        QCOMPARE(entry.property("title").toString(), QStringLiteral("Site"));
    }

    void cleanupTestCase()
    {
        // Leaves the working folder before the temporary folder that contains it is removed.
        QDir::setCurrent(m_savedCurrent);
        qInstallMessageHandler(previousHandler);
    }
};

QTEST_GUILESS_MAIN(TestPythonInterface)

#include "tst_python_interface.moc"

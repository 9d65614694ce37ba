// The folder tree of cases, acquisitions and evidence, its folders of an
// earlier version made the user's alone when it is opened, the temporary
// folders of the programs' runs: gone with their run, and what a killed run
// left gone at the next start, never a running one's; and the notes of an
// acquisition's errors file, one a line.

#include "core/process/TemporaryRunFolder.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// session() puts these ids in place, and the expected paths are built from the same constants. The
// refusal cases of Erase set one valid id beside one bad one, so both constants must keep a form
// that Erase accepts.
const QString CaseId = QStringLiteral("C-20240101-101010101UTC");
const QString AcquisitionId = QStringLiteral("A-20240101-111111111UTC");
const QString EvidenceId = QStringLiteral("E-20240101-121212121UTC");

// The word that makes the test program a run holding its folder until it is killed.
constexpr char HoldRunWord[] = "--hold-run-folder";

// Uses lstat, so a link would report its own mode and not its target's. The mask keeps the set-id
// and sticky bits beside the permissions, so a comparison with 0700 fails on those too. A path
// that can't be read gives -1, which equals no mode.
int modeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// Creates the file or empties an existing one, but makes no parent folder, so callers make that
// first. Empty bytes count as success (0 == 0), which the empty lock and the empty errors file
// need.
bool writeFile(const QString& path, const QByteArray& bytes = "copy")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Another process's run of a review, holding its folder in `parent` (with a copy
// in it) until it is killed, as a review window's program does.
class OtherRun
{
public:
    // Starts this same program with three arguments, which main() takes as the holding mode. The
    // child prints its folder only once the folder and the copy in it exist, so true means there
    // is something on disk to keep or clean up. A child that fails prints nothing and the wait
    // ends with false.
    bool start(const QString& parent, const QString& prefix = QLatin1String(TemporaryRunFolder::ReviewPrefix))
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QLatin1String(HoldRunWord), parent, prefix});
        if (!m_process.waitForReadyRead(20000))
            return false;
        m_folder = QString::fromLocal8Bit(m_process.readLine().trimmed());
        return !m_folder.isEmpty();
    }
    // Ends it as a crash would: nothing of it removes its folder.
    void kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        // Waiting also reaps the child. Until then a killed process keeps its entry in the process
        // table, and a check of its id could still take the run for a living one.
        m_process.waitForFinished(20000);
    }
    // A failed QVERIFY leaves the test function at once, and the "running" rows never call kill(),
    // so the child is ended here. The state check matters: processId() is 0 for a process that
    // isn't running, and ::kill with 0 signals the caller's whole process group, the test
    // included.
    ~OtherRun()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }
    QString folder() const { return m_folder; }

private:
    QProcess m_process;
    QString m_folder;
};

// Lists everything below a folder as sorted paths relative to it, so one comparison finds missing
// and surplus entries alike. A root that doesn't exist gives the same empty list as an empty one.
QStringList tree(const QString& root)
{
    QStringList entries;
    // Hidden entries are asked for so that a stray dot file shows up too. Links aren't followed: a
    // link to a folder is listed as one entry, without what lies behind it.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // Cuts the root and the slash after it: "/tmp/d/Temp" below "/tmp/d" becomes "Temp". The root
    // must therefore come without a trailing slash.
    while (it.hasNext())
        entries << it.next().mid(root.size() + 1);
    // The iterator promises no order, so without sorting the comparisons would depend on the file
    // system.
    entries.sort();
    return entries;
}

} // namespace

// Each test works in temporary folders and a session of its own. HOME, the umask, the working
// directory and AppDataDir belong to the whole process, so a test that changes one sets it back or
// clears it in the same function.
class TestStorage : public QObject
{
    Q_OBJECT

private:
    // Gives the caller a fresh session to own. Storage gets only the raw pointer, so a test
    // declares the session before its Storage objects and thereby destroys it after them.
    std::unique_ptr<SessionInfo> session()
    {
        auto info = std::make_unique<SessionInfo>("D6.4.6110.4", "2026.11.21");
        info->setUserEmail("inv@example.test");
        info->setCaseId(CaseId);
        info->setAcquisitionId(AcquisitionId);
        info->setEvidenceId(EvidenceId);
        return info;
    }

private slots:
    // Exactly the folders of a case, an acquisition and an evidence.
    void createsTree()
    {
        QTemporaryDir data;
        auto info = session();
        const QString user = info->userEmailForFile();
        // The name is pinned as a literal here because the other tests take it from the session
        // and would not notice if its derivation changed.
        QCOMPARE(user, "5040444c");
        Storage storage(info.get(), data.path(), true);
        storage.CreateCaseFolder();
        storage.CreateCaseWorkspaceFolder();
        // The returned path is dropped; what counts here is which folders are on disk after the
        // three calls.
        storage.EvidencePath(0, Enums::EvidenceType::FileDownloadAsPartOfEvidence, {}, Enums::SideTypes::NoSide, false,
                             Enums::AppTypes::Quorvex);
        const QString c = user + "/" + CaseId;
        const QString a = c + "/" + AcquisitionId;
        const QString n = a + "/Artifacts-Network";
        const QString e = a + "/Evidences/" + EvidenceId;
        QStringList expected = {"Temp",
                                user,
                                c,
                                c + "/workspace",
                                a,
                                a + "/Chain of Custody",
                                a + "/Pages-Source-Code",
                                a + "/Browser-Profile",
                                n,
                                n + "/Local-TShark",
                                n + "/Application-HAR",
                                a + "/Evidences",
                                e,
                                e + "/Downloads"};
        // The list above is written in nesting order, while tree() returns its entries sorted, so
        // it has to be sorted the same way before the exact comparison.
        expected.sort();
        QCOMPARE(tree(data.path()), expected);

        // A second construction leaves what is there.
        QVERIFY(QFile(data.filePath(a + "/Browser-Profile/keep")).open(QIODevice::WriteOnly));
        Storage again(info.get(), data.path(), true);
        QVERIFY(QFile::exists(data.filePath(a + "/Browser-Profile/keep")));
    }

    void paths()
    {
        QTemporaryDir data;
        auto info = session();
        const Storage storage(info.get(), data.path(), false);
        // The expected paths are built up level by level. The archives and the reports with an
        // extension argument lie beside the folder they belong to, one level up, so packing a
        // folder doesn't take in its own archive. Databases, hash lists and logs lie inside it.
        const QString u = data.path() + "/" + info->userEmailForFile();
        const QString c = u + "/" + CaseId;
        const QString a = c + "/" + AcquisitionId;
        const QString r = a + "/Evidences";
        const QString e = r + "/" + EvidenceId;
        const QString n = a + "/Artifacts-Network";
        QCOMPARE(storage.UserDirecotry(), u);
        QCOMPARE(storage.TempDirectory(), data.path() + "/Temp");
        QCOMPARE(storage.CaseArchive(), c + "-archive.zip"); // beside the case folder
        QCOMPARE(storage.CaseFinalArchive(), c + ".zip");
        QCOMPARE(storage.CaseReport("pdf"), c + "-report.pdf");
        QCOMPARE(storage.CaseDbFile(), c + "/" + CaseId + "-DB.sqlite");
        QCOMPARE(storage.CaseTreeFile(), c + "/" + CaseId + "-hashlist.txt");
        QCOMPARE(storage.AcquisitionArchive(), c + "/" + AcquisitionId + "-archive.zip");
        QCOMPARE(storage.AcquisitionFinalArchive(), c + "/" + AcquisitionId + ".zip");
        QCOMPARE(storage.AcquisitionReport("pdf"), c + "/" + AcquisitionId + "-report.pdf");
        // Unlike AcquisitionReport(), this one lies inside the acquisition folder and ends in a
        // bare dot, leaving the extension open.
        QCOMPARE(storage.ReportFilePath(), a + "/" + AcquisitionId + "-report.");
        QCOMPARE(storage.AcquisitionDbFile(), a + "/" + AcquisitionId + "-DB.sqlite");
        QCOMPARE(storage.AcquisitionCookiesDbFile(), a + "/" + AcquisitionId + "-Cookies.sqlite");
        QCOMPARE(storage.AcquisitionCertificatesDbFile(), a + "/" + AcquisitionId + "-Certificates.sqlite");
        QCOMPARE(storage.AcquisitionTreeFile(), a + "/" + AcquisitionId + "-hashlist.txt");
        QCOMPARE(storage.AcquisitionErrorsFile(), a + "/" + AcquisitionId + ".errors.txt");
        QCOMPARE(storage.VideoDevicePath(), a + "/" + AcquisitionId + "-Video-Device.mp4");
        QCOMPARE(storage.VideoLogPath(), a + "/" + AcquisitionId + "-Video.log");
        // The %03d stays in the path as a printf-style pattern; filled with 7 it would give
        // "-Video007.mp4".
        QCOMPARE(storage.MultiVideoPath(), a + "/" + AcquisitionId + "-Video%03d.mp4");
        QCOMPARE(storage.ArtifactsSessionDirecotry(), a + "/Chain of Custody");
        QCOMPARE(storage.ActivityTextFile(), a + "/Chain of Custody/User-Activity");
        QCOMPARE(storage.ActivityHtmlFile(), a + "/Chain of Custody/User-Activity.html");
        QCOMPARE(storage.BrowserProfileDirecotry(), a + "/Browser-Profile");
        QCOMPARE(storage.ArtifactsNetworkDirecotry(), n);
        QCOMPARE(storage.ArtifactsBrowserSSLLog(), n + "/" + AcquisitionId + ".PCAPNG-TLSKeys.log");
        QCOMPARE(storage.ArtifactsBrowserNetLog(), n + "/Chromium_NetLog_" + AcquisitionId + ".json");
        QCOMPARE(storage.ArtifactsNetworkTSharkDirecotry(), n + "/Local-TShark");
        QCOMPARE(storage.ArtifactsNetworkTSharkPCAPNGFile(), n + "/Local-TShark/" + AcquisitionId + ".PCAPNG");
        QCOMPARE(storage.ArtifactsNetworkTSharkLogFile(), n + "/Local-TShark/" + AcquisitionId + ".log");
        QCOMPARE(storage.ArtifactsNetworkApplicationHarFile(), n + "/Application-HAR/" + AcquisitionId + ".har");
        QCOMPARE(storage.EvidenceRootDirectory(), r);
        QCOMPARE(storage.EvidenceDirectory(), e);
        QCOMPARE(storage.VideoDirectory(), e + "/video");
        QCOMPARE(storage.EvidenceArchive(), r + "/" + EvidenceId + "-archive.zip");
        QCOMPARE(storage.EvidenceFinalArchive(), r + "/" + EvidenceId + ".zip");
        QCOMPARE(storage.LocalEvidenceReportFullFilePath("pdf"), r + "/" + EvidenceId + "-Evidence-Report.pdf");
        QCOMPARE(storage.EvidenceReportFullFilePath("pdf"), r + "/" + EvidenceId + "-Evidence-Report-Redacted.pdf");
        QCOMPARE(storage.EvidenceFullFilePath("Headers", "-Left"), e + "/" + EvidenceId + "-Headers-Left.txt");

        // The evidence paths follow the session.
        info->setEvidenceId("E-20240101-131313131UTC");
        QCOMPARE(storage.EvidenceDirectory(), r + "/E-20240101-131313131UTC");
        // An empty id contributes an empty component.
        info->setEvidenceId("");
        // The path now names the folder that holds the evidences and no longer a single one. The
        // same collapse for an empty acquisition id would name the case folder, which is why
        // eraseRefuses() has a row for it.
        QCOMPARE(storage.EvidenceDirectory(), r + "/");
    }

    void evidencePath_data()
    {
        // The enums travel as plain int, which also lets rows pass values such as -2 and 22. The
        // suffix is what follows the evidence id in the file name.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("application");
        QTest::addColumn<QString>("suffix");
        using T = Enums::EvidenceType;
        using S = Enums::SideTypes;
        const int Q = int(Enums::AppTypes::Quorvex);
        // The index counts from 0 but the name counts from 1 in four digits: index 0 gives
        // "-Pageshot-Left-0001" and index 9 gives "-Pageshot-0010". The side stands before the
        // number and is left out for NoSide.
        QTest::newRow("pageshot 0 left") << 0 << int(T::Pageshot) << int(S::Left) << false << Q
                                         << "-Pageshot-Left-0001";
        QTest::newRow("pageshot 9") << 9 << int(T::Pageshot) << int(S::NoSide) << false << Q << "-Pageshot-0010";
        QTest::newRow("A4 screenshot") << 0 << int(T::Screenshot) << int(S::NoSide) << false << Q << "-Screenshot-A4";
        // The plain flag drops the "-A4" that the row above expects for the same type and
        // application.
        QTest::newRow("plain screenshot") << 0 << int(T::Screenshot) << int(S::NoSide) << true << Q << "-Screenshot";
        // Only the Quorvex family names its screenshots A4, whatever the shared settings hold.
        QTest::newRow("Kalvent screenshot")
            << 0 << int(T::Screenshot) << int(S::NoSide) << false << int(Enums::AppTypes::Kalvent) << "-Screenshot";
        QTest::newRow("Kalvent page shot") << 0 << int(T::Pageshot) << int(S::Right) << false
                                           << int(Enums::AppTypes::Kalvent) << "-Pageshot-Right-0001";
        QTest::newRow("page source right")
            << 0 << int(T::PageSource) << int(S::Right) << false << Q << "-PageSource-Right";
        QTest::newRow("auto-scroll source")
            << 0 << int(T::AutoScrollPageSource) << int(S::NoSide) << false << Q << "-FullPageSource";
        QTest::newRow("video") << 0 << int(T::Video) << int(S::NoSide) << false << Q << "-Video";
        QTest::newRow("download") << 0 << int(T::FileDownload) << int(S::NoSide) << false << Q << "-FileDownload";
        QTest::newRow("regionshot") << 0 << int(T::Regionshot) << int(S::NoSide) << false << Q << "-Regionshot";
        QTest::newRow("mail") << 0 << int(T::Mail) << int(S::NoSide) << false << Q << "-Mail";
        // The type Log has no suffix of its own and shares this one with the values out of range
        // below. The spelling is part of the file name and is compared letter by letter.
        QTest::newRow("log") << 0 << int(T::Log) << int(S::NoSide) << false << Q << "-Uknown";
        QTest::newRow("negative") << 0 << -2 << int(S::NoSide) << false << Q << "-Uknown";
        QTest::newRow("above 21") << 0 << 22 << int(S::NoSide) << false << Q << "-Uknown";
    }

    void evidencePath()
    {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(int, side);
        QFETCH(bool, plain);
        QFETCH(int, application);
        QFETCH(QString, suffix);
        QTemporaryDir data;
        auto info = session();
        const Storage storage(info.get(), data.path(), false);
        // The shared settings name another family: the parameter decides.
        SystemVars::GetInstance()->appType = int(Enums::AppTypes::DravoBrowser);
        const auto family = Enums::AppTypes(application);
        const QString path =
            storage.EvidencePath(index, Enums::EvidenceType(type), {}, Enums::SideTypes(side), plain, family);
        QCOMPARE(path, storage.EvidenceDirectory() + "/" + EvidenceId + suffix);
        // The folder has to be on disk by the time the path is returned, even for a const Storage
        // constructed with false.
        QVERIFY(QFileInfo(storage.EvidenceDirectory()).isDir());
        // With a folder as third argument the same file name is placed there; the empty argument
        // above means the evidence folder of the session.
        const QString other = storage.EvidencePath(index, Enums::EvidenceType(type), data.filePath("elsewhere"),
                                                   Enums::SideTypes(side), plain, family);
        QCOMPARE(other, data.filePath("elsewhere") + "/" + EvidenceId + suffix);
    }

    // A relative data folder lies below the application data folder, never at the root.
    void dataFolders()
    {
        QTemporaryDir appData;
        // Set before the construction, because that is when the relative "cases" is resolved: it
        // becomes "cases" below this folder, and its Temp is made there even with false as the
        // third argument.
        FileSystemUtil::AppDataDir = appData.path();
        auto info = session();
        const Storage relative(info.get(), "cases", false);
        QCOMPARE(relative.UserDirecotry(), appData.path() + "/cases/" + info->userEmailForFile());
        QVERIFY(QFileInfo(appData.filePath("cases/Temp")).isDir());
        // Cleared so that the empty path below is resolved without an application data folder in
        // play.
        FileSystemUtil::AppDataDir.clear();

        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(working.path());
        const Storage empty(info.get(), QString(), false);
        // The working directory goes back before the path is asked for. The result still lies in
        // the other folder, so the place is fixed at construction and later changes of directory
        // don't move it.
        QDir::setCurrent(previous);
        // The current directory comes back from the system with links resolved, so the expected
        // side is made canonical too; otherwise a temporary folder reached through a link would
        // fail the comparison.
        QCOMPARE(empty.UserDirecotry(), QDir(working.path()).canonicalPath() + "/" + info->userEmailForFile());

        // The session becomes the QObject parent. That is harmless for an object on the stack only
        // because it is declared after the session and goes first, detaching itself; a parent
        // destroyed first would delete it.
        const Storage bare(info.get());
        QCOMPARE(bare.parent(), info.get());
    }

    // Folders left with a wider mode: the investigator's and the temporary
    // folder become 0700, the data folder itself only inside the home folder;
    // another owner's folder is left as it is.
    void earlierFoldersBecomeTheUsers_data()
    {
        QTest::addColumn<bool>("insideHome");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<int>("dataMode");
        QTest::addColumn<int>("userMode");
        // The test gives all three folders the mode 0755 beforehand, so 0700 in a row means
        // narrowed and 0755 means left alone. Temp is expected to be 0700 in every row.
        QTest::newRow("inside the home folder") << true << false << 0700 << 0700;
        QTest::newRow("outside the home folder") << false << false << 0755 << 0700;
        QTest::newRow("another owner's investigator folder") << true << true << 0700 << 0755;
    }

    void earlierFoldersBecomeTheUsers()
    {
        QFETCH(bool, insideHome);
        QFETCH(bool, otherOwner);
        QFETCH(int, dataMode);
        QFETCH(int, userMode);
        // Only root may give a folder to another user, so the row can't be set up otherwise.
        if (otherOwner && geteuid() != 0)
            QSKIP("another owner's folder needs root");
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QByteArray previousHome = qgetenv("HOME");
        // Must be set before the Storage is constructed, since the construction decides whether
        // the data folder lies inside the home folder.
        qputenv("HOME", QFile::encodeName(home.path()));
        auto info = session();
        const QString data = (insideHome ? home.path() : elsewhere.path()) + "/data";
        const QString user = data + "/" + info->userEmailForFile();
        // The mode is set explicitly because the one mkpath leaves depends on the umask. The data
        // folder comes first, as the other two lie in it.
        for (const QString& folder : {data, user, data + "/Temp"}) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        // This row runs as root, which could change the mode of any folder here. That the mode
        // stays 0755 therefore shows a folder passed over, not a change that the system denied.
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(user).constData(), 65534, 65534), 0);
        const auto mode = [](const QString& path) {
            struct stat status
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
        };
        const Storage storage(info.get(), data, false);
        // Set back before the comparisons, since a failing QCOMPARE returns from the function.
        qputenv("HOME", previousHome);
        QCOMPARE(mode(data), dataMode);
        QCOMPARE(mode(user), userMode);
        QCOMPARE(mode(data + "/Temp"), 0700);
    }

    // A run's folder is made at its first use, its owner's alone whatever the
    // umask, with its lock beside it; another run gets another; the folder and
    // its lock go with the run, and the next use makes a new one.
    void runFolderGoesWithItsRun()
    {
        QTemporaryDir temp;
        // With 022 a folder made in the ordinary way would come out as 0755, so 0700 below shows
        // that the mode doesn't rest on the umask. It has to last until path() has run, because
        // the folder is made there and not in the constructor.
        const mode_t umask = ::umask(022);
        TemporaryRunFolder first(temp.filePath("Temp"), TemporaryRunFolder::ReviewPrefix);
        const QString folder = first.path();
        ::umask(umask);
        // Only lower-case letters and digits may follow the prefix. The clean-up relies on this
        // form: in endedRunsGo_data() a folder "review-Notes" is not taken for a run's.
        QVERIFY(QRegularExpression("^review-[a-z0-9]+$").match(QFileInfo(folder).fileName()).hasMatch());
        QCOMPARE(QFileInfo(folder).path(), temp.filePath("Temp"));
        QCOMPARE(modeOf(folder), 0700);
        QVERIFY(QFileInfo(folder + ".lock").isFile());
        QCOMPARE(first.path(), folder);
        QVERIFY(writeFile(folder + "/copy.txt"));
        {
            // Lives only in this block. Its destructor removes its folder and lock, so the list
            // below must show nothing but the first run's entries.
            TemporaryRunFolder second(temp.filePath("Temp"), TemporaryRunFolder::ReviewPrefix);
            QVERIFY(!second.path().isEmpty());
            QVERIFY(second.path() != folder);
        }
        // The order is that of a plain sort: '.' comes before '/', so the lock stands before the
        // copy inside the folder.
        QCOMPARE(tree(temp.filePath("Temp")),
                 (QStringList{QFileInfo(folder).fileName(), QFileInfo(folder).fileName() + ".lock",
                              QFileInfo(folder).fileName() + "/copy.txt"}));
        QVERIFY(first.remove());
        QCOMPARE(tree(temp.filePath("Temp")), QStringList());
        // After remove() the object is usable again, and its next path() makes a folder under a
        // new name instead of reviving the old one.
        const QString again = first.path();
        QVERIFY(!again.isEmpty() && again != folder);
        QString error;
        // No folder can be made below /proc, not even by root, so this fails under any user; the
        // result is then empty and the reason is in the error text.
        TemporaryRunFolder nowhere("/proc/none", TemporaryRunFolder::OperationPrefix);
        QCOMPARE(nowhere.path(&error), QString());
        QVERIFY(!error.isEmpty());
    }

    // What each left in Temp, and what a start keeps of it: a run that ended
    // without tidying (killed) goes with its copies, so do what earlier
    // versions wrote straight into Temp; a running one's folder stays, and so
    // does what is not a run's (an acquisition's download, a closure's folder).
    void endedRunsGo_data()
    {
        // Either words that the test body acts on ("killed", "running", "own", "lone lock", the
        // empty locks, "link") or a path that is created below Temp just as it stands.
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("kept");
        QTest::newRow("killed review") << "killed" << false;
        QTest::newRow("review running in another process") << "running" << true;
        // The answer of a download's request that the engine sent again.
        QTest::newRow("killed browser's restarted download") << "killed restarted-download" << false;
        QTest::newRow("restarted download of a running browser") << "running restarted-download" << true;
        QTest::newRow("review running in this process") << "own" << true;
        QTest::newRow("case manager operation's folder without its lock")
            << "operation-0a1b2c3d4e5f/integrity-Ab12Cd/x" << false;
        QTest::newRow("lock whose folder went") << "lone lock" << false;
        // For a lock without a process its age decides. A fresh one may belong to a run that has
        // made the file and not yet written into it, so removing it at once would take the folder
        // from a living run.
        QTest::newRow("lock naming no process, old") << "old empty lock" << false;
        QTest::newRow("lock naming no process, being written") << "new empty lock" << true;
        QTest::newRow("link in place of a run's folder") << "link" << false;
        QTest::newRow("earlier version's preview")
            << "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08.txt" << false;
        QTest::newRow("earlier version's integrity check") << "integrity-Qx7Zp2/case.zip" << false;
        QTest::newRow("earlier version's acquisition export") << "acquisition-export-b3NdT1/a.zip" << false;
        // An unknown name stays. Only the known forms of earlier names go, and letter case counts:
        // the last row is the preview's name above in capitals, and it is kept.
        QTest::newRow("acquisition's secure download") << "secure-download-Fk2mQ8/secure.7z" << true;
        QTest::newRow("closure's package folder") << "C-20240101-101010101UTC/x.zip" << true;
        QTest::newRow("a name like a run's") << "review-Notes/x" << true;
        QTest::newRow("a preview's name in upper case")
            << "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08.txt" << true;
    }

    void endedRunsGo()
    {
        QFETCH(QString, left);
        QFETCH(bool, kept);
        QTemporaryDir data;
        auto info = session();
        const Storage storage(info.get(), data.path(), false);
        const QString temp = storage.TempDirectory();
        const QString elsewhere = data.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(writeFile(elsewhere + "/kept.txt"));
        OtherRun other;
        // Constructed in every row but used only in "own". Since the folder is made at the first
        // path(), it leaves nothing in Temp in the other rows.
        TemporaryRunFolder own(temp, TemporaryRunFolder::ReviewPrefix);
        const QString lock = temp + "/review-0123456789ab.lock";
        if (left.startsWith("killed") || left.startsWith("running")) {
            // What follows the first space is the prefix for the other run: "killed
            // restarted-download" starts it with "restarted-download", while plain "killed" uses
            // the default review prefix.
            QVERIFY(left.contains(' ') ? other.start(temp, left.section(' ', 1)) : other.start(temp));
            if (left.startsWith("killed"))
                other.kill();
        } else if (left == "own") {
            QVERIFY(writeFile(own.path() + "/copy.txt"));
        } else if (left == "lone lock") {
            // A run killed between removing its folder and its lock.
            QVERIFY(other.start(temp));
            other.kill();
            QVERIFY(QDir(other.folder()).removeRecursively());
        } else if (left.endsWith("empty lock")) {
            QVERIFY(QDir().mkpath(temp + "/review-0123456789ab"));
            QVERIFY(writeFile(lock, QByteArray()));
            if (left.startsWith("old")) {
                // Sets access and modification time 60 seconds back, which has to be beyond the
                // age up to which an empty lock is spared.
                const utimbuf past{::time(nullptr) - 60, ::time(nullptr) - 60};
                QCOMPARE(::utime(QFile::encodeName(lock).constData(), &past), 0);
            }
        } else if (left == "link") {
            // The link bears the name of a run's folder but leads to one with a file in it. Only
            // the link may go, which the last comparison checks by that file.
            QVERIFY(QFile::link(elsewhere, temp + "/review-0123456789ab"));
        } else {
            // Makes the folders above the last part of the name: for
            // "operation-0a1b2c3d4e5f/integrity-Ab12Cd/x" both folders, then the file x. For a
            // bare file name this is Temp itself.
            QVERIFY(QDir().mkpath(QFileInfo(temp + "/" + left).path()));
            QVERIFY(writeFile(temp + "/" + left));
        }
        const QStringList before = tree(temp);
        // Without this, a row whose set-up left nothing would pass as cleaned up.
        QVERIFY(!before.isEmpty());
        // The list is empty in the rows where something is removed as well, so it doesn't name
        // what went.
        QCOMPARE(storage.RemoveEndedRuns(), QStringList());
        QCOMPARE(tree(temp), kept ? before : QStringList());
        // Never through a link.
        QCOMPARE(tree(elsewhere), QStringList{"kept.txt"});
    }

    void erase()
    {
        QTemporaryDir data;
        auto info = session();
        Storage storage(info.get(), data.path(), true);
        storage.CreateCaseFolder();
        QFile(storage.AcquisitionDbFile()).open(QIODevice::WriteOnly);
        // An announced message that never comes fails the test, so both audit entries are required
        // here and not merely silenced. The second pattern also depends on the order of the fields
        // in the entry: artifact, event, reason and so on.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^ActionAudit .*\"event\":\"storage_remove_requested\""));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^ActionAudit .*\"artifact\":\"" + AcquisitionId +
                                                           "\".*\"event\":\"storage_remove_finished\".*"
                                                           "\"reason\":\"Storage::Erase\",\"recursive\":true,"
                                                           "\"remaining\":false,\"result\":\"removed\""));
        QVERIFY(storage.Erase());
        QVERIFY(!QFileInfo::exists(storage.AcquisitionDirecotry()));
        QVERIFY(QFileInfo(storage.CaseDirecotry()).isDir());
        QVERIFY(storage.Erase()); // already gone counts as removed
    }

    // An empty or malformed acquisition id must never remove the case folder.
    void eraseRefuses_data()
    {
        // Each row spoils one id and keeps the other valid, so both must be checked. Joined
        // unchecked, an acquisition id ".." would lead from the case folder up to the
        // investigator's folder, and a case id ".." to a path directly in the data folder.
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QString>("acquisitionId");
        QTest::newRow("empty acquisition id") << CaseId << "";
        QTest::newRow("dot-dot acquisition id") << CaseId << "..";
        QTest::newRow("malformed acquisition id") << CaseId << "A-2024";
        QTest::newRow("empty case id") << "" << AcquisitionId;
        QTest::newRow("dot-dot case id") << ".." << AcquisitionId;
    }

    void eraseRefuses()
    {
        QFETCH(QString, caseId);
        QFETCH(QString, acquisitionId);
        QTemporaryDir data;
        auto info = session();
        Storage storage(info.get(), data.path(), true);
        // The ids are changed after the construction, so Erase has to judge those the session
        // holds at the time of the call.
        info->setCaseId(caseId);
        info->setAcquisitionId(acquisitionId);
        const QString before = tree(data.path()).join('\n');
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Storage::Erase refused"));
        QVERIFY(!storage.Erase());
        QCOMPARE(tree(data.path()).join('\n'), before);
    }

    // The errors file holds one note a line: the first note starts the file,
    // a later one its own line after whatever the file held, its own line
    // breaks at its end dropped; a file that cannot take it says why.
    void errorNotesStandOneALine_data()
    {
        // The mark for "no file" can't be an empty value, since an existing but empty file is a
        // case of its own.
        QTest::addColumn<QByteArray>("before"); // "-": no file
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("the first note") << QByteArray("-") << "PCAP Error: x." << QByteArray("PCAP Error: x.\n");
        QTest::newRow("after a line") << QByteArray("earlier\n") << "later" << QByteArray("earlier\nlater\n");
        // The missing line end is supplied first: "earlier" becomes "earlier\n" and then "later\n"
        // follows. Without it both notes would run together as "earlierlater".
        QTest::newRow("after a line without its end")
            << QByteArray("earlier") << "later" << QByteArray("earlier\nlater\n");
        QTest::newRow("in an empty file") << QByteArray() << "later" << QByteArray("later\n");
        QTest::newRow("its own line breaks") << QByteArray("-") << "PCAP Error: words of old  tshark: cause\n\n"
                                             << QByteArray("PCAP Error: words of old  tshark: cause\n");
    }

    void errorNotesStandOneALine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, note);
        QFETCH(QByteArray, after);
        QTemporaryDir data;
        const QString path = data.filePath(AcquisitionId + ".errors.txt");
        if (before != "-")
            QVERIFY(writeFile(path, before));
        QString error;
        QVERIFY2(AcquisitionErrorNotes::append(path, note, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        // The folder "missing" doesn't exist and append() doesn't make it, so the call fails and
        // gives its reason.
        QVERIFY(!AcquisitionErrorNotes::append(data.filePath("missing/errors.txt"), note, &error));
        QVERIFY(!error.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Only the word with exactly two more arguments, parent folder and prefix, selects the holding
    // mode; any other command line goes on to the tests.
    if (argc == 4 && qstrcmp(argv[1], HoldRunWord) == 0) {
        TemporaryRunFolder run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        const QString folder = run.path();
        if (folder.isEmpty() || !writeFile(folder + "/copy.txt"))
            return 1;
        std::printf("%s\n", QFile::encodeName(folder).constData());
        // Output to a pipe is held back in a buffer. Without the flush the line would not arrive,
        // as this process never ends by itself, and the waiting start() would run into its 20
        // seconds.
        std::fflush(stdout);
        // Nothing here ends the event loop, so the run object stays alive and holds its folder.
        // The kill signal then ends the process without running destructors, which is what leaves
        // folder and lock behind for the clean-up.
        return QCoreApplication::exec();
    }
    TestStorage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_storage.moc"

// The folder tree of cases, acquisitions and evidence, its folders of an
// earlier version made the user's alone when it is opened.

#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CaseId = QStringLiteral("C-20240101-101010101UTC");
const QString AcquisitionId = QStringLiteral("A-20240101-111111111UTC");
const QString EvidenceId = QStringLiteral("E-20240101-121212121UTC");

QStringList tree(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(root.size() + 1);
    entries.sort();
    return entries;
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private:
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
        QCOMPARE(user, "5040444c");
        Storage storage(info.get(), data.path(), true);
        storage.CreateCaseFolder();
        storage.CreateCaseWorkspaceFolder();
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
        QCOMPARE(storage.ReportFilePath(), a + "/" + AcquisitionId + "-report.");
        QCOMPARE(storage.AcquisitionDbFile(), a + "/" + AcquisitionId + "-DB.sqlite");
        QCOMPARE(storage.AcquisitionCookiesDbFile(), a + "/" + AcquisitionId + "-Cookies.sqlite");
        QCOMPARE(storage.AcquisitionCertificatesDbFile(), a + "/" + AcquisitionId + "-Certificates.sqlite");
        QCOMPARE(storage.AcquisitionTreeFile(), a + "/" + AcquisitionId + "-hashlist.txt");
        QCOMPARE(storage.AcquisitionErrorsFile(), a + "/" + AcquisitionId + ".errors.txt");
        QCOMPARE(storage.VideoDevicePath(), a + "/" + AcquisitionId + "-Video-Device.mp4");
        QCOMPARE(storage.VideoLogPath(), a + "/" + AcquisitionId + "-Video.log");
        QCOMPARE(storage.MultiVideoPath(), a + "/" + AcquisitionId + "-Video%03d.mp4");
        QCOMPARE(storage.ArtifactsSessionDirecotry(), a + "/Chain of Custody");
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
        QCOMPARE(storage.EvidenceDirectory(), r + "/");
    }

    void evidencePath_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("application");
        QTest::addColumn<QString>("suffix");
        using T = Enums::EvidenceType;
        using S = Enums::SideTypes;
        const int Q = int(Enums::AppTypes::Quorvex);
        QTest::newRow("pageshot 0 left") << 0 << int(T::Pageshot) << int(S::Left) << false << Q
                                         << "-Pageshot-Left-0001";
        QTest::newRow("pageshot 9") << 9 << int(T::Pageshot) << int(S::NoSide) << false << Q << "-Pageshot-0010";
        QTest::newRow("A4 screenshot") << 0 << int(T::Screenshot) << int(S::NoSide) << false << Q << "-Screenshot-A4";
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
        QVERIFY(QFileInfo(storage.EvidenceDirectory()).isDir());
        const QString other = storage.EvidencePath(index, Enums::EvidenceType(type), data.filePath("elsewhere"),
                                                   Enums::SideTypes(side), plain, family);
        QCOMPARE(other, data.filePath("elsewhere") + "/" + EvidenceId + suffix);
    }

    // A relative data folder lies below the application data folder, never at the root.
    void dataFolders()
    {
        QTemporaryDir appData;
        FileSystemUtil::AppDataDir = appData.path();
        auto info = session();
        const Storage relative(info.get(), "cases", false);
        QCOMPARE(relative.UserDirecotry(), appData.path() + "/cases/" + info->userEmailForFile());
        QVERIFY(QFileInfo(appData.filePath("cases/Temp")).isDir());
        FileSystemUtil::AppDataDir.clear();

        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(working.path());
        const Storage empty(info.get(), QString(), false);
        QDir::setCurrent(previous);
        QCOMPARE(empty.UserDirecotry(), QDir(working.path()).canonicalPath() + "/" + info->userEmailForFile());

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
        if (otherOwner && geteuid() != 0)
            QSKIP("another owner's folder needs root");
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        auto info = session();
        const QString data = (insideHome ? home.path() : elsewhere.path()) + "/data";
        const QString user = data + "/" + info->userEmailForFile();
        for (const QString& folder : {data, user, data + "/Temp"}) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(user).constData(), 65534, 65534), 0);
        const auto mode = [](const QString& path) {
            struct stat status
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
        };
        const Storage storage(info.get(), data, false);
        qputenv("HOME", previousHome);
        QCOMPARE(mode(data), dataMode);
        QCOMPARE(mode(user), userMode);
        QCOMPARE(mode(data + "/Temp"), 0700);
    }

    void erase()
    {
        QTemporaryDir data;
        auto info = session();
        Storage storage(info.get(), data.path(), true);
        storage.CreateCaseFolder();
        QFile(storage.AcquisitionDbFile()).open(QIODevice::WriteOnly);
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
        info->setCaseId(caseId);
        info->setAcquisitionId(acquisitionId);
        const QString before = tree(data.path()).join('\n');
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Storage::Erase refused"));
        QVERIFY(!storage.Erase());
        QCOMPARE(tree(data.path()).join('\n'), before);
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"

/*
 * Builds the paths of a user's folder tree by joining text, nesting the user, case, acquisition
 * and evidence folders inside each other. The ids come from the session, so setting another id
 * there redirects later paths, and an empty id makes a folder path collapse onto its parent. The
 * path methods touch no disk, except EvidencePath(), which also makes its target folder. Other
 * folders come from the constructor that takes a data folder and from the Create methods. Deletion
 * is limited to RemoveEndedRuns(), which works in Temp, and Erase(), which checks the session's
 * ids before the acquisition folder is removed.
 */
#include "core/records/Storage.h"

#include "core/process/PrivateFiles.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

const QString Storage::archiveSuffix = QStringLiteral("-archive.zip");
const QString Storage::reportSuffix = QStringLiteral("-report.");
const QString Storage::evidencesDir = QStringLiteral("Evidences");
const QString Storage::hashListSuffix = QStringLiteral("-hashlist.txt");
const QString Storage::dbSuffix = QStringLiteral("-DB.sqlite");

namespace {

// An absolute data folder is taken as given; a relative one lies below the
// application data folder (or the working folder while that is not set).
QString resolvedDataFolder(const QString& dataFolder)
{
    QString folder = dataFolder.isEmpty() ? QDir::currentPath() : dataFolder;
    if (QDir::isRelativePath(folder)) {
        const QString base = FileSystemUtil::AppDataDir.isEmpty() ? QDir::currentPath() : FileSystemUtil::AppDataDir;
        folder = base + QLatin1Char('/') + folder;
    }
    // Cleaning resolves ".." and drops a trailing slash, so "/data/x/../cases/" becomes
    // "/data/cases". Taking the absolute path also covers a base folder that is itself relative.
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    // The root is kept as an empty string because the path methods add the slash themselves: ""
    // leads to "/Temp", while "/" would lead to "//Temp".
    return folder == QLatin1String("/") ? QString() : folder;
}

// A folder strictly inside the user's home folder.
bool insideHome(const QString& folder)
{
    // QDir takes an empty path for the working folder, so the empty text that stands for the root
    // must be answered before it gets there.
    if (folder.isEmpty())
        return false;
    const QString home = QDir(QDir::homePath()).canonicalPath();
    // Canonical paths have their symbolic links resolved, so a link in the home folder that points
    // elsewhere does not count as inside. A folder that does not exist has an empty canonical path
    // and gives false.
    const QString canonical = QDir(folder).canonicalPath();
    // The added slash makes this a comparison of whole folder names: with the home "/home/ann",
    // "/home/ann/data" matches, but "/home/anna/data" and the home folder itself do not.
    return !home.isEmpty() && home != QLatin1String("/") && canonical.startsWith(home + QLatin1Char('/'));
}

} // namespace

// The session is already read in the constructor body and again by later path calls, so it must
// not be null and has to outlive this object, which only borrows it.
Storage::Storage(SessionInfo* session, const QString& dataFolder, bool createAcquisition, QObject* parent)
    : QObject(parent), m_dataFolder(resolvedDataFolder(dataFolder)), m_session(session)
{
    qDebug().noquote() << "data folder " + (m_dataFolder.isEmpty() ? m_separator : m_dataFolder);
    // Both folders are made before tightenDataFolder() runs, since modes can only be changed on
    // folders that exist.
    QDir().mkpath(UserDirecotry());
    QDir().mkpath(TempDirectory());
    tightenDataFolder();
    if (createAcquisition)
        CreateAcquisitionFolders();
}

// As the Qt parent, the session deletes this object along with itself, so the stored pointer stays
// valid for the object's whole life.
Storage::Storage(SessionInfo* session, QObject*) : QObject(session), m_session(session) {}

// Without a name for the user folder, UserDirecotry() is just the data folder plus a slash. The
// test for an empty name therefore keeps the data folder from being changed by that route, past
// the home folder condition below.
void Storage::tightenDataFolder() const
{
    // Folders made by an earlier version kept the modes of its umask. The
    // investigator's folder and the temporary one are ours; the data folder
    // itself only inside the home folder, else it may be a place the user
    // shares with other programs (a mounted disk, a folder above other homes).
    if (!m_session->userEmailForFile().isEmpty())
        PrivateFiles::makeOwnerOnly(UserDirecotry());
    PrivateFiles::makeOwnerOnly(TempDirectory());
    if (insideHome(m_dataFolder))
        PrivateFiles::makeOwnerOnly(m_dataFolder);
}

QString Storage::UserDirecotry() const
{
    return m_dataFolder + m_separator + m_session->userEmailForFile();
}

QString Storage::CaseDirecotry() const
{
    return UserDirecotry() + m_separator + m_session->caseId();
}

QString Storage::AcquisitionDirecotry() const
{
    return CaseDirecotry() + m_separator + m_session->acquisitionId();
}

QString Storage::EvidenceRootDirectory() const
{
    return AcquisitionDirecotry() + m_separator + evidencesDir;
}

QString Storage::EvidenceDirectory() const
{
    return EvidenceRootDirectory() + m_separator + m_session->evidenceId();
}

QString Storage::VideoDirectory() const
{
    return EvidenceDirectory() + QLatin1String("/video");
}

QString Storage::TempDirectory() const
{
    return m_dataFolder + QLatin1String("/Temp");
}

QStringList Storage::RemoveEndedRuns() const
{
    const QString temp = TempDirectory();
    QStringList failed;
    // Each call adds what it could not remove to the same list, so one stubborn folder does not
    // stop the clearing of the others.
    for (const char* prefix : {TemporaryRunFolder::ReviewPrefix, TemporaryRunFolder::OperationPrefix,
                               TemporaryRunFolder::RestartedDownloadPrefix})
        TemporaryRunFolder::removeEnded(temp, QLatin1String(prefix), &failed);
    // Earlier versions' copies: a review's text preview is named by the SHA-256
    // of its source's path; an integrity check's and an acquisition export's
    // folders by their template.
    static const QRegularExpression preview(QStringLiteral("^[0-9a-f]{64}\\.txt$"));
    // The fixed length and the anchors keep the match narrow: "integrity-a1B2c3" is taken,
    // "integrity-a1B2" and "my-integrity-a1B2c3" are left.
    static const QRegularExpression work(QStringLiteral("^(integrity|acquisition-export)-[A-Za-z0-9]{6}$"));
    const QDir folder(temp);
    // Hidden and System widen the listing to dot files and, on Unix, to broken symbolic links,
    // which would otherwise stay behind unnoticed.
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        // Starts as true so that an entry matching neither pattern is left in place and not
        // reported as a failure.
        bool removed = true;
        if (preview.match(name).hasMatch() && (info.isFile() || info.isSymLink()))
            removed = QFile::remove(path);
        else if (work.match(name).hasMatch())
            removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        // A symbolic link was removed as a file above, which deletes the link alone; a recursive
        // removal through it would empty the folder it points to.
        if (!removed)
            failed.append(path);
    }
    return failed;
}

QString Storage::CaseDbFile() const
{
    return CaseDirecotry() + m_separator + m_session->caseId() + dbSuffix;
}

QString Storage::AcquisitionDbFile() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + dbSuffix;
}

QString Storage::AcquisitionCookiesDbFile() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String("-Cookies.sqlite");
}

QString Storage::AcquisitionCertificatesDbFile() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String("-Certificates.sqlite");
}

QString Storage::AcquisitionTreeFile() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + hashListSuffix;
}

QString Storage::AcquisitionErrorsFile() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String(".errors.txt");
}

QString Storage::CaseTreeFile() const
{
    return CaseDirecotry() + m_separator + m_session->caseId() + hashListSuffix;
}

QString Storage::AcquisitionArchive() const
{
    // Lies beside the acquisition folder, not in it, so the archive is no part of the tree it is
    // named after. CaseArchive() and EvidenceArchive() follow the same pattern one level up and
    // one level down.
    return CaseDirecotry() + m_separator + m_session->acquisitionId() + archiveSuffix;
}

QString Storage::AcquisitionFinalArchive() const
{
    return CaseDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String(".zip");
}

QString Storage::CaseArchive() const
{
    // No separator here: the suffix extends the case folder's own name, which puts the file in the
    // user folder as "<case id>-archive.zip".
    return CaseDirecotry() + archiveSuffix;
}

QString Storage::CaseFinalArchive() const
{
    return CaseDirecotry() + QLatin1String(".zip");
}

QString Storage::CaseReport(const QString& extension) const
{
    return CaseDirecotry() + reportSuffix + extension;
}

QString Storage::AcquisitionReport(const QString& extension) const
{
    // This report lies in the case folder, whereas ReportFilePath() names one inside the
    // acquisition folder.
    return CaseDirecotry() + m_separator + m_session->acquisitionId() + reportSuffix + extension;
}

QString Storage::ReportFilePath() const
{
    // The suffix ends with a dot, so the caller has to append the extension to get a complete file
    // name.
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + reportSuffix;
}

QString Storage::EvidenceArchive() const
{
    return EvidenceRootDirectory() + m_separator + m_session->evidenceId() + archiveSuffix;
}

QString Storage::EvidenceFinalArchive() const
{
    return EvidenceRootDirectory() + m_separator + m_session->evidenceId() + QLatin1String(".zip");
}

QString Storage::EvidenceReportFullFilePath(const QString& extension) const
{
    // Both evidence reports lie in the same folder; only "-Redacted" in the name keeps this one
    // from overwriting the one of LocalEvidenceReportFullFilePath().
    return EvidenceRootDirectory() + m_separator + m_session->evidenceId() +
           QLatin1String("-Evidence-Report-Redacted.") + extension;
}

QString Storage::LocalEvidenceReportFullFilePath(const QString& extension) const
{
    return EvidenceRootDirectory() + m_separator + m_session->evidenceId() + QLatin1String("-Evidence-Report.") +
           extension;
}

QString Storage::EvidenceFullFilePath(const QString& name, const QString& side) const
{
    // The placeholders are out of order: the name comes before the side. The name "Text" with the
    // side "-Left" gives "<evidence id>-Text-Left.txt". Passing all three to one arg() call also
    // keeps a "%1" inside a name from being replaced.
    return EvidenceDirectory() + m_separator + QStringLiteral("%1-%3%2.txt").arg(m_session->evidenceId(), side, name);
}

QString Storage::ArtifactsNetworkDirecotry() const
{
    return AcquisitionDirecotry() + QLatin1String("/Artifacts-Network");
}

QString Storage::ArtifactsNetworkTSharkDirecotry() const
{
    return ArtifactsNetworkDirecotry() + QLatin1String("/Local-TShark");
}

QString Storage::ArtifactsNetworkTSharkLogFile() const
{
    return ArtifactsNetworkTSharkDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String(".log");
}

QString Storage::ArtifactsNetworkTSharkPCAPNGFile() const
{
    return ArtifactsNetworkTSharkDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String(".PCAPNG");
}

QString Storage::ArtifactsBrowserSSLLog() const
{
    return ArtifactsNetworkDirecotry() + m_separator + m_session->acquisitionId() +
           QLatin1String(".PCAPNG-TLSKeys.log");
}

QString Storage::ArtifactsBrowserNetLog() const
{
    return ArtifactsNetworkDirecotry() + QLatin1String("/Chromium_NetLog_") + m_session->acquisitionId() +
           QLatin1String(".json");
}

QString Storage::ArtifactsNetworkApplicationHarFile() const
{
    // The Application-HAR folder is not made here; CreateAcquisitionFolders() has to have run
    // before a file can be written to this path.
    return ArtifactsNetworkDirecotry() + QLatin1String("/Application-HAR/") + m_session->acquisitionId() +
           QLatin1String(".har");
}

QString Storage::ArtifactsSessionDirecotry() const
{
    return AcquisitionDirecotry() + QLatin1String("/Chain of Custody");
}

QString Storage::ActivityTextFile() const
{
    return ArtifactsSessionDirecotry() + QLatin1String("/User-Activity");
}

QString Storage::ActivityHtmlFile() const
{
    return ArtifactsSessionDirecotry() + QLatin1String("/User-Activity.html");
}

QString Storage::BrowserProfileDirecotry() const
{
    return AcquisitionDirecotry() + QLatin1String("/Browser-Profile");
}

QString Storage::VideoDevicePath() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String("-Video-Device.mp4");
}

QString Storage::VideoLogPath() const
{
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String("-Video.log");
}

QString Storage::MultiVideoPath() const
{
    // "%03d" stays in the returned text as a printf-style counter for the program that writes the
    // files; number 1 would give "-Video001.mp4". The result is a pattern, not the path of one
    // file.
    return AcquisitionDirecotry() + m_separator + m_session->acquisitionId() + QLatin1String("-Video%03d.mp4");
}

QString Storage::SideSuffix(Enums::SideTypes side)
{
    return side == Enums::SideTypes::Left    ? QStringLiteral("-Left")
           : side == Enums::SideTypes::Right ? QStringLiteral("-Right")
                                             : QString();
}

QString Storage::PageshotDocument(const QString& folder, const QString& evidenceId, Enums::SideTypes side)
{
    return folder + QStringLiteral("/PDF/") + evidenceId + QStringLiteral("-Pageshots") + SideSuffix(side) +
           QStringLiteral("-A4.pdf");
}

QString Storage::EvidencePath(int index, Enums::EvidenceType type, const QString& folder, Enums::SideTypes side,
                              bool plainScreenshot, Enums::AppTypes applicationType) const
{
    qDebug() << "EvidencePath" << index;
    const QString sideSuffix = SideSuffix(side);
    QString target = folder.isEmpty() ? EvidenceDirectory() : folder;
    // Downloads that belong to an evidence get a subfolder of their own, also when the caller
    // passed a folder.
    if (type == Enums::EvidenceType::FileDownloadAsPartOfEvidence)
        target += QLatin1String("/Downloads");
    // Made on every call, because CreateAcquisitionFolders() does not create the evidence folders.
    QDir().mkpath(target);

    QString kind;
    switch (type) {
    case Enums::EvidenceType::Screenshot:
        kind = !plainScreenshot && applicationType == Enums::AppTypes::Quorvex ? QStringLiteral("-Screenshot-A4")
                                                                               : QStringLiteral("-Screenshot");
        break;
    case Enums::EvidenceType::Pageshot:
        // The trailing hyphen separates the page number that is added after the switch.
        kind = QLatin1String("-Pageshot") + sideSuffix + QLatin1Char('-');
        break;
    case Enums::EvidenceType::PageSource:
        kind = QLatin1String("-PageSource") + sideSuffix;
        break;
    case Enums::EvidenceType::Video:
        kind = QStringLiteral("-Video");
        break;
    case Enums::EvidenceType::FileDownload:
    case Enums::EvidenceType::FileDownloadAsPartOfEvidence:
        kind = QStringLiteral("-FileDownload");
        break;
    case Enums::EvidenceType::AutoScrollPageSource:
        kind = QLatin1String("-FullPageSource") + sideSuffix;
        break;
    case Enums::EvidenceType::Regionshot:
        kind = QStringLiteral("-Regionshot");
        break;
    case Enums::EvidenceType::Mail:
        kind = QStringLiteral("-Mail");
        break;
    default:
        // Types without a case above, Unknown among them, still get a usable path instead of an
        // empty one.
        kind = QStringLiteral("-Uknown");
        break;
    }
    QString path = target + m_separator + m_session->evidenceId() + kind;
    // Only page shots are numbered, from 1 and padded to four digits so that names sort in page
    // order: index 0 of the left side ends in "-Pageshot-Left-0001", index 11 without a side in
    // "-Pageshot-0012".
    if (type == Enums::EvidenceType::Pageshot)
        path += QStringLiteral("%1").arg(index + 1, 4, 10, QLatin1Char('0'));
    return path;
}

void Storage::CreateAcquisitionFolders() const
{
    // Has to come first: mkpath() makes all missing parents, while the mkdir() calls below make a
    // single level and fail without the acquisition folder.
    QDir().mkpath(AcquisitionDirecotry());
    QDir().mkdir(ArtifactsSessionDirecotry());
    QDir().mkpath(AcquisitionDirecotry() + QLatin1String("/Pages-Source-Code"));
    QDir().mkdir(BrowserProfileDirecotry());
    QDir().mkpath(ArtifactsNetworkTSharkDirecotry());
    QDir().mkpath(ArtifactsNetworkDirecotry() + QLatin1String("/Application-HAR"));
}

void Storage::CreateCaseFolder() const
{
    QDir().mkpath(CaseDirecotry());
}

void Storage::CreateCaseWorkspaceFolder() const
{
    QDir().mkpath(CaseDirecotry() + QLatin1String("/workspace"));
}

bool Storage::Erase() const
{
    // An empty id would turn the acquisition path into the case folder itself, and ".." would turn
    // it into the user folder. Demanding the full identifier form rules out both before anything
    // is deleted.
    if (!TimeStamp::IsIdentifier(QStringLiteral("A-"), m_session->acquisitionId())) {
        qCritical().noquote() << "Storage::Erase refused: the acquisition id is not an identifier:"
                              << m_session->acquisitionId();
        return false;
    }
    const QString caseId = m_session->caseId();
    // This test is looser than the one above because a cloud session may use a fixed case name
    // that has no identifier form. It only ensures that the id stays a single folder level: ".."
    // or a slash would lead out of the user folder's own cases.
    if (caseId.isEmpty() || caseId == QLatin1String(".") || caseId == QLatin1String("..") ||
        caseId.contains(QLatin1Char('/'))) {
        qCritical().noquote() << "Storage::Erase refused: the case id is not a folder name:" << caseId;
        return false;
    }
    return removeAcquisitionFolder();
}

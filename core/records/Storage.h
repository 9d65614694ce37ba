#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class SessionInfo;

// Where a user's cases, acquisitions, evidence and artifacts live. Every path is
// computed at call time from the data folder and the session's current ids.
class VELMO_LIB_EXPORT Storage : public QObject
{
    Q_OBJECT

public:
    static const QString archiveSuffix;  // "-archive.zip"
    static const QString reportSuffix;   // "-report."
    static const QString evidencesDir;   // "Evidences"
    static const QString hashListSuffix; // "-hashlist.txt"
    static const QString dbSuffix;       // "-DB.sqlite"

    // An empty data folder means the current working folder; a relative one lies
    // below the application data folder. Creates the user folder and Temp, and the
    // acquisition's folders when the flag is set.
    Storage(SessionInfo* session, const QString& dataFolder, bool createAcquisition, QObject* parent = nullptr);
    // No data folder; creates nothing; the session is the Qt parent.
    Storage(SessionInfo* session, QObject* parent = nullptr);

    QString UserDirecotry() const;
    QString CaseDirecotry() const;
    QString AcquisitionDirecotry() const;
    QString EvidenceRootDirectory() const;
    QString EvidenceDirectory() const;
    QString VideoDirectory() const;
    QString TempDirectory() const;
    QString CaseDbFile() const;
    QString AcquisitionDbFile() const;
    QString AcquisitionCookiesDbFile() const;
    QString AcquisitionCertificatesDbFile() const;
    QString AcquisitionTreeFile() const;
    QString AcquisitionErrorsFile() const;
    QString CaseTreeFile() const;
    QString AcquisitionArchive() const;
    QString AcquisitionFinalArchive() const;
    QString CaseArchive() const;
    QString CaseFinalArchive() const;
    QString CaseReport(const QString& extension) const;
    QString AcquisitionReport(const QString& extension) const;
    QString ReportFilePath() const;
    QString EvidenceArchive() const;
    QString EvidenceFinalArchive() const;
    QString EvidenceReportFullFilePath(const QString& extension) const;
    QString LocalEvidenceReportFullFilePath(const QString& extension) const;
    QString EvidenceFullFilePath(const QString& name, const QString& side) const;
    QString ArtifactsNetworkDirecotry() const;
    QString ArtifactsNetworkTSharkDirecotry() const;
    QString ArtifactsNetworkTSharkLogFile() const;
    QString ArtifactsNetworkTSharkPCAPNGFile() const;
    QString ArtifactsBrowserSSLLog() const;
    QString ArtifactsBrowserNetLog() const;
    QString ArtifactsNetworkApplicationHarFile() const;
    QString ArtifactsSessionDirecotry() const;
    QString ActivityTextFile() const; // "User-Activity"
    QString ActivityHtmlFile() const;
    QString BrowserProfileDirecotry() const;
    QString VideoDevicePath() const;
    QString VideoLogPath() const;
    QString MultiVideoPath() const;

    // Path of a capture file without extension; creates its folder. A screenshot
    // of the Quorvex application family is named "-Screenshot-A4" unless the plain
    // flag is set.
    QString EvidencePath(int index, Enums::EvidenceType type, const QString& folder, Enums::SideTypes side,
                         bool plainScreenshot, Enums::AppTypes applicationType) const;
    // What names a capture file of one side of the split window: "-Left",
    // "-Right", or nothing.
    static QString SideSuffix(Enums::SideTypes side);
    // The document of an evidence's page shot, of one side of the split window
    // where it is of one: "<folder>/PDF/<evidence id>-Pageshots[-Left|-Right]-A4.pdf".
    static QString PageshotDocument(const QString& folder, const QString& evidenceId, Enums::SideTypes side);
    // Removes from Temp what runs that have ended left there: their run folders
    // (TemporaryRunFolder: the reviews', the case manager's and the answers of
    // downloads that an acquisition's web engine sent again) and what
    // earlier versions wrote straight into Temp (the reviews' text previews,
    // the folders of integrity checks and acquisition exports). A running
    // program's folder is left. Returns what could not be removed.
    QStringList RemoveEndedRuns() const;
    // The acquisition's folder tree (what the constructor creates when its flag is set).
    void CreateAcquisitionFolders() const;
    void CreateCaseFolder() const;
    void CreateCaseWorkspaceFolder() const;
    // Removes the acquisition folder between two audit records. Refuses (false, and
    // nothing removed) when the session's acquisition id is not an identifier or the
    // case id is no plain folder name, so that no other folder can be taken for it.
    bool Erase() const;

private:
    // The data folder's own folders made their owner's alone (0700).
    void tightenDataFolder() const;
    // Audited removal of the acquisition folder; defined with the audit records.
    bool removeAcquisitionFolder() const;

    QString m_separator = QStringLiteral("/");
    QString m_dataFolder; // absolute, without trailing separator ("" for the root)
    SessionInfo* m_session = nullptr;
};

#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Verified copies of the outside programs of the video download (yt-dlp and
// Deno) and of the Tor expert bundle: the product runtime shipped beside the
// program, user runtimes downloaded into the application data folder, the
// choice between them, and the look-up, download, check and installation of
// newer releases. Static members only; everything it knows lives in the
// folders. Failures are std::runtime_error with fixed English messages; the
// inspection and selection turn them into invalid runtimes, the refresh into
// its error text. Active only for the application type Kalvent.
class VELMO_FORENSICS_EXPORT UnixToolRuntime
{
public:
    UnixToolRuntime() = delete;

    enum class Group { tor = 0, video = 1 };

    // The folders of one group; all empty when they cannot be formed.
    struct Paths
    {
        QString product;  // program folder + "/YT-DLP" or "/tor"
        QString user;     // application data folder / service domain / "YT-DLP" or "tor"
        QString platform; // platformTag()
    };

    struct Asset
    {
        QString name;
        QString sha256; // 64 lower-case hexadecimal digits
        QUrl url;       // absolute HTTPS address
    };

    struct Release
    {
        Group group = Group::video;
        QString platform;
        QJsonObject versions; // tool name to version text
        QList<Asset> assets;  // video: yt-dlp, then the Deno archive; tor: the bundle
    };

    // One verified runtime folder; valid exactly when executable is set.
    struct Runtime
    {
        QString directory;
        QString executable;
        QString deno;
        QJsonObject versions;
        bool isValid() const { return !executable.isEmpty(); }
    };

    struct Result
    {
        Runtime runtime;
        Release release;
        QString error; // empty on success
        bool updateAvailable = false;
    };

    // Where releases are looked up and how long a download may take. The bases
    // are HTTPS addresses without a trailing slash; the fixed paths follow them.
    struct Sources
    {
        QString releaseApi;            // code-hosting API: "/repos/<repository>/releases/latest"
        QString releaseSite;           // code-hosting site: "/<repository>/releases/download/<tag>/"
        QString torPage;               // Tor download page: "/tor/"
        QString torSite;               // Tor distribution site: "/torbrowser/<version>/"
        int transferTimeoutMs = 30000; // no data moving for this long aborts
        int timeoutMs = 180000;        // whole request
        // The service settings "releaseApi", "releaseDownloadSite", "torDownloadPage"
        // and "torDistributionSite".
        static Sources fromSettings();
    };

    // Size limits of the downloads.
    static constexpr qint64 ReleaseRecordLimit = 4 * 1024 * 1024;
    static constexpr qint64 TorPageLimit = 2 * 1024 * 1024;
    static constexpr qint64 ChecksumListLimit = 256 * 1024 * 1024;
    static constexpr qint64 ReleaseFileLimit = 256 * 1024 * 1024;

    static bool enabled();
    static QString platformTag();
    static Paths paths(Group group);
    // "yt-dlp %1 / Deno %2", the "tor" version alone, or empty for an empty object.
    static QString describe(const QJsonObject& versions);
    // The Tor bundle, yt-dlp and Deno release file names of the platform.
    static QStringList assetNames(const QString& platform, const QString& torVersion);
    // "tor" or "video", as manifests record it.
    static QString groupText(Group group);
    // The tools of the group, in order: the program file names and version keys.
    static QStringList tools(Group group);

    // The SHA-256 of the file in a sha256sum list, in lower case.
    static QString checksum(const QByteArray& list, const QString& fileName);
    static Release latest(Group group, const QString& platform, const Sources& sources = Sources::fromSettings());
    static bool needsUpdate(const Runtime& runtime, const Release& release);
    // Negative, zero or positive as a is older, equal or newer: dot-separated
    // numbers; a longer version with an equal start is newer.
    static int compareVersions(const QString& a, const QString& b);

    static void writeManifest(const QString& folder, Group group, const QString& platform, const QJsonObject& versions);
    static Runtime inspect(const QString& folder, Group group, const QString& platform, bool deep);
    static Runtime select(const Paths& paths, Group group, bool deep);

    static Runtime install(const Paths& paths, const Release& release, const QList<QByteArray>& payloads);
    static Result refresh(const Paths& paths, Group group, bool download,
                          const Sources& sources = Sources::fromSettings());
};

#pragma once

// Fixtures of the tool runtime tests: copies of the fake tool program with the
// version text they print, Deno archives made with zip, runtime folders with
// their manifests, and the small file and process helpers around them.

#include "forensics/tools/UnixToolRuntime.h"

#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace ToolRuntimeFixture {

inline constexpr char Marker[] = "QUORVEX-FAKE-TOOL-OUTPUT=";

using TestSupport::readBytes;

// Writes the file whole, making its folder first.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TestSupport::writeBytes(path, bytes);
}

// The message of the runtime error that the call raises; empty when it raises none.
template <typename Call> QString raisedBy(Call call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Starts the stand-in with its HTTPS listener, the content folder and the
// request log, and points the service settings at a file in the folder that
// trusts its authority and holds the further settings. Empty, or the reason.
inline QString startStandin(StandinServer& standin, const QString& folder, const QString& content,
                            const QString& requestLog, QJsonObject settings = {})
{
    QDir().mkpath(content);
    QString error;
    if (!standin.start(folder + QStringLiteral("/standin"), &error, 60000,
                       {QStringLiteral("--https"), QStringLiteral("--content-dir"), content,
                        QStringLiteral("--request-log"), requestLog}))
        return error;
    for (auto it = settings.begin(); it != settings.end(); ++it)
        it.value() = it.value().toString().replace(QStringLiteral("HTTPS/"), standin.httpsUrl().toString());
    settings.insert(QStringLiteral("loopbackCaFile"), standin.tlsAuthorityFile());
    const QString file = folder + QStringLiteral("/services.json");
    if (!writeBytes(file, QJsonDocument(settings).toJson()))
        return QStringLiteral("cannot write ") + file;
    qputenv("QUORVEX_SERVICES_FILE", QFile::encodeName(file));
    return QString();
}

inline QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The fake tool's bytes printing the text for "--version".
inline QByteArray program(const QByteArray& text)
{
    QByteArray bytes = readBytes(qEnvironmentVariable("QUORVEX_FAKE_RUNTIME_TOOL"));
    const qsizetype at = bytes.indexOf(Marker);
    if (at < 0 || text.size() > 100)
        return {};
    const qsizetype start = at + qsizetype(sizeof(Marker)) - 1;
    bytes.replace(start, text.size() + 1, text + '\0');
    return bytes;
}

inline bool writeProgram(const QString& path, const QByteArray& bytes)
{
    return writeBytes(path, bytes) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// Runs a program to its end; its exit code, or -1.
inline int runTool(const QString& program, const QStringList& arguments, const QString& directory = QString(),
                   QByteArray* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A zip archive made with zip of the named files of the folder (paths kept as given).
inline QByteArray zipOf(const QString& folder, const QStringList& names)
{
    const QString archive = folder + QStringLiteral("/archive.zip");
    QFile::remove(archive);
    if (runTool(QStringLiteral("/usr/bin/zip"), QStringList{QStringLiteral("-q"), archive} + names, folder) != 0)
        return {};
    const QByteArray bytes = readBytes(archive);
    QFile::remove(archive);
    return bytes;
}

// A video runtime folder of the fake programs printing these versions, with its manifest.
inline bool makeVideoRuntime(const QString& folder, const QString& ytDlp, const QString& deno,
                             const QString& platform = UnixToolRuntime::platformTag())
{
    if (!writeProgram(folder + QStringLiteral("/yt-dlp"), program(ytDlp.toUtf8())) ||
        !writeProgram(folder + QStringLiteral("/deno"), program("deno " + deno.toUtf8() + " (stable, release)")))
        return false;
    try {
        UnixToolRuntime::writeManifest(folder, UnixToolRuntime::Group::video, platform,
                                       QJsonObject{{QStringLiteral("yt-dlp"), ytDlp}, {QStringLiteral("deno"), deno}});
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Release sources below the base address ("api", "site", "torpage",
// "torsite"), with the download bounds lowered for tests.
inline UnixToolRuntime::Sources sourcesBelow(const QString& base)
{
    UnixToolRuntime::Sources sources;
    sources.releaseApi = base + QStringLiteral("/api");
    sources.releaseSite = base + QStringLiteral("/site");
    sources.torPage = base + QStringLiteral("/torpage");
    sources.torSite = base + QStringLiteral("/torsite");
    sources.transferTimeoutMs = 2000;
    sources.timeoutMs = 4000;
    return sources;
}

// Lays out, below the content folder, the release records under "api/" and the
// release files with their sha256sum lists under "site/": yt-dlp 2025.01.15 and
// Deno v2.1.4 of this platform, made of the fake program; the two payloads are
// returned in the release's order.
inline QList<QByteArray> publishVideoRelease(const QString& content, const QString& work)
{
    const QByteArray ytDlp = program("2025.01.15");
    if (!writeProgram(work + QStringLiteral("/deno"), program("deno 2.1.4 (stable, release)")))
        return {};
    const QByteArray denoZip = zipOf(work, {QStringLiteral("deno")});
    const QString site = content + QStringLiteral("/site/");
    const QString ytDlpFolder = site + QStringLiteral("yt-dlp/yt-dlp/releases/download/2025.01.15");
    const QString denoFolder = site + QStringLiteral("denoland/deno/releases/download/v2.1.4");
    const QString denoName =
        UnixToolRuntime::assetNames(UnixToolRuntime::platformTag(), QStringLiteral("unused")).at(2);
    QByteArray ytDlpSums;
    QByteArray denoSums;
    const bool written =
        !ytDlp.isEmpty() && !denoZip.isEmpty() &&
        writeBytes(content + QStringLiteral("/api/repos/yt-dlp/yt-dlp/releases/latest"),
                   R"({"tag_name": "2025.01.15", "name": "yt-dlp 2025.01.15"})") &&
        writeBytes(content + QStringLiteral("/api/repos/denoland/deno/releases/latest"), R"({"tag_name": "v2.1.4"})") &&
        writeBytes(ytDlpFolder + QStringLiteral("/yt-dlp_linux"), ytDlp) &&
        writeBytes(ytDlpFolder + QStringLiteral("/yt-dlp_linux_aarch64"), "other") &&
        runTool(QStringLiteral("/usr/bin/sha256sum"),
                {QStringLiteral("yt-dlp_linux"), QStringLiteral("yt-dlp_linux_aarch64")}, ytDlpFolder,
                &ytDlpSums) == 0 &&
        writeBytes(ytDlpFolder + QStringLiteral("/SHA2-256SUMS"), ytDlpSums) &&
        writeBytes(denoFolder + '/' + denoName, denoZip) &&
        runTool(QStringLiteral("/usr/bin/sha256sum"), {QStringLiteral("-b"), denoName}, denoFolder, &denoSums) == 0 &&
        writeBytes(denoFolder + '/' + denoName + QStringLiteral(".sha256sum"), denoSums);
    return written ? QList<QByteArray>{ytDlp, denoZip} : QList<QByteArray>();
}

// The names in a folder, sorted (hidden ones too).
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The state of a test program against one stand-in: its folder, the content
// folder it serves, the request log and the release sources below it.
class StandinCase
{
protected:
    QTemporaryDir m_dir;
    StandinServer m_standin;
    QString m_content = m_dir.filePath(QStringLiteral("content"));

    QString requestLog() const { return m_dir.filePath(QStringLiteral("requests.log")); }
    QStringList requests() const
    {
        return QString::fromUtf8(readBytes(requestLog())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    UnixToolRuntime::Sources sources() const
    {
        return sourcesBelow(m_standin.httpsUrl(QStringLiteral("content")).toString());
    }
    void behave(const QByteArray& table)
    {
        QVERIFY(writeBytes(m_content + QStringLiteral("/standin-behaviour.json"), table));
    }
    // Empty, or why the stand-in did not start.
    QString startStandin(const QJsonObject& settings = {})
    {
        return ToolRuntimeFixture::startStandin(m_standin, m_dir.path(), m_content, requestLog(), settings);
    }
};

} // namespace ToolRuntimeFixture

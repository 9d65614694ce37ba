#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>

// Keeps the domain settings document "domains_settings.json" current from the
// seed copy beside the program and the cloud copy of the content service: a
// candidate replaces the local document only when it is valid and newer (and,
// from the cloud, only while the local document allows cloud updates), under the
// lock file beside it, in one atomic step. Every call logs one line and returns
// its outcome. No state between calls; all paths must be absolute.
namespace DomainSettingsUpdate {

inline constexpr qint64 MaxBodyBytes = 8388608;

struct Version
{
    std::array<std::uint16_t, 4> parts{};

    QString toString() const;
    friend bool operator<(const Version& a, const Version& b) { return a.parts < b.parts; }
    friend bool operator==(const Version&, const Version&) = default;
};

// A document read or validated: valid, or the reason why not.
struct Document
{
    bool valid = false;
    bool readFailed = false; // the local file exists but could not be read
    Version version;
    QJsonObject object;
    QString reason;

    // "update.from.cloud", true when absent.
    bool cloudEnabled() const;
};

enum class Source : int {
    Seed = 0,
    Cloud = 1,
};

struct Outcome
{
    bool applied = false;
    QString reason;
    QString localVersion;     // version text, or "invalid"
    QString candidateVersion; // version text, or "invalid"
};

// "valid", "invalid-body", "invalid-json", "invalid-version" or "invalid-schema".
Document validate(const QByteArray& body);
// validate of the file; also "invalid-local-path", "missing" and "read-failed".
Document read(const QString& path);
// False when the local file cannot be read or allows no cloud update.
bool cloudAllowed(const QString& path);
// downloaded: whether the download of a cloud body succeeded.
Outcome apply(const QString& path, const QByteArray& body, Source source, bool downloaded);
// Applies "domains_settings.json" of the seed folder (the program's folder).
Outcome promoteSeed(const QString& path, const QString& seedFolder);
Outcome promoteSeed(const QString& path);

} // namespace DomainSettingsUpdate

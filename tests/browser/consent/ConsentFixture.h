#pragma once

// What the cookie consent tests share: the HTTP site of
// tests/fixtures/consent-controller/pages, a rule package whose one rule
// recognises the fixture's dialog, and the reactor scripts.

#include "shared/rulepackages/ConsentRulePackage.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QString ConsentRuleName = QStringLiteral("test-cmp");

// Log lines of the process, kept for the checks.
QStringList consentTestLog;
QtMessageHandler consentTestPreviousHandler = nullptr;

inline void consentTestHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    consentTestLog.append(message);
    if (consentTestPreviousHandler)
        consentTestPreviousHandler(type, context, message);
}

inline bool consentTestLogged(const QString& first, const QString& second = QString())
{
    return std::any_of(consentTestLog.cbegin(), consentTestLog.cend(), [&](const QString& line) {
        return line.contains(first) && (second.isEmpty() || line.contains(second));
    });
}

// The HTTP site of tests/fixtures/consent-controller/pages on a free port.
class ConsentSite : public LoopbackSite
{
public:
    bool start()
    {
        return LoopbackSite::start(QStringLiteral("consent-controller/site.py"),
                                   {TestSupport::fixture(QStringLiteral("consent-controller/pages"))});
    }

    // The page under a host name of its own (every ".test" name is 127.0.0.1).
    QUrl url(const QString& page, const QString& host) const
    {
        return LoopbackSite::url(QLatin1Char('/') + page, host);
    }
};

inline QString consentTestSha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline bool consentTestWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

using ConsentPackageFiles = QList<std::pair<QString, QByteArray>>;

// The payload of a package whose one rule recognises the element "#test-cmp"
// and whose override names its two buttons.
inline ConsentPackageFiles consentFixtureFiles()
{
    const QJsonObject rules{
        {ConsentRuleName,
         QJsonObject{
             {"detectors",
              QJsonArray{QJsonObject{
                  {"presentMatcher", QJsonObject{{"type", "css"}, {"target", QJsonObject{{"selector", "#test-cmp"}}}}},
                  {"showingMatcher",
                   QJsonArray{QJsonObject{{"type", "css"}, {"target", QJsonObject{{"selector", "#test-cmp"}}}}}}}}}}}};
    const QJsonObject overrides{
        {"rules", QJsonObject{{ConsentRuleName,
                               QJsonObject{{"accept", "button.accept-all"}, {"reject", "button.reject-all"}}}}}};
    return {{"LICENSE", "Test licence\n"},
            {"overrides.json", QJsonDocument(overrides).toJson()},
            {"rules/test.json", QJsonDocument(rules).toJson()}};
}

// A cookie-consent package made with zip in the folder: the payload files, a
// manifest listing them and "latest.json".
inline bool makeConsentPackage(const QString& folder, const ConsentPackageFiles& files = consentFixtureFiles())
{
    const QString version = QStringLiteral("1.0.0.1");
    const QString work = folder + QStringLiteral("/.work");
    QJsonArray listed;
    for (const auto& [name, bytes] : files) {
        if (!consentTestWrite(work + QLatin1Char('/') + name, bytes))
            return false;
        listed.append(QJsonObject{{"path", name}, {"size", bytes.size()}, {"sha256", consentTestSha256(bytes)}});
    }
    const QJsonObject identity{
        {"format", "quorvex-cookie-consent"}, {"schemaVersion", 1}, {"rulesApiVersion", 3}, {"version", version}};
    QJsonObject manifest = identity;
    manifest.insert("files", listed);
    manifest.insert("upstream", QJsonObject{{"repository", ConsentRulePackage::UpstreamRepository},
                                            {"commit", QString(40, QLatin1Char('a'))}});
    if (!consentTestWrite(work + QStringLiteral("/manifest.json"), QJsonDocument(manifest).toJson()))
        return false;
    const QString archiveName = QStringLiteral("cookie-consent-%1.zip").arg(version);
    QStringList arguments{"-X", "-q", folder + QLatin1Char('/') + archiveName, "manifest.json"};
    for (const auto& file : files)
        arguments.append(file.first);
    QProcess zip;
    zip.setWorkingDirectory(work);
    zip.start(QStringLiteral("/usr/bin/zip"), arguments);
    if (!zip.waitForFinished(30000) || zip.exitCode() != 0)
        return false;
    QDir(work).removeRecursively();
    QFile archiveFile(folder + QLatin1Char('/') + archiveName);
    if (!archiveFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray archive = archiveFile.readAll();
    QJsonObject index = identity;
    index.insert(
        "archive",
        QJsonObject{{"filename", archiveName}, {"sha256", consentTestSha256(archive)}, {"size", archive.size()}});
    return consentTestWrite(folder + QStringLiteral("/latest.json"), QJsonDocument(index).toJson());
}

// The program's own reactor scripts when it has them, else the stand-in of the
// fixture (built beside the test).
inline bool registerConsentReactor()
{
    return QFile::exists(QStringLiteral(":/consent/Reactor.js")) ||
           QResource::registerResource(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/tst_cookie_consent_controller-reactor.rcc"));
}

} // namespace

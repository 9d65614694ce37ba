#pragma once

// Cookie-consent packages made for tests with zip: a folder with the archive and
// its "latest.json".

#include "shared/rulepackages/ConsentRulePackage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <utility>

namespace RulePackageFixture {

inline QByteArray packageBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void packageWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QString packageSha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline QJsonObject consentIdentity(const QString& version)
{
    return {{"format", "quorvex-cookie-consent"}, {"schemaVersion", 1}, {"rulesApiVersion", 3}, {"version", version}};
}

// A cookie-consent package made with zip in folder: its archive and "latest.json".
// rule (any JSON value) varies the content of its one detector rule, so that two
// packages of one version differ; repository is the manifest's upstream.
inline void makeConsentPackage(const QString& folder, const QString& version,
                               const QByteArray& rule = "{\"rules\": []}",
                               const QString& repository = ConsentRulePackage::UpstreamRepository)
{
    const QString work = folder + "/.work-" + version;
    QDir(work).removeRecursively();
    const QByteArray rules =
        "{\"test\": {\"detectors\": [{\"presentMatcher\": {\"type\": \"css\"}, \"variant\": " + rule + "}]}}";
    const QList<std::pair<QString, QByteArray>> files{
        {"LICENSE", "Test licence\n"}, {"overrides.json", "{\"rules\": {}}"}, {"rules/test.json", rules}};
    QJsonArray listed;
    for (const auto& [name, bytes] : files) {
        packageWrite(work + "/" + name, bytes);
        listed.append(QJsonObject{{"path", name}, {"size", bytes.size()}, {"sha256", packageSha256(bytes)}});
    }
    QJsonObject manifest = consentIdentity(version);
    manifest.insert("files", listed);
    manifest.insert("upstream", QJsonObject{{"repository", repository}, {"commit", QString(40, QLatin1Char('a'))}});
    packageWrite(work + "/manifest.json", QJsonDocument(manifest).toJson());
    // One time on every entry: packages of equal content are equal byte for
    // byte, however far apart they were made.
    const QDateTime fixed(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    for (const QString& name : {QStringLiteral("manifest.json"), QStringLiteral("LICENSE"),
                                QStringLiteral("overrides.json"), QStringLiteral("rules/test.json")}) {
        QFile entry(work + "/" + name);
        QVERIFY(entry.open(QIODevice::ReadWrite) && entry.setFileTime(fixed, QFileDevice::FileModificationTime));
    }

    const QString archiveName = "cookie-consent-" + version + ".zip";
    const QString archivePath = folder + "/" + archiveName;
    QFile::remove(archivePath);
    QProcess zip;
    zip.setWorkingDirectory(work);
    zip.start("/usr/bin/zip",
              {"-X", "-q", archivePath, "manifest.json", "LICENSE", "overrides.json", "rules/test.json"});
    QVERIFY(zip.waitForFinished(30000));
    QCOMPARE(zip.exitCode(), 0);
    QDir(work).removeRecursively();

    const QByteArray archive = packageBytes(archivePath);
    QJsonObject index = consentIdentity(version);
    index.insert("archive",
                 QJsonObject{{"filename", archiveName}, {"sha256", packageSha256(archive)}, {"size", archive.size()}});
    packageWrite(folder + "/latest.json", QJsonDocument(index).toJson());
}

// Every file below the folder with its bytes.
inline QMap<QString, QByteArray> folderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    const QDir root(folder);
    for (const QString& name : root.entryList(QDir::Files | QDir::Hidden))
        content.insert(name, packageBytes(root.filePath(name)));
    return content;
}

inline QString indexVersion(const QString& folder)
{
    return QJsonDocument::fromJson(packageBytes(folder + "/latest.json")).object().value("version").toString();
}

} // namespace RulePackageFixture

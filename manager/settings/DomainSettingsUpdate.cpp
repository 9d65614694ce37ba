#include "manager/settings/DomainSettingsUpdate.h"

#include "core/records/CheckedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QLoggingCategory>

namespace DomainSettingsUpdate {

namespace {

const QString DomainSettingsSeedFileName = QStringLiteral("domains_settings.json");
const QString DomainSettingsCloudKey = QStringLiteral("update.from.cloud");

Document domainSettingsInvalid(const QString& reason, bool readFailed = false)
{
    Document document;
    document.reason = reason;
    document.readFailed = readFailed;
    return document;
}

// Four parts of 1 to 5 ASCII digits, no leading zero but "0" itself, each at most 65535.
bool domainSettingsVersion(const QString& text, Version* version)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > 5 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
            return false;
        uint value = 0;
        for (const QChar character : part) {
            if (character < QLatin1Char('0') || character > QLatin1Char('9'))
                return false;
            value = value * 10 + uint(character.unicode() - u'0');
        }
        if (value > 65535)
            return false;
        version->parts[size_t(i)] = std::uint16_t(value);
    }
    return true;
}

bool domainSettingsSchema(const QJsonObject& object)
{
    const QJsonValue domains = object.value(QLatin1String("domains"));
    const QJsonValue expander = object.value(QLatin1String("generic.expander"));
    if (!domains.isArray() || domains.toArray().isEmpty() || !expander.isObject() ||
        !expander.toObject().value(QLatin1String("script")).isString())
        return false;
    if (object.contains(DomainSettingsCloudKey) && !object.value(DomainSettingsCloudKey).isBool())
        return false;
    for (const QJsonValue& element : domains.toArray()) {
        if (!element.isObject())
            return false;
        const QJsonObject domain = element.toObject();
        if (domain.size() != 1 || domain.begin().key().trimmed().isEmpty() || !domain.begin().value().isObject())
            return false;
    }
    return true;
}

QString domainSettingsVersionText(const Document& document)
{
    return document.valid ? document.version.toString() : QStringLiteral("invalid");
}

Outcome report(Source source, const Document& local, const Document& candidate, const QString& reason, bool applied)
{
    Outcome outcome;
    outcome.applied = applied;
    outcome.reason = reason;
    outcome.localVersion = domainSettingsVersionText(local);
    outcome.candidateVersion = domainSettingsVersionText(candidate);
    qInfo().noquote() << QStringLiteral("Domain settings update source=%1 local=%2 candidate=%3 reason=%4")
                             .arg(source == Source::Seed ? QStringLiteral("seed") : QStringLiteral("cloud"),
                                  outcome.localVersion, outcome.candidateVersion, reason);
    return outcome;
}

// At most limit + 1 bytes, so that an oversized file fails validation; false on a read error.
bool domainSettingsReadAll(QFile& file, QByteArray* bytes)
{
    const QByteArray read = file.read(MaxBodyBytes + 1);
    if (read.isNull() && file.error() != QFileDevice::NoError)
        return false;
    *bytes = read;
    return true;
}

} // namespace

QString Version::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

bool Document::cloudEnabled() const
{
    return object.value(DomainSettingsCloudKey).toBool(true);
}

Document validate(const QByteArray& body)
{
    if (body.isEmpty() || body.size() > MaxBodyBytes)
        return domainSettingsInvalid(QStringLiteral("invalid-body"));
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return domainSettingsInvalid(QStringLiteral("invalid-json"));
    Document document = domainSettingsInvalid(QString());
    document.object = parsed.object();
    if (document.object.contains(QLatin1String("version"))) {
        const QJsonValue version = document.object.value(QLatin1String("version"));
        if (!version.isString() || !domainSettingsVersion(version.toString(), &document.version)) {
            document.version = Version();
            document.reason = QStringLiteral("invalid-version");
            return document;
        }
    }
    if (!domainSettingsSchema(document.object)) {
        document.reason = QStringLiteral("invalid-schema");
        return document;
    }
    document.valid = true;
    document.reason = QStringLiteral("valid");
    return document;
}

Document read(const QString& path)
{
    if (QDir::isRelativePath(path))
        return domainSettingsInvalid(QStringLiteral("invalid-local-path"), true);
    if (!QFileInfo::exists(path))
        return domainSettingsInvalid(QStringLiteral("missing"));
    QFile file(path);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly) || !domainSettingsReadAll(file, &bytes))
        return domainSettingsInvalid(QStringLiteral("read-failed"), true);
    return validate(bytes);
}

bool cloudAllowed(const QString& path)
{
    const Document local = read(path);
    if (local.readFailed)
        return false;
    return local.valid ? local.cloudEnabled() : true;
}

Outcome apply(const QString& path, const QByteArray& body, Source source, bool downloaded)
{
    const bool notDownloaded = source == Source::Cloud && !downloaded;
    const Document candidate = notDownloaded ? domainSettingsInvalid(QString()) : validate(body);
    if (QDir::isRelativePath(path))
        return report(source, domainSettingsInvalid(QString()), candidate, QStringLiteral("invalid-local-path"), false);
    if (notDownloaded)
        return report(source, read(path), candidate, QStringLiteral("network-error"), false);
    if (!candidate.valid)
        return report(source, read(path), candidate, candidate.reason, false);

    QLockFile lock(path + QLatin1String(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return report(source, read(path), candidate, QStringLiteral("lock-unavailable"), false);

    const Document local = read(path);
    if (local.readFailed)
        return report(source, local, candidate, QStringLiteral("read-failed"), false);
    const bool cloud = source == Source::Cloud;
    if (local.valid) {
        if (cloud && !local.cloudEnabled())
            return report(source, local, candidate, QStringLiteral("cloud-disabled"), false);
        if (!(local.version < candidate.version))
            return report(source, local, candidate, QStringLiteral("same-or-older"), false);
    }

    QByteArray bytes = body;
    // A newer seed never switches off a user's opt-out from cloud updates.
    if (!cloud && local.valid && !local.cloudEnabled()) {
        QJsonObject object = candidate.object;
        object.insert(DomainSettingsCloudKey, false);
        bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    }
    CheckedFileWriter writer(path);
    if (!writer.open() || !writer.write(bytes)) {
        writer.discard();
        qWarning().noquote() << "Domain settings not written:" << writer.errorString();
        return report(source, local, candidate, QStringLiteral("write-failed"), false);
    }
    if (!writer.commit()) {
        qWarning().noquote() << "Domain settings not committed:" << writer.errorString();
        return report(source, local, candidate, QStringLiteral("commit-failed"), false);
    }
    return report(source, local, candidate, QStringLiteral("applied"), true);
}

Outcome promoteSeed(const QString& path, const QString& seedFolder)
{
    if (QDir::isRelativePath(seedFolder))
        return report(Source::Seed, read(path), domainSettingsInvalid(QString()), QStringLiteral("invalid-seed-path"),
                      false);
    QFile seed(QDir(seedFolder).filePath(DomainSettingsSeedFileName));
    QByteArray bytes;
    if (!seed.open(QIODevice::ReadOnly) || !domainSettingsReadAll(seed, &bytes))
        return report(Source::Seed, read(path), domainSettingsInvalid(QString()), QStringLiteral("seed-read-failed"),
                      false);
    return apply(path, bytes, Source::Seed, true);
}

Outcome promoteSeed(const QString& path)
{
    return promoteSeed(path, QCoreApplication::applicationDirPath());
}

} // namespace DomainSettingsUpdate

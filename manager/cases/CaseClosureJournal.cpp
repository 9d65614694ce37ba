#include "manager/cases/CaseClosureJournal.h"

#include "core/records/CheckedFile.h"
#include "core/sealing/SealingState.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace CaseClosureJournal {

namespace {

constexpr qint64 journalMaxBytes = 64 * 1024;

// The stages by name, in the order of the enumeration.
const char* const journalStages[] = {"started", "publishing", "verified"};

QString journalStageName(Stage stage)
{
    return QString::fromLatin1(journalStages[int(stage)]);
}

bool journalStageOf(const QString& name, Stage* stage)
{
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(journalStages[i])) {
            *stage = Stage(i);
            return true;
        }
    }
    return false;
}

bool journalInteger(const QJsonObject& document, const char* key, qint64* value)
{
    const QJsonValue field = document.value(QLatin1String(key));
    if (!field.isString())
        return false;
    bool ok = false;
    *value = field.toString().toLongLong(&ok);
    return ok;
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    struct stat info
    {
    };
    FileIdentity identity;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return identity;
    identity.device = qint64(info.st_dev);
    identity.inode = qint64(info.st_ino);
    identity.size = qint64(info.st_size);
    return identity;
}

QString path(const QString& userFolder, const QString& caseId)
{
    return userFolder + QLatin1Char('/') + caseId + QLatin1String(Suffix);
}

Entry read(const QString& path, const QString& caseId)
{
    Entry entry;
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return entry;
    entry.state = Entry::State::Unreadable;
    QFile file(path);
    if (!S_ISREG(info.st_mode) || info.st_size > journalMaxBytes || !file.open(QIODevice::ReadOnly))
        return entry;
    const QJsonObject document = QJsonDocument::fromJson(file.read(journalMaxBytes)).object();
    Entry found;
    found.state = Entry::State::Present;
    found.caseId = document.value(QLatin1String("caseId")).toString();
    found.previousStatus = document.value(QLatin1String("previousStatus")).toString();
    if (found.caseId != caseId || found.previousStatus.isEmpty() ||
        !journalStageOf(document.value(QLatin1String("stage")).toString(), &found.stage) ||
        !journalInteger(document, "previousClosureMs", &found.previousClosureMs) ||
        !journalInteger(document, "closureMs", &found.closureMs))
        return entry;
    if (found.stage != Stage::Started &&
        (!journalInteger(document, "packageDevice", &found.package.device) ||
         !journalInteger(document, "packageInode", &found.package.inode) ||
         !journalInteger(document, "packageSize", &found.package.size) || !found.package.known()))
        return entry;
    return found;
}

bool write(const QString& path, const Entry& entry, QString* error)
{
    QJsonObject document{{QStringLiteral("caseId"), entry.caseId},
                         {QStringLiteral("stage"), journalStageName(entry.stage)},
                         {QStringLiteral("previousStatus"), entry.previousStatus},
                         {QStringLiteral("previousClosureMs"), QString::number(entry.previousClosureMs)},
                         {QStringLiteral("closureMs"), QString::number(entry.closureMs)}};
    if (entry.stage != Stage::Started) {
        document.insert(QStringLiteral("packageDevice"), QString::number(entry.package.device));
        document.insert(QStringLiteral("packageInode"), QString::number(entry.package.inode));
        document.insert(QStringLiteral("packageSize"), QString::number(entry.package.size));
    }
    return CheckedFileWriter::writeFile(path, QJsonDocument(document).toJson(QJsonDocument::Indented), error);
}

bool remove(const QString& path)
{
    return SealingState::removeJournal(path);
}

} // namespace CaseClosureJournal

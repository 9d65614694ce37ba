/*
 * Stores the state of an acquisition under way or being sealed as a JSON file in its case folder,
 * and turns such a file back into values. describe() makes an Entry of an acquisition and write()
 * saves it; later find() lists the records, read() checks one strictly, and applyTo() puts its
 * values on an acquisition. Describing, writing, parsing and applying go through the same property
 * filter, so a change to it alters both what is saved and what is accepted. What write() clamps or
 * leaves out mirrors what the parser refuses.
 */
#include "manager/launch/AcquisitionRunRecord.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/CheckedFile.h"
#include "core/sealing/SealingState.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace AcquisitionRunRecord {

namespace {

// 262144 bytes; read() calls a larger file invalid without parsing it.
constexpr qint64 runRecordMaxBytes = 256 * 1024;
const QString runRecordFormat = QStringLiteral("1");
// In the order of the Stage values: write() indexes this array by the stage, and the parser maps
// the entries back by position. Reordering one side alone would save a record under the wrong
// stage.
const char* const runRecordStages[] = {"running", "sealing", "sealed"};

// What the sealing sets itself, what a running acquisition is not, and its
// secret: never in a record.
const char* const runRecordLeftOut[] = {"uid",           "version",       "corrupted",   "startedAtString",
                                        "endedAtString", "startedAtMsec", "endedAtMsec", "secureDownloadPassword"};

// Writable, because applyTo() has to set the property again. A new acquisition property of one of
// the three types enters the records by itself unless its name is added to the list above; one of
// another type needs a case in runRecordValue() and in write() as well.
bool runRecordKept(const QMetaProperty& property)
{
    if (!property.isWritable() || !property.isStored())
        return false;
    for (const char* name : runRecordLeftOut) {
        if (qstrcmp(property.name(), name) == 0)
            return false;
    }
    const int type = property.metaType().id();
    return type == QMetaType::QString || type == QMetaType::Bool || type == QMetaType::Int;
}

// The property of that name that a record holds; invalid for any other name.
QMetaProperty runRecordProperty(const QString& name)
{
    const QMetaObject& meta = Acquisition::staticMetaObject;
    // The acquisition's own, never QObject's.
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    // An unknown name gives index -1, which is below the offset too, so this one test refuses both
    // it and inherited names such as objectName.
    if (index < meta.propertyOffset())
        return {};
    const QMetaProperty property = meta.property(index);
    // The whole name: a key with a NUL is no property's.
    if (QLatin1String(property.name()) != name)
        return {};
    return runRecordKept(property) ? property : QMetaProperty();
}

// For a file that was read but whose contents are refused. The entry keeps what was parsed before
// the problem, so a caller has to look at its state before using any field.
Entry runRecordInvalid(Entry entry, const QString& problem)
{
    entry.state = Entry::State::Invalid;
    entry.problem = problem;
    return entry;
}

// For a file that could not be read, which says nothing about its contents; kept apart from an
// invalid one.
Entry runRecordUnreadable(Entry entry, const QString& problem)
{
    entry.state = Entry::State::Unreadable;
    entry.problem = problem;
    return entry;
}

// Numbers are stored as decimal text, since a JSON number is commonly held as a double, which is
// exact just up to 2^53. A bare 12 is refused where "12" is taken, and so is "-1". The target may
// be overwritten even when this returns false.
bool runRecordNumber(const QJsonObject& document, const char* key, qint64* value)
{
    const QJsonValue field = document.value(QLatin1String(key));
    if (!field.isString())
        return false;
    bool ok = false;
    *value = field.toString().toLongLong(&ok);
    return ok && *value >= 0;
}

// The JSON value of a property as the record holds it, or an undefined one
// when its type does not fit the property.
QVariant runRecordValue(const QMetaProperty& property, const QJsonValue& value)
{
    switch (property.metaType().id()) {
    case QMetaType::QString:
        return value.isString() ? QVariant(value.toString()) : QVariant();
    case QMetaType::Bool:
        return value.isBool() ? QVariant(value.toBool()) : QVariant();
    case QMetaType::Int: {
        if (!value.isDouble())
            return {};
        const double number = value.toDouble();
        // Checked before the cast, because converting a double outside the range of int is
        // undefined: 3.0 gives 3, while 3.5 and 3000000000 are refused.
        if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return {};
        return QVariant(int(number));
    }
    default:
        return {};
    }
}

// The capture's notes and failure; false when "capture" is there and is not
// of that form.
bool runRecordCapture(const QJsonValue& field, Entry* entry)
{
    // Absent is valid: write() leaves the key out when there are neither notes nor a failure.
    if (field.isUndefined())
        return true;
    const QJsonObject capture = field.toObject();
    if (!field.isObject())
        return false;
    const QJsonValue notes = capture.value(QLatin1String("notes"));
    if (!notes.isUndefined() && !notes.isArray())
        return false;
    // Absent notes give an empty array, so the loop is skipped. Notes taken before a bad one stay
    // in the entry, which the caller then marks invalid.
    for (const QJsonValue& note : notes.toArray()) {
        if (!note.isString())
            return false;
        entry->captureNotes.append(note.toString());
    }
    const QJsonValue failure = capture.value(QLatin1String("failure"));
    if (failure.isUndefined())
        return true;
    const QJsonObject failed = failure.toObject();
    qint64 time = 0;
    // Zero is refused here, and write() raises the time to at least 1 to match.
    if (!failure.isObject() || !runRecordNumber(failed, "time", &time) || time <= 0 ||
        !failed.value(QLatin1String("reason")).isString() || !failed.value(QLatin1String("captured")).isBool())
        return false;
    entry->captureFailure.time = QDateTime::fromMSecsSinceEpoch(time, QTimeZone::utc());
    // The validity of this time is what tells write() that there is a failure, so a failure with
    // an invalid time would be lost on the next save.
    if (!entry->captureFailure.time.isValid())
        return false;
    entry->captureFailure.reason = failed.value(QLatin1String("reason")).toString();
    entry->captureFailure.captured = failed.value(QLatin1String("captured")).toBool();
    return true;
}

// What a sealed record's completion showed; false unless it is of that form.
bool runRecordCompletion(const QJsonValue& field, Entry* entry)
{
    // A missing completion becomes an empty object and fails at the first key, so a sealed record
    // cannot do without one.
    const QJsonObject completion = field.toObject();
    for (const char* key : {"archive", "errorsFile", "warnings"}) {
        if (!completion.value(QLatin1String(key)).isString())
            return false;
    }
    if (!completion.value(QLatin1String("packagingReport")).isBool())
        return false;
    entry->completion.archive = completion.value(QLatin1String("archive")).toString();
    entry->completion.errorsFile = completion.value(QLatin1String("errorsFile")).toString();
    entry->completion.warnings = completion.value(QLatin1String("warnings")).toString();
    entry->completion.packagingReport = completion.value(QLatin1String("packagingReport")).toBool();
    return true;
}

// The checks run in order and the first that fails names the problem. The state becomes Present at
// the very end, so no early return can pass for a usable record.
Entry runRecordParse(const QByteArray& bytes, const QString& caseId, const QString& acquisitionId)
{
    Entry found;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
    if (!parsed.isObject())
        return runRecordInvalid(found, QStringLiteral("it is not a JSON object"));
    const QJsonObject document = parsed.object();
    // A missing format, or the number 1 in place of the text, reads as an empty string and is
    // refused.
    if (document.value(QLatin1String("format")).toString() != runRecordFormat)
        return runRecordInvalid(found, QStringLiteral("it is not in the form of a run record"));
    found.caseId = document.value(QLatin1String("caseId")).toString();
    found.acquisitionId = document.value(QLatin1String("acquisitionId")).toString();
    // The caller says whose record it expects, so a file copied from another case or acquisition
    // is not taken for this one's.
    if (found.caseId != caseId || found.acquisitionId != acquisitionId)
        return runRecordInvalid(found, QStringLiteral("it names another case or acquisition"));
    const QString stage = document.value(QLatin1String("stage")).toString();
    if (stage == QLatin1String(runRecordStages[0]))
        found.stage = Stage::Running;
    else if (stage == QLatin1String(runRecordStages[1]))
        found.stage = Stage::Sealing;
    else if (stage == QLatin1String(runRecordStages[2]))
        found.stage = Stage::Sealed;
    else
        return runRecordInvalid(found, QStringLiteral("its stage is unknown"));
    qint64 ticks = 0;
    if (!runRecordNumber(document, "browserPid", &found.browserPid) ||
        !runRecordNumber(document, "browserStartTicks", &ticks) ||
        !runRecordNumber(document, "startedAtMs", &found.startedAtMs))
        return runRecordInvalid(found, QStringLiteral("its process or start is not a number"));
    // runRecordNumber() has refused negative values, so the cast keeps the number as it was.
    found.browserStartTicks = quint64(ticks);
    if (!document.value(QLatin1String("publicAddress")).isString())
        return runRecordInvalid(found, QStringLiteral("its public address is not a text"));
    found.publicAddress = document.value(QLatin1String("publicAddress")).toString();
    const QJsonObject properties = document.value(QLatin1String("acquisition")).toObject();
    // One unknown name or ill-typed value refuses the whole record, not that property alone. A
    // null does so too, as it fits none of the three types.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QMetaProperty property = runRecordProperty(it.key());
        const QVariant value = property.isValid() ? runRecordValue(property, it.value()) : QVariant();
        if (!value.isValid())
            return runRecordInvalid(found, QStringLiteral("it names an unknown option or a value of another type"));
        found.properties.insert(it.key(), value);
    }
    const QJsonObject meta = document.value(QLatin1String("meta")).toObject();
    for (auto it = meta.constBegin(); it != meta.constEnd(); ++it) {
        if (it.key().isEmpty() || !it.value().isString())
            return runRecordInvalid(found, QStringLiteral("its meta facts are not texts"));
        found.meta.insert(it.key(), it.value().toString());
    }
    if (!runRecordCapture(document.value(QLatin1String("capture")), &found))
        return runRecordInvalid(found, QStringLiteral("its packet capture's notes or failure are not of their form"));
    // Looked at for the sealed stage alone, the one for which write() adds it.
    if (found.stage == Stage::Sealed && !runRecordCompletion(document.value(QLatin1String("completion")), &found))
        return runRecordInvalid(found, QStringLiteral("its completion is not of its form"));
    found.state = Entry::State::Present;
    return found;
}

} // namespace

QString path(const QString& caseFolder, const QString& acquisitionId)
{
    return caseFolder + QLatin1Char('/') + acquisitionId + QLatin1String(Suffix);
}

// Looks one level down, in the case folders directly under the user's folder, and skips folders
// that are symbolic links. Both listings are sorted by name, so the order of the result is stable.
QStringList find(const QString& userFolder)
{
    QStringList records;
    const QDir user(userFolder);
    for (const QFileInfo& folder : user.entryInfoList(
             {Case::Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QDir caseFolder(folder.absoluteFilePath());
        // System and Hidden also bring in names such as a broken link, which would otherwise go
        // unseen; read() then tells what is wrong with them.
        for (const QString& name :
             caseFolder.entryList({Acquisition::Prefix + QLatin1Char('*') + QLatin1String(Suffix)},
                                  QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
            records.append(caseFolder.filePath(name));
    }
    return records;
}

// Starts at the offset, past the inherited properties, and uses the parser's own filter, so a name
// listed here is also accepted when read back.
QStringList recordedProperties()
{
    QStringList names;
    const QMetaObject& meta = Acquisition::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (runRecordKept(meta.property(i)))
            names.append(QLatin1String(meta.property(i).name()));
    }
    return names;
}

// Leaves the capture notes, the capture failure and the completion at their defaults: a caller
// that has them sets them on the entry before write().
Entry describe(const Acquisition& acquisition, const QString& caseId, Stage stage, qint64 browserPid,
               quint64 browserStartTicks, const QString& publicAddress)
{
    Entry entry;
    entry.state = Entry::State::Present;
    entry.caseId = caseId;
    entry.acquisitionId = acquisition.uid();
    entry.stage = stage;
    entry.browserPid = browserPid;
    entry.browserStartTicks = browserStartTicks;
    entry.publicAddress = publicAddress;
    // Zero stands for no known start: an invalid time and one before 1970 both end as 0, and
    // applyTo() then leaves the acquisition's start alone.
    entry.startedAtMs =
        acquisition.startedAt().isValid() ? qMax<qint64>(0, acquisition.startedAt().toMSecsSinceEpoch()) : 0;
    for (const QString& name : recordedProperties())
        entry.properties.insert(name, acquisition.property(name.toLatin1().constData()));
    // A secure download that the acquisition does not record stays unrecorded.
    if (!acquisition.secureDownloadRecorded())
        entry.properties.remove(QStringLiteral("secureDownload"));
    entry.meta = acquisition.Meta;
    return entry;
}

void applyTo(const Entry& entry, Acquisition* acquisition)
{
    if (!acquisition)
        return;
    for (auto it = entry.properties.constBegin(); it != entry.properties.constEnd(); ++it) {
        // An entry need not come from read(), so its names are filtered again. Without this,
        // setProperty() would quietly create a dynamic property for an unknown name.
        if (runRecordProperty(it.key()).isValid())
            acquisition->setProperty(it.key().toLatin1().constData(), it.value());
    }
    // The record leaves out a secure download that the acquisition did not record.
    if (!entry.properties.contains(QStringLiteral("secureDownload")))
        acquisition->setSecureDownloadRecorded(false);
    if (entry.startedAtMs > 0)
        acquisition->setStartedAt(QDateTime::fromMSecsSinceEpoch(entry.startedAtMs, QTimeZone::utc()));
    // Merged into what the acquisition already has: keys that the record does not name stay. Meta
    // is changed directly, so the change is announced once, after the last insert.
    for (auto it = entry.meta.constBegin(); it != entry.meta.constEnd(); ++it)
        acquisition->Meta.insert(it.key(), it.value());
    acquisition->announceMetaChanged();
}

Entry read(const QString& path, const QString& caseId, const QString& acquisitionId)
{
    // No file gives a default Entry with no problem text, so a caller can tell that there is no
    // record from one that is damaged or cannot be read.
    const OwnFileRead file = readOwnFile(path, runRecordMaxBytes);
    switch (file.outcome) {
    case OwnFileRead::Outcome::Absent:
        return {};
    case OwnFileRead::Outcome::Unreadable:
        return runRecordUnreadable({}, file.problem);
    case OwnFileRead::Outcome::TooLarge:
        return runRecordInvalid({}, QStringLiteral("it is larger than any run record"));
    case OwnFileRead::Outcome::Read:
        break;
    }
    return runRecordParse(file.bytes, caseId, acquisitionId);
}

bool write(const QString& path, const Entry& entry, QString* error)
{
    QJsonObject properties;
    for (auto it = entry.properties.constBegin(); it != entry.properties.constEnd(); ++it) {
        const QMetaProperty property = runRecordProperty(it.key());
        if (!property.isValid())
            continue;
        // The property's type decides, not that of the variant held, so the JSON value has the
        // type that runRecordValue() asks for on reading.
        switch (property.metaType().id()) {
        case QMetaType::Bool:
            properties.insert(it.key(), it.value().toBool());
            break;
        case QMetaType::Int:
            properties.insert(it.key(), it.value().toInt());
            break;
        default:
            properties.insert(it.key(), it.value().toString());
        }
    }
    QJsonObject meta;
    for (auto it = entry.meta.constBegin(); it != entry.meta.constEnd(); ++it) {
        // The parser refuses a record with an empty key, so one such fact would cost the whole
        // record.
        if (!it.key().isEmpty())
            meta.insert(it.key(), it.value());
    }
    // The process id and the start are raised to at least 0 because the parser refuses negative
    // numbers: an id of -1 is saved as "0".
    QJsonObject document{{QStringLiteral("format"), runRecordFormat},
                         {QStringLiteral("caseId"), entry.caseId},
                         {QStringLiteral("acquisitionId"), entry.acquisitionId},
                         {QStringLiteral("stage"), QLatin1String(runRecordStages[int(entry.stage)])},
                         {QStringLiteral("browserPid"), QString::number(qMax<qint64>(0, entry.browserPid))},
                         {QStringLiteral("browserStartTicks"), QString::number(entry.browserStartTicks)},
                         {QStringLiteral("startedAtMs"), QString::number(qMax<qint64>(0, entry.startedAtMs))},
                         {QStringLiteral("publicAddress"), entry.publicAddress},
                         {QStringLiteral("acquisition"), properties},
                         {QStringLiteral("meta"), meta}};
    QJsonObject capture;
    if (!entry.captureNotes.isEmpty())
        capture.insert(QStringLiteral("notes"), QJsonArray::fromStringList(entry.captureNotes));
    // A failure at the epoch itself is saved as "1", since the parser takes no time of 0.
    if (entry.captureFailure.time.isValid())
        capture.insert(QStringLiteral("failure"),
                       QJsonObject{{QStringLiteral("time"),
                                    QString::number(qMax<qint64>(1, entry.captureFailure.time.toMSecsSinceEpoch()))},
                                   {QStringLiteral("reason"), entry.captureFailure.reason},
                                   {QStringLiteral("captured"), entry.captureFailure.captured}});
    if (!capture.isEmpty())
        document.insert(QStringLiteral("capture"), capture);
    // Written for a sealed record even when its texts are empty, because the parser requires all
    // four fields at that stage.
    if (entry.stage == Stage::Sealed)
        document.insert(QStringLiteral("completion"),
                        QJsonObject{{QStringLiteral("archive"), entry.completion.archive},
                                    {QStringLiteral("errorsFile"), entry.completion.errorsFile},
                                    {QStringLiteral("warnings"), entry.completion.warnings},
                                    {QStringLiteral("packagingReport"), entry.completion.packagingReport}});
    return CheckedFileWriter::writeFile(path, QJsonDocument(document).toJson(QJsonDocument::Indented), error);
}

// Goes through the routine that removes the sealing's journals, so the result means what it means
// there.
bool remove(const QString& path)
{
    return SealingState::removeJournal(path);
}

} // namespace AcquisitionRunRecord

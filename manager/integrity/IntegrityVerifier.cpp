/*
 * Runs integrity checks on a pool thread and keeps their verdicts, both in memory and in a JSON
 * status file. start gives the worker a new cancel flag and a new PendingUpdates, whose mutex
 * guards what the worker reports; a timer moves these reports to the members, the table and the
 * log, and finishRun drains them a last time before it draws the outcome from the full result.
 * Verdicts lie in m_status under a hash of case folder and package id, where the query methods
 * look them up. The import's verdicts and later comparisons enter the same store without a run.
 */
#include "manager/integrity/IntegrityVerifier.h"

#include "manager/integrity/IntegrityFindings.h"
#include "manager/integrity/IntegrityResultModel.h"

#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <algorithm>
#include <optional>

using IntegrityCheck::Status;

namespace {

const char* const verifierAlteredFilesKey = "alteredFiles";

// Verified takes the default branch, as would any status not listed, so a new Status needs a case
// of its own here.
QString verifierStateName(Status status)
{
    switch (status) {
    case Status::Altered:
        return QStringLiteral("altered");
    case Status::Incomplete:
        return QStringLiteral("incomplete");
    case Status::Untrusted:
        return QStringLiteral("untrusted");
    case Status::Unstamped:
        return QStringLiteral("unstamped");
    default:
        return QStringLiteral("verified");
    }
}

// A name or path of a log line in its own direction, broken by the wrapped
// log only after its separators.
QString verifierShownPath(const QString& path)
{
    // Line breaks in a name become visible escapes first, so that one file stays on one line of
    // the log.
    return DisplayText::leftToRight(DisplayText::unbrokenBetweenSeparators(IntegrityFindings::singleLine(path)));
}

// The entry of the integrity status for a package of that mark; none for one
// that says nothing of it.
std::optional<QJsonObject> verifierStateEntry(Status mark)
{
    // With no entry returned, finishRun leaves what was stored for the package before, while
    // recordVerdicts puts a Verified entry in its place.
    if (mark == Status::Incomplete)
        return std::nullopt;
    // At most one of the three flags is true, and all are false for Verified. Callers store the
    // object in place of the former entry, which also drops an older list of altered files.
    return QJsonObject{{QStringLiteral("altered"), mark == Status::Altered},
                       {QStringLiteral("untrusted"), mark == Status::Untrusted},
                       {QStringLiteral("unstamped"), mark == Status::Unstamped},
                       {QStringLiteral("checkedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
}

// The files that an altered package's check found differing, for the review
// of the package to name.
void verifierNameAltered(QJsonObject& entry, Status mark, const QStringList& files)
{
    if (mark == Status::Altered && !files.isEmpty())
        entry.insert(QString::fromLatin1(verifierAlteredFilesKey), QJsonArray::fromStringList(files));
}

// Whether the run's record is a verdict on its package: a check of one
// acquisition opens the case package only to reach the acquisition, so of the
// case it tells an alteration alone, never that the case holds or how far its
// authority is trusted.
bool verifierJudges(const IntegrityCheck::Request& request, const IntegrityCheck::Record& record)
{
    return request.wholeCase || record.name != request.caseId || record.mark == Status::Altered;
}

// The folder that the paths of the recorded copies are relative to: the case
// folder's parent, which holds the case's own summary beside the folder.
QDir verifierCopyBase(const QString& caseDirectory)
{
    // Cleaning removes a trailing slash, without which the parent would come out wrong:
    // "/cases/A/" becomes "/cases/A", whose dir() is "/cases".
    return QFileInfo(QDir::cleanPath(QFileInfo(caseDirectory).absoluteFilePath())).dir();
}

// Takes exactly the lower-case form that toHex gives for 32 bytes. An empty string, which a
// missing or non-text JSON value turns into, does not match.
bool verifierDigest(const QString& text)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return digest.match(text).hasMatch();
}

// The copies a record compared, by their paths below the copy base: the sealed
// digest, and the one found where the copy differed.
QJsonObject verifierCopies(const QString& caseDirectory, const QList<IntegrityCheck::ComparedCopy>& copies)
{
    const QDir base = verifierCopyBase(caseDirectory);
    QJsonObject recorded;
    for (const IntegrityCheck::ComparedCopy& copy : copies) {
        QJsonObject digests{{QStringLiteral("sealed"), copy.sealed}};
        // Left out for a copy that matches; comparedCopies reads a missing "found" as equal to
        // "sealed".
        if (copy.actual != copy.sealed)
            digests.insert(QStringLiteral("found"), copy.actual);
        // With the case folder "/cases/A", the copy "/cases/A/x.zip" is stored as "A/x.zip".
        recorded.insert(base.relativeFilePath(copy.path), digests);
    }
    return recorded;
}

} // namespace

IntegrityVerifier::IntegrityVerifier(const QString& stateFilePath, QObject* parent)
    : QObject(parent), m_stateFilePath(stateFilePath), m_resultModel(new IntegrityResultModel(this))
{
    m_drainTimer.setInterval(100);
    connect(&m_drainTimer, &QTimer::timeout, this, &IntegrityVerifier::drainUpdates);
    connect(&m_watcher, &QFutureWatcher<IntegrityCheck::Result>::finished, this, &IntegrityVerifier::finishRun);
    // A file that is missing, unreadable or not a JSON object leaves the status empty, and
    // packages then read as neither altered, untrusted nor unstamped.
    QFile file(m_stateFilePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject())
            m_status = document.object();
    }
}

IntegrityVerifier::~IntegrityVerifier()
{
    if (m_cancel)
        *m_cancel = true;
    // The finishing steps do not run any more.
    m_watcher.disconnect(this);
    // Blocks until the worker has returned; the cancel flag set above is its request to stop
    // early.
    m_watcher.waitForFinished();
}

QAbstractItemModel* IntegrityVerifier::tableResults() const
{
    return m_resultModel;
}

void IntegrityVerifier::cancel()
{
    // Only sets the flag. The run still ends through finishRun, and m_busy stays true until then.
    if (m_cancel)
        *m_cancel = true;
}

bool IntegrityVerifier::start(const IntegrityCheck::Request& request)
{
    // One run at a time: a second start changes nothing and returns false.
    if (m_busy)
        return false;
    // Kept for finishRun, which needs the case folder and the scope of the check to judge and
    // store the records.
    m_request = request;
    m_resultModel->reset(request);
    m_results.clear();
    m_warning.clear();
    m_passwordRefused = false;
    m_passwordRequired = false;
    m_outcome.clear();
    m_currentFile.clear();
    m_checkingLine.clear();
    m_logText.clear();
    m_progress = 0;
    m_acquisitionIndex = 0;
    m_acquisitionCount = int(request.acquisitions.size());
    m_completedAcquisitions = 0;
    m_acquisitionId.clear();

    // The flag and the updates are new for each run and shared with the worker, which holds
    // references of its own.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_pending = std::make_shared<PendingUpdates>();
    m_pending->acquisitionCount = m_acquisitionCount;

    m_busy = true;
    emit logReset();
    emit busyChanged();
    emit progressChanged();
    m_drainTimer.start();

    const IntegrityCheck::CancelFlag cancel = m_cancel;
    const std::shared_ptr<PendingUpdates> pending = m_pending;
    // The lambda captures copies and shared pointers but not this, so the pool thread touches no
    // member of the verifier. Whatever it has to tell goes through pending under its mutex.
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [request, cancel, pending] {
        const bool whole = request.wholeCase;
        // Progress has two sources: the percentage of the file when single acquisitions are
        // checked, clamped to 0 to 100, and the share of finished acquisitions when the whole case
        // is. In the latter case the file callback only names the file, so that the two do not
        // overwrite each other.
        const auto onFileProgress = [pending, whole](const QString& record, const QString& file, int percent) {
            const QMutexLocker lock(&pending->mutex);
            pending->currentFile = record + QLatin1Char('\n') + file;
            if (!whole)
                pending->percent = std::clamp(percent, 0, 100);
            pending->changed = true;
        };
        // Stays empty for a whole case, which therefore adds no line per file to the log.
        IntegrityCheck::ReportCallback onReport;
        if (!whole)
            onReport = [pending](const QString& record, const QString& item, Status status, const QString& code,
                                 const QString& detail, const QStringList& values) {
                // Built before the lock is taken, so that drainUpdates does not wait for the
                // formatting.
                const QString line = fileLine(record, item, status, code, detail, values);
                const QMutexLocker lock(&pending->mutex);
                // What is being checked is shown until its verdict comes, which
                // the log keeps: each file once.
                if (code.startsWith(QLatin1String("checking-"))) {
                    pending->checkingLine = line;
                } else {
                    pending->checkingLine.clear();
                    pending->lines.append(line);
                }
                pending->changed = true;
            };
        const auto onAcquisition = [pending, whole](const IntegrityCheck::AcquisitionProgress& progress) {
            const QMutexLocker lock(&pending->mutex);
            pending->acquisitionId = progress.acquisitionId;
            pending->acquisitionIndex = progress.current;
            pending->acquisitionCount = progress.total;
            pending->completedAcquisitions = progress.completed;
            pending->changed = true;
            // One of three acquisitions done gives 100 / 3 = 33; a total of 0 gives 0 instead of a
            // division by zero.
            if (whole)
                pending->percent = progress.total > 0 ? progress.completed * 100 / progress.total : 0;
        };
        // Does not set changed, since drainUpdates passes records to the table whatever that flag
        // says; the flag only decides whether progressChanged is emitted.
        const auto onRecord = [pending](const IntegrityCheck::Record& record) {
            const QMutexLocker lock(&pending->mutex);
            pending->records.append(record);
        };
        return IntegrityCheck::run(request, cancel, onFileProgress, onReport, onAcquisition, onRecord);
    }));
    return true;
}

void IntegrityVerifier::drainUpdates()
{
    // Before the first run there are no updates to fetch.
    if (!m_pending)
        return;
    QStringList lines;
    QList<IntegrityCheck::Record> records;
    bool changed = false;
    {
        // The lock covers only the exchange of data. The model and the signals come after it, so
        // that no slot runs while the worker is kept waiting. Swapping with empty lists takes each
        // line and record exactly once, whereas the progress values are copied and only their
        // latest state counts.
        const QMutexLocker lock(&m_pending->mutex);
        lines.swap(m_pending->lines);
        records.swap(m_pending->records);
        changed = m_pending->changed;
        m_pending->changed = false;
        m_currentFile = m_pending->currentFile;
        m_checkingLine = m_pending->checkingLine;
        m_progress = m_pending->percent;
        m_acquisitionId = m_pending->acquisitionId;
        m_acquisitionIndex = m_pending->acquisitionIndex;
        m_acquisitionCount = m_pending->acquisitionCount;
        m_completedAcquisitions = m_pending->completedAcquisitions;
    }
    for (const IntegrityCheck::Record& record : std::as_const(records))
        m_resultModel->update(recordResult(record));
    // An index above the number of completed acquisitions, such as 2 with 1 completed, means that
    // one is in hand. This repeats on each drain, but the model changes the row only while it is
    // pending.
    if (m_acquisitionIndex > m_completedAcquisitions)
        m_resultModel->checking(m_acquisitionId);
    if (changed)
        emit progressChanged();
    if (!lines.isEmpty()) {
        const QString text = lines.join(QLatin1Char('\n'));
        // The separator goes into the kept text alone; logAppended carries just the new lines,
        // without a leading line break.
        if (!m_logText.isEmpty())
            m_logText += QLatin1Char('\n');
        m_logText += text;
        emit logAppended(text);
    }
}

void IntegrityVerifier::finishRun()
{
    m_drainTimer.stop();
    // The worker may have reported after the timer's last turn; those lines and records would
    // otherwise be lost when the next start replaces m_pending.
    drainUpdates();
    m_checkingLine.clear();
    const IntegrityCheck::Result result = m_watcher.result();
    QJsonObject entries;
    // The run's outcome is the worst state of its records (Status is ordered by
    // severity).
    Status worst = Status::Verified;
    QString refusedFor;
    QString askedFor;
    for (const IntegrityCheck::Record& record : result.records) {
        const QVariantMap map = recordResult(record);
        // A record has two verdicts: its status counts for this run's outcome and for the table,
        // its mark decides what is stored for the package.
        worst = std::max(worst, record.status);
        // A typed password that was wrong is no finding, nor is a package that
        // asks for the password none was given for: each is told once, below.
        for (const IntegrityCheck::Issue& issue : record.issues) {
            if (issue.code == IntegrityCheck::WrongPasswordCode) {
                refusedFor = issue.path;
                continue;
            }
            // Only a password issue without detail is a plain request for the password. One with a
            // detail carries the archive library's reason and is logged as a finding.
            if (issue.code == IntegrityCheck::PasswordCode && issue.detail.isEmpty()) {
                askedFor = issue.path;
                continue;
            }
            QDebug line = qWarning().noquote();
            line << "Integrity verification" << record.name << issue.code << logName(issue.path);
            if (!issue.detail.isEmpty())
                line << logName(issue.detail);
        }
        m_results.append(map);
        // Usually the record has been drained before; merging the same values again under the same
        // id leaves one row.
        m_resultModel->update(map);
        // A package whose every file matches is not altered, whoever stamped it;
        // one of an untrusted authority is recorded as such, also when something
        // else of it could not be checked.
        std::optional<QJsonObject> entry =
            verifierJudges(m_request, record) ? verifierStateEntry(record.mark) : std::nullopt;
        // While temporary files remain, the run counts as incomplete at best, so only an
        // alteration is stored then; a Verified, Untrusted or Unstamped mark leaves the former
        // entry in place.
        if (entry && (record.mark == Status::Altered || result.leftoverDirectory.isEmpty())) {
            // What the copies beside the package were sealed as, for the windows
            // that show them.
            if (!record.copies.isEmpty())
                entry->insert(QStringLiteral("copies"), verifierCopies(m_request.caseDirectory, record.copies));
            verifierNameAltered(*entry, record.mark, record.alteredPaths());
            const QString name = key(m_request.caseDirectory, record.name);
            // m_status holds all known packages, entries only those of this run, which saveState
            // merges into the file.
            m_status.insert(name, *entry);
            entries.insert(name, *entry);
        }
    }
    // A run without records has shown nothing and must not keep the initial Verified.
    if (result.records.isEmpty())
        worst = std::max(worst, Status::Incomplete);
    // Has to follow the updates above, since it gives a final state to every row that is still
    // pending or checking.
    m_resultModel->finish(result.cancelled);
    if (!result.leftoverDirectory.isEmpty()) {
        m_warning = tr("Temporary verification files could not be deleted: %1").arg(result.leftoverDirectory);
        worst = std::max(worst, Status::Incomplete);
        qCritical().noquote() << m_warning;
    }
    // A cancelled run stays cancelled unless something was found altered.
    m_outcome = result.cancelled && worst != Status::Altered ? QStringLiteral("cancelled") : verifierStateName(worst);
    // When saving fails, m_status keeps the new verdicts, so that the queries answer from them
    // until the object is gone.
    if (!entries.isEmpty() && !saveState(entries)) {
        if (!m_warning.isEmpty())
            m_warning += QLatin1Char('\n');
        m_warning += tr("The integrity status could not be saved. The result is available for this session only.");
        qCritical().noquote() << m_warning;
    }
    // After a cancelled run neither flag is set, even if the result reports a password problem.
    m_passwordRefused = result.passwordRefused && !result.cancelled;
    m_passwordRequired = result.passwordRequired && !result.cancelled;
    if (!refusedFor.isEmpty())
        logPasswordRefused(QStringLiteral("Integrity verification"), logName(refusedFor));
    else if (!askedFor.isEmpty())
        qInfo().noquote() << "Integrity verification asks for the password of" << logName(askedFor);
    // The request stays in the member after the run, but without its password.
    m_request.password.clear();
    // Reset before the signals, so that a slot of theirs can start the next run.
    m_busy = false;
    emit busyChanged();
    emit finished();
}

// Merges the entries into the file as it is now, not as it was when the constructor read it, so
// that verdicts written meanwhile by another process survive. Returns false without writing if any
// step before the write fails.
bool IntegrityVerifier::saveState(const QJsonObject& entries)
{
    const QFileInfo target(m_stateFilePath);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // Held until the function returns, so that reading, merging and writing are one step for all
    // who take this lock. With a timeout of 0 a lock held elsewhere means failure at once, not a
    // wait.
    QLockFile lock(m_stateFilePath + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return false;
    QJsonObject merged;
    // A missing file is a normal start with an empty object. One that exists but cannot be read or
    // parsed ends the save, since writing would replace all its entries with the few given here.
    if (QFileInfo::exists(m_stateFilePath)) {
        QFile existing(m_stateFilePath);
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(existing.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return false;
        merged = document.object();
    }
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        merged.insert(it.key(), it.value());
    return CheckedSaveFile::writeFile(m_stateFilePath, QJsonDocument(merged).toJson(QJsonDocument::Indented),
                                      CheckedSaveFile::Content::Plain);
}

bool IntegrityVerifier::recordVerdicts(const QString& caseDirectory, const QMap<QString, Status>& verdicts,
                                       const QMap<QString, QStringList>& alteredFiles)
{
    QJsonObject entries;
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it) {
        // What the import could not judge starts as found intact, not as what a
        // case of that name was found to be before.
        QJsonObject entry = verifierStateEntry(it.value()).value_or(*verifierStateEntry(Status::Verified));
        // Adds the list only for an Altered verdict; for the others the files given are ignored.
        verifierNameAltered(entry, it.value(), alteredFiles.value(it.key()));
        const QString name = key(caseDirectory, it.key());
        m_status.insert(name, entry);
        entries.insert(name, entry);
    }
    // Nothing to store counts as success. After a failed save the verdicts still hold in memory.
    if (entries.isEmpty() || saveState(entries))
        return true;
    qCritical().noquote() << "The integrity status of an imported case could not be saved" << logName(caseDirectory);
    return false;
}

// Withdraws the altered mark of a package once all the files that its last check listed have been
// compared and found matching. If a.txt and b.txt are listed and only a.txt was compared, the
// package stays altered.
bool IntegrityVerifier::recordMatching(const QString& caseDirectory, const QMap<QString, QStringList>& comparedFiles)
{
    QJsonObject entries;
    for (auto it = comparedFiles.cbegin(); it != comparedFiles.cend(); ++it) {
        // Empty for a package that is not altered, and also for one marked altered without a list
        // of files; the latter stays altered, because nothing tells which files would clear it.
        const QStringList files = alteredFiles(caseDirectory, it.key());
        QStringList compared;
        // Both sides are cleaned, so that "a//b" and "a/b" count as the same file.
        for (const QString& path : it.value())
            compared.append(QDir::cleanPath(path));
        // What else a check found altered was not compared again: it stays.
        if (files.isEmpty() || !std::all_of(files.cbegin(), files.cend(), [&compared](const QString& path) {
                return compared.contains(QDir::cleanPath(path));
            }))
            continue;
        const QString name = key(caseDirectory, it.key());
        // The stored entry is edited, not built anew: its untrusted and unstamped flags and its
        // copies were not judged by this comparison and remain.
        QJsonObject entry = m_status.value(name).toObject();
        entry.insert(QStringLiteral("altered"), false);
        entry.remove(QLatin1String(verifierAlteredFilesKey));
        entry.insert(QStringLiteral("checkedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        m_status.insert(name, entry);
        entries.insert(name, entry);
    }
    if (entries.isEmpty() || saveState(entries))
        return true;
    qCritical().noquote() << "The integrity status of the case's acquisitions could not be saved"
                          << logName(caseDirectory);
    return false;
}

bool IntegrityVerifier::altered(const QString& caseDirectory, const QString& packageId) const
{
    return statusFlag(caseDirectory, packageId, QStringLiteral("altered"));
}

QStringList IntegrityVerifier::alteredFiles(const QString& caseDirectory, const QString& packageId) const
{
    // A list counts only together with the altered flag.
    if (!altered(caseDirectory, packageId))
        return {};
    QStringList files;
    const QJsonValue listed =
        m_status.value(key(caseDirectory, packageId)).toObject().value(QLatin1String(verifierAlteredFilesKey));
    // A missing list reads as an empty array, and elements that are not text or are empty are
    // passed over.
    for (const QJsonValue& file : listed.toArray())
        if (file.isString() && !file.toString().isEmpty())
            files.append(file.toString());
    return files;
}

bool IntegrityVerifier::untrusted(const QString& caseDirectory, const QString& packageId) const
{
    return statusFlag(caseDirectory, packageId, QStringLiteral("untrusted"));
}

bool IntegrityVerifier::unstamped(const QString& caseDirectory, const QString& packageId) const
{
    return statusFlag(caseDirectory, packageId, QStringLiteral("unstamped"));
}

bool IntegrityVerifier::contentAltered(const QString& caseDirectory, const QStringList& acquisitionIds) const
{
    // False for an empty list. The case's own entry is not consulted unless its id is among those
    // given.
    return std::any_of(acquisitionIds.cbegin(), acquisitionIds.cend(),
                       [&](const QString& id) { return altered(caseDirectory, id); });
}

QList<IntegrityCheck::ComparedCopy> IntegrityVerifier::comparedCopies(const QString& caseDirectory,
                                                                      const QString& packageId) const
{
    const QJsonObject copies =
        m_status.value(key(caseDirectory, packageId)).toObject().value(QStringLiteral("copies")).toObject();
    const QDir base = verifierCopyBase(caseDirectory);
    QList<IntegrityCheck::ComparedCopy> compared;
    for (auto it = copies.constBegin(); it != copies.constEnd(); ++it) {
        // The file may have been edited: only a path below the base and whole
        // digests name a copy.
        const QJsonObject digests = it.value().toObject();
        const QString sealed = digests.value(QStringLiteral("sealed")).toString();
        const QJsonValue foundValue = digests.value(QStringLiteral("found"));
        // A "found" that is present but not text becomes an empty string here, fails the digest
        // test below and takes the copy out of the list, instead of passing as a match.
        const QString found = foundValue.isUndefined() ? sealed : foundValue.toString();
        if (!IntegrityCheck::safeRelativePath(it.key()) || !verifierDigest(sealed) || !verifierDigest(found))
            continue;
        compared.append({base.absoluteFilePath(it.key()), sealed, found});
    }
    return compared;
}

bool IntegrityVerifier::statusFlag(const QString& caseDirectory, const QString& packageId, const QString& name) const
{
    const QJsonValue value = m_status.value(key(caseDirectory, packageId));
    const QJsonValue flag = value.toObject().value(name);
    // No entry, no such flag or a value that is not a boolean all read as false, so a package
    // never checked is reported as having none of the marks.
    return flag.isBool() && flag.toBool();
}

QString IntegrityVerifier::key(const QString& caseDirectory, const QString& packageId)
{
    // Made absolute and cleaned, so that "/cases/A" and "/cases/A/" give the same key. A case
    // folder that is moved or renamed gets other keys and does not find its earlier entries.
    const QString root = QDir::cleanPath(QFileInfo(caseDirectory).absoluteFilePath());
    // The line break keeps folder and id apart; joined directly, "/a/b" with "c" and "/a/bc" with
    // an empty id would give the same key. Changing this form would orphan the entries already in
    // the file.
    return QString::fromLatin1(
        QCryptographicHash::hash((root + QLatin1Char('\n') + packageId).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Also called on the pool thread, without the verifier object, so it must work from its arguments
// alone. An entry of the archive that passed, with no detail, reads in English as "[Verified] P1 /
// a.txt | ZIP / Size".
QString IntegrityVerifier::fileLine(const QString& recordName, const QString& item, Status status, const QString& code,
                                    const QString& detail, const QStringList& values)
{
    // The code is asked before the status, because a file still being checked or cancelled has no
    // verdict that the status could name.
    QString state;
    if (code.startsWith(QLatin1String("checking-")))
        state = QCoreApplication::translate("KalventController", "Checking...");
    else if (code == QLatin1String("cancelled"))
        state = QCoreApplication::translate("IntegrityDialog", "Cancelled");
    else if (status == Status::Verified)
        state = QCoreApplication::translate("IntegrityDialog", "Verified");
    else if (status == Status::Altered)
        state = QCoreApplication::translate("IntegrityDialog", "Altered");
    else if (status == Status::Untrusted)
        state = QCoreApplication::translate("IntegrityDialog", "Untrusted authority");
    else if (status == Status::Unstamped)
        state = QCoreApplication::translate("IntegrityDialog", "No time stamp");
    else
        state = QCoreApplication::translate("IntegrityDialog", "Incomplete");
    // The names of the algorithms are one run in their order, which a wrapped
    // right-to-left line never parts.
    const auto algorithms = [](const QString& names) { return DisplayText::leftToRight(DisplayText::unbroken(names)); };
    // The codes of check steps name the method used; any other code is taken for an issue and gets
    // its text. issueText answers an unknown code with a failed extraction, so a new step code
    // needs a branch here.
    QString method;
    if (code == QLatin1String("hashes") || code == QLatin1String("checking-hash"))
        method = algorithms(IntegrityCheck::digestName(IntegrityCheck::Sha2Key) + QStringLiteral(" / ") +
                            IntegrityCheck::digestName(IntegrityCheck::Sha3Key) + QStringLiteral(" / ") +
                            IntegrityCheck::digestName(IntegrityCheck::Md5Key));
    else if (code == QLatin1String("copy"))
        method = algorithms(IntegrityCheck::digestName(IntegrityCheck::Sha2Key));
    else if (code == QLatin1String("archive-entry"))
        method = algorithms(QStringLiteral("ZIP")) + QStringLiteral(" / ") +
                 QCoreApplication::translate("AcquisitionTable", "Size");
    else if (code == QLatin1String("checking-archive"))
        method = algorithms(QStringLiteral("ZIP"));
    else if (code == QLatin1String("timestamp"))
        method = algorithms(QStringLiteral("RFC 3161"));
    else
        method = IntegrityFindings::issueText(code);
    QString line = QLatin1Char('[') + state + QStringLiteral("] ") + verifierShownPath(recordName);
    if (!item.isEmpty())
        line += QStringLiteral(" / ") + verifierShownPath(item);
    line += QStringLiteral(" | ") + method;
    if (const QString shownDetail = IntegrityFindings::lineDetail(code, detail, values); !shownDetail.isEmpty())
        line += QStringLiteral(": ") + shownDetail;
    return line;
}

// The keys are those of the model's row maps. Number and kind are absent, so that merging leaves
// them as reset set them.
QVariantMap IntegrityVerifier::recordResult(const IntegrityCheck::Record& record)
{
    return {{QStringLiteral("id"), record.name},
            {QStringLiteral("state"), verifierStateName(record.status)},
            {QStringLiteral("checkedFiles"), record.checkedFiles},
            {QStringLiteral("details"), IntegrityFindings::details(record)}};
}

/*
 * Feeds a flat Qt list model with the evidence items of one acquisition, their types and sizes on
 * disk, and keeps the folder's total size and the free disk space up to date. refresh() runs
 * scan() on a pool thread, which reads the database, then walks the folder and credits file sizes
 * to the rows; applyResult() takes the outcome back on the model's thread. While someone monitors
 * storage, a single-shot timer repeats a lighter walk that updates the totals and leaves the rows
 * alone. m_loading and m_metricsRunning keep the two kinds of run from overlapping, and a refresh
 * asked for meanwhile is held in m_refreshPending.
 */
#include "browser/information/AcquisitionInformationModel.h"

#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>

namespace {

// Makes a path absolute with forward slashes and no "." or ".." parts, without resolving symbolic
// links. An empty path stays empty, because Qt leaves absoluteFilePath() undefined for one.
QString informationNormalizedAbsolutePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// Resolves symbolic links as well, which needs the path to exist; an empty result therefore means
// the path is missing.
QString informationCanonicalExistingPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(canonical));
}

// Compares text, so both paths must already be in the same form, with links resolved or not. The
// slash added before the prefix test keeps /a/bc from counting as inside /a/b; a root such as "/"
// already ends in one.
bool informationPathIsWithin(const QString& child, const QString& parent)
{
    const QString c = informationNormalizedAbsolutePath(child);
    const QString p = informationNormalizedAbsolutePath(parent);
    if (c.isEmpty() || p.isEmpty())
        return false;
    if (c == p)
        return true;
    return p.endsWith(QLatin1Char('/')) ? c.startsWith(p) : c.startsWith(p + QLatin1Char('/'));
}

bool informationMeaningfulType(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.compare(QStringLiteral("Unknown"), Qt::CaseInsensitive) != 0;
}

// Ids are matched against file and folder names during the walk, so an id must be a plain name: no
// separators, a letter or digit first, 256 characters at most. "a..b" passes the pattern but is
// refused by the last test.
bool informationSafeEvidenceId(const QString& id)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,255}$"));
    return allowed.match(id).hasMatch() && id != QStringLiteral(".") && id != QStringLiteral("..") &&
           !id.contains(QStringLiteral(".."));
}

// Stops at the largest qint64 instead of overflowing. The test subtracts first so that it cannot
// overflow itself, which holds only when add is not negative; callers pass sizes above zero.
qint64 informationSaturatedAdd(qint64 sum, qint64 add)
{
    return sum > std::numeric_limits<qint64>::max() - add ? std::numeric_limits<qint64>::max() : sum + add;
}

// Gives 0 for a volume that can't be queried, so 0 does not prove that the disk is full.
qint64 informationDiskSpaceLeft(const QString& canonicalFolder)
{
    QStorageInfo volume(canonicalFolder);
    volume.refresh();
    if (!volume.isValid() || !volume.isReady())
        return 0;
    return std::max<qint64>(0, volume.bytesAvailable());
}

QString informationFailureText()
{
    return QCoreApplication::translate("AcquisitionInformationModel", "Acquisition information could not be loaded.");
}

// The rows of the evidence table, newest first; the error text of a failure.
QString informationReadDatabase(const QString& acquisitionId, const QString& databasePath,
                                QList<AcquisitionInformationModel::EvidenceRow>& rows, QHash<QString, int>& positions)
{
    QString error;
    // Connection names are shared by the whole process, and a Qt SQL connection belongs to the
    // thread that created it. A fresh name for each read keeps two reads from replacing each
    // other's connection.
    const QString name =
        QStringLiteral("AcquisitionInformation-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    {
        // The inner block makes the query and the database handle go out of scope before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        // A missing database file is not an error: the rows stay empty and the error text too.
        // Only a file that exists but won't open reports one.
        if (QFileInfo::exists(databasePath) && database.open()) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            if (!query.prepare(QStringLiteral("SELECT Evidence_ID, Parent_Type, Type FROM Evidence WHERE "
                                              "Acquisition_ID = ? ORDER BY TimeStamp_UTC DESC, ID DESC"))) {
                error = query.lastError().text();
            } else {
                query.addBindValue(acquisitionId);
                if (!query.exec())
                    error = query.lastError().text();
            }
            while (error.isEmpty() && query.next()) {
                const QString id = query.value(0).toString().trimmed();
                if (!informationSafeEvidenceId(id))
                    continue;
                // Several records may share an id. The first one met, the newest, fixes the row's
                // place in the list; later ones can only improve its type.
                auto found = positions.constFind(id);
                if (found == positions.cend()) {
                    found = positions.insert(id, int(rows.size()));
                    rows.append({id, QString(), 0, 0});
                }
                AcquisitionInformationModel::EvidenceRow& row = rows[*found];
                const QString parentType = query.value(1).toString().trimmed();
                const QString fileType = query.value(2).toString().trimmed();
                QString candidate;
                // Ranks how telling a type is: 3 for a parent type, 2 for a file type, 1 for
                // "Summary" or "Archive", 0 for none. Records typed "Archive", then "Image", then
                // with parent type "Web" raise a row from 1 to 2 to 3 and leave it as "Web". The
                // strict comparison below lets the newest record win among equals.
                int rank = 0;
                if (informationMeaningfulType(parentType)) {
                    candidate = parentType;
                    rank = 3;
                } else if (informationMeaningfulType(fileType)) {
                    const bool packaging = fileType.compare(QStringLiteral("Summary"), Qt::CaseInsensitive) == 0 ||
                                           fileType.compare(QStringLiteral("Archive"), Qt::CaseInsensitive) == 0;
                    candidate = fileType;
                    rank = packaging ? 1 : 2;
                }
                if (rank > row.typeRank) {
                    row.typeRank = rank;
                    row.evidenceType = candidate;
                }
            }
        } else if (QFileInfo::exists(databasePath)) {
            error = database.lastError().text();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

AcquisitionInformationModel::AcquisitionInformationModel(const QString& acquisitionId, const QString& acquisitionFolder,
                                                         const QString& evidenceFolder, const QString& databasePath,
                                                         QObject* parent)
    : QAbstractListModel(parent), m_acquisitionId(acquisitionId.trimmed()),
      m_acquisitionFolder(informationNormalizedAbsolutePath(acquisitionFolder)),
      m_evidenceFolder(informationNormalizedAbsolutePath(evidenceFolder)),
      m_databasePath(informationNormalizedAbsolutePath(databasePath))
{
    // Single shot, because the next interval starts only once a walk has ended; a walk slower than
    // the interval can't pile up others behind it.
    m_metricsTimer.setSingleShot(true);
    m_metricsTimer.setInterval(StorageMetricsIntervalMs);
    connect(&m_metricsTimer, &QTimer::timeout, this, &AcquisitionInformationModel::refreshStorageMetrics);
}

int AcquisitionInformationModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AcquisitionInformationModel::data(const QModelIndex& index, int role) const
{
    // Besides invalid indexes, this turns away rows that no longer exist after a reset to a
    // shorter list.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const EvidenceRow& row = m_rows.at(index.row());
    switch (role) {
    case EvidenceIdRole:
        return row.evidenceId;
    case EvidenceTypeRole:
        return DisplayText::evidenceType(row.evidenceType);
    case SizeBytesRole:
        return row.sizeBytes;
    case SizeDisplayRole:
        return formatBytes(row.sizeBytes);
    default:
        return {};
    }
}

QHash<int, QByteArray> AcquisitionInformationModel::roleNames() const
{
    return {{EvidenceIdRole, "evidenceId"},
            {EvidenceTypeRole, "evidenceType"},
            {SizeBytesRole, "sizeBytes"},
            {SizeDisplayRole, "sizeDisplay"}};
}

// Runs on a pool thread, so it works from its arguments alone and touches no member of the model.
AcquisitionInformationModel::ScanResult AcquisitionInformationModel::scan(const QString& acquisitionId,
                                                                          const QString& acquisitionFolder,
                                                                          const QString& evidenceFolder,
                                                                          const QString& databasePath)
{
    ScanResult result;
    QHash<QString, int> positions;
    const QString databaseError = informationReadDatabase(acquisitionId, databasePath, result.rows, positions);
    // Drops rows gathered before the failure, together with their positions, but goes on: the
    // storage figures don't depend on the database and are still worth showing beside the error.
    if (!databaseError.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Acquisition information database read failed: %1").arg(databaseError);
        result.rows.clear();
        positions.clear();
        result.error = informationFailureText();
    }

    const QString root = informationCanonicalExistingPath(acquisitionFolder);
    if (!QFileInfo::exists(acquisitionFolder) || root.isEmpty()) {
        // Returns before metrics.valid is set, so applyStorageMetrics() keeps the figures shown so
        // far.
        result.error = informationFailureText();
        return result;
    }
    result.metrics.diskSpaceLeftBytes = informationDiskSpaceLeft(root);
    result.metrics.valid = true;

    // Longest ids first, since one id may begin another. With "EV-1" and "EV-1-2", the file
    // "EV-1-2.zip" fits both, and must be tried against "EV-1-2" first.
    QStringList ids = positions.keys();
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    const QString evidenceRoot = informationCanonicalExistingPath(evidenceFolder);
    // When the evidence folder is missing or lies outside the acquisition folder, files still
    // count towards the total but no row gets a size.
    const bool attribute = !evidenceRoot.isEmpty() && informationPathIsWithin(evidenceRoot, root);
    // The walk starts at the canonical folder and neither lists nor enters
    // symbolic links, so every path it gives is canonical and inside it.
    const QString evidencePrefix = evidenceRoot + QLatin1Char('/');
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const qint64 size = it.fileInfo().size();
        // Counted before any attribution, so the total can exceed the sum of the rows.
        if (size > 0)
            result.metrics.totalBytes = informationSaturatedAdd(result.metrics.totalBytes, size);
        if (!attribute || !path.startsWith(evidencePrefix))
            continue;
        const QString relative = path.mid(evidencePrefix.size());
        QString key;
        const qsizetype slash = relative.indexOf(QLatin1Char('/'));
        // A file directly in the evidence folder belongs to an id if its name is the id, or the id
        // followed by "-", "." or "_". "EV-10.zip" is thus not taken for "EV-1", as the next
        // character is "0".
        if (slash < 0) {
            for (const QString& id : ids) {
                if (relative == id || (relative.startsWith(id) && relative.size() > id.size() &&
                                       QStringLiteral("-._").contains(relative.at(id.size())))) {
                    key = id;
                    break;
                }
            }
        } else if (positions.contains(relative.left(slash))) {
            // Inside a subfolder, at whatever depth, the first folder name alone decides and must
            // equal an id exactly: "EV-1/img/a.png" goes to "EV-1".
            key = relative.left(slash);
        }
        if (key.isEmpty() || size <= 0)
            continue;
        // The positions are indexes into result.rows, so rows must not be sorted or removed
        // between the database read and this point.
        EvidenceRow& row = result.rows[positions.value(key)];
        row.sizeBytes = informationSaturatedAdd(row.sizeBytes, size);
    }
    for (EvidenceRow& row : result.rows) {
        if (row.evidenceType.isEmpty())
            row.evidenceType = QCoreApplication::translate("AcquisitionInformationModel", "Unknown");
    }
    return result;
}

// The walk of scan() without database or rows, for the periodic update. valid is set last, after
// the whole folder has been counted.
AcquisitionInformationModel::StorageMetrics AcquisitionInformationModel::scanStorageMetrics(const QString& folder)
{
    StorageMetrics metrics;
    const QString root = informationCanonicalExistingPath(folder);
    if (!QFileInfo::exists(folder) || root.isEmpty())
        return metrics;
    metrics.diskSpaceLeftBytes = informationDiskSpaceLeft(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Canonical paths inside the folder only, as in scan().
    while (it.hasNext()) {
        it.next();
        const qint64 size = it.fileInfo().size();
        if (size > 0)
            metrics.totalBytes = informationSaturatedAdd(metrics.totalBytes, size);
    }
    metrics.valid = true;
    return metrics;
}

QString AcquisitionInformationModel::formatBytes(qint64 bytes)
{
    // One decimal below 10 of the unit, none from 10 on.
    const DisplayText::BinaryQuantity quantity = DisplayText::binaryQuantity(bytes);
    if (quantity.unit == DisplayText::SizeUnit::Byte)
        return DisplayText::shortBinarySize(bytes, 0);
    return DisplayText::size(DisplayText::decimal(quantity.value, quantity.value < 10 ? 1 : 0), quantity.unit);
}

void AcquisitionInformationModel::refresh()
{
    // Requests made during a run collapse into one flag, so five calls lead to one further run,
    // not five.
    if (m_loading || m_metricsRunning) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    m_metricsTimer.stop();
    setLastError(QString());
    setLoading(true);
    auto* watcher = new QFutureWatcher<ScanResult>(this);
    // Connected before setFuture(), so that a quick scan can't finish unnoticed. With the model as
    // context the handler runs on the model's thread, where rows may be changed and signals
    // emitted.
    connect(watcher, &QFutureWatcher<ScanResult>::finished, this, [this, watcher] {
        ScanResult result;
        try {
            // result() rethrows an exception from the worker; caught here, it becomes an empty
            // list with the general failure text.
            result = watcher->result();
        } catch (...) {
            result = ScanResult{{}, {}, informationFailureText()};
        }
        watcher->deleteLater();
        // The rows go in before loading ends, so whoever reacts to loadingChanged finds the new
        // data. Loading must end before the timer is scheduled, as scheduling does nothing while
        // m_loading is set.
        applyResult(std::move(result));
        setLoading(false);
        if (m_refreshPending) {
            m_refreshPending = false;
            QTimer::singleShot(0, this, &AcquisitionInformationModel::refresh);
        } else {
            scheduleStorageMetricsRefresh();
        }
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &AcquisitionInformationModel::scan,
                                         m_acquisitionId, m_acquisitionFolder, m_evidenceFolder, m_databasePath));
}

void AcquisitionInformationModel::refreshStorageMetrics()
{
    // Unlike refresh(), a call during a run is dropped: that run ends by scheduling the timer or
    // by starting the pending refresh.
    if (m_loading || m_metricsRunning)
        return;
    m_metricsTimer.stop();
    m_metricsRunning = true;
    auto* watcher = new QFutureWatcher<StorageMetrics>(this);
    connect(watcher, &QFutureWatcher<StorageMetrics>::finished, this, [this, watcher] {
        StorageMetrics metrics;
        try {
            metrics = watcher->result();
        } catch (...) {
            metrics = StorageMetrics();
        }
        watcher->deleteLater();
        applyStorageMetrics(metrics);
        // Cleared before the next step, since a refresh would otherwise only mark itself pending
        // again and the timer would not start.
        m_metricsRunning = false;
        if (m_refreshPending) {
            m_refreshPending = false;
            QTimer::singleShot(0, this, &AcquisitionInformationModel::refresh);
        } else {
            scheduleStorageMetricsRefresh();
        }
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         &AcquisitionInformationModel::scanStorageMetrics, m_acquisitionFolder));
}

// Counts the observers. The first one starts a walk at once and later ones share its cycle; if a
// load is running, the end of that load arms the timer instead. Each call needs a matching
// endStorageMonitoring().
void AcquisitionInformationModel::beginStorageMonitoring()
{
    if (++m_monitoringCount == 1)
        refreshStorageMetrics();
}

// A surplus call is ignored, so the count can't drop below zero. A walk already under way still
// delivers its figures, but finds no observers and does not arm the timer again.
void AcquisitionInformationModel::endStorageMonitoring()
{
    if (m_monitoringCount == 0)
        return;
    if (--m_monitoringCount == 0)
        m_metricsTimer.stop();
}

void AcquisitionInformationModel::scheduleStorageMetricsRefresh()
{
    if (m_monitoringCount > 0 && !m_loading && !m_metricsRunning)
        m_metricsTimer.start();
}

void AcquisitionInformationModel::applyResult(ScanResult result)
{
    const qsizetype previous = m_rows.size();
    beginResetModel();
    m_rows = std::move(result.rows);
    endResetModel();
    // Emitted after the reset, so that listeners asking for rowCount() get the new value.
    if (m_rows.size() != previous)
        emit evidenceCountChanged();
    applyStorageMetrics(result.metrics);
    // refresh() has cleared the error beforehand, so the same failure twice in a row is announced
    // again rather than swallowed as unchanged.
    setLastError(result.error);
}

void AcquisitionInformationModel::applyStorageMetrics(const StorageMetrics& metrics)
{
    // A failed walk leaves the last good figures in place instead of showing zeros.
    if (!metrics.valid)
        return;
    if (m_totalBytes != metrics.totalBytes) {
        m_totalBytes = metrics.totalBytes;
        emit totalBytesChanged();
    }
    if (m_diskSpaceLeftBytes != metrics.diskSpaceLeftBytes) {
        m_diskSpaceLeftBytes = metrics.diskSpaceLeftBytes;
        emit diskSpaceLeftChanged();
    }
    // Turns true once, with the first valid figures, and comes last so that both values are
    // already set when listeners hear of it. Later failures don't take it back.
    if (!m_storageMetricsReady) {
        m_storageMetricsReady = true;
        emit storageMetricsReadyChanged();
    }
}

void AcquisitionInformationModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void AcquisitionInformationModel::setLastError(const QString& error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}

/*
 * Turns three SQLite sources of an acquisition into summary rows, each read returning either row
 * parts or an error with no parts. Evidence comes from one joined query stepped on a single
 * connection. Cookies and certificates share one path: the file is checked, its rowids are split
 * into ranges, the ranges are read on parallel connections, and the parts are merged in rowid
 * order. A small row class per source turns the selected columns into display fields, so the
 * column order of a query and the indexes in its row class must change together. Run and sequence
 * identify a cookie or certificate row, and a repeat within or across parts fails the whole read.
 */
#include "browser/review/AcquisitionTimelineReader.h"

#include "browser/review/AcquisitionTimelineSqlite.h"
#include "browser/review/AcquisitionTimelineText.h"
#include "browser/timelines/TlsCertificateDescription.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>
#include <QtConcurrentRun>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

using namespace AcquisitionTimelineText;
using AcquisitionTimelineSqlite::Connection;
using AcquisitionTimelineSqlite::Statement;

namespace AcquisitionTimelineReader {
namespace {

using SourceKind = AcquisitionTimelineModel::SourceKind;

const QString Separator = QStringLiteral(" \u00B7 ");

// Tests run from loose to exact and the first match wins, so a type containing both SCREENSHOT and
// PAGESOURCE gets the screenshot icon. Case and surrounding blanks are ignored; an empty or
// unlisted type ends at the general icon.
QString evidenceIcon(const QString& storedType)
{
    const QString type = storedType.trimmed().toUpper();
    if (type.contains(QStringLiteral("SCREENSHOT")) || type.contains(QStringLiteral("PAGESHOT")) ||
        type == QStringLiteral("REGIONSHOT"))
        return QStringLiteral("screenshot");
    if (type.contains(QStringLiteral("PAGESOURCE")))
        return QStringLiteral("page-source");
    if (type == QStringLiteral("FILEDOWNLOAD") || type == QStringLiteral("FILEDOWNLOADASPARTOFEVIDENCE"))
        return QStringLiteral("download");
    if (type == QStringLiteral("VIDEO"))
        return QStringLiteral("video");
    if (type == QStringLiteral("MAIL"))
        return QStringLiteral("mail");
    if (type == QStringLiteral("WHOIS") || type == QStringLiteral("ROBOTS") || type == QStringLiteral("SITEMAP"))
        return QStringLiteral("web-evidence");
    return QStringLiteral("evidence");
}

// The non-empty parts, joined with the middle dot.
QString joined(std::initializer_list<QString> parts)
{
    // The separator goes in only once some text is there, so an empty part leaves no stray dot:
    // {"", "a", "", "b"} gives "a · b", and all-empty parts give an empty string.
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += Separator;
        text += part;
    }
    return text;
}

// The text of a column, shared with the row before while its bytes repeat, so
// that the repeated texts of a large timeline are one string.
class SharedText
{
public:
    // The returned reference is to the member and changes with the next read, so callers copy it
    // first; copying a QString only shares its data. One object must serve one column, since the
    // comparison is with the row before.
    const QString& read(const Statement& query, int column)
    {
        if (query.isText(column)) {
            const QByteArrayView bytes = query.utf8(column);
            if (m_valid && QByteArrayView(m_bytes) == bytes)
                return m_text;
            // The buffer is reused: no allocation while the texts keep their length.
            m_bytes.resize(bytes.size());
            std::memcpy(m_bytes.data(), bytes.data(), std::size_t(bytes.size()));
            m_valid = true;
        } else {
            // m_bytes still holds the last text while m_text is about to hold something else. Were
            // the flag left set, the same text coming back after a non-text row would return that
            // row's value instead.
            m_valid = false;
        }
        m_text = query.text(column);
        return m_text;
    }

private:
    QByteArray m_bytes;
    QString m_text;
    bool m_valid = false;
};

// The sequences of one run already read: while they rise, only listed; the set
// is built at the first one that does not.
struct RunSequences
{
    // Strictly rising while ordered is true, and empty once the set has taken over; the two
    // containers are never both in use.
    QList<qint64> rising;
    QSet<qint64> set;
    bool ordered = true;

    // False when the run already had the sequence.
    bool insert(qint64 sequence)
    {
        // Rising input costs one comparison and no hashing. With 3, 5, 9 listed, a 7 or a second 9
        // fails this test and moves all three into the set, where the 7 is then new and the 9 is
        // found.
        if (ordered && (rising.isEmpty() || sequence > rising.last())) {
            rising.append(sequence);
            return true;
        }
        if (ordered) {
            ordered = false;
            set = QSet<qint64>(rising.cbegin(), rising.cend());
            rising = {};
        }
        // The size tells whether the value was new: it stays the same when the sequence was
        // already there.
        const qsizetype before = set.size();
        set.insert(sequence);
        return set.size() != before;
    }

    bool contains(qint64 sequence) const
    {
        // Binary search is valid because insert and absorb append to the list only what is larger
        // than its last entry.
        return ordered ? std::binary_search(rising.cbegin(), rising.cend(), sequence) : set.contains(sequence);
    }

    // Takes the sequences of a later part of the file, none of which it has.
    void absorb(const RunSequences& later)
    {
        // Appending is allowed only if the list stays strictly rising: [1, 4] takes [6, 9] as it
        // is, while [3] sends both into the set. A shared sequence would merge without notice, so
        // the caller must have ruled that out.
        if (ordered && later.ordered &&
            (rising.isEmpty() || later.rising.isEmpty() || later.rising.first() > rising.last())) {
            rising.append(later.rising);
            return;
        }
        if (ordered) {
            ordered = false;
            set = QSet<qint64>(rising.cbegin(), rising.cend());
            rising = {};
        }
        if (later.ordered)
            set.unite(QSet<qint64>(later.rising.cbegin(), later.rising.cend()));
        else
            set.unite(later.set);
    }

    // Whether a later part can hold none of these sequences, without a look at each.
    bool before(const RunSequences& later) const
    {
        // False means only that the ranges don't prove it: [1, 5] against [3] shares nothing, yet
        // gives false. The caller must then compare row by row.
        return ordered && later.ordered &&
               (rising.isEmpty() || later.rising.isEmpty() || later.rising.first() > rising.last());
    }
};

// The identities of a timeline already read, by run; a file has few runs, so the
// last run is kept at hand, and its identifier is shared by its rows.
struct Identities
{
    QHash<QString, RunSequences> runs;
    QString lastRun;
    RunSequences* last = nullptr;

    // The run identifier is also an output: for a repeated run it is replaced with the kept
    // string, so that equal identifiers share one buffer.
    bool insert(QString& runId, qint64 sequence)
    {
        if (!last || runId != lastRun) {
            // The pointer leads into the hash, where adding a key can move the values. It is
            // therefore taken anew on each lookup that may add one, and must not be kept across
            // other insertions.
            last = &runs[runId];
            lastRun = runId;
        } else {
            runId = lastRun;
        }
        return last->insert(sequence);
    }
};

// Takes the identity and UTC time of one cookie or certificate record into
// `row`; false with `error` set when either is invalid or the identity repeats.
bool recordIdentity(const Statement& query, SharedText& run, const QString& idPrefix, const QString& timelineName,
                    const QString& path, Identities& seen, SummaryRow& row, QString& error)
{
    // Columns 0, 1 and 2 must be the run, the sequence and the observed time in every select text
    // that reaches this function.
    QString runId = run.read(query, 0);
    const std::optional<qint64> sequence = query.integer(1);
    if (runId.isEmpty() || !sequence || !parseObservedUtc(query.text(2), row.timestampUtcMs, row.timestampUtc)) {
        error = QStringLiteral("%1 '%2' contains an invalid identity or UTC timestamp").arg(timelineName, path);
        return false;
    }
    // Built before the duplicate check because that message quotes it. Prefix "cookie:", run "r1"
    // and sequence 7 give "cookie:r1:7".
    row.stableId = idPrefix + runId + QLatin1Char(':') + QString::number(*sequence);
    if (!seen.insert(runId, *sequence)) {
        error = QStringLiteral("%1 '%2' contains duplicate identity '%3'").arg(timelineName, path, row.stableId);
        return false;
    }
    // Moved only after the insert, which may have swapped in the shared string.
    row.runId = std::move(runId);
    row.sequence = *sequence;
    return true;
}

// Steps through a statement's rows; `read` takes one row and may fail. The
// texts name the source in "Cannot read ..." and "Cannot finish reading ...".
template <typename Read>
bool readRows(const Connection& connection, Statement& query, const QString& readFailure, const QString& finishFailure,
              Read read)
{
    // The first step stands outside the loop so that a failure before any row is reported as
    // "Cannot read", and one after some rows as "Cannot finish reading". Both texts arrive with
    // one place marker left for SQLite's message.
    int status = query.step();
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        read.fail(readFailure.arg(connection.message()));
        return false;
    }
    while (status == SQLITE_ROW) {
        // The row callback has already set its own error here, so nothing is written over it.
        if (!read.row())
            return false;
        status = query.step();
    }
    if (status != SQLITE_DONE) {
        read.fail(finishFailure.arg(connection.message()));
        return false;
    }
    return true;
}

// Room for about the rows of a table at once, so that a large timeline is not
// moved while it grows: its largest rowid, bounded by what the file can hold.
void reserveRows(const Connection& connection, const QString& table, QList<SummaryRow>& rows)
{
    Statement largest(connection.handle(), QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(table));
    Statement pages(connection.handle(), QStringLiteral("PRAGMA page_count"));
    Statement pageSize(connection.handle(), QStringLiteral("PRAGMA page_size"));
    // The reservation only saves time. If one of these queries fails, the list simply grows as
    // rows arrive, and no error is reported.
    if (!largest.prepared() || !pages.prepared() || !pageSize.prepared() || largest.step() != SQLITE_ROW ||
        pages.step() != SQLITE_ROW || pageSize.step() != SQLITE_ROW)
        return;
    const qint64 fileBytes = pages.integer(0).value_or(0) * pageSize.integer(0).value_or(0);
    // The largest rowid can be far above the number of rows when there are gaps, so the file size
    // caps it at one row per 16 bytes. 1000 pages of 4096 bytes allow 256,000 rows, even if the
    // largest rowid is five million.
    const qint64 estimate = std::min({largest.integer(0).value_or(0), fileBytes / 16, qint64(1) << 26});
    if (estimate > 0)
        rows.reserve(qsizetype(estimate));
}

// The pair of calls that readRows expects: row() runs the stored callable, and fail() writes to
// the caller's error string, which must outlive this object.
template <typename Row> struct RowReader
{
    Row row;
    QString& error;
    void fail(const QString& message) { error = message; }
};

// Lets the compiler deduce the lambda's type, which has no name that could be written out.
template <typename Row> RowReader<Row> rowReader(Row row, QString& error)
{
    return RowReader<Row>{std::move(row), error};
}

// What differs between the cookie and the certificate timeline.
struct TimelineFile
{
    // Handed to artifactIdentity before any row is read.
    QString format;
    // All of these must be present in timeline_records, including some that the select text does
    // not read, such as evidence_json for cookies.
    QStringList columns;
    // This and recordType are pasted into the SQL text rather than bound, so they must be fixed
    // texts without quotes of their own.
    QString select;     // the columns read, from "SELECT" to before "FROM"
    QString recordType; // of the rows read
    QString prefix;     // of the stable ids
    QString timelineName;
    QString readName; // in "Cannot read <readName> from"
};

// One stretch of rowids of a timeline file, read on a connection of its own.
struct Part
{
    QList<SummaryRow> rows;
    // Filled by this part alone, without locking; it is compared with the other parts only after
    // the readers have handed over their results.
    Identities seen;
    QString error; // its first failure; its rows up to that point are kept
};

// Rows of a part past this size are read by another thread.
constexpr qint64 RowsPerPart = 250000;
// Counts the part read by the calling thread, so at most three parts go to the pool.
constexpr int MaximumParts = 4;

template <typename Maker>
Part readPart(const Connection& connection, const TimelineFile& file, const QString& path,
              std::optional<std::pair<qint64, qint64>> range, qsizetype expected)
{
    Part part;
    // With NOT INDEXED, SQLite may not choose a secondary index but can still seek by rowid, so
    // the range is walked in rowid order. The merge relies on that order to report the first
    // failure.
    const QString sql =
        range ? QStringLiteral("%1 FROM timeline_records NOT INDEXED WHERE record_type='%2'"
                               " AND rowid BETWEEN ?1 AND ?2")
                    .arg(file.select, file.recordType)
              : QStringLiteral("%1 FROM timeline_records WHERE record_type='%2'").arg(file.select, file.recordType);
    const QString readFailure = QStringLiteral("Cannot read %1 from '%2': %3").arg(file.readName, path);
    Statement query(connection.handle(), sql);
    // Without a range the statement has no parameters, so nothing is bound.
    if (!query.prepared() || (range && (!query.bind(1, range->first) || !query.bind(2, range->second)))) {
        part.error = readFailure.arg(connection.message());
        return part;
    }
    part.rows.reserve(expected);
    Maker maker;
    // Local to the part, as are the maker and its texts, because their buffers are rewritten on
    // each row and could not be shared between threads.
    SharedText runs;
    int status = query.step();
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        part.error = readFailure.arg(connection.message());
        return part;
    }
    while (status == SQLITE_ROW) {
        SummaryRow row;
        // The rows read so far stay in the part: one of them may repeat an identity of an earlier
        // part, and the merge must report that failure before this one.
        if (!recordIdentity(query, runs, file.prefix, file.timelineName, path, part.seen, row, part.error))
            return part;
        maker.fill(query, row);
        part.rows.append(std::move(row));
        status = query.step();
    }
    if (status != SQLITE_DONE)
        part.error =
            QStringLiteral("Cannot finish reading %1 from '%2': %3").arg(file.readName, path, connection.message());
    return part;
}

// The smallest and largest rowid of the table; none for a table without rowids.
std::optional<std::pair<qint64, qint64>> rowidRange(const Connection& connection)
{
    Statement query(connection.handle(), QStringLiteral("SELECT min(rowid), max(rowid) FROM timeline_records"));
    // A failure here is not an error of the read; without a range the caller reads the table as
    // one unbounded part.
    if (!query.prepared() || query.step() != SQLITE_ROW)
        return std::nullopt;
    const std::optional<qint64> first = query.integer(0);
    const std::optional<qint64> last = query.integer(1);
    if (!first || !last || *last < *first)
        return std::nullopt;
    return std::make_pair(*first, *last);
}

// The rows of a checked timeline file, its rowids split into parts read side by
// side, each on a connection of its own; a part's identities are checked against
// those of the parts before it, so that the first failure in rowid order is the
// one reported.
template <typename Maker> SourceRead readTimeline(const QString& path, const TimelineFile& file)
{
    SourceRead read;
    Connection connection;
    // The checks are done once, before a thread starts, and each of them leaves its text in the
    // result's error.
    if (!connection.open(path, read.error) || !connection.artifactIdentity(path, file.format, read.error) ||
        !connection.requireColumns(QStringLiteral("timeline_records"), file.columns, read.error))
        return read;
    const std::optional<std::pair<qint64, qint64>> range = rowidRange(connection);
    const qint64 span = range ? range->second - range->first + 1 : 0;
    // The span counts rowids, not rows, so gaps make parts uneven. 100,000 rowids divide to 0 and
    // are raised to 1 part, 600,000 give 2, and 3,000,000 give 12, cut to 4.
    const int partCount = range ? int(std::clamp<qint64>(span / RowsPerPart, 1, MaximumParts)) : 1;
    std::vector<std::optional<std::pair<qint64, qint64>>> ranges;
    for (int i = 0; i < partCount; ++i) {
        if (!range) {
            ranges.push_back(std::nullopt);
            continue;
        }
        const qint64 first = range->first + span / partCount * i;
        // The last part ends at the true maximum and so takes the remainder of the division.
        // Rowids 1 to 1,000,002 make four parts of 250,000, the last one running from 750,001 to
        // 1,000,002. No rowid is skipped or read twice.
        const qint64 last = i + 1 == partCount ? range->second : range->first + span / partCount * (i + 1) - 1;
        ranges.push_back(std::make_pair(first, last));
    }
    const auto expected = [&](int i) {
        // Only a reservation, capped at 500,000 rows because a range may be sparse or hold other
        // record types; a fuller part still grows past it.
        return ranges[i] ? qsizetype(std::min<qint64>(ranges[i]->second - ranges[i]->first + 1, RowsPerPart * 2))
                         : qsizetype(0);
    };
    // A pool of its own, as this function may itself run on a pool thread, and waiting there for
    // tasks queued on the same pool could stall. It is declared after the data the tasks refer to,
    // so on leaving it waits for them before that data is destroyed.
    QThreadPool readers;
    readers.setMaxThreadCount(MaximumParts);
    std::vector<QFuture<Part>> others;
    for (int i = 1; i < partCount; ++i) {
        // The index is captured by value because the loop changes it. Everything else is by
        // reference, so the ranges must not change while the tasks run.
        others.push_back(QtConcurrent::run(&readers, [&, i] {
            Connection own;
            Part part;
            // An SQLite connection per task; the format and column checks made on the first
            // connection are not repeated here.
            if (!own.openChecked(path, part.error))
                return part;
            return readPart<Maker>(own, file, path, ranges[i], expected(i));
        }));
    }
    std::vector<Part> parts;
    parts.push_back(readPart<Maker>(connection, file, path, ranges[0], expected(0)));
    // Waits for each part in turn, so the parts stand in rowid order whichever reader finishes
    // first.
    for (QFuture<Part>& other : others)
        parts.push_back(other.takeResult());

    Identities all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        if (i > 0) {
            bool separate = true;
            // A cheap test per run first: if every run in this part is new or starts above its
            // earlier sequences, no duplicate can exist and the row loop is skipped.
            for (auto run = part.seen.runs.cbegin(); run != part.seen.runs.cend() && separate; ++run) {
                const auto earlier = all.runs.constFind(run.key());
                separate = earlier == all.runs.cend() || earlier->before(*run);
            }
            // Walks the rows in file order so that the duplicate reported is the first one.
            for (qsizetype r = 0; !separate && r < part.rows.size(); ++r) {
                const SummaryRow& row = part.rows.at(r);
                const auto earlier = all.runs.constFind(row.runId);
                if (earlier != all.runs.cend() && earlier->contains(row.sequence)) {
                    read.error = QStringLiteral("%1 '%2' contains duplicate identity '%3'")
                                     .arg(file.timelineName, path, row.stableId);
                    break;
                }
            }
        }
        // The part's own failure comes second, because a duplicate found above lies in a row
        // before the one where that part stopped.
        if (read.error.isEmpty() && !part.error.isEmpty())
            read.error = part.error;
        if (!read.error.isEmpty()) {
            read.parts.clear();
            return read;
        }
        // The checks above have shown that nothing is shared, which is what absorb requires.
        for (auto run = part.seen.runs.cbegin(); run != part.seen.runs.cend(); ++run)
            all.runs[run.key()].absorb(*run);
        // Giving memory back moves the rows, so it is done only when more than half would be
        // wasted: room for 500,000 is trimmed for 100,000 rows but kept for 300,000.
        if (part.rows.capacity() > 2 * part.rows.size())
            part.rows.squeeze();
        read.parts.push_back(std::move(part.rows));
    }
    return read;
}

class CookieRow
{
public:
    // Indexes 3 to 8 follow the select text in readCookies; 0 to 2 were already used for the
    // identity.
    void fill(const Statement& query, SummaryRow& row)
    {
        row.source = m_source;
        row.kind = SourceKind::Cookie;
        row.subtype = m_subtypes.read(query, 3);
        const QString& name = m_names.read(query, 4);
        row.title = name.isEmpty() ? m_untitled : name;
        row.domainOrHost = m_domains.read(query, 5);
        // Skips what is empty, so a cookie with domain "example.org", path "/" and no cause reads
        // "example.org · /".
        row.secondary = joined({row.domainOrHost, m_paths.read(query, 6), m_causes.read(query, 8)});
        row.profile = m_profiles.read(query, 7);
        row.iconKey = m_source;
    }

private:
    const QString m_source = QStringLiteral("cookie");
    const QString m_untitled = QStringLiteral("Cookie");
    SharedText m_subtypes, m_names, m_domains, m_paths, m_profiles, m_causes;
};

class CertificateRow
{
public:
    // Indexes follow the select text in readCertificates. Columns 10 and 11, the issuer and the
    // fingerprint, are selected but not used for the summary.
    void fill(const Statement& query, SummaryRow& row)
    {
        row.source = m_source;
        row.kind = SourceKind::Certificate;
        row.subtype = m_subtypes.read(query, 3);
        row.profile = m_profiles.read(query, 4);
        const QString& host = m_hosts.read(query, 6);
        // The stored host wins; the URL is read and parsed only when the host is empty.
        row.domainOrHost = host.isEmpty() ? hostFromUrl(query.text(5)) : host;
        row.title = row.domainOrHost.isEmpty() ? m_untitled : row.domainOrHost;
        const std::optional<qint64> stored = query.integer(7);
        // A port not stored as an integer goes through a conversion. The query turns a missing
        // port into -1, which the test below leaves out of the text, while 0 is shown.
        const int port = stored ? int(*stored) : query.variant(7).toInt();
        const std::optional<qint64> status = query.integer(14);
        row.secondary =
            joined({port >= 0 ? QString::number(port) : QString(), m_protocols.read(query, 8),
                    TlsCertificateDescription::statusText(m_terminalStatuses.read(query, 13),
                                                          quint32(status ? *status : query.variant(14).toLongLong())),
                    m_subjects.read(query, 9)});
        const std::optional<qint64> failed = query.integer(12);
        // Any value other than 0 counts as failed; the query turns a missing one into 0.
        row.iconKey = (failed ? *failed : query.variant(12).toLongLong()) != 0 ? m_failedIcon : m_source;
    }

private:
    const QString m_source = QStringLiteral("certificate");
    const QString m_untitled = QStringLiteral("TLS certificate");
    const QString m_failedIcon = QStringLiteral("certificate-error");
    SharedText m_subtypes, m_profiles, m_hosts, m_protocols, m_subjects, m_terminalStatuses;
};

} // namespace

// Unlike the two timelines, this database is recognised by its tables and columns alone, with no
// format check, and is read as a single part.
SourceRead readEvidence(const QString& path)
{
    SourceRead read;
    Connection connection;
    if (!connection.open(path, read.error) ||
        !connection.requireColumns(QStringLiteral("Evidence"),
                                   {QStringLiteral("ID"), QStringLiteral("Event_ID"), QStringLiteral("Evidence_ID"),
                                    QStringLiteral("TimeStamp_UTC"), QStringLiteral("Type"),
                                    QStringLiteral("Description"), QStringLiteral("FileName"),
                                    QStringLiteral("FilePath"), QStringLiteral("URL")},
                                   read.error) ||
        !connection.requireColumns(QStringLiteral("ChainOfCustody"),
                                   {QStringLiteral("ID"), QStringLiteral("Event_Description")}, read.error))
        return read;
    // One placeholder for each accepted type, so the types are bound as values. The query
    // upper-cases the stored type, so only upper-case entries of the list can match.
    QStringList placeholders;
    for (qsizetype i = 0; i < AcquisitionTimelineModel::EvidenceTypes.size(); ++i)
        placeholders.append(QStringLiteral("?"));
    Statement query(connection.handle(),
                    QStringLiteral("SELECT e.ID, COALESCE(e.Event_ID,0), e.TimeStamp_UTC, COALESCE(e.Type,''),\n"
                                   "COALESCE(e.Description,''), COALESCE(e.FileName,''),\n"
                                   "COALESCE(e.FilePath,''), COALESCE(e.URL,''),\n"
                                   "COALESCE(c.Event_Description,'')\n"
                                   "FROM Evidence e\n"
                                   "LEFT JOIN ChainOfCustody c ON c.ID=e.Event_ID\n"
                                   "WHERE UPPER(COALESCE(e.Type,'')) IN (%1)")
                        .arg(placeholders.join(QLatin1Char(','))));
    bool bound = query.prepared();
    // SQLite numbers parameters from 1 while the list starts at 0. The first failed bind ends the
    // loop and is reported together with a failed prepare.
    for (int i = 0; bound && i < AcquisitionTimelineModel::EvidenceTypes.size(); ++i)
        bound = query.bind(i + 1, AcquisitionTimelineModel::EvidenceTypes.at(i));
    if (!bound) {
        read.error =
            QStringLiteral("Cannot prepare evidence timeline query for '%1': %2").arg(path, connection.message());
        return read;
    }
    QList<SummaryRow> rows;
    // Estimated from the whole table although the query filters by type, which is why spare room
    // is trimmed at the end.
    reserveRows(connection, QStringLiteral("Evidence"), rows);
    QString& error = read.error;
    const QString source = QStringLiteral("evidence");
    SharedText subtypes;
    const bool ok = readRows(
        connection, query, QStringLiteral("Cannot read evidence timeline from '%1': %2").arg(path),
        QStringLiteral("Cannot finish reading evidence timeline from '%1': %2").arg(path),
        rowReader(
            [&] {
                const std::optional<qint64> id = query.integer(0);
                const std::optional<qint64> time = query.integer(2);
                // The ID must be at least 1, but the time need only be an integer; zero or a
                // negative time is accepted here.
                if (!id || *id < 1 || !time) {
                    error =
                        QStringLiteral("Evidence timeline in '%1' contains an invalid ID or UTC timestamp").arg(path);
                    return false;
                }
                SummaryRow row;
                row.stableId = QStringLiteral("evidence:") + QString::number(*id);
                row.source = source;
                row.kind = SourceKind::Evidence;
                row.timestampUtcMs = *time;
                row.timestampUtc = timestampText(*time);
                row.subtype = subtypes.read(query, 3);
                const QString description = query.text(4);
                const QString fileName = query.text(5);
                const QString filePath = query.text(6);
                const QString url = query.text(7);
                const QString eventDescription = query.text(8);
                // The item's own description comes first, then that of its custody event, which is
                // empty when the left join found none, and last the type.
                row.title = !description.isEmpty()        ? description
                            : !eventDescription.isEmpty() ? eventDescription
                                                          : row.subtype;
                // The first that is present of file name, file path and URL.
                row.secondary = !fileName.isEmpty() ? fileName : !filePath.isEmpty() ? filePath : url;
                row.domainOrHost = hostFromUrl(url);
                row.iconKey = evidenceIcon(row.subtype);
                row.evidenceRowId = *id;
                // 0 stands for no linked custody event, whether the column was NULL or held no
                // integer.
                row.cocEventId = query.integer(1).value_or(0);
                rows.append(std::move(row));
                return true;
            },
            error));
    // After a failure the rows read so far are dropped, so a result never holds both rows and an
    // error.
    if (ok) {
        if (rows.capacity() > 2 * rows.size())
            rows.squeeze();
        read.parts.push_back(std::move(rows));
    }
    return read;
}

SourceRead readCookies(const QString& path)
{
    // Built on the first call and only read afterwards; C++ makes that first construction safe
    // when several threads arrive together, and the part readers can share it.
    static const TimelineFile file{QStringLiteral("quorvex-cookie-timeline-sqlite"),
                                   {QStringLiteral("run_id"), QStringLiteral("sequence"), QStringLiteral("record_type"),
                                    QStringLiteral("observed_at_utc"), QStringLiteral("profile_id"),
                                    QStringLiteral("event_type"), QStringLiteral("chromium_change_cause"),
                                    QStringLiteral("cookie_name"), QStringLiteral("cookie_domain"),
                                    QStringLiteral("cookie_path"), QStringLiteral("evidence_json")},
                                   QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),\n"
                                                  "COALESCE(cookie_name,''), COALESCE(cookie_domain,''),\n"
                                                  "COALESCE(cookie_path,''), COALESCE(profile_id,''),\n"
                                                  "COALESCE(chromium_change_cause,'')\n"),
                                   QStringLiteral("SEMANTIC_COOKIE_EVENT"),
                                   QStringLiteral("cookie:"),
                                   QStringLiteral("Cookie timeline"),
                                   QStringLiteral("cookie timeline")};
    return readTimeline<CookieRow>(path, file);
}

SourceRead readCertificates(const QString& path)
{
    // The defaults in the select text carry meaning for CertificateRow: -1 hides the port, and 0
    // means no certificate error.
    static const TimelineFile file{
        QStringLiteral("quorvex-tls-certificate-timeline-sqlite"),
        {QStringLiteral("run_id"), QStringLiteral("sequence"), QStringLiteral("record_type"),
         QStringLiteral("observed_at_utc"), QStringLiteral("profile_id"), QStringLiteral("event_type"),
         QStringLiteral("url"), QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("tls_protocol"),
         QStringLiteral("leaf_subject"), QStringLiteral("leaf_issuer"), QStringLiteral("leaf_sha256"),
         QStringLiteral("certificate_has_error"), QStringLiteral("terminal_status"),
         QStringLiteral("certificate_status"), QStringLiteral("record_json")},
        QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),\n"
                       "COALESCE(profile_id,''), COALESCE(url,''), COALESCE(host,''),\n"
                       "COALESCE(port,-1), COALESCE(tls_protocol,''),\n"
                       "COALESCE(leaf_subject,''), COALESCE(leaf_issuer,''),\n"
                       "COALESCE(leaf_sha256,''), COALESCE(certificate_has_error,0),\n"
                       "COALESCE(terminal_status,''), COALESCE(certificate_status,0)\n"),
        QStringLiteral("TLS_CERTIFICATE_OBSERVATION"),
        QStringLiteral("certificate:"),
        QStringLiteral("TLS certificate timeline"),
        QStringLiteral("TLS certificate timeline")};
    return readTimeline<CertificateRow>(path, file);
}

} // namespace AcquisitionTimelineReader

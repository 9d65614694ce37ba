// What the acquisition database knows of one evidence, read for its local report.

#include "core/reports/ReportLocalEvidenceSnapshot.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/reports/ReportDownloads.h"
#include "core/reports/ReportLocalEvidence.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Applies to width and height alike, so the finished preview fits a square of this many pixels a
// side.
constexpr int SnapshotPreviewLimit = 1600;

// The placeholders stand in the order evidence, acquisition, case. Statements that use this text
// call bindSnapshotScope first and add further values after it, so a new placeholder belongs
// behind these three.
const QString SnapshotScope = QStringLiteral(
    "Evidence_ID = ? COLLATE NOCASE AND Acquisition_ID = ? COLLATE NOCASE AND Case_ID = ? COLLATE NOCASE");

// The twelve columns of an evidence row, in the order they are read.
const QStringList SnapshotColumns{
    QStringLiteral("Type"),     QStringLiteral("Parent_Type"), QStringLiteral("Page_Title"),
    QStringLiteral("URL"),      QStringLiteral("UA"),          QStringLiteral("Page_Title2"),
    QStringLiteral("URL2"),     QStringLiteral("UA2"),         QStringLiteral("FileName"),
    QStringLiteral("FilePath"), QStringLiteral("SHA2_256"),    QStringLiteral("Description")};

// Each value is the position of its column in SnapshotColumns, and therefore in every row read
// below: SnapshotUrl2Column is 6, and entry 6 of the list is URL2. Change the list and this enum
// together, or rows are read from the wrong cells without any error.
enum SnapshotColumn {
    SnapshotTypeColumn,
    SnapshotParentTypeColumn,
    SnapshotTitleColumn,
    SnapshotUrlColumn,
    SnapshotAgentColumn,
    SnapshotTitle2Column,
    SnapshotUrl2Column,
    SnapshotAgent2Column,
    SnapshotFileNameColumn,
    SnapshotFilePathColumn,
    SnapshotSha256Column,
    SnapshotDescriptionColumn
};

void snapshotWarn(const char* message, const QString& error)
{
    qWarning().noquote() << "Local evidence report:" << message << error;
}

// Ignores case, as the NOCASE comparisons in the SQL do, so a type stored as "archive" is treated
// alike on both sides.
bool snapshotIs(const QString& value, const char* kind)
{
    return value.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

// The column positions are parameters so that one row can give either of its two pages: the plain
// columns for the first, the ones ending in 2 for the second.
QJsonObject snapshotSide(const QStringList& row, int title, int url, int agent)
{
    QJsonObject side;
    insertNonEmpty(side, QStringLiteral("title"), row.at(title));
    insertNonEmpty(side, QStringLiteral("url"), row.at(url));
    insertNonEmpty(side, QStringLiteral("userAgent"), row.at(agent));
    return side;
}

// One stored picture, fitted into the preview limit; null when it does not decode.
QImage snapshotDecodePreview(const QByteArray& bytes)
{
    // Declared before the reader, which keeps a pointer to it, so that it is destroyed after the
    // reader.
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // Asks for the size before any pixels are decoded. Empty or unrecognised bytes give an invalid
    // size and end here, as does a format that cannot tell its size in advance.
    const QSize announced = reader.size();
    if (announced.width() <= 0 || announced.height() <= 0)
        return QImage();
    const QSize limit(SnapshotPreviewLimit, SnapshotPreviewLimit);
    // Setting the size before read() lets formats that support it decode straight to the small
    // size. A picture of 3200 x 8000 is fitted by its height and becomes 640 x 1600; one already
    // within the limit is not enlarged.
    if (announced.width() > SnapshotPreviewLimit || announced.height() > SnapshotPreviewLimit)
        reader.setScaledSize(announced.scaled(limit, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // The first check trusted the announced size; this one measures the decoded picture, so the
    // limit holds even where the two differ.
    if (image.width() > SnapshotPreviewLimit || image.height() > SnapshotPreviewLimit)
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

// Works in two stages. Inside one read transaction it collects the evidence rows, investigator,
// acquisition type, comment and the ids of possible previews; after the rollback it adds downloads
// from disk and loads one preview. Failures up to and including the evidence read return an empty
// snapshot, while later ones cost only the field concerned, so a caller can receive a partly
// filled result.
LocalEvidenceSnapshot localEvidenceSnapshot(Storage* storage, SessionInfo* session, Enums::EvidenceType evidenceType)
{
    LocalEvidenceSnapshot snapshot;
    // All three ids are needed because every evidence read is narrowed by all of them.
    if (!storage || !session || session->evidenceId().isEmpty() || session->acquisitionId().isEmpty() ||
        session->caseId().isEmpty())
        return snapshot;
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    // Named by the acquisition id of the storage's own session.
    const QString path = storage->AcquisitionDbFile();
    // A database that does not exist yet is an ordinary case and returns quietly, unlike one that
    // is there but cannot be opened.
    if (!QFileInfo::exists(path))
        return snapshot;

    ScopedReadOnlyDatabase connection(path);
    if (!connection.database.isOpen()) {
        snapshotWarn("cannot open persisted evidence", connection.errorText);
        return snapshot;
    }
    // A reference into connection, which must stay alive to the end of the function because the
    // preview queries still use it after the rollback.
    QSqlDatabase& db = connection.database;
    // Keeps the separate reads on one state of the database, so a writer at work meanwhile cannot
    // make the rows disagree with the comment or investigator read after them.
    if (!db.transaction()) {
        snapshotWarn("cannot begin read snapshot", db.lastError().text());
        return snapshot;
    }

    QSet<QString> tables;
    {
        QSqlQuery schema(db);
        if (!schema.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
                                        "('Evidence', 'EvidenceMeta', 'AcquisitionMeta')"))) {
            snapshotWarn("cannot read schema", schema.lastError().text());
            db.rollback();
            return snapshot;
        }
        while (schema.next())
            tables.insert(schema.value(0).toString());
        // next() returns false at the end and on failure alike; only lastError() tells them apart.
        // Without this check a broken read would look like a database that lacks some tables. The
        // later loops check for the same reason.
        if (schema.lastError().isValid()) {
            snapshotWarn("incomplete schema read", schema.lastError().text());
            db.rollback();
            return snapshot;
        }
    }
    if (!tables.contains(QStringLiteral("Evidence"))) {
        db.rollback();
        return snapshot;
    }
    const QSqlRecord evidenceTable = db.record(QStringLiteral("Evidence"));
    // These columns are used by the scope, the ordering and the choice of rows, so nothing can be
    // read without them. Any other column may be missing and is replaced below.
    for (const char* required : {"ID", "Evidence_ID", "Acquisition_ID", "Case_ID", "Type"}) {
        if (!evidenceTable.contains(QLatin1String(required))) {
            db.rollback();
            return snapshot;
        }
    }
    QStringList selected;
    for (const QString& column : SnapshotColumns) {
        const QString quoted = QLatin1Char('"') + column + QLatin1Char('"');
        // A missing column is selected as NULL under its own name, which keeps the later positions
        // unchanged and reads as an empty string. It cannot simply be quoted and selected, because
        // SQLite may take an unknown name in double quotes as a text literal and return the column
        // name as the value.
        selected << (evidenceTable.contains(column) ? quoted : QStringLiteral("NULL AS ") + quoted);
    }

    QList<QStringList> rows;
    {
        QSqlQuery query(db);
        // Ordering by ID gives "first" a fixed meaning for the page row, the error pages and the
        // downloads.
        if (!query.prepare(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM Evidence WHERE ") + SnapshotScope + QStringLiteral(" ORDER BY ID"))) {
            snapshotWarn("cannot prepare evidence read", query.lastError().text());
            db.rollback();
            return snapshot;
        }
        bindSnapshotScope(query, session);
        if (!query.exec()) {
            snapshotWarn("cannot read evidence", query.lastError().text());
            db.rollback();
            return snapshot;
        }
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < SnapshotColumns.size(); ++i)
                row << query.value(i).toString();
            rows << row;
        }
        if (query.lastError().isValid()) {
            snapshotWarn("incomplete evidence read", query.lastError().text());
            db.rollback();
            return snapshot;
        }
    }
    // Without a row in scope the other tables are not consulted, so no investigator or comment is
    // reported for an unknown evidence.
    if (rows.isEmpty()) {
        db.rollback();
        return snapshot;
    }

    // The row that describes the page: the archive row first, else the first capture.
    const QStringList* primary = nullptr;
    // The pointer refers into rows, so that list must stay unchanged for as long as primary is
    // used, which is until the download flags are worked out.
    for (const QStringList& row : std::as_const(rows)) {
        if (snapshotIs(row.at(SnapshotTypeColumn), "Archive")) {
            primary = &row;
            break;
        }
    }
    // A separate pass, so an archive row wins even when it was stored later: with a Screenshot at
    // ID 4 and an Archive at ID 9, the row with ID 9 is taken. A FileDownload row describes the
    // page only when the evidence itself is a download.
    if (!primary) {
        for (const QStringList& row : std::as_const(rows)) {
            const QString& type = row.at(SnapshotTypeColumn);
            if (snapshotIs(type, "Screenshot") || snapshotIs(type, "Regionshot") || snapshotIs(type, "Pageshot") ||
                snapshotIs(type, "Video") || snapshotIs(type, "Mail") ||
                (evidenceType == Enums::EvidenceType::FileDownload && snapshotIs(type, "FileDownload"))) {
                primary = &row;
                break;
            }
        }
    }
    if (primary) {
        const QJsonObject first = snapshotSide(*primary, SnapshotTitleColumn, SnapshotUrlColumn, SnapshotAgentColumn);
        // The second address decides the shape of the details: with one, the pages go under "left"
        // and "right"; without one, title, url and userAgent stand at the top level.
        if (!primary->at(SnapshotUrl2Column).trimmed().isEmpty()) {
            if (!first.isEmpty())
                snapshot.details.insert(QStringLiteral("left"), first);
            snapshot.details.insert(QStringLiteral("right"), snapshotSide(*primary, SnapshotTitle2Column,
                                                                          SnapshotUrl2Column, SnapshotAgent2Column));
        } else {
            // Replaces the whole object, so it has to come before anything else is inserted into
            // details.
            snapshot.details = first;
        }
    }

    // The rows of its pictures of the engine's error page, each once, in their
    // stored words.
    QJsonArray errorPages;
    for (const QStringList& row : std::as_const(rows)) {
        const QString& description = row.at(SnapshotDescriptionColumn);
        // Looks at all rows, not just the primary one. Duplicates are found by exact text, so
        // descriptions differing only in case are both kept.
        if (CustodyText::isErrorPageTaken(description) && !errorPages.contains(description))
            errorPages.append(description);
    }
    if (!errorPages.isEmpty())
        snapshot.details.insert(QStringLiteral("errorPages"), errorPages);

    const QString acquisitionId = session->acquisitionId();
    // A missing table gives an empty record, whose contains() is false, so the reads below are
    // skipped without a query.
    const QSqlRecord meta = tables.contains(QStringLiteral("AcquisitionMeta"))
                                ? db.record(QStringLiteral("AcquisitionMeta"))
                                : QSqlRecord();
    if (meta.contains(QStringLiteral("AcquisitionID")) && meta.contains(QStringLiteral("Operator"))) {
        QSqlQuery query(db);
        if (!query.prepare(
                QStringLiteral("SELECT Operator FROM AcquisitionMeta WHERE AcquisitionID = ? COLLATE NOCASE"))) {
            snapshotWarn("cannot prepare investigator read", query.lastError().text());
        } else {
            query.addBindValue(acquisitionId);
            if (!query.exec()) {
                snapshotWarn("cannot read investigator", query.lastError().text());
            } else {
                QString remembered;
                bool conflict = false;
                while (query.next()) {
                    const QString value = query.value(0).toString();
                    // Blank entries neither supply a name nor count as a conflict. Values "A", "",
                    // "A" give "A", whereas "A" and "B", or "A" and "a", leave the investigator
                    // empty.
                    if (value.trimmed().isEmpty())
                        continue;
                    if (remembered.isEmpty())
                        remembered = value;
                    else if (value != remembered)
                        conflict = true;
                }
                if (query.lastError().isValid())
                    snapshotWarn("incomplete investigator read", query.lastError().text());
                else if (!conflict)
                    snapshot.investigator = remembered;
            }
        }
    }
    if (meta.contains(QStringLiteral("AcquisitionID")) && meta.contains(QStringLiteral("Type"))) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT Type FROM AcquisitionMeta WHERE AcquisitionID = ? COLLATE NOCASE"));
        query.addBindValue(acquisitionId);
        if (!query.exec()) {
            snapshotWarn("cannot read acquisition type", query.lastError().text());
        } else {
            // Collects the distinct values, so the flag is set only if every matching row says 1:
            // rows 1, 1 give true; 1, 0 or no rows give false. An empty value counts as a
            // different one.
            QStringList values;
            while (query.next()) {
                const QString value = query.value(0).toString();
                if (!values.contains(value))
                    values << value;
            }
            if (query.lastError().isValid())
                snapshotWarn("incomplete acquisition type read", query.lastError().text());
            else
                snapshot.mobileAcquisition = values == QStringList{QStringLiteral("1")};
        }
    }
    const QSqlRecord evidenceMeta =
        tables.contains(QStringLiteral("EvidenceMeta")) ? db.record(QStringLiteral("EvidenceMeta")) : QSqlRecord();
    if (evidenceMeta.contains(QStringLiteral("Evidence_ID")) && evidenceMeta.contains(QStringLiteral("Comment"))) {
        QSqlQuery query(db);
        // EvidenceMeta is matched by evidence id alone, so the EXISTS part ties the comment to an
        // evidence row of the same acquisition and case. Its placeholders keep the order
        // bindSnapshotScope relies on. Ids differing only in case can both match; the binary order
        // then makes the choice repeatable, with "E1" before "e1".
        query.prepare(QStringLiteral(
            "SELECT Comment FROM EvidenceMeta AS m WHERE m.Evidence_ID = ? COLLATE NOCASE AND EXISTS (SELECT 1 FROM "
            "Evidence AS e WHERE e.Evidence_ID = m.Evidence_ID COLLATE NOCASE AND e.Acquisition_ID = ? COLLATE "
            "NOCASE AND e.Case_ID = ? COLLATE NOCASE) ORDER BY m.Evidence_ID COLLATE BINARY"));
        bindSnapshotScope(query, session);
        if (!query.exec()) {
            snapshotWarn("cannot read comment", query.lastError().text());
        } else {
            // Only the first row is considered; if its comment is empty, later rows are not tried.
            if (query.next())
                insertNonEmpty(snapshot.details, QStringLiteral("comment"), query.value(0).toString());
            if (query.lastError().isValid())
                snapshotWarn("incomplete comment read", query.lastError().text());
        }
    }
    // Holds ids only, so that the pictures can be loaded one at a time later.
    QList<qint64> candidates;
    if (evidenceTable.contains(QStringLiteral("Image"))) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT ID FROM Evidence WHERE ") + SnapshotScope +
            QStringLiteral(" AND Type COLLATE NOCASE IN ('Screenshot', 'Regionshot', 'Pageshot') ORDER BY ID"));
        bindSnapshotScope(query, session);
        if (!query.exec()) {
            snapshotWarn("cannot list previews", query.lastError().text());
        } else {
            while (query.next())
                candidates << query.value(0).toLongLong();
            if (query.lastError().isValid()) {
                snapshotWarn("incomplete preview list", query.lastError().text());
                // A list that broke off is dropped entirely, which means no preview but leaves the
                // rest of the report intact.
                candidates.clear();
            }
        }
    }
    // Nothing was written, so a rollback is enough to end the transaction, and the file reads and
    // picture decoding below do not hold it open. If it fails, what has been gathered is returned
    // without downloads or preview.
    if (!db.rollback()) {
        snapshotWarn("cannot end read snapshot", db.lastError().text());
        return snapshot;
    }

    // Downloads, from the rows already read and the summaries on disk.
    const QString evidenceId = session->evidenceId();
    // The evidence counts as a download by its own type or by the parent type of its primary row,
    // so a capture belonging to a download also brings in the FileDownload rows.
    const bool downloadEvidence = evidenceType == Enums::EvidenceType::FileDownload ||
                                  (primary && snapshotIs(primary->at(SnapshotParentTypeColumn), "FileDownload"));
    const bool primaryVideo = primary && snapshotIs(primary->at(SnapshotParentTypeColumn), "Video");
    QJsonArray downloads;
    for (const QStringList& row : std::as_const(rows)) {
        const bool partOf = snapshotIs(row.at(SnapshotTypeColumn), "FileDownloadAsPartOfEvidence");
        const bool download = downloadEvidence && snapshotIs(row.at(SnapshotTypeColumn), "FileDownload");
        // Files saved as part of an evidence are listed for every evidence type; plain
        // FileDownload rows only for download evidence.
        if (!partOf && !download)
            continue;
        QJsonObject object;
        insertNonEmpty(object, QStringLiteral("fileName"), localEvidenceFileName(row.at(SnapshotFileNameColumn)));
        insertNonEmpty(object, QStringLiteral("sha256"), row.at(SnapshotSha256Column));
        const QString reference = localEvidenceReference(row.at(SnapshotFilePathColumn), evidenceId);
        // The video case is tested first and excludes the other, so a download belonging to a
        // video gets its address and title but no original name or archive data. Without a
        // reference neither lookup is made, and the entry keeps just its file name and hash.
        if (evidenceType == Enums::EvidenceType::Video || snapshotIs(row.at(SnapshotParentTypeColumn), "Video") ||
            primaryVideo) {
            if (!reference.isEmpty()) {
                insertNonEmpty(object, QStringLiteral("videoUrl"),
                               reportVideoValue(acquisitionFolder, evidenceId, reference,
                                                row.at(SnapshotFileNameColumn), VideoSummaryField::VideoUrl));
                insertNonEmpty(object, QStringLiteral("videoTitle"),
                               reportVideoValue(acquisitionFolder, evidenceId, reference,
                                                row.at(SnapshotFileNameColumn), VideoSummaryField::Title));
            }
        } else if (download && !reference.isEmpty()) {
            const auto metadata = reportDownloadMetadata(acquisitionFolder, evidenceId, reference,
                                                         row.at(SnapshotFileNameColumn), std::nullopt);
            if (metadata) {
                insertNonEmpty(object, QStringLiteral("originalFileName"), metadata->originalFileName);
                // The archive name and password go in together, and only when the original name is
                // known too.
                if (!metadata->originalFileName.isEmpty() && !metadata->secureArchiveName.isEmpty()) {
                    object.insert(QStringLiteral("secureArchiveName"), metadata->secureArchiveName);
                    object.insert(QStringLiteral("archivePassword"), metadata->archivePassword);
                }
            }
        }
        // A row that yielded no value at all leaves no empty entry in the list.
        if (!object.isEmpty())
            downloads.append(object);
    }
    if (!downloads.isEmpty())
        snapshot.details.insert(QStringLiteral("downloads"), downloads);

    // The preview: the first stored picture that decodes.
    for (const qint64 id : std::as_const(candidates)) {
        QSqlQuery query(db);
        // The transaction has ended, so the scope and type are tested again along with the ID. A
        // row removed or changed since the listing then returns no bytes, which decode to a null
        // image, and the loop continues.
        query.prepare(
            QStringLiteral("SELECT Image FROM Evidence WHERE ") + SnapshotScope +
            QStringLiteral(" AND ID = ? AND Type COLLATE NOCASE IN ('Screenshot', 'Regionshot', 'Pageshot')"));
        bindSnapshotScope(query, session);
        // Must follow bindSnapshotScope, since the ID placeholder comes after the three of the
        // scope.
        query.addBindValue(id);
        if (!query.exec()) {
            snapshotWarn("cannot read preview", query.lastError().text());
            break;
        }
        const QByteArray bytes = query.next() ? query.value(0).toByteArray() : QByteArray();
        if (query.lastError().isValid()) {
            snapshotWarn("incomplete preview read", query.lastError().text());
            break;
        }
        const QImage image = snapshotDecodePreview(bytes);
        if (!image.isNull()) {
            snapshot.previewImage = image;
            break;
        }
    }
    return snapshot;
}

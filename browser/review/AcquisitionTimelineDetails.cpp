// The complete source record of one timeline event, read again from its file.

#include "browser/review/AcquisitionTimelineModel.h"

#include "browser/review/AcquisitionTimelineText.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace AcquisitionTimelineText;

namespace {

// Makes a value fit for JSON text, which has no type for raw bytes. The three bytes "abc" become a
// map with byteCount 3 and base64 "YWJj". Maps and lists are walked recursively, so bytes at any
// depth inside them are converted; other types pass unchanged.
QVariant timelineJsonDisplayValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return QVariantMap{{QStringLiteral("byteCount"), qint64(bytes.size())},
                           {QStringLiteral("base64"), QString::fromLatin1(bytes.toBase64())}};
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        // The changes go into a copy, so the caller's record keeps its raw byte arrays and only
        // the formatted text carries the base64 form.
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = timelineJsonDisplayValue(it.value());
        return map;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant& element : list)
            element = timelineJsonDisplayValue(element);
        return list;
    }
    return value;
}

// The keys come out in sorted order, not in the order of the table's columns, because both the map
// and the JSON object sort them.
QString timelineFormattedRecord(const QVariantMap& record)
{
    return QString::fromUtf8(
        QJsonDocument::fromVariant(timelineJsonDisplayValue(record)).toJson(QJsonDocument::Indented));
}

// The current row by column name; a NULL column is null, not an empty value of
// the column's type.
QVariantMap timelineCurrentRecordMap(const QSqlQuery& query)
{
    QVariantMap map;
    const QSqlRecord record = query.record();
    // isNull is asked for each column because value alone would give a typed variant for NULL. The
    // null pointer variant becomes a JSON null in the formatted record.
    for (int i = 0; i < record.count(); ++i)
        map.insert(record.fieldName(i), query.isNull(i) ? QVariant::fromValue(nullptr) : query.value(i));
    return map;
}

// Works on its own copy of the summary, so a failed detail still identifies its event. It sets the
// same two keys that a successful detail fills, and a caller can test detailAvailable in either
// case.
QVariantMap timelineFailed(QVariantMap map, const QString& message)
{
    map.insert(QStringLiteral("detailAvailable"), false);
    map.insert(QStringLiteral("detailError"), message);
    return map;
}

} // namespace

// Finds the row by its stable id and lets the row's kind choose the reader. Each outcome carries
// detailAvailable and detailError, so failures are reported in the map. An unknown id has no
// summary to build on and yields just those two keys and the id.
QVariantMap AcquisitionTimelineModel::detail(const QString& stableId) const
{
    const std::optional<int> found = findRow(stableId);
    if (!found)
        return {{QStringLiteral("stableId"), stableId},
                {QStringLiteral("detailAvailable"), false},
                {QStringLiteral("detailError"), QStringLiteral("Timeline event '%1' is not available").arg(stableId)}};
    const SummaryRow& row = m_rows.at(*found);
    switch (row.kind) {
    case SourceKind::Certificate:
        return timelineRecordDetail(row, false);
    case SourceKind::Cookie:
        return timelineRecordDetail(row, true);
    case SourceKind::Evidence:
        return evidenceDetail(row);
    case SourceKind::Video:
        return videoDetail(row);
    }
    // Reached when the row's kind matches none of the cases above.
    return timelineFailed(summaryMap(row), QStringLiteral("Unknown timeline source"));
}

// Serves certificates and cookies with one sequence of steps; the flag picks the database, the
// JSON column, the record type and the wording of the errors. The key is the pair of run id and
// sequence, and exactly one row must match it.
QVariantMap AcquisitionTimelineModel::timelineRecordDetail(const SummaryRow& row, bool cookie) const
{
    QVariantMap map = summaryMap(row);
    QSqlQuery query(cookie ? m_cookieDatabase : m_certificateDatabase);
    query.setForwardOnly(true);
    query.prepare(cookie ? QStringLiteral("SELECT evidence_json FROM timeline_records WHERE "
                                          "record_type='SEMANTIC_COOKIE_EVENT' AND run_id=? AND sequence=?")
                         : QStringLiteral("SELECT record_json FROM timeline_records WHERE "
                                          "record_type='TLS_CERTIFICATE_OBSERVATION' AND run_id=? AND sequence=?"));
    query.addBindValue(row.runId);
    query.addBindValue(row.sequence);
    // A query that fails and a query that finds no row share this message. Both texts go into a
    // single arg call, so a "%2" inside the stable id is not taken for a placeholder.
    if (!query.exec() || !query.next())
        return timelineFailed(map, (cookie ? QStringLiteral("Cannot read cookie event '%1': %2")
                                           : QStringLiteral("Cannot read TLS certificate event '%1': %2"))
                                       .arg(row.stableId, databaseError(query)));
    // The text is copied out before the next step, since the query is forward-only and moves off
    // this row.
    const QString text = query.value(0).toString();
    // A second row means the key is ambiguous. The detail is then refused instead of showing
    // whichever row came first.
    if (query.next())
        return timelineFailed(map, (cookie ? QStringLiteral("Cookie event '%1' is not unique")
                                           : QStringLiteral("TLS certificate event '%1' is not unique"))
                                       .arg(row.stableId));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // Valid JSON is not enough: the text [1] parses without an error but has an array as its root,
    // and is reported as "root is not an object".
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return timelineFailed(map, (cookie ? QStringLiteral("Cookie event '%1' contains invalid JSON: %2")
                                           : QStringLiteral("TLS certificate event '%1' contains invalid JSON: %2"))
                                       .arg(row.stableId, parseError.error != QJsonParseError::NoError
                                                              ? parseError.errorString()
                                                              : QStringLiteral("root is not an object")));
    // This text is written anew from the parsed document, so its spacing and key order can differ
    // from the stored text. For the exact stored text use evidenceRecordJson, which is passed on
    // as read.
    const QString formatted = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    map.insert(QStringLiteral("detailAvailable"), true);
    map.insert(QStringLiteral("detailError"), QString());
    map.insert(QStringLiteral("record"), document.object().toVariantMap());
    map.insert(QStringLiteral("evidenceRecordJson"), text);
    map.insert(QStringLiteral("formattedEvidenceJson"), formatted);
    map.insert(QStringLiteral("formattedRecordJson"), formatted);
    return map;
}

// Works in stages: list the table's columns, select them for the one evidence row, then add the
// linked chain-of-custody row if there is one. A database error or a duplicate row at any stage
// gives the summary with an error and no partial record.
QVariantMap AcquisitionTimelineModel::evidenceDetail(const SummaryRow& row) const
{
    QVariantMap map = summaryMap(row);
    QSqlQuery columns(m_evidenceDatabase);
    QStringList expressions;
    QString inspectionError;
    // The columns are asked of the database itself, so the record shows whatever columns this
    // Evidence table has, without a fixed list. In the answer, field 1 is the column's name.
    if (!columns.exec(QStringLiteral("PRAGMA table_info(\"Evidence\")"))) {
        inspectionError = QStringLiteral("Cannot inspect Evidence detail columns: %1").arg(databaseError(columns));
    } else {
        while (columns.next()) {
            const QString name = columns.value(1).toString();
            QString escaped = name;
            // A quote inside a quoted SQL identifier is written twice: a column named a"b is
            // selected as "a""b".
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            // For the Image column just the length is selected, so the picture's bytes are not
            // loaded to show a detail. The alias lets the result be found again below.
            expressions.append(name == QLatin1String("Image")
                                   ? QStringLiteral("LENGTH(\"%1\") AS \"__ImageByteCount\"").arg(escaped)
                                   : QStringLiteral("\"%1\"").arg(escaped));
        }
        // SQLite answers for a table that does not exist with no rows and no error, so an empty
        // list has to count as a failure as well.
        if (columns.lastError().isValid() || expressions.isEmpty()) {
            inspectionError =
                QStringLiteral("Cannot finish inspecting Evidence detail columns: %1").arg(databaseError(columns));
            // A list cut short by an error is dropped; otherwise the detail would pass off some of
            // the columns as the whole record.
            expressions.clear();
        }
    }
    if (expressions.isEmpty())
        return timelineFailed(map, inspectionError);
    QSqlQuery query(m_evidenceDatabase);
    query.setForwardOnly(true);
    // Column names cannot be bound as parameters, which is why they are escaped and joined into
    // the text, while the row id is bound.
    if (!query.prepare(QStringLiteral("SELECT %1 FROM Evidence WHERE ID=?").arg(expressions.join(QLatin1Char(',')))))
        return timelineFailed(
            map, QStringLiteral("Cannot prepare evidence detail '%1': %2").arg(row.stableId, databaseError(query)));
    query.addBindValue(row.evidenceRowId);
    if (!query.exec() || !query.next())
        return timelineFailed(
            map, QStringLiteral("Cannot read evidence event '%1': %2").arg(row.stableId, databaseError(query)));
    QVariantMap evidence = timelineCurrentRecordMap(query);
    const QString imageKey = QStringLiteral("__ImageByteCount");
    // The helper column is taken out and replaced by an Image entry that gives the size and says
    // that the content was left out. For an image of 2048 bytes byteCount is 2048; for a NULL
    // image it is null.
    if (evidence.contains(imageKey))
        evidence.insert(QStringLiteral("Image"), QVariantMap{{QStringLiteral("byteCount"), evidence.take(imageKey)},
                                                             {QStringLiteral("omittedFromTimelineDetail"), true}});
    // The row has to be copied into the map before this check, because next leaves it.
    if (query.next())
        return timelineFailed(map, QStringLiteral("Evidence event '%1' is not unique").arg(row.stableId));

    // Stays empty when the event has no linked row id or when that row does not exist; neither is
    // an error here. A failed query or a second matching row does end the detail.
    QVariantMap chainOfCustody;
    if (row.cocEventId > 0) {
        QSqlQuery event(m_evidenceDatabase);
        event.setForwardOnly(true);
        event.prepare(QStringLiteral("SELECT * FROM ChainOfCustody WHERE ID=?"));
        event.addBindValue(row.cocEventId);
        if (!event.exec())
            return timelineFailed(map, QStringLiteral("Cannot read chain-of-custody event for '%1': %2")
                                           .arg(row.stableId, databaseError(event)));
        if (event.next()) {
            chainOfCustody = timelineCurrentRecordMap(event);
            if (event.next())
                return timelineFailed(
                    map, QStringLiteral("Chain-of-custody event for '%1' is not unique").arg(row.stableId));
        }
    }
    // The two source rows stay apart under their own names, so columns that both tables have, such
    // as ID, do not overwrite each other.
    const QVariantMap record{{QStringLiteral("evidence"), evidence},
                             {QStringLiteral("chainOfCustody"), chainOfCustody}};
    const QString formatted = timelineFormattedRecord(record);
    map.insert(QStringLiteral("detailAvailable"), true);
    map.insert(QStringLiteral("detailError"), QString());
    map.insert(QStringLiteral("record"), record);
    map.insert(QStringLiteral("evidence"), evidence);
    map.insert(QStringLiteral("chainOfCustody"), chainOfCustody);
    map.insert(QStringLiteral("formattedRecordJson"), formatted);
    // Both formatted keys hold the same text, as they do for the other kinds of event, so a reader
    // can use either one whatever the source.
    map.insert(QStringLiteral("formattedEvidenceJson"), formatted);
    // Pairs of the key in the result and the column it is read from: "sha2_256" takes the value of
    // SHA2_256. The list is built once, on first use.
    static const QList<std::pair<const char*, const char*>> convenience{{"evidenceId", "Evidence_ID"},
                                                                        {"eventId", "Event_ID"},
                                                                        {"description", "Description"},
                                                                        {"fileName", "FileName"},
                                                                        {"filePath", "FilePath"},
                                                                        {"md5", "MD5"},
                                                                        {"sha2_256", "SHA2_256"},
                                                                        {"sha3_256", "SHA3_256"},
                                                                        {"url", "URL"},
                                                                        {"url2", "URL2"},
                                                                        {"ua", "UA"},
                                                                        {"ua2", "UA2"},
                                                                        {"pageTitle", "Page_Title"},
                                                                        {"pageTitle2", "Page_Title2"},
                                                                        {"parentType", "Parent_Type"}};
    // A column that this table lacks still gets its key, with an invalid variant as the value, so
    // the set of keys does not depend on the table's columns.
    for (const auto& [key, column] : convenience)
        map.insert(QLatin1String(key), evidence.value(QLatin1String(column)));
    map.insert(QStringLiteral("originalName"),
               artifactOriginalName(evidence.value(QStringLiteral("FilePath")).toString(),
                                    evidence.value(QStringLiteral("Evidence_ID")).toString()));
    return map;
}

// Joins the chain-of-custody row of a recording mark with what the model holds about the recording
// itself. Here that row is the event's source, so its absence is an error, unlike in
// evidenceDetail.
QVariantMap AcquisitionTimelineModel::videoDetail(const SummaryRow& row) const
{
    QVariantMap map = summaryMap(row);
    QSqlQuery event(m_evidenceDatabase);
    event.setForwardOnly(true);
    event.prepare(QStringLiteral("SELECT * FROM ChainOfCustody WHERE ID=?"));
    event.addBindValue(row.cocEventId);
    if (!event.exec() || !event.next())
        return timelineFailed(
            map, QStringLiteral("Cannot read video lifecycle event '%1': %2").arg(row.stableId, databaseError(event)));
    const QVariantMap chainOfCustody = timelineCurrentRecordMap(event);
    if (event.next())
        return timelineFailed(map, QStringLiteral("Video lifecycle event '%1' is not unique").arg(row.stableId));

    // A start of 0 stands for no known time and gives an empty text, not a date in 1970.
    const QString startText = m_recordingStartUtcMs > 0 ? timestampText(m_recordingStartUtcMs) : QString();
    // The end is calculated, not read: a start of 1700000000000 and a duration of 90000 give
    // 1700000090000. Without an available recording it stays 0 and its text empty.
    const qint64 end = m_recordingAvailable ? m_recordingStartUtcMs + m_recordingDurationMs : 0;
    const QString endText = end > 0 ? timestampText(end) : QString();
    const QString fileName = m_recordingFilePath.isEmpty() ? QString() : QFileInfo(m_recordingFilePath).fileName();
    // The place in the video that belongs to this mark: with a duration of 90000 the end mark
    // gives 90000 and the start mark 0. It is also 0 when there is no recording to play.
    const qint64 boundary =
        m_recordingAvailable && row.boundary == VideoBoundary::Ended ? m_recordingDurationMs : qint64(0);
    // The values are gathered even when the recording is not available; "available" and "error"
    // then tell the reader how to take them.
    const QVariantMap recording{{QStringLiteral("available"), m_recordingAvailable},
                                {QStringLiteral("error"), m_recordingError},
                                {QStringLiteral("filePath"), m_recordingFilePath},
                                {QStringLiteral("fileName"), fileName},
                                {QStringLiteral("durationMs"), m_recordingDurationMs},
                                {QStringLiteral("mappingQuality"), m_mappingQuality},
                                {QStringLiteral("recordingStartUtcMs"), m_recordingStartUtcMs},
                                {QStringLiteral("recordingStartUtc"), startText},
                                {QStringLiteral("recordingEndUtcMs"), end},
                                {QStringLiteral("recordingEndUtc"), endText},
                                {QStringLiteral("boundaryPositionMs"), boundary}};
    const QVariantMap record{{QStringLiteral("chainOfCustody"), chainOfCustody},
                             {QStringLiteral("desktopRecording"), recording}};
    const QString formatted = timelineFormattedRecord(record);
    // This speaks for the database record alone. A missing video does not make the detail fail and
    // is told by videoAvailable and videoError below.
    map.insert(QStringLiteral("detailAvailable"), true);
    map.insert(QStringLiteral("detailError"), QString());
    map.insert(QStringLiteral("chainOfCustody"), chainOfCustody);
    map.insert(QStringLiteral("desktopRecording"), recording);
    map.insert(QStringLiteral("record"), record);
    map.insert(QStringLiteral("formattedRecordJson"), formatted);
    map.insert(QStringLiteral("formattedEvidenceJson"), formatted);
    // The description comes from the chain-of-custody column Event_Description, whereas evidence
    // events take theirs from the Evidence column Description.
    map.insert(QStringLiteral("description"), chainOfCustody.value(QStringLiteral("Event_Description")));
    map.insert(QStringLiteral("videoAvailable"), m_recordingAvailable);
    map.insert(QStringLiteral("videoError"), m_recordingError);
    // The recording's values are repeated at the top level beside the nested map. A change to one
    // of them has to be made in both places, or the two would disagree.
    map.insert(QStringLiteral("recordingFilePath"), m_recordingFilePath);
    map.insert(QStringLiteral("recordingFileName"), fileName);
    map.insert(QStringLiteral("durationMs"), m_recordingDurationMs);
    map.insert(QStringLiteral("mappingQuality"), m_mappingQuality);
    map.insert(QStringLiteral("recordingStartUtcMs"), m_recordingStartUtcMs);
    map.insert(QStringLiteral("recordingStartUtc"), startText);
    map.insert(QStringLiteral("recordingEndUtcMs"), end);
    map.insert(QStringLiteral("recordingEndUtc"), endText);
    map.insert(QStringLiteral("boundaryPositionMs"), boundary);
    return map;
}

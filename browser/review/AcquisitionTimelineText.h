#pragma once

#include <QSet>
#include <QString>

class QSqlQuery;

// Texts, times and paths shared by the parts of the acquisition timeline model.
namespace AcquisitionTimelineText {

// ISO 8601 in UTC with milliseconds and "Z".
QString timestampText(qint64 utcMs);
// An ISO 8601 time with "Z" or an offset, with or without milliseconds; a time
// without a zone is refused. Outputs are untouched on failure.
bool parseObservedUtc(const QString& text, qint64& utcMs, QString& normalizedText);
// Trimmed and made absolute against the working folder; empty stays empty.
QString absolutePath(const QString& path);
// The statement's error text trimmed, or "unknown SQLite error".
QString databaseError(const QSqlQuery& query);
// The lower-cased host of a URL; empty for an invalid URL.
QString hostFromUrl(const QString& url);
// The stored artifact path as a clean path inside "Evidences/<id>/", or false
// with the reason; touches no file.
bool evidenceArtifactPath(const QString& filePath, const QString& evidenceId, QString& relativePath, QString& error);
// The chain-of-custody descriptions of the recording's start and end in every
// interface language, trimmed and case-folded.
const QSet<QString>& recordingStartedDescriptions();
const QSet<QString>& recordingEndedDescriptions();
QString foldedDescription(const QString& description);

} // namespace AcquisitionTimelineText

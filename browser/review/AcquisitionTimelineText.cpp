/*
 * Turns stored texts into the forms that the timeline compares and shows: UTC times, absolute
 * paths, hosts, artifact paths and folded descriptions. Times first try a strict fixed-width
 * reader and fall back to Qt's parser. Artifact paths are checked purely as strings, in an order
 * where each check relies on the one before. The two description sets are built once, on first
 * use, from fixed texts and translation catalogues, and lookups in them need text folded in the
 * same way.
 */
#include "browser/review/AcquisitionTimelineText.h"

#include "browser/recording/RecordingMarkTexts.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTranslator>
#include <QUrl>

namespace AcquisitionTimelineText {

QString timestampText(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

namespace {

// The form the timeline writers store, "yyyy-MM-ddTHH:mm:ss.zzzZ", read without
// QDateTime's general parser, which took most of the time of opening a timeline
// of a million events. Any other text is left to that parser.
bool timelineCanonicalUtc(const QString& text, qint64& utcMs)
{
    // The fixed length makes every index used below valid, so the separators and digits need no
    // further bounds checks.
    if (text.size() != 24)
        return false;
    const QChar* c = text.constData();
    const auto number = [c](int from, int count, int& value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t digit = c[i].unicode();
            // Only ASCII digits pass. QChar's own digit test would also accept digits of other
            // scripts, for which subtracting '0' gives wrong numbers.
            if (digit < u'0' || digit > u'9')
                return false;
            value = value * 10 + (digit - u'0');
        }
        return true;
    };
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u'T' || c[13] != u':' || c[16] != u':' || c[19] != u'.' ||
        c[23] != u'Z')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second) || !number(20, 3, millisecond))
        return false;
    const QDate date(year, month, day);
    // Fields of the right width can still be out of range, such as month 13 or second 60. Those
    // texts are refused here and get their second chance in the general parser.
    if (year < 1 || !date.isValid() || hour > 23 || minute > 59 || second > 59)
        return false;
    constexpr qint64 UnixEpochJulianDay = 2440588;
    // Whole days since 1970-01-01 are scaled to milliseconds, then the time of day is added. For
    // "1970-01-02T00:00:01.500Z" that is 1 * 86400000 + 1000 + 500 = 86401500. The output is
    // written only here, after every check has passed.
    utcMs = (date.toJulianDay() - UnixEpochJulianDay) * 86400000 + ((qint64(hour) * 60 + minute) * 60 + second) * 1000 +
            millisecond;
    return true;
}

} // namespace

// For example, "2024-01-02T05:00:00+02:00" is not canonical, goes through Qt's parser and is
// normalized to "2024-01-02T03:00:00.000Z".
bool parseObservedUtc(const QString& text, qint64& utcMs, QString& normalizedText)
{
    if (timelineCanonicalUtc(text, utcMs)) {
        // Canonical text already has the form that timestampText would produce, so it is kept
        // without formatting it again.
        normalizedText = text;
        return true;
    }
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // Qt marks a time without zone as local time. Accepting it would make the result depend on the
    // time zone of the machine that reads the file.
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        return false;
    utcMs = time.toMSecsSinceEpoch();
    normalizedText = timestampText(utcMs);
    return true;
}

QString absolutePath(const QString& path)
{
    const QString trimmed = path.trimmed();
    return trimmed.isEmpty() ? QString() : QDir::current().absoluteFilePath(trimmed);
}

QString databaseError(const QSqlQuery& query)
{
    const QString text = query.lastError().text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown SQLite error") : text;
}

QString hostFromUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    return parsed.isValid() ? parsed.host(QUrl::FullyDecoded).toLower() : QString();
}

bool evidenceArtifactPath(const QString& filePath, const QString& evidenceId, QString& relativePath, QString& error)
{
    relativePath.clear();
    // The identifier becomes one folder name in the prefix below, so anything that could act as a
    // separator, a drive or a parent folder is refused first.
    if (evidenceId.isEmpty() || evidenceId == QStringLiteral(".") || evidenceId == QStringLiteral("..") ||
        evidenceId.contains(QChar(u'\0')) || evidenceId.contains(QLatin1Char('/')) ||
        evidenceId.contains(QLatin1Char(':')) || evidenceId.contains(QLatin1Char('\\'))) {
        error = QStringLiteral("Evidence preview has an invalid evidence identifier");
        return false;
    }
    QString path = QDir::fromNativeSeparators(filePath.trimmed());
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        error = QStringLiteral("Evidence preview file path is empty or invalid");
        return false;
    }
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    // This must come before leading slashes are removed, otherwise a network path such as
    // "//server/share" would pass as a relative one. A single leading slash is tolerated.
    if (path.startsWith(QStringLiteral("//")) || drive.match(path).hasMatch()) {
        error = QStringLiteral("Evidence preview file path is not acquisition-relative");
        return false;
    }
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // Inner ".." parts are resolved before the prefix is compared. "Evidences/7/../8/a.png"
    // becomes "Evidences/8/a.png" and no longer matches identifier 7. Leading ".." parts survive
    // the cleaning and are caught by escapes.
    path = QDir::cleanPath(path);
    const auto escapes = [](const QString& cleaned) {
        return cleaned.isEmpty() || cleaned == QStringLiteral(".") || cleaned == QStringLiteral("..") ||
               cleaned.startsWith(QStringLiteral("../")) || cleaned.contains(QStringLiteral("/../")) ||
               cleaned.contains(QLatin1Char(':'));
    };
    if (escapes(path)) {
        error = QStringLiteral("Evidence preview file path escapes its evidence directory");
        return false;
    }
    // The closing slash keeps identifier 7 from matching "Evidences/70/a.png". It also refuses the
    // bare folder, because cleanPath has already removed a trailing slash.
    const QString prefix = QStringLiteral("Evidences/%1/").arg(evidenceId);
    if (!path.startsWith(prefix)) {
        error = QStringLiteral("Evidence preview file path does not match its evidence identifier");
        return false;
    }
    const QString rest = QDir::cleanPath(path.mid(prefix.size()));
    if (escapes(rest) || rest.startsWith(QLatin1Char('/'))) {
        error = QStringLiteral("Evidence preview artifact path is invalid");
        return false;
    }
    relativePath = prefix + rest;
    return true;
}

// Both sides of a comparison must pass through this function. The recording description sets hold
// only folded texts, so an unfolded lookup can miss.
QString foldedDescription(const QString& description)
{
    return description.trimmed().toCaseFolded();
}

namespace {

// The table's texts with the browser's own translation of `source` from every
// catalogue that the program ships (a language may be shipped that the table
// lacks, or translated otherwise).
QSet<QString> timelineFoldedSet(const QStringList& texts, const char* source)
{
    // Being a set, it absorbs catalogue translations that equal a text of the table after folding.
    // If no catalogue is found, the table alone remains.
    QSet<QString> set;
    for (const QString& text : texts)
        set.insert(foldedDescription(text));
    const QDir folder{QLatin1String(RecordingMarkTexts::CatalogueFolder)};
    const QStringList catalogues = folder.entryList(
        {QLatin1String(RecordingMarkTexts::CatalogueName) + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& catalogue : catalogues) {
        QTranslator translator;
        // A catalogue that cannot be loaded is skipped, so one bad file does not take away the
        // other languages.
        if (!translator.load(folder.filePath(catalogue)))
            continue;
        const QString translated = translator.translate(RecordingMarkTexts::Context, source);
        // A catalogue without an entry for the source gives an empty translation. Adding it would
        // make an empty description count as a recording mark.
        if (!translated.trimmed().isEmpty())
            set.insert(foldedDescription(translated));
    }
    return set;
}

} // namespace

const QSet<QString>& recordingStartedDescriptions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Catalogues must be reachable by then, since later calls do not read the folder again.
    static const QSet<QString> started = timelineFoldedSet(
        {QStringLiteral("Recording Started"), QStringLiteral("بدء التسجيل"), QStringLiteral("Aufnahme gestartet"),
         QStringLiteral("Grabación Iniciada"), QStringLiteral("रिकॉर्डिंग शुरू हुई"),
         QStringLiteral("Registrazione avviata"), QStringLiteral("Enregistrement démarré"),
         QStringLiteral("Gravação Iniciada"), QStringLiteral("录制已开始"), QStringLiteral("Înregistrare începută")},
        RecordingMarkTexts::Started);
    return started;
}

const QSet<QString>& recordingEndedDescriptions()
{
    // Kept apart from the start descriptions so that a caller can tell which end of the recording
    // a description marks.
    static const QSet<QString> ended = timelineFoldedSet(
        {QStringLiteral("Recording Ended"), QStringLiteral("انتهى التسجيل"), QStringLiteral("Aufnahme beendet"),
         QStringLiteral("Grabación Finalizada"), QStringLiteral("रिकॉर्डिंग समाप्त हुई"),
         QStringLiteral("Registrazione Terminata"), QStringLiteral("Enregistrement terminé"),
         QStringLiteral("Gravação Encerrada"), QStringLiteral("录制已结束"), QStringLiteral("Înregistrare Încheiată")},
        RecordingMarkTexts::Ended);
    return ended;
}

} // namespace AcquisitionTimelineText

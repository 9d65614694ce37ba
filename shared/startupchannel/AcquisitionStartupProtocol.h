#pragma once

#include "core/library/SessionVariables.h"
#include "core/records/RecordTexts.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

// Wire format of the start-up channel between the case manager (server) and the
// browser (client): the browser sends "READY " with a compact JSON object of its
// country code and public IP and a line feed, later "RECORDING\n" in screen
// acquisitions; the case manager answers each with "CONTINUE\n". The READY
// connection stays open for the session: on it the case manager may later send
// one "CAPTURE-FAILED " line, a compact JSON object of when (UTC, ISO 8601 with
// milliseconds) and why the system traffic capture failed, and whether its file
// held traffic by then, and a line feed; and, when it is asked to end while the
// session runs, one "ENDING " line, a compact JSON object of what asked it
// ("cause": a signal's name or its own words), and a line feed, right before
// it ends the browser with SIGTERM. The browser closes the connection once
// its session has ended, before its windows go: from then on the case manager's
// window is seen again.
namespace AcquisitionStartupProtocol {

inline constexpr const char* ServerEnvironmentVariable = SessionVariables::AcquisitionStartupServer;
inline constexpr const char* ReadyPrefix = "READY ";
inline constexpr const char* ContinueMessage = "CONTINUE\n";
inline constexpr const char* RecordingStartedMessage = "RECORDING\n";
inline constexpr const char* CaptureFailedPrefix = "CAPTURE-FAILED ";
inline constexpr const char* EndingPrefix = "ENDING ";
// Every line that the case manager may send on the session connection after
// CONTINUE, by its first word.
inline constexpr const char* SessionLinePrefixes[] = {CaptureFailedPrefix, EndingPrefix};
// The longest cause of an ENDING line, in characters.
inline constexpr int MaximumEndingCauseCharacters = 200;
// The browser reads no longer line of the session connection.
inline constexpr int MaximumNoticeLineBytes = 16384;
// The case manager refuses a longer READY line.
inline constexpr int MaximumReadyLineBytes = 1024;
// The case manager's server: this prefix and a new UUID as 32 hexadecimal digits.
inline constexpr const char* ServerNamePrefix = "qxv-acq-";

// Whether the bytes can be the start of the session's lines: they begin with
// the first word of a session line, or are the beginning of one (nothing
// included).
inline bool beginsSessionLine(const QByteArray& bytes)
{
    for (const char* prefix : SessionLinePrefixes) {
        const QByteArray word(prefix);
        if (word.startsWith(bytes) || bytes.startsWith(word))
            return true;
    }
    return false;
}

// "READY {"ciso2":"…","ip":"…"}\n"
inline QByteArray readyMessage(const QString& country, const QString& ip)
{
    QJsonObject object;
    object.insert(QStringLiteral("ciso2"), country);
    object.insert(QStringLiteral("ip"), ip);
    return QByteArray(ReadyPrefix) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Checks one READY line: at most MaximumReadyLineBytes, "READY " first, one line
// feed as the last byte, then a JSON object whose "ip" and "ciso2" are strings
// (other members are ignored). Hands back "ciso2" and "ip" on success.
inline bool parseReadyMessage(const QByteArray& line, QString* country, QString* ip)
{
    if (line.size() > MaximumReadyLineBytes || !line.startsWith(ReadyPrefix) || !line.endsWith('\n'))
        return false;
    if (line.indexOf('\n') != line.size() - 1)
        return false;
    const qsizetype prefix = qsizetype(qstrlen(ReadyPrefix));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.mid(prefix, line.size() - prefix - 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("ip")).isString() || !object.value(QStringLiteral("ciso2")).isString())
        return false;
    if (country)
        *country = object.value(QStringLiteral("ciso2")).toString();
    if (ip)
        *ip = object.value(QStringLiteral("ip")).toString();
    return true;
}

struct CaptureFailure
{
    QDateTime time;
    QString reason;
    bool captured = false;
};

// The chain of custody's words for a capture failure, the same in every
// language: the browser records them when it is told, the case manager at the
// end only when the acquisition's chain of custody lacks them. The record's own
// time is when it was recorded; the failure's time is in its words.
inline QString captureFailureNote(const CaptureFailure& failure)
{
    const QString when = failure.time.toUTC().toString(QLatin1String(StoredMomentFormat));
    return QString::fromLatin1(failure.captured ? CustodyText::CaptureEndedEarly : CustodyText::CaptureFailed)
        .arg(when, endedSentence(failure.reason));
}

// "CAPTURE-FAILED {"captured":…,"reason":"…","time":"…"}\n"; the reason is cut
// so that the line stays within MaximumNoticeLineBytes.
inline QByteArray captureFailedMessage(const CaptureFailure& failure)
{
    QJsonObject object;
    object.insert(QStringLiteral("time"), failure.time.toUTC().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("captured"), failure.captured);
    QString reason = failure.reason;
    for (;;) {
        object.insert(QStringLiteral("reason"), reason);
        const QByteArray line =
            QByteArray(CaptureFailedPrefix) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        if (line.size() <= MaximumNoticeLineBytes || reason.isEmpty())
            return line;
        reason.chop(qMax<qsizetype>(1, reason.size() / 4));
    }
}

// The JSON object of one session line: at most MaximumNoticeLineBytes, `prefix`
// first, one line feed as the last byte, then a JSON object.
inline bool sessionLineObject(const QByteArray& line, const char* prefix, QJsonObject* object)
{
    if (line.size() > MaximumNoticeLineBytes || !line.startsWith(prefix) || !line.endsWith('\n') ||
        line.indexOf('\n') != line.size() - 1)
        return false;
    const qsizetype start = qsizetype(qstrlen(prefix));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.mid(start, line.size() - start - 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

// Checks one session line (with its line feed): "CAPTURE-FAILED " first, then a
// JSON object whose "time" is a valid ISO 8601 time, "reason" a string and
// "captured" a bool.
inline bool parseCaptureFailedMessage(const QByteArray& line, CaptureFailure* failure)
{
    QJsonObject object;
    if (!sessionLineObject(line, CaptureFailedPrefix, &object))
        return false;
    const QDateTime time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    if (!time.isValid() || !object.value(QStringLiteral("reason")).isString() ||
        !object.value(QStringLiteral("captured")).isBool())
        return false;
    if (failure)
        *failure = {time.toUTC(), object.value(QStringLiteral("reason")).toString(),
                    object.value(QStringLiteral("captured")).toBool()};
    return true;
}

// "ENDING {"cause":"…"}\n"; the cause is cut to MaximumEndingCauseCharacters.
inline QByteArray endingMessage(const QString& cause)
{
    QJsonObject object;
    object.insert(QStringLiteral("cause"), cause.left(MaximumEndingCauseCharacters));
    return QByteArray(EndingPrefix) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Checks one session line (with its line feed): "ENDING " first, then a JSON
// object whose "cause" is a string of 1 to MaximumEndingCauseCharacters
// characters without control characters.
inline bool parseEndingMessage(const QByteArray& line, QString* cause)
{
    QJsonObject object;
    if (!sessionLineObject(line, EndingPrefix, &object))
        return false;
    const QJsonValue value = object.value(QStringLiteral("cause"));
    if (!value.isString())
        return false;
    const QString text = value.toString();
    if (text.isEmpty() || text.size() > MaximumEndingCauseCharacters)
        return false;
    for (const QChar character : text) {
        if (character.category() == QChar::Other_Control)
            return false;
    }
    if (cause)
        *cause = text;
    return true;
}

} // namespace AcquisitionStartupProtocol

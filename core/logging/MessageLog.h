#pragma once

#include "core/logging/LogCategories.h"
#include "core/logging/RepeatedMessages.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

// The log file of a program and the filter and line format of its message
// handler. Each program sets its own policy and installs a handler that
// forwards to MessageLog::handle.
class VELMO_LIB_EXPORT MessageLog
{
public:
    struct Policy
    {
        // Records of these categories (exact names) are always written; the
        // start-up, password refusal, user copies and audit categories are
        // among them unless a program removes them.
        QStringList alwaysWrittenCategories{
            QString::fromLatin1(LogCategories::Startup), QString::fromLatin1(LogCategories::PasswordRefusal),
            QString::fromLatin1(LogCategories::UserCopies), QString::fromLatin1(LogCategories::ActionAudit)};
        // Prefix each message with the raw UTC time ("yyyyMMdd-HHmmsszzz ").
        bool stampTime = true;
        // With the log switch off, drop debug and info messages of other categories.
        bool honourSwitch = true;
        // Drop the style warning that the Quick Controls emit for every custom control.
        bool dropStyleWarning = true;
        // Write a message of an unknown level as "Debug" instead of dropping it.
        bool unknownLevelAsDebug = false;
        // How often one message (its level, text and source) is written before
        // it is only counted; the count's line says how many were not written.
        RepeatedMessages::Limits repeats;
        // While the log file is open, a line goes to the standard error stream
        // too only from this level up (debug < info < warning < critical <
        // fatal): a program whose standard error its parent reads keeps every
        // line there; one that a person starts from a terminal keeps there what
        // went wrong. Without the file every line goes there.
        QtMsgType leastEchoedLevel = QtDebugMsg;
    };

    // Messages of the libraries that report a success as a warning; each is
    // handled as information.
    static const QStringList SuccessWarnings;
    // Warnings of the libraries, found by their start, that tell a default the
    // library took or what a line of the program tells in full; each is handled
    // as information. Qt's, when the session names no runtime folder (it names
    // the folder it takes instead); Qt Multimedia's, when no sound server
    // answers (the review tells that its recordings play without sound, naming
    // the server it asked).
    static const QStringList NoticeWarnings;
    // Lines that the web engine of a child writes to its standard error at
    // every start, whatever its run and its end, found by their start; each is
    // written as information by writeChildLines.
    static const QStringList EngineNotices;
    // A warning that a library writes of its own make-up at every start, which
    // says nothing of the run (Qt WebEngine 6.4 registers value types of its own
    // as QML types); handled as information.
    static bool libraryNotice(const QString& message);

    // Until a program sets its own, the default policy applies. Counts of
    // repeats held back under the former policy are written first.
    static void setPolicy(const Policy& policy);

    // Opens (truncating) the log file; false when it cannot be opened, in which
    // case lines go to the standard error stream only.
    static bool open(const QString& path);
    // Creates the folder with its parents and opens "<raw UTC><suffix>" in it.
    // Returns the path of the file, empty when it could not be opened.
    static QString openInFolder(const QString& folder, const QString& suffix);
    static QString path();

    static void setLogging(bool on);
    static bool isLogging();

    // The message handler body: writes the line of a message, unless the same
    // message was written as often as the policy's repeats allow within their
    // window, and the count lines of repeats whose window has passed.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // Writes the count lines of the repeats still held back; done at the end of
    // the process too.
    static void writeHeldCounts();

    // Writes what a child program wrote to its standard error one record a
    // line, each after the name of its source: a line of a message handler of
    // ours ("Warning: …") at its level (a fatal one as critical), a line of
    // EngineNotices as information, any other line (the web engine's, a
    // library's before the handler) at otherLevel.
    static void writeChildLines(const QString& source, const QByteArray& output, QtMsgType otherLevel);

    // The line that handle() writes for a message, with its line break; empty
    // when the message is filtered out.
    static QByteArray line(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static const QString StyleWarning;
};

// Writes a one-line JSON record: compact, unquoted, at info level on the category.
VELMO_LIB_EXPORT void writeJsonRecord(const QLoggingCategory& (*category)(), const QJsonObject& record);

// Writes the first record of every log: "Application startup: role=… version=…
// releaseDate=… qtVersion=…" on the start-up category, unquoted.
VELMO_LIB_EXPORT void writeApplicationStartupRecord(const QString& role);

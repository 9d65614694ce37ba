#pragma once

#include <QLoggingCategory>
#include <QString>

// The console messages of the pages: one log line each, on their own category.
const QLoggingCategory& pageConsoleLog();

namespace PageConsoleMessage {

inline constexpr const char* Category = "quorvex.browser.page";
inline constexpr qsizetype MaximumLength = 4096;

// The message as one line of the log: backslashes, control characters and the
// line and paragraph separators written as escapes ("\n", "\u001B", ...), so a
// page cannot begin a log line of its own, cut to MaximumLength characters
// (never within an escape or a surrogate pair) with a marker that gives the
// message's full length.
QString logText(const QString& message);

} // namespace PageConsoleMessage

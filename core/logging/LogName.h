#pragma once

#include "velmo_lib_export.h"

#include <QString>

// A name from outside (a file, an archive entry, a path) as a log record may
// hold it: control characters, line and paragraph separators and the backslash
// are written as escapes ("\n", "\t", "\x7f", "\u2028", "\\"), so that the
// record stays on one line and reads back unambiguously.
VELMO_LIB_EXPORT QString logName(const QString& name);

// A whole log record as one line: the same escapes as logName for line breaks
// and other control characters (a tab and the backslash are kept), so that a
// name that reaches the log without logName still cannot split or forge a record.
VELMO_LIB_EXPORT QString logRecordText(const QString& text);

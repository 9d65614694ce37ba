#pragma once

#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QCoreApplication>
#include <QString>

// The indicators CSV file: UTF-8 with a byte-order mark, lines ended by CR LF,
// the columns "type", "spreadsheet_safe_value" and "value_utf8_base64", every
// field quoted. The rows come from the indicator extraction.
class VELMO_LIB_EXPORT SecurityIndicatorsExport
{
    Q_DECLARE_TR_FUNCTIONS(SecurityIndicatorsExport)

public:
    // The first line of the file, without its line end.
    static QString headerLine();
    // The value with an apostrophe in front when it starts with "=", "+", "-",
    // "@", a tab, a line feed or a carriage return, so that no spreadsheet reads
    // it as a formula.
    static QString spreadsheetSafeValue(const QString& value);
    // The value in double quotes, each double quote inside written twice.
    static QString csvField(const QString& value);
    // Writes the byte-order mark and content to path, whole or not at all: the
    // target is replaced only once every byte is on disk and read back; on any
    // failure it is left as it was. "result" is the native absolute path,
    // "bytes" the size written.
    static SecurityResultMap saveUtf8Csv(const QString& content, const QString& path);
};

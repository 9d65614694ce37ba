#pragma once

#include "core/textsecurity/SecurityLimits.h"
#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QString>

// The analysis of a selected text: indicator extraction with its copy lists and
// CSV rows, identification of the text type, and JSON Web Token decoding; and
// the defanging and refanging of text. Stateless; any thread.
class VELMO_LIB_EXPORT SecurityAnalyzer
{
public:
    // The text of a report or message, looked up in the translation context
    // "SecurityAnalyzer". The catalogues carry no entries for it on purpose (the
    // function is not named tr, so lupdate leaves the texts out): they are shown
    // as written.
    static QString analysisText(const char* source);

    SecurityAnalyzer() = delete;

    // Codes: 0 extract indicators, 1 identify the text type, 2 decode a JWT.
    // A text over limits.analyzeBytes is refused before the code is looked at.
    static SecurityResultMap transform(const QString& text, int operation, const SecurityLimits::Policy& limits);
    static SecurityResultMap transform(const QString& text, int operation);

    // Every "." becomes "[.]", every "@" "[@]", and "http(s)://" "hxxp(s)://",
    // after undoing any defanging already there, so defanging twice changes nothing.
    static QString defangText(const QString& text);
    // Undoes the defanged notations: "hxxp(s)://" (any case), "[.]", "(.)", "{.}", "[@]".
    static QString refangText(const QString& text);
};

#pragma once

#include <QtGlobal>

// Why a search of a web archive failed, in the words that the web archive
// panel shows (translated in the context of its model) and that the chain of
// custody and the errors file store (in English, shown through their rows of
// RecordTexts.cpp). %1 is the archive's name where the text names one. Texts
// in UTF-8 (QString::fromUtf8).
namespace WebArchiveText {
inline constexpr char Context[] = "WebArchiveModel";
//: %2 is the HTTP status code.
inline constexpr const char* HttpStatus = QT_TRANSLATE_NOOP("WebArchiveModel", "%1 answered with HTTP status %2.");
//: %2 is the HTTP status code, %3 the server's own words.
inline constexpr const char* HttpStatusWords =
    QT_TRANSLATE_NOOP("WebArchiveModel", "%1 answered with HTTP status %2: “%3”.");
inline constexpr const char* Refused = QT_TRANSLATE_NOOP("WebArchiveModel", "%1 refused the connection.");
inline constexpr const char* Closed =
    QT_TRANSLATE_NOOP("WebArchiveModel", "%1 closed the connection before it answered.");
inline constexpr const char* HostNotFound =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The address of %1 could not be found.");
inline constexpr const char* NoAnswer = QT_TRANSLATE_NOOP("WebArchiveModel", "%1 did not answer in time.");
inline constexpr const char* Cancelled = QT_TRANSLATE_NOOP("WebArchiveModel", "The %1 request was cancelled.");
inline constexpr const char* Handshake =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The secure connection to %1 could not be established.");
inline constexpr const char* NoNetwork =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The network is not available for the %1 request.");
inline constexpr const char* Proxy = QT_TRANSLATE_NOOP("WebArchiveModel", "The proxy could not carry the %1 request.");
inline constexpr const char* Redirects =
    QT_TRANSLATE_NOOP("WebArchiveModel", "%1 redirected the request too often or to an insecure address.");
inline constexpr const char* Failed = QT_TRANSLATE_NOOP("WebArchiveModel", "The %1 request failed.");
inline constexpr const char* TimedOut = QT_TRANSLATE_NOOP("WebArchiveModel", "The %1 request timed out.");
inline constexpr const char* TooLarge = QT_TRANSLATE_NOOP("WebArchiveModel", "The %1 response is too large.");
//: %2 is the HTTP status code.
inline constexpr const char* NotSuccess = QT_TRANSLATE_NOOP("WebArchiveModel", "%1 returned HTTP %2.");
inline constexpr const char* NotConstructed =
    QT_TRANSLATE_NOOP("WebArchiveModel", "Could not construct the %1 request.");
inline constexpr const char* NotStarted = QT_TRANSLATE_NOOP("WebArchiveModel", "Could not start the %1 request.");
inline constexpr const char* EmptyPages =
    QT_TRANSLATE_NOOP("WebArchiveModel", "%1 returned too many empty result pages.");
//: %1 is the JSON reader's reason (JsonReader).
inline constexpr const char* WaybackInvalidJson =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The Wayback Machine returned invalid JSON: %1");
//: %2 is the JSON reader's reason (JsonReader).
inline constexpr const char* InvalidJson = QT_TRANSLATE_NOOP("WebArchiveModel", "%1 returned invalid JSON: %2");
inline constexpr const char* NoCdxHeader =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The Wayback Machine response has no CDX header.");
inline constexpr const char* NoCdxFields =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The Wayback Machine response is missing required CDX fields.");
inline constexpr const char* NoItems =
    QT_TRANSLATE_NOOP("WebArchiveModel", "The %1 response has no response_items array.");
} // namespace WebArchiveText

// The JSON reader's reasons in Qt's own English words (QJsonParseError's
// errorString() gives them translated by Qt's catalogue of the window's
// language), which the records keep and the windows show in their language.
namespace JsonReaderText {
inline constexpr char Context[] = "JsonReader";
inline constexpr const char* UnterminatedObject = QT_TRANSLATE_NOOP("JsonReader", "unterminated object");
inline constexpr const char* MissingNameSeparator = QT_TRANSLATE_NOOP("JsonReader", "missing name separator");
inline constexpr const char* UnterminatedArray = QT_TRANSLATE_NOOP("JsonReader", "unterminated array");
inline constexpr const char* MissingValueSeparator = QT_TRANSLATE_NOOP("JsonReader", "missing value separator");
inline constexpr const char* IllegalValue = QT_TRANSLATE_NOOP("JsonReader", "illegal value");
inline constexpr const char* TerminationByNumber = QT_TRANSLATE_NOOP("JsonReader", "invalid termination by number");
inline constexpr const char* IllegalNumber = QT_TRANSLATE_NOOP("JsonReader", "illegal number");
inline constexpr const char* IllegalEscapeSequence = QT_TRANSLATE_NOOP("JsonReader", "invalid escape sequence");
inline constexpr const char* IllegalUtf8String = QT_TRANSLATE_NOOP("JsonReader", "invalid UTF8 string");
inline constexpr const char* UnterminatedString = QT_TRANSLATE_NOOP("JsonReader", "unterminated string");
inline constexpr const char* MissingObject = QT_TRANSLATE_NOOP("JsonReader", "object is missing after a comma");
inline constexpr const char* DeepNesting = QT_TRANSLATE_NOOP("JsonReader", "too deeply nested document");
inline constexpr const char* DocumentTooLarge = QT_TRANSLATE_NOOP("JsonReader", "too large document");
inline constexpr const char* GarbageAtEnd = QT_TRANSLATE_NOOP("JsonReader", "garbage at the end of the document");
} // namespace JsonReaderText

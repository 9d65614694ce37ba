#pragma once

#include <QString>

// The program's own words of why a file could not be stored, as the records
// store them in English (a capture that could not be saved names its reason):
// "cannot create %1: %2" with the file's path and the system's reason, which
// may itself be one of these ("cannot create the folder %1: %2"). Each is a row
// of the table through which the windows show a stored text (RecordTexts.cpp),
// translated there with the paths and the system's words kept as they came.
// Only constants: also for units that do not link the library.
namespace StoredReason {
inline constexpr char Context[] = "StoredReason";

//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotCreate = QT_TRANSLATE_NOOP("StoredReason", "cannot create %1: %2");
//: %1 is a folder's path, %2 the system's reason.
inline constexpr const char* CannotCreateFolder = QT_TRANSLATE_NOOP("StoredReason", "cannot create the folder %1: %2");
//: %1 is a folder's path, %2 the system's reason.
inline constexpr const char* FolderTakesNoFile =
    QT_TRANSLATE_NOOP("StoredReason", "the folder %1 takes no new file: %2");
//: %1 is a file's or a folder's path, %2 the system's reason.
inline constexpr const char* CannotWrite = QT_TRANSLATE_NOOP("StoredReason", "cannot write %1: %2");
//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotSave = QT_TRANSLATE_NOOP("StoredReason", "cannot save %1: %2");
//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotSyncFolder = QT_TRANSLATE_NOOP("StoredReason", "cannot sync the folder of %1: %2");
//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotSync = QT_TRANSLATE_NOOP("StoredReason", "cannot sync %1: %2");
//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotReadBack = QT_TRANSLATE_NOOP("StoredReason", "cannot read back %1: %2");
//: %1 is a file's path, %2 the system's reason.
inline constexpr const char* CannotRename = QT_TRANSLATE_NOOP("StoredReason", "cannot rename into place %1: %2");
// Why a download left no file although its folder takes files: its transfer
// broke off, it outgrew a secure session's memory, or its page was left.
//: %1 is the web engine's reason (its own words).
inline constexpr const char* TransferEnded =
    QT_TRANSLATE_NOOP("StoredReason", "the transfer ended before the whole file arrived: %1");
//: %1 is a number of bytes.
inline constexpr const char* BeyondMemoryLimit =
    QT_TRANSLATE_NOOP("StoredReason", "the file is larger than the in-memory limit of %1 bytes");
inline constexpr const char* PageLeft =
    QT_TRANSLATE_NOOP("StoredReason", "the page that offered the file was left before the file was stored");
// Why an evidence's folder could not be packed into its archive; the
// capture's error ends it with its full stop.
//: %1 is the evidence's folder.
inline constexpr const char* ArchiveNotMade =
    QT_TRANSLATE_NOOP("StoredReason", "Evidence directory compression failed; original evidence was preserved: %1");
//: %1 is the evidence's folder, %2 the archive writer's or the system's
//: reason, in its own words.
inline constexpr const char* ArchiveNotMadeBecause = QT_TRANSLATE_NOOP(
    "StoredReason", "Evidence directory compression failed; original evidence was preserved: %1 (%2)");
// A download still running when its session ended, and what ended it where
// that came from outside.
inline constexpr const char* SessionEnded =
    QT_TRANSLATE_NOOP("StoredReason", "the session ended before the whole file arrived");
//: %1 is what ended the session: a signal's name (SIGTERM) or one of the
//: words "the case manager ended", "another program destroyed the acquisition
//: window", "the acquisition window was closed", "the case manager was asked
//: to end: …".
inline constexpr const char* SessionEndedBy =
    QT_TRANSLATE_NOOP("StoredReason", "the session ended before the whole file arrived; cause: %1");
// A capture still taking its evidence (its first picture kept, its seal not
// begun) when its session ended, and what ended it where that came from
// outside.
inline constexpr const char* CaptureCutBySessionEnd =
    QT_TRANSLATE_NOOP("StoredReason", "the session ended before the capture was complete");
//: %1 is what ended the session, in the words listed for the download's text
//: "the session ended before the whole file arrived; cause: %1".
inline constexpr const char* CaptureCutBySessionEndBy =
    QT_TRANSLATE_NOOP("StoredReason", "the session ended before the capture was complete; cause: %1");
// A capture that ended without its files recorded, for a cause of the
// program's own (a step that failed unseen, the window's page gone).
inline constexpr const char* CaptureIncomplete =
    QT_TRANSLATE_NOOP("StoredReason", "the capture ended before all of its files were recorded");
// The web engine's interruption of a download for a reason that Qt does not
// name: its number and, where Chromium names it, Chromium's name.
//: %1 is a number, %2 Chromium's name of the reason
//: (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.
inline constexpr const char* InterruptReasonNamed = QT_TRANSLATE_NOOP("StoredReason", "interrupt reason %1 (%2)");
//: %1 is a number.
inline constexpr const char* InterruptReasonNumber = QT_TRANSLATE_NOOP("StoredReason", "interrupt reason %1");
} // namespace StoredReason

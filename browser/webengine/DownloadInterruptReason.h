#pragma once

#include "core/util/StoredReasons.h"
#include "core/util/SystemReason.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QString>
#include <QWebEngineDownloadRequest>

#include <cerrno>
#include <cstring>

namespace DownloadInterruptReason {

// The name that Qt gives the download's interrupt reason; null for one it does not list.
inline const char* key(const QWebEngineDownloadRequest& download)
{
    return QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadInterruptReason>().valueToKey(
        int(download.interruptReason()));
}

// Chromium's name of an interrupt reason that Qt 6.4 does not list; null for
// another.
inline const char* unlistedName(int reason)
{
    switch (reason) {
    case 15:
        return "FILE_SAME_AS_SOURCE";
    case 31:
        return "SERVER_NO_RANGE";
    case 32:
        return "SERVER_PRECONDITION";
    case 38:
        return "SERVER_CONTENT_LENGTH_MISMATCH";
    case 39:
        return "SERVER_CROSS_ORIGIN_REDIRECT";
    case 41:
        return "USER_SHUTDOWN";
    case 50:
        return "CRASH";
    default:
        return nullptr;
    }
}

// Why the engine interrupted a download, in its words: the text of a reason
// that Qt names, the number (and Chromium's name) of one it does not. The
// engine's text is asked for a named reason only: Chromium also interrupts for
// reasons that Qt 6.4 does not list (41, the browser's shutdown, when a
// download fails on a full disk; 38 for a body shorter than announced), and
// for those Qt's text function runs off its end and crashes.
inline QString text(const QWebEngineDownloadRequest& download)
{
    if (key(download))
        return download.interruptReasonString();
    const int reason = int(download.interruptReason());
    const char* chromium = unlistedName(reason);
    return chromium ? QString::fromLatin1(StoredReason::InterruptReasonNamed).arg(reason).arg(QLatin1String(chromium))
                    : QString::fromLatin1(StoredReason::InterruptReasonNumber).arg(reason);
}

// Whether the engine's download manager takes a transfer that ended for the
// reason again by itself (Chromium's rule, for a download of http or https
// within its five attempts): a transient file error, a body that came short of
// its length or of its offset, a file that did not match its digest, a
// network time-out, a server that refused a range. Never for a full disk, a
// folder that takes no file, a file too large, a network failure or a cancel.
inline bool takenAgainByEngine(int reason)
{
    switch (reason) {
    case 10: // FILE_TRANSIENT_ERROR
    case 13: // FILE_TOO_SHORT
    case 14: // FILE_HASH_MISMATCH
    case 21: // NETWORK_TIMEOUT
    case 31: // SERVER_NO_RANGE
    case 38: // SERVER_CONTENT_LENGTH_MISMATCH
        return true;
    default:
        return false;
    }
}

// Whether a transfer that ended for the reason had an answer of its server:
// an error status, a body it cut short, a refused range, a redirect to
// another origin. Not a server that could not be reached or whose
// certificate was refused, to which no request went.
inline bool answeredByServer(int reason)
{
    switch (reason) {
    case 30: // SERVER_FAILED
    case 31: // SERVER_NO_RANGE
    case 33: // SERVER_BAD_CONTENT
    case 34: // SERVER_UNAUTHORIZED
    case 36: // SERVER_FORBIDDEN
    case 38: // SERVER_CONTENT_LENGTH_MISMATCH
    case 39: // SERVER_CROSS_ORIGIN_REDIRECT
        return true;
    default:
        return false;
    }
}

// The reason's name ("FileNoSpace"), or its number when Qt does not name it.
inline QString name(const QWebEngineDownloadRequest& download)
{
    const char* named = key(download);
    return named ? QString::fromLatin1(named) : QString::number(int(download.interruptReason()));
}

// Why a download that ended without its file could not store it at the
// target, in the system's words: the target's folder refuses a file or the
// blocks of one now (the engine cancels a download whose folder it cannot
// make as if the user had), or the engine names a file error. Empty when the
// download ended for another reason.
inline QString storeFailure(const QWebEngineDownloadRequest& download, const QString& target)
{
    using Reason = QWebEngineDownloadRequest::DownloadInterruptReason;
    const QString refused =
        SystemReason::storeRefusal(QFileInfo(target).absolutePath(), target, SystemReason::TrialBytes);
    if (!refused.isEmpty())
        return refused;
    const auto system = [&target](const char* words, int code) {
        return QString::fromLatin1(words).arg(target, QString::fromLocal8Bit(std::strerror(code)));
    };
    switch (download.interruptReason()) {
    case Reason::FileNoSpace:
        return system(StoredReason::CannotWrite, ENOSPC);
    case Reason::FileTooLarge:
        return system(StoredReason::CannotWrite, EFBIG);
    case Reason::FileNameTooLong:
        return system(StoredReason::CannotCreate, ENAMETOOLONG);
    case Reason::FileAccessDenied:
        return system(StoredReason::CannotCreate, EACCES);
    case Reason::FileFailed:
    case Reason::FileTransientError:
    case Reason::FileTooShort:
    case Reason::FileHashMismatch:
        return QString::fromLatin1(StoredReason::CannotWrite).arg(target, text(download));
    default:
        return {};
    }
}

// Why a download that ended without its file broke off, as a capture's failure
// names it, for an interruption of the engine's (the network, the server);
// empty for a cancel (the program's own: its end, the capture's cancel).
inline QString transferFailure(const QWebEngineDownloadRequest& download)
{
    if (download.interruptReason() == QWebEngineDownloadRequest::UserCanceled)
        return {};
    return QString::fromLatin1(StoredReason::TransferEnded).arg(text(download));
}

} // namespace DownloadInterruptReason

#pragma once

#include <QMetaEnum>
#include <QString>
#include <QWebEngineDownloadRequest>

namespace DownloadInterruptReason {

// The name that Qt gives the download's interrupt reason; null for one it does not list.
inline const char* key(const QWebEngineDownloadRequest& download)
{
    return QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadInterruptReason>().valueToKey(
        int(download.interruptReason()));
}

// Why the engine interrupted a download, in its words: the text of a reason
// that Qt names, the number of one it does not. The engine's text is asked for
// a named reason only: Chromium also interrupts for reasons that Qt 6.4 does
// not list (41, the browser's shutdown, when a download fails on a full disk),
// and for those Qt's text function runs off its end and crashes.
inline QString text(const QWebEngineDownloadRequest& download)
{
    return key(download) ? download.interruptReasonString()
                         : QStringLiteral("interrupt reason %1").arg(int(download.interruptReason()));
}

// The reason's name ("FileNoSpace"), or its number when Qt does not name it.
inline QString name(const QWebEngineDownloadRequest& download)
{
    const char* named = key(download);
    return named ? QString::fromLatin1(named) : QString::number(int(download.interruptReason()));
}

} // namespace DownloadInterruptReason

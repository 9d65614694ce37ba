#pragma once

#include <QMetaEnum>
#include <QString>
#include <QWebEngineDownloadRequest>

namespace DownloadInterruptReason {

// Why the engine interrupted a download, in its words: the text of a reason
// that Qt names, the number of one it does not. The engine's text is asked for
// a named reason only: Chromium also interrupts for reasons that Qt 6.4 does
// not list (41, the browser's shutdown, when a download fails on a full disk),
// and for those Qt's text function runs off its end and crashes.
inline QString text(const QWebEngineDownloadRequest& download)
{
    const int reason = int(download.interruptReason());
    const char* name = QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadInterruptReason>().valueToKey(reason);
    if (!name)
        return QStringLiteral("interrupt reason %1").arg(reason);
    return download.interruptReasonString();
}

// The reason's name ("FileNoSpace"), or its number when Qt does not name it.
inline QString name(const QWebEngineDownloadRequest& download)
{
    const int reason = int(download.interruptReason());
    const char* key = QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadInterruptReason>().valueToKey(reason);
    return key ? QString::fromLatin1(key) : QString::number(reason);
}

} // namespace DownloadInterruptReason

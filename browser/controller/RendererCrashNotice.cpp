/*
 * Maps a crash outcome number to the sentence shown to the user, translated at the time of the
 * call, so the text follows the translators installed at that moment.
 */
#include "browser/controller/RendererCrashNotice.h"

#include <QCoreApplication>

QString RendererCrashNotice::text(int outcome)
{
    switch (outcome) {
    case RendererCrashed:
        // Context and text are written as literals in each call, because Qt's extraction tool
        // reads them from the source and cannot follow variables.
        return QCoreApplication::translate("RendererCrashNotice",
                                           "The page renderer crashed. Reload the affected page to continue.");
    case CrashedDuringCapture:
        return QCoreApplication::translate(
            "RendererCrashNotice", "The page renderer crashed during evidence capture. Capture may be incomplete. "
                                   "Review the evidence before reloading the affected page.");
    case CaptureEndedAfterCrash:
        return QCoreApplication::translate(
            "RendererCrashNotice",
            "The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. "
            "The capture is incomplete. Reload the affected page to continue.");
    case FinalizationFailedAfterCrash:
        return QCoreApplication::translate(
            "RendererCrashNotice", "The page renderer crashed. Evidence finalization failed. Existing files were "
                                   "retained, but the evidence package may be incomplete. Review the evidence before "
                                   "reloading the affected page.");
    // The parameter is a plain int, so any number can arrive; 0 (NoNotice) and 5 both end here.
    default:
        return QString();
    }
}

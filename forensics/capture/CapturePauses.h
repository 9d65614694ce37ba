#pragma once

#include <QString>

// The pauses of a capture: how long the engine lets a page settle, grow or
// answer before its next step, and how long it waits for a page archive that
// may never come. The defaults are the product's; a host that needs others
// (the tests, which lower them) hands them to the engine with setPauses.
struct CapturePauses
{
    int autoscrollStepMs = 3000;              // after each autoscroll move, before the page is measured
    int autoscrollBottomCheckMs = 1000;       // at the bottom, before the second height check
    int elementBeforeShotMs = 3000;           // an element step settles before its image
    int elementReportMs = 1000;               // an element's scroll report is acted on this late (it settles);
                                              // after the 100 ms in which the page's answer is relayed
    int expanderAdvanceMs = 500;              // between the phases of an expansion pass
    int expanderPassDelayMs = 3000;           // between two expansion passes
    int downloadClickWaitMs = 2000;           // the page's report of a click on its next download
    int downloadSettleWaitMs = 5000;          // after a finished download, before the next one
    int mhtmlWaitMs = 30000;                  // for the download of the page archive
    int multiPageMoveWaitMs = 3000;           // a multi-page shot's move settles
    int multiPageResponsivenessStepMs = 1000; // between two checks that the page answers again
    int loadingStepMs = 1000;                 // between two asks whether the page still loads content
    int fullShotSettleMs = 3000;              // the page settles before a full page shot that asks for it
    int pageShotSettleMs = 3000;              // a crawled or batch page settles before its page shot's image
    int answerRelayMs = 100;                  // a page's answer through the channel is acted on this late

    // Each pause divided by the divisor (at least 1); the element report stays
    // after the 100 ms in which the page's answer is relayed.
    CapturePauses dividedBy(int divisor) const
    {
        CapturePauses quicker = *this;
        if (divisor <= 1)
            return quicker;
        for (int* pause : {&quicker.autoscrollStepMs, &quicker.autoscrollBottomCheckMs, &quicker.elementBeforeShotMs,
                           &quicker.expanderAdvanceMs, &quicker.expanderPassDelayMs, &quicker.downloadClickWaitMs,
                           &quicker.downloadSettleWaitMs, &quicker.mhtmlWaitMs, &quicker.multiPageMoveWaitMs,
                           &quicker.multiPageResponsivenessStepMs, &quicker.loadingStepMs, &quicker.fullShotSettleMs,
                           &quicker.pageShotSettleMs, &quicker.answerRelayMs})
            *pause /= divisor;
        quicker.elementReportMs = elementReportMs / divisor > 200 ? elementReportMs / divisor : 200;
        return quicker;
    }

    // The product's pauses divided by the divisor written as text (a setting);
    // the product's own, with valid set false, unless it is a whole number from
    // 1 to 100.
    static CapturePauses forDivisor(const QString& text, bool* valid = nullptr)
    {
        bool number = false;
        const int divisor = text.trimmed().toInt(&number);
        const bool accepted = number && divisor >= 1 && divisor <= 100;
        if (valid)
            *valid = accepted;
        return CapturePauses().dividedBy(accepted ? divisor : 1);
    }
};

#pragma once

#include <QLatin1StringView>

// Keys of an acquisition's meta map that also name columns of the acquisition
// meta table (TableAcquisitionMeta holds the same texts).
namespace AcquisitionMetaKeys {
inline constexpr QLatin1StringView cookieConsentAction{"cookieConsentAction"};
inline constexpr QLatin1StringView secureDownload{"secureDownload"};
inline constexpr QLatin1StringView ScreenCaptureMode{"ScreenCaptureMode"};
inline constexpr QLatin1StringView ScreenCaptureProcessName{"ScreenCaptureProcessName"};
inline constexpr QLatin1StringView ScreenCaptureWindowTitle{"ScreenCaptureWindowTitle"};
inline constexpr QLatin1StringView ScreenCaptureMonitorName{"ScreenCaptureMonitorName"};
inline constexpr QLatin1StringView ScreenCaptureMonitorResolution{"ScreenCaptureMonitorResolution"};
// The recorded region of a monitor, "left,top,width,height" in its pixels
// (SessionInfo::regionText).
inline constexpr QLatin1StringView ScreenCaptureRegion{"ScreenCaptureRegion"};
inline constexpr QLatin1StringView ProxyRoute{"ProxyRoute"};
inline constexpr QLatin1StringView ChromiumNetLogIncomplete{"ChromiumNetLogIncomplete"};
// A system traffic capture that failed: when (milliseconds since the epoch, UTC)
// and why. Its file's size says whether it ended early or held nothing.
inline constexpr QLatin1StringView PCAPFailureTime{"PCAPFailureTime"};
inline constexpr QLatin1StringView PCAPFailureReason{"PCAPFailureReason"};
// The traffic store stopped writing bodies: from when (milliseconds since the
// epoch, UTC) and why.
inline constexpr QLatin1StringView TrafficStoreStopTime{"TrafficStoreStopTime"};
inline constexpr QLatin1StringView TrafficStoreStopReason{"TrafficStoreStopReason"};
// How many responses were still loading when the browser was closed and are
// recorded in the application HAR as cut by the close (a decimal number).
inline constexpr QLatin1StringView HarResponsesCutAtClose{"HarResponsesCutAtClose"};
// The tabs whose traffic the application HAR lacks, one line each: when
// (ISO 8601, UTC), the tab's address and why.
inline constexpr QLatin1StringView HarTabsNotCaptured{"HarTabsNotCaptured"};
// Not a column: the chain of custody's words of an interruption (a case manager
// that ended before it sealed the acquisition), which the report of the
// sealing reads.
inline constexpr QLatin1StringView Interruption{"Interruption"};
// Not columns: the options of a batch run ("1" on, "0" off), which its case
// holds and the report of its sealing names; absent for any other run.
inline constexpr QLatin1StringView BatchDumpImages{"BatchDumpImages"};
inline constexpr QLatin1StringView BatchDumpVideo{"BatchDumpVideo"};
} // namespace AcquisitionMetaKeys

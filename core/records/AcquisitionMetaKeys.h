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
inline constexpr QLatin1StringView ProxyRoute{"ProxyRoute"};
inline constexpr QLatin1StringView ChromiumNetLogIncomplete{"ChromiumNetLogIncomplete"};
} // namespace AcquisitionMetaKeys

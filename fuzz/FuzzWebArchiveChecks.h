/*
 * Holds the two web archive fuzz targets to one set of rules: after a successful parse, each
 * passes every capture here with the provider it expects.
 */
#pragma once

// What every capture of an accepted web archive answer must hold, whichever
// archive gave it.

#include "fuzz/FuzzTarget.h"

#include "browser/information/WebArchiveModel.h"

#include <QUrl>

namespace FuzzWebArchive {

inline void checkCapture(const WebArchiveModel::Capture& capture, WebArchiveModel::Provider provider)
{
    FUZZ_CHECK(capture.provider == provider, "a capture of the other archive");
    FUZZ_CHECK(capture.capturedAt.isValid() && capture.captureTimestampUtc.size() == 20, "capture time");
    // Strict mode makes a malformed URL invalid, where the default tolerant mode would repair it
    // and hide the defect.
    const QUrl original(capture.originalUrl, QUrl::StrictMode);
    FUZZ_CHECK(original.isValid() &&
                   (original.scheme() == QLatin1String("http") || original.scheme() == QLatin1String("https")) &&
                   !original.host().isEmpty() && !original.hasFragment() &&
                   !original.authority(QUrl::FullyEncoded).contains(QLatin1Char('@')),
               "page URL not a plain web address");
}

} // namespace FuzzWebArchive

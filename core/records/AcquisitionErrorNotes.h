#pragma once

#include "velmo_lib_export.h"

#include <QString>

// The notes of an acquisition's errors file (Storage::AcquisitionErrorsFile):
// what went wrong while it ran or ended, one note a line, appended by the
// browser and the case manager; the packaging reads the file whole as the
// acquisition's warnings.
namespace AcquisitionErrorNotes {

// Appends the note, without line breaks at its end, and a line feed; a file
// whose last line has no line feed gets one first, so that no note starts or
// follows an empty line. False, with the reason in `error` when given, when
// the file could not take the note whole.
VELMO_LIB_EXPORT bool append(const QString& path, const QString& note, QString* error = nullptr);

} // namespace AcquisitionErrorNotes

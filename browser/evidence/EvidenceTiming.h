#pragma once

#include <QString>

// True when the path is a file of at least one byte; otherwise logs
// "AcquisitionEvidence failed to create <label>: <path>" at critical level.
bool isNonEmptyArtifact(const QString& path, const QString& label);

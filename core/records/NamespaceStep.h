#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Test seam at the namespace operations of the sealing and of file publication
// (renames, removals): reached() is called just before and just after each one.
// The programs never install an observer, so in them it does nothing; the
// fault-injection tests install one that stops the process at a chosen step.
namespace NamespaceStep {

enum class Moment { Before, After };

using Observer = void (*)(Moment moment, const char* operation, const QString& path);

VELMO_LIB_EXPORT void setObserver(Observer observer);
VELMO_LIB_EXPORT void reached(Moment moment, const char* operation, const QString& path);

} // namespace NamespaceStep

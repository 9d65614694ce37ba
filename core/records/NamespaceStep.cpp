/*
 * Keeps one observer for the whole process and calls it at each reported step.
 */
#include "core/records/NamespaceStep.h"

#include <atomic>

namespace NamespaceStep {

namespace {
std::atomic<Observer> installed{nullptr};
} // namespace

void setObserver(Observer observer)
{
    installed.store(observer);
}

void reached(Moment moment, const char* operation, const QString& path)
{
    // Loaded once, so the pointer tested is the one called.
    if (const Observer observer = installed.load())
        observer(moment, operation, path);
}

} // namespace NamespaceStep

#pragma once

#include <QJsonObject>
#include <QString>

class Acquisition;
class Case;

// The options of an automated run, read from the automation file or the cloud
// launch document; a missing key, or one of another type, gives the default.
namespace AutomationOptions {

// The object of the automation file; empty when it is unreadable or not a JSON object.
QJsonObject readFile(const QString& path);
// Sets the acquisition's options (and the case's image dump flag) from the object.
void apply(const QJsonObject& options, Acquisition* acquisition, Case* caseRecord);
// The "add_viewer" choice of the case closure that ends the run.
bool addViewer(const QJsonObject& options);

// Exit code of the case manager after an automated run ("AUTOMATE=") that
// ended without its case closed: the closure, the packaging or the
// finalisation failed.
inline constexpr int FailedRunExitCode = 2;

} // namespace AutomationOptions

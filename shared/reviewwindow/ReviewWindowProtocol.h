#pragma once

#include "core/library/SessionVariables.h"

// Wire format of the review close channel between the case manager (server) and
// a browser in the review role (client): the case manager names its local server
// in the browser's environment and writes one line, "close-review\n", when the
// review window is to close. Nothing else travels in either direction.
namespace ReviewWindowProtocol {

inline constexpr const char* ServerEnvironmentVariable = SessionVariables::ReviewCloseServer;
inline constexpr const char* CloseCommand = "close-review\n";
// The case manager's server: this prefix and a new UUID in its 36-character form.
inline constexpr const char* ServerNamePrefix = "quorvex-review-";

} // namespace ReviewWindowProtocol

#pragma once

#include <QString>

// What tshark wrote on its standard error, read for the cause of its end. Not a
// cause: its log messages up to level "message", "Capturing on ...", the
// start-up warning of a capture as root ("Running as user ... This could be
// dangerous."), its closing statistics ("N packets captured", "N packets
// dropped from ..."), a bare "tshark:". Its own error messages begin with
// "tshark: " and go on up to a blank line; advice follows in later paragraphs.
namespace TsharkErrorOutput {

// A longer message is cut to this many characters and "…".
inline constexpr int MaximumMessageCharacters = 1000;

// The last of tshark's error messages without its "tshark: ", its lines
// joined by blanks; without any, the last line that is no noise; empty when
// there is none, or when it says no cause once its last full stop is gone.
// Control and format characters and a last full stop are left out.
QString lastError(const QString& output);

} // namespace TsharkErrorOutput

#pragma once

// Build constants shared by the programs.
namespace QuorvexVersion {
inline constexpr const char* Number = "6.4.6110.4";
inline constexpr const char* ReleaseDate = "2026.11.21";
} // namespace QuorvexVersion

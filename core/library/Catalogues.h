#pragma once

// The translation catalogues in the resources, one set per program and library:
// <Folder>/<prefix><language code>.qm. The library and the forensics library
// register their own sets when they are loaded; each program holds its own.
namespace Catalogues {

inline constexpr char Folder[] = ":/translations";
inline constexpr char CaseManager[] = "quorvex_";
inline constexpr char Browser[] = "quorvex_browser_";
inline constexpr char Library[] = "lib_";
inline constexpr char ForensicsLibrary[] = "forensics_lib_";

} // namespace Catalogues

#pragma once

// The full-text directory of a database: the root folder under which each of
// its full-text indexes keeps its Lucene directory, named in the settings file
// fts.conf (the engine's configuration syntax) or fts.ini in the engine's root.

#include <firebird/Interface.h>

#include <filesystem>

namespace FtsUDR {

// The directory as the settings name it for the routine's database, neither
// made absolute nor checked; every call reads the settings anew.
std::filesystem::path getFtsDirectory(Firebird::ThrowStatusWrapper* status, Firebird::IExternalContext* context);

} // namespace FtsUDR

#pragma once

#include "core/library/Catalogues.h"
#include "core/records/RecordTexts.h"

// The chain-of-custody descriptions that mark the start and the end of the
// desktop recording. The acquisition controller writes them in English whatever
// the interface language; acquisitions recorded with a translated interface hold
// a translation, which the review's timeline also recognises: those of its table
// and of the library's catalogues (context CustodyEvent).
namespace RecordingMarkTexts {

inline constexpr const char* Context = CustodyText::Context;
inline constexpr const char* Started = CustodyText::RecordingStarted;
inline constexpr const char* Ended = CustodyText::RecordingEnded;

// The library's catalogues: <CatalogueFolder>/<CatalogueName><language>.qm.
inline constexpr const char* CatalogueFolder = Catalogues::Folder;
inline constexpr const char* CatalogueName = Catalogues::Library;

} // namespace RecordingMarkTexts

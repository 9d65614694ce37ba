#pragma once

#include "core/library/Catalogues.h"

#include <QtGlobal>

// The chain-of-custody descriptions that mark the start and the end of the
// desktop recording. The acquisition controller writes them in English whatever
// the interface language; acquisitions recorded with a translated interface hold
// a translation, which the review's timeline also recognises: those of its table
// and of the browser's catalogues (context Kalvent).
namespace RecordingMarkTexts {

inline constexpr char Context[] = "Kalvent";
inline constexpr const char* Started = QT_TRANSLATE_NOOP("Kalvent", "Recording Started");
inline constexpr const char* Ended = QT_TRANSLATE_NOOP("Kalvent", "Recording Ended");

// The browser's catalogues: <CatalogueFolder>/<CatalogueName><language>.qm.
inline constexpr const char* CatalogueFolder = Catalogues::Folder;
inline constexpr const char* CatalogueName = Catalogues::Browser;

} // namespace RecordingMarkTexts

#pragma once

#include <QtGlobal>

// The chain-of-custody descriptions that mark the start and the end of the
// desktop recording, written by the acquisition controller translated into the
// interface language, and where the program's catalogues of those translations
// lie. The review's timeline reads recordings back by them.
namespace RecordingMarkTexts {

inline constexpr char Context[] = "Kalvent";
inline constexpr const char* Started = QT_TRANSLATE_NOOP("Kalvent", "Recording Started");
inline constexpr const char* Ended = QT_TRANSLATE_NOOP("Kalvent", "Recording Ended");

// The browser's catalogues: <CatalogueFolder>/<CatalogueName><language>.qm.
inline constexpr char CatalogueFolder[] = ":/translations";
inline constexpr char CatalogueName[] = "quorvex_browser_";

} // namespace RecordingMarkTexts

#pragma once

#include "velmo_lib_export.h"

#include <QFont>
#include <QString>

class QFontMetricsF;
class QPaintDevice;

// Breaks text into lines no wider than the width: after spaces, slashes,
// backslashes and semicolons, and inside a run of other characters only where
// that run alone is wider than the width: first where its words meet (a
// lower-case letter followed by a capital), then inside a word wider than the
// width (at character boundaries). Line feeds of the text stay; nothing but
// line feeds is added, and only where a line ends.
VELMO_LIB_EXPORT QString reportBreakText(const QFontMetricsF& metrics, double width, const QString& text);

// The font at the largest pixel size up to its own at which the text fits the
// width on one line (a hash kept whole in a narrow cell), at least half its own size.
VELMO_LIB_EXPORT QFont reportOneLineFont(const QFont& font, QPaintDevice* device, double width, const QString& text);

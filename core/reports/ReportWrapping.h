#pragma once

#include "velmo_lib_export.h"

#include <QFont>
#include <QList>
#include <QString>

class QFontMetricsF;
class QPaintDevice;

// Breaks text into lines no wider than the width: after spaces, slashes,
// backslashes and semicolons, and inside a run of other characters only where
// that run alone is wider than the width: first after the slashes, backslashes
// and semicolons of a value in its isolate (a path, an address, which a line
// otherwise takes whole), then where its words meet (a lower-case letter
// followed by a capital), then inside a word wider than the width (at character
// boundaries). Line feeds of the text stay; nothing but line feeds is added,
// and only where a line ends.
VELMO_LIB_EXPORT QString reportBreakText(const QFontMetricsF& metrics, double width, const QString& text);

struct ReportTextPart
{
    QString text;
    bool value = false;
};

// The text in parts around each value in its isolate (a path, an address: no
// white space in it) that is wider than the width: such a value is a part of
// its own with what stands against it after it (its sentence's colon, full
// stop or closing bracket, also past the isolates that close with the value),
// and the text after it is led by the opening marks of the isolates
// that stood open around the value, each in the direction it resolved to, so
// that the text keeps their directions. The
// parts without a letter of their own (marks and blanks only) are left out.
VELMO_LIB_EXPORT QList<ReportTextPart> reportWideValues(const QFontMetricsF& metrics, double width,
                                                        const QString& text);

// The font at the largest pixel size up to its own at which the text fits the
// width on one line (a hash kept whole in a narrow cell), at least half its own size.
VELMO_LIB_EXPORT QFont reportOneLineFont(const QFont& font, QPaintDevice* device, double width, const QString& text);

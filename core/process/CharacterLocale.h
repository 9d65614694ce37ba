#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// File names and text pass between our code, its libraries and the outside
// programs as UTF-8, whatever locale the user's session has. A login shell may
// set none: the C locale, whose character set is ASCII. There libarchive cannot
// convert an entry name such as "résumé.txt", the embedded Firebird client
// cannot open a database below a folder with such a name (it takes the character
// set once, at its first connection), and tools drop or mangle such bytes. Where
// the locale is not UTF-8, a UTF-8 one takes over the handling of characters
// (LC_CTYPE); messages, numbers and times stay as the session has them, unless
// the session sets LC_ALL, which then names the UTF-8 locale for them all.
namespace CharacterLocale {

// The UTF-8 locale that takes over: the first of "C.UTF-8", "C.utf8" and
// "en_US.UTF-8" that is installed; empty where none is.
VELMO_LIB_EXPORT QByteArray utf8Name();

// Whether a locale name ("de_DE.UTF-8", "C.utf8") or a character set name
// ("UTF-8") names UTF-8.
VELMO_LIB_EXPORT bool namesUtf8(const QString& name);

// The environment, with a UTF-8 character locale for a program started with it.
// Unchanged where the first of LC_ALL, LC_CTYPE and LANG that is set names UTF-8
// or no UTF-8 locale is installed. Else LC_CTYPE names one (LC_ALL does where it
// is set, as it overrides every category): that locale's language in UTF-8
// where it is installed ("de_DE.ISO-8859-1" gives "de_DE.UTF-8"), else utf8Name().
VELMO_LIB_EXPORT QProcessEnvironment withUtf8Characters(const QProcessEnvironment& environment);

// Gives this process a UTF-8 character locale where it has none: its own
// environment as withUtf8Characters makes it, so that whatever sets the locale
// from the environment again (the web engine does) and every child that inherits
// it keeps UTF-8, and the C library's LC_CTYPE. Every program and test of ours
// runs it once, from the constructor of its application object, before any
// connection or archive is opened; call it on the main thread only, before other
// threads start.
VELMO_LIB_EXPORT void useUtf8Characters();

} // namespace CharacterLocale

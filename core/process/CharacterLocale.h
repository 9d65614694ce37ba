#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <locale.h>

// File names and text pass between our code, its libraries and the outside
// programs as UTF-8, whatever locale the user's session has. A login shell may
// set none: the C locale, whose character set is ASCII, where libarchive cannot
// convert a name such as "résumé.txt" and tools drop or mangle its bytes. Where
// the locale is not UTF-8, a UTF-8 one takes over the handling of characters
// (LC_CTYPE) alone.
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

// While it lives, the calling thread converts multibyte text (libarchive's entry
// names, mbrtowc, nl_langinfo(CODESET)) as UTF-8, whatever the process's locale,
// and its other categories are the C locale's. Nothing changes where the
// thread's locale is UTF-8 already or no UTF-8 locale is installed.
class VELMO_LIB_EXPORT Utf8Scope
{
public:
    Utf8Scope();
    ~Utf8Scope();
    Utf8Scope(const Utf8Scope&) = delete;
    Utf8Scope& operator=(const Utf8Scope&) = delete;

private:
    locale_t previous = locale_t(nullptr);
};

} // namespace CharacterLocale

#include "core/process/CharacterLocale.h"

#include <QDebug>

#include <langinfo.h>

namespace CharacterLocale {

namespace {

bool installed(const QByteArray& name)
{
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    if (!locale)
        return false;
    ::freelocale(locale);
    return true;
}

// Made once and kept for the process's life: threads may use it at any time.
locale_t utf8Locale()
{
    static const locale_t locale = [] {
        const QByteArray name = utf8Name();
        return name.isEmpty() ? locale_t(nullptr) : ::newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    }();
    return locale;
}

} // namespace

QByteArray utf8Name()
{
    static const QByteArray name = [] {
        for (const char* candidate : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (installed(candidate))
                return QByteArray(candidate);
        qWarning().noquote() << "No UTF-8 locale is installed: file names outside ASCII may not reach outside "
                                "programs and archives intact";
        return QByteArray();
    }();
    return name;
}

bool namesUtf8(const QString& name)
{
    QStringView codeset(name);
    if (const qsizetype at = codeset.indexOf(QLatin1Char('@')); at >= 0)
        codeset.truncate(at);
    if (const qsizetype dot = codeset.indexOf(QLatin1Char('.')); dot >= 0)
        codeset = codeset.mid(dot + 1);
    return codeset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
           codeset.compare(QLatin1String("utf8"), Qt::CaseInsensitive) == 0;
}

QProcessEnvironment withUtf8Characters(const QProcessEnvironment& environment)
{
    // The C library takes the first of these that is set and not empty.
    QString effective;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        effective = environment.value(QLatin1String(variable));
        if (!effective.isEmpty())
            break;
    }
    if (namesUtf8(effective))
        return environment;
    QByteArray replacement;
    const QString language = effective.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (!language.isEmpty() && language != QLatin1String("C") && language != QLatin1String("POSIX")) {
        const QByteArray candidate = language.toLatin1() + ".UTF-8";
        if (installed(candidate))
            replacement = candidate;
    }
    if (replacement.isEmpty())
        replacement = utf8Name();
    if (replacement.isEmpty())
        return environment;
    QProcessEnvironment result = environment;
    const bool overridesAll = !environment.value(QStringLiteral("LC_ALL")).isEmpty();
    result.insert(overridesAll ? QStringLiteral("LC_ALL") : QStringLiteral("LC_CTYPE"),
                  QString::fromLatin1(replacement));
    return result;
}

Utf8Scope::Utf8Scope()
{
    const locale_t utf8 = utf8Locale();
    if (utf8 && !namesUtf8(QString::fromLatin1(::nl_langinfo(CODESET))))
        previous = ::uselocale(utf8);
}

Utf8Scope::~Utf8Scope()
{
    if (previous)
        ::uselocale(previous);
}

} // namespace CharacterLocale

#include "core/process/CharacterLocale.h"

#include <QCoreApplication>
#include <QDebug>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace CharacterLocale {

namespace {

const char* const LocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

bool installed(const QByteArray& name)
{
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    if (!locale)
        return false;
    ::freelocale(locale);
    return true;
}

bool processUsesUtf8()
{
    return namesUtf8(QString::fromLatin1(::nl_langinfo(CODESET)));
}

} // namespace

QByteArray utf8Name()
{
    static const QByteArray name = [] {
        for (const char* candidate : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (installed(candidate))
                return QByteArray(candidate);
        qWarning().noquote() << "No UTF-8 locale is installed: file names outside ASCII may not reach databases, "
                                "archives and outside programs intact";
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
    for (const char* variable : LocaleVariables) {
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

void useUtf8Characters()
{
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    const QProcessEnvironment wanted = withUtf8Characters(own);
    for (const char* variable : LocaleVariables) {
        const QString name = QLatin1String(variable);
        if (wanted.value(name) != own.value(name))
            qputenv(variable, wanted.value(name).toLatin1());
    }
    if (processUsesUtf8())
        return;
    // The session's own locale may name UTF-8 and yet not be installed.
    if (!std::setlocale(LC_CTYPE, "") || !processUsesUtf8()) {
        const QByteArray name = utf8Name();
        if (!name.isEmpty())
            std::setlocale(LC_CTYPE, name.constData());
    }
}

} // namespace CharacterLocale

namespace {

// The application object has set the locale from the environment by then.
void useUtf8CharactersFromTheStart()
{
    CharacterLocale::useUtf8Characters();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useUtf8CharactersFromTheStart)

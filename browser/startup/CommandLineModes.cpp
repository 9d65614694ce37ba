#include "browser/startup/CommandLineModes.h"

#include "browser/startup/Configuration.h"
#include "core/services/ServiceSettings.h"

namespace {

// The first variable present wins, even when empty.
QString firstPresent(const QProcessEnvironment& environment, const QStringList& names, const QString& fallback)
{
    for (const QString& name : names) {
        if (environment.contains(name))
            return environment.value(name);
    }
    return fallback;
}

int port(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 0 && value <= 65535 ? value : 0;
}

void applyMail(bool imap, const QProcessEnvironment& environment, Configuration& configuration)
{
    const QString server =
        firstPresent(environment, {QStringLiteral("MAIL_SERVER"), QStringLiteral("VELMO_MAIL_SERVER")},
                     ServiceSettings::value(imap ? ServiceSettings::ImapServer : ServiceSettings::Pop3Server));
    const QString portText = firstPresent(environment, {QStringLiteral("MAIL_PORT"), QStringLiteral("VELMO_MAIL_PORT")},
                                          imap ? QStringLiteral("993") : QStringLiteral("995"));
    const QString user =
        firstPresent(environment, {QStringLiteral("MAIL_USER"), QStringLiteral("VELMO_MAIL_USER")}, QString());
    const QString password =
        firstPresent(environment, {QStringLiteral("MAIL_PASSWORD"), QStringLiteral("VELMO_MAIL_PASSWORD")}, QString());
    const QString type = firstPresent(environment, {QStringLiteral("MAIL_TYPE")},
                                      imap ? QStringLiteral("IMAP") : QStringLiteral("POP3"));
    configuration.setMail(type, server, port(portText), user, password);
}

} // namespace

void CommandLineModes::apply(const QStringList& arguments, const QProcessEnvironment& environment,
                             Configuration& configuration)
{
    for (const QString& argument : arguments) {
        const QString word = argument.trimmed().toUpper();
        if (word == QLatin1String("MAIL=1") || word == QLatin1String("MAIL=IMAP")) {
            applyMail(true, environment, configuration);
        } else if (word == QLatin1String("MAIL=POP") || word == QLatin1String("MAIL=POP3")) {
            applyMail(false, environment, configuration);
        } else if (word == QLatin1String("MOBILE") || word.startsWith(QLatin1String("MOBILE="))) {
            QString device = QLatin1String(DefaultMobileDevice);
            if (word.startsWith(QLatin1String("MOBILE="))) {
                const QString trimmed = argument.trimmed();
                const QString serial = trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed();
                if (!serial.isEmpty() && serial != QLatin1String("1"))
                    device = serial;
            }
            if (environment.contains(QStringLiteral("VELMO_MOBILE")))
                device = environment.value(QStringLiteral("VELMO_MOBILE"));
            configuration.setMobile(device);
        }
    }
}

/*
 * Turns the mail and mobile words of the command line into calls of Configuration::setMail and
 * setMobile. Words are handled in list order, and since each setter switches the other mode off,
 * the last recognised word decides the mode. Mail fields are resolved one by one from the
 * overrides, the session and a fallback. Words that match nothing are skipped silently.
 */
#include "browser/startup/CommandLineModes.h"

#include "browser/startup/Configuration.h"
#include "core/library/SessionVariables.h"
#include "core/records/SessionEnvironment.h"
#include "core/services/ServiceSettings.h"

namespace {

// Gives 0 for text that is no decimal number or lies outside 0 to 65535: "993" gives 993, "70000"
// and "abc" give 0.
int port(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 0 && value <= 65535 ? value : 0;
}

// The override when the person starting the program set it (even empty), then the
// session's value when its variable is present, then the fallback.
QString chosen(const std::optional<QString>& override, const SessionEnvironment& session, const char* variable,
               const QString& sessionValue, const QString& fallback)
{
    if (override)
        return *override;
    // Presence decides, not content: a variable that is set but empty still beats the fallback.
    return session.has(variable) ? sessionValue : fallback;
}

void applyMail(bool imap, const SessionEnvironment& session, Configuration& configuration)
{
    namespace SV = SessionVariables;
    const SessionEnvironment::MailOverrides& overrides = session.mailOverrides;
    const SessionEnvironment::MailAccount account = session.mail.value_or(SessionEnvironment::MailAccount{});
    const QString server =
        chosen(overrides.server, session, SV::MailServer, account.server,
               ServiceSettings::value(imap ? ServiceSettings::ImapServer : ServiceSettings::Pop3Server));
    // The defaults hold only when no port was given. A port that is given but invalid ends as 0,
    // so an override of "99999" does not fall back to 993.
    int mailPort = imap ? 993 : 995;
    if (overrides.port)
        mailPort = port(*overrides.port);
    else if (session.has(SV::MailPort))
        mailPort = account.port >= 0 && account.port <= 65535 ? account.port : 0;
    const QString user = chosen(overrides.user, session, SV::MailUser, account.user, QString());
    const QString password = chosen(overrides.password, session, SV::MailPassword, account.password, QString());
    const QString type = overrides.type.value_or(imap ? QStringLiteral("IMAP") : QStringLiteral("POP3"));
    configuration.setMail(type, server, mailPort, user, password);
}

} // namespace

void CommandLineModes::apply(const QStringList& arguments, const SessionEnvironment& session,
                             Configuration& configuration)
{
    for (const QString& argument : arguments) {
        // The upper-cased copy serves for matching only; the serial is cut from the original
        // argument to keep its case.
        const QString word = argument.trimmed().toUpper();
        if (word == QLatin1String("MAIL=1") || word == QLatin1String("MAIL=IMAP")) {
            applyMail(true, session, configuration);
        } else if (word == QLatin1String("MAIL=POP") || word == QLatin1String("MAIL=POP3")) {
            applyMail(false, session, configuration);
        } else if (word == QLatin1String("MOBILE") || word.startsWith(QLatin1String("MOBILE="))) {
            QString device = QLatin1String(DefaultMobileDevice);
            if (word.startsWith(QLatin1String("MOBILE="))) {
                const QString trimmed = argument.trimmed();
                // For "mobile=ab12" the sign is at index 6, so the text from index 7, "ab12", is
                // the serial. "MOBILE=" and "MOBILE=1" keep the default device.
                const QString serial = trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed();
                if (!serial.isEmpty() && serial != QLatin1String("1"))
                    device = serial;
            }
            // The session's device wins even over a serial written in the argument.
            if (session.mobileDevice)
                device = *session.mobileDevice;
            configuration.setMobile(device);
        }
    }
}

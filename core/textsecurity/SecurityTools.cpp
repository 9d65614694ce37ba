/*
 * Holds the shared settings of the text tools (clipboard policy, external address, download folder
 * and size limits) and serves the requests that need little more than those settings. Setters
 * store a value and then announce it, so a slot that reads the property back sees the new one.
 * Requests on a text measure it against the stored limits or pass those limits on to the analyser,
 * then return a map. The clipboard functions first make sure that a graphical application exists.
 */
#include "core/textsecurity/SecurityTools.h"

#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityTimeParser.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>

SecurityTools::SecurityTools(QObject* parent) : QObject(parent) {}

void SecurityTools::setCanCopy(bool value)
{
    // An unchanged value emits nothing, so views bound to the property are not re-evaluated for a
    // repeated assignment.
    if (m_canCopy == value)
        return;
    m_canCopy = value;
    emit canCopyChanged();
}

void SecurityTools::setCanPaste(bool value)
{
    if (m_canPaste == value)
        return;
    m_canPaste = value;
    emit canPasteChanged();
}

void SecurityTools::setCyberChefUrl(const QString& url)
{
    const QString trimmed = url.trimmed();
    // Compared after trimming, so an address that differs only in surrounding white space counts
    // as no change.
    if (trimmed == m_cyberChefUrl)
        return;
    m_cyberChefUrl = trimmed;
    emit cyberChefUrlChanged();
}

QVariantMap SecurityTools::textLimits() const
{
    return {{QStringLiteral("transformHashBytes"), m_limits.transformHashBytes},
            {QStringLiteral("analyzeBytes"), m_limits.analyzeBytes},
            {QStringLiteral("externalSearchBytes"), m_limits.externalSearchBytes},
            {QStringLiteral("dnsHostnameCharacters"), m_limits.dnsHostnameCharacters},
            {QStringLiteral("reverseDnsAddressCharacters"), m_limits.reverseDnsAddressCharacters},
            {QStringLiteral("whoisHostnameCharacters"), m_limits.whoisHostnameCharacters}};
}

void SecurityTools::configureLimits(const QJsonObject& startupConfig)
{
    m_limits = SecurityLimits::fromStartupConfig(startupConfig);
    // Emitted even when the new limits equal the old ones, because the policies are not compared.
    emit textLimitsChanged();
}

void SecurityTools::setDownloadPath(const QString& path)
{
    const QString trimmed = path.trimmed();
    // Surrounding space goes first, then cleanPath folds the rest: " /a//b/../c/ " is stored as
    // "/a/c". A blank path resets the folder, which the default export address then skips.
    m_downloadPath = trimmed.isEmpty() ? QString() : QDir::cleanPath(trimmed);
}

void SecurityTools::clearClipboard()
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // and QGuiApplication::clipboard() must not be reached in either case. canCopy is not
    // consulted here, so clearing works even when copying is forbidden.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool SecurityTools::setClipboardText(const QString& text)
{
    if (!m_canCopy || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}

QVariantMap SecurityTools::securitySelectedTextLimitStatus(const QString& text) const
{
    // Measured once and compared with three limits. A text exactly at a limit is allowed: with a
    // limit of 10 bytes, size 10 passes and 11 does not.
    const qint64 size = SecurityLimits::utf8Size(text);
    return {{QStringLiteral("inputBytes"), size},
            {QStringLiteral("transformHashAllowed"), m_limits.transformHashBytes >= size},
            {QStringLiteral("analyzeAllowed"), m_limits.analyzeBytes >= size},
            {QStringLiteral("externalSearchAllowed"), m_limits.externalSearchBytes >= size},
            {QStringLiteral("transformHashLimitBytes"), m_limits.transformHashBytes},
            {QStringLiteral("analyzeLimitBytes"), m_limits.analyzeBytes},
            {QStringLiteral("externalSearchLimitBytes"), m_limits.externalSearchBytes}};
}

bool SecurityTools::overTransformLimit(const QString& text) const
{
    // The strict comparison is the exact opposite of the "transformHashAllowed" test, so the
    // status shown to a view and the refusal by an operation agree at the boundary.
    return SecurityLimits::utf8Size(text) > m_limits.transformHashBytes;
}

SecurityResultMap SecurityTools::transformLimitError(const QString& text) const
{
    return SecurityLimits::limitError(tr("Selected text is too large"), SecurityLimits::utf8Size(text),
                                      m_limits.transformHashBytes);
}

SecurityResultMap SecurityTools::securityTimeTransform(const QString& text, int operation, const QString& localeName,
                                                       int dateOrderOverride) const
{
    // Checked before any parsing, so an oversized text costs no more than its measurement.
    if (overTransformLimit(text))
        return transformLimitError(text);
    return SecurityTimeParser::transform(text, operation, localeName, dateOrderOverride);
}

QString SecurityTools::securityCurrentTime(int format) const
{
    return SecurityTimeParser::formatCurrentTime(QDateTime::currentDateTimeUtc(), format);
}

SecurityResultMap SecurityTools::securityAnalyzeTransform(const QString& text, int operation) const
{
    // Nothing is measured here, unlike in securityTimeTransform: the whole policy goes along with
    // the text.
    return SecurityAnalyzer::transform(text, operation, m_limits);
}

/*
 * Reads a JSON object of run options and copies its values onto an acquisition and, when there is
 * one, its case. Each value passes a type check first, so an option of the wrong type acts like a
 * missing one. The file reader gives an empty object on failure, and applying that object sets the
 * defaults. Options are looked up by key, so unknown keys have no effect.
 */
#include "manager/batch/AutomationOptions.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"

#include <QFile>
#include <QJsonDocument>

namespace {

// Nothing is converted: the text "true" or the number 1 gives the fallback.
bool automationFlag(const QJsonObject& options, const char* key, bool fallback)
{
    const QJsonValue value = options.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

QString automationText(const QJsonObject& options, const char* key)
{
    const QJsonValue value = options.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

namespace AutomationOptions {

QJsonObject readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? document.object() : QJsonObject();
}

void apply(const QJsonObject& options, Acquisition* acquisition, Case* caseRecord)
{
    acquisition->setDoOnlineReports(automationFlag(options, "saveEachEvidenceReportOnline", false));
    acquisition->setDoVideoRecording(automationFlag(options, "videoRecording", false));
    acquisition->setDoNetworkTraffic(automationFlag(options, "networkTraffic", false));
    acquisition->setDoApplicationNetworkHar(automationFlag(options, "applicationNetworkHar", false));
    acquisition->setDoChromiumNetLog(automationFlag(options, "chromiumNetLog", false));
    // The one flag here that is on unless the options turn it off.
    acquisition->setDoRealtimeEvidenceTimestamp(automationFlag(options, "realtimeEvidenceTimestamp", true));
    acquisition->setUserAgent(automationText(options, "browserUserAgent"));
    // caseRecord may be null; acquisition has to be a valid object.
    if (caseRecord)
        caseRecord->setDumpImages(automationFlag(options, "dumpImages", false));
    acquisition->setDoAutomaticTests(automationFlag(options, "automaticTests", false));
    acquisition->setDoWhois(automationFlag(options, "fetch_whois", false));
    acquisition->setDoRR(automationFlag(options, "deep_collection", false));
    acquisition->setDoDeepCookiesCollection(automationFlag(options, "deep_cookies_collection", false));
    // A whole number is required: 2 or 2.0 gives 2, while 2.5 or the text "2" gives 0.
    const QJsonValue consent = options.value(QLatin1String("cookie_consent_action"));
    acquisition->setCookieConsentAction(
        consent.isDouble() && consent.toDouble() == double(consent.toInt()) ? consent.toInt() : 0);
    acquisition->setDoSysInfo(automationFlag(options, "save_sysinfo", false));
    acquisition->setDoCertificates(automationFlag(options, "save_certificates", false));
    acquisition->setContentLanguage(automationText(options, "content_language"));
}

bool addViewer(const QJsonObject& options)
{
    return automationFlag(options, "add_viewer", false);
}

} // namespace AutomationOptions

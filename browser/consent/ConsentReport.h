#pragma once

#include <QJsonObject>
#include <QString>

// The consent reactor's reports on the page's console: "QXV-CONSENT:<token>:"
// and a JSON object telling a click. The page shares the console, so a report
// counts only for a token of ours and when it tells one direct click on an
// element matched by an explicit selector or by its exact text.
namespace ConsentReport {

inline const QString ReadyPrefix = QStringLiteral("QXV-CONSENT-READY:");
inline const QString ReportPrefix = QStringLiteral("QXV-CONSENT:");

struct Click
{
    QString token;
    QJsonObject detail;
};

// The token and detail of a click report; false for any other message.
bool read(const QString& message, Click* click);
// Whether the detail tells the first direct click on a matched element, with
// the matched text and the selector.
bool acceptedClick(const QJsonObject& detail);

} // namespace ConsentReport

#pragma once

#include "core/records/RequestResponse.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <memory>

namespace AccessLogFixtures {

// A finished exchange of the URL with the body, answered by 127.0.0.1:8443.
inline std::unique_ptr<RequestResponse> exchange(const QUrl& url, const QByteArray& body,
                                                 const QString& method = QStringLiteral("GET"))
{
    auto made = std::make_unique<RequestResponse>(1, QStringLiteral("GET / HTTP/1.1\r\n"), 1, 0, method, url, QUrl(),
                                                  QUrl(), 0, 0, QString(), QString());
    made->setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK\nContent-Type: text/html\nReferer: https://ref.test/"));
    made->setResponseMimeType(QStringLiteral("text/html"));
    made->setResponseBody(body);
    made->setResponseBodySize(body.size());
    made->setRemoteAddress(QUrl(QStringLiteral("https://127.0.0.1:8443")));
    return made;
}

// The lines of a file of JSON lines, each as an object (empty lines dropped).
inline QList<QJsonObject> jsonLines(const QByteArray& text)
{
    QList<QJsonObject> objects;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    }
    return objects;
}

} // namespace AccessLogFixtures

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The engine's DevTools target list (the "/json/list" answer): the page target
// whose address is the given marker, and its socket, which must be on
// 127.0.0.1.
namespace DevToolsTargetList {

struct Found
{
    // A page target with the marker is in the list.
    bool present = false;
    QString id;
    QUrl socketUrl;
    // Why the present target cannot be used; empty when it can.
    QString error;
};

Found find(const QByteArray& answer, const QString& marker);

} // namespace DevToolsTargetList

#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class DevToolsTarget;

// The bodies of documents that the engine shows in a viewer (a PDF) rather than
// in the page. The page's Network domain then reads the viewer's own small page
// as the document's body, and the served bytes reach only the cache. The Fetch
// domain holds each document and media response once its headers are in; for a
// viewer's document it reads the body the server sent, then every held response
// goes on. The same is done for the first document of a page whose own agent
// cannot keep its body (a new window whose page does not exist before its first
// navigation), and for an error answer to a media request or to a document
// that the engine plays (a video's address that answers 404): its player drops
// that body unread. Lives on the capture thread, next to its NetworkCapture.
class ViewerDocumentBodies : public QObject
{
    Q_OBJECT
public:
    // `wanted` tells, when a response is held, whether anything captures bodies.
    ViewerDocumentBodies(DevToolsTarget* target, std::function<bool()> wanted, QObject* parent = nullptr);

    // Holds document responses from now on; send before the Network domain is
    // enabled so that the first navigation is covered.
    void start();
    // Releases every held response; none is held afterwards.
    void stop();
    // Whether the body of the next document that succeeds is read too, not
    // only a viewer's.
    void setReadsNextDocument(bool next) { m_everyDocument = next; }
    // Given what lets the next document response go on, once its body (where
    // read) is kept; that response waits until then.
    using BeforeNextGoesOn = std::function<void(std::function<void()> goOn)>;
    void setBeforeNextGoesOn(BeforeNextGoesOn before) { m_beforeNext = std::move(before); }
    void onRequestPaused(const QJsonObject& params);

    // The served body of the network request, read when its response was held,
    // or the reason it could not be read. Given once; false when none was read.
    bool take(const QString& networkId, QByteArray* body, QString* error);
    bool has(const QString& networkId) const { return m_read.contains(networkId); }

    // Whether the engine hands a document with these response headers (Fetch's
    // name/value list) to a viewer.
    static bool shownByViewer(const QJsonArray& responseHeaders);
    // Whether the engine plays a document with these response headers in its
    // own player (a video or a sound).
    static bool playedByEngine(const QJsonArray& responseHeaders);
    // The same by the answer's media type ("video/mp4").
    static bool playedByEngine(const QString& mimeType);

signals:
    // A viewer's document of the frame was read: its served body, or the
    // reason it could not be read (the body is then empty).
    void documentRead(const QString& frameId, const QUrl& url, const QByteArray& body, const QString& error);

private:
    struct Read
    {
        QByteArray body;
        QString error;
    };
    // Lets the response go on, on the connection that holds it.
    void release(const QString& fetchId, int connection);
    // Keeps the read for the network request and tells of it.
    void keep(const QString& networkId, const QJsonObject& params, Read read, bool viewer);

    QPointer<DevToolsTarget> m_target;
    std::function<bool()> m_wanted;
    QHash<QString, Read> m_read;
    QList<QString> m_readOrder;
    bool m_stopped = false;
    bool m_everyDocument = false;
    BeforeNextGoesOn m_beforeNext;
};

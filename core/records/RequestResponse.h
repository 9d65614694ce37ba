/*
 * Declares the record of one HTTP exchange, with Qt properties for observed values and public
 * fields for plain data. Writing a public field sends no signal, so values that others watch have
 * to go through their setters. Some values are derived: the time stamp setter fills the date-time
 * and its text, the response header setter fills the header lines, protocol and status code, and
 * the body setters fill the sizes. The parent property links records to each other and is separate
 * from QObject ownership.
 */
#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

// Only pointers to the item are held, so a forward declaration is enough and the Qt GUI header
// stays out of this one.
class QStandardItem;

// One captured HTTP exchange: the request, the response, when it happened, its
// place in a redirect chain and whether a rule blocked it.
class VELMO_LIB_EXPORT RequestResponse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 requestTimeStamp READ requestTimeStamp WRITE setRequestTimeStamp NOTIFY requestTimeStampChanged)
    Q_PROPERTY(QString captureId READ captureId WRITE setCaptureId NOTIFY captureIdChanged)
    Q_PROPERTY(qint64 redirectIndex READ redirectIndex WRITE setRedirectIndex NOTIFY redirectIndexChanged)
    Q_PROPERTY(QString requestTimeStampGUI READ requestTimeStampGUI WRITE setRequestTimeStampGUI NOTIFY
                   requestTimeStampChanged)
    Q_PROPERTY(QUrl requestUrl READ requestUrl WRITE setRequestUrl NOTIFY requestUrlChanged)
    Q_PROPERTY(QString requestMethod READ requestMethod WRITE setRequestMethod NOTIFY requestMethodChanged)
    Q_PROPERTY(QString requestResourceType READ requestResourceType WRITE setRequestResourceType NOTIFY
                   requestResourceTypeChanged)
    Q_PROPERTY(QString responseMimeType READ responseMimeType WRITE setResponseMimeType NOTIFY responseMimeTypeChanged)
    Q_PROPERTY(
        QString responseRawHeaders READ responseRawHeaders WRITE setResponseRawHeaders NOTIFY responseRawHeadersChanged)
    Q_PROPERTY(
        QString requestRawHeaders READ requestRawHeaders WRITE setRequestRawHeaders NOTIFY requestRawHeadersChanged)
    Q_PROPERTY(QByteArray responseBody READ responseBody WRITE setResponseBody NOTIFY responseBodyChanged)
    Q_PROPERTY(QByteArray requestBody READ requestBody WRITE setRequestBody NOTIFY requestBodyChanged)
    Q_PROPERTY(QString blockedReason READ blockedReason WRITE setBlockedReason NOTIFY blockedReasonChanged)
    Q_PROPERTY(QString statusCode READ statusCode WRITE setStatusCode NOTIFY statusCodeChanged)
    Q_PROPERTY(QUrl remoteAddress READ remoteAddress WRITE setRemoteAddress NOTIFY remoteAddressChanged)
    Q_PROPERTY(RequestResponse* parent READ parent WRITE setParent NOTIFY parentChanged)
    Q_PROPERTY(quint32 id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(quint32 renderId READ renderId WRITE setRenderId NOTIFY renderIdChanged)
    Q_PROPERTY(bool blocked READ blocked WRITE setBlocked NOTIFY blockedChanged)
    Q_PROPERTY(qint64 responseBodySize READ responseBodySize WRITE setResponseBodySize NOTIFY responseBodySizeChanged)
    Q_PROPERTY(qint64 requestBodySize READ requestBodySize WRITE setRequestBodySize NOTIFY requestBodySizeChanged)
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)

public:
    // The last argument is the QObject owner, which deletes this record with itself; it does not
    // set the parent property. An empty key makes the constructor generate one.
    RequestResponse(quint32 id, const QString& requestRawHeaders, qint32 resourceTypeId, qint32 navigationTypeId,
                    const QString& method, const QUrl& requestUrl, const QUrl& firstPartyUrl, const QUrl& initiator,
                    qint64 requestTime, qint64 responseTime, const QString& target, const QString& key,
                    QObject* parent = nullptr);

    // Name of a web engine resource type id; "Unknown type" for any other id.
    static QString resourceTypeName(qint32 resourceTypeId);

    // The key passed to the constructor, or a generated UUID in braces when that was empty.
    QString exchangeKey;
    // Starts at -1; this class does not assign it.
    qint64 storedRowId = -1;
    // Lower-cased lines of the response headers with the status line first. getResponseHeader()
    // searches this list and not the raw text, so a direct change here alters its results.
    QStringList responseHeaderLines;
    // First word of the status line in lower case, such as "http/1.1"; refreshed by
    // setResponseRawHeaders().
    QString responseProtocol;
    QUrl firstPartyUrl;
    QUrl initiator;
    // Stored as passed to the constructor and independent of requestTimeStamp, which is taken from
    // the clock.
    qint64 requestTime = 0;
    qint64 responseTime = 0;
    QString target;
    // UTC form of requestTimeStamp. Assigning it directly would leave the number and the display
    // text at their old values; use setRequestTimeStamp().
    QDateTime requestDateTime;
    bool logged = false;
    // Index for resourceTypeName(). The default 0 is itself a valid id and reads as
    // ResourceTypeMainFrame, so it does not mean unknown.
    qint32 resourceTypeId = 0;
    qint32 navigationTypeId = 0;
    // Set by the producer of a workspace exchange: its tab, its resource and its workspace.
    QString tabUid;
    QString resourceUid;
    QString workspaceId;
    // The live request list's row of the exchange and the item that row was
    // inserted under; neither owned, null until the list shows the exchange.
    QStandardItem* treeItem = nullptr;
    QStandardItem* treeParentItem = nullptr;

    qint64 requestTimeStamp() const { return m_requestTimeStamp; }
    QString captureId() const { return m_captureId; }
    qint64 redirectIndex() const { return m_redirectIndex; }
    QString requestTimeStampGUI() const { return m_requestTimeStampGUI; }
    // Builds a new URL from the stored one's text on each call.
    QUrl requestUrl() const;
    QString requestMethod() const { return m_requestMethod; }
    // Worked out from resourceTypeId at each call, so there is no stored name that could fall out
    // of step.
    QString requestResourceType() const { return resourceTypeName(resourceTypeId); }
    QString responseMimeType() const { return m_responseMimeType; }
    QString responseRawHeaders() const { return m_responseRawHeaders; }
    QString requestRawHeaders() const { return m_requestRawHeaders; }
    QByteArray responseBody() const { return m_responseBody; }
    QByteArray requestBody() const { return m_requestBody; }
    QString blockedReason() const { return m_blockedReason; }
    QString statusCode() const { return m_statusCode; }
    QUrl remoteAddress() const { return m_remoteAddress; }
    // Hides QObject::parent(). Code that needs the owning object has to call QObject::parent()
    // explicitly.
    RequestResponse* parent() const { return m_parent.data(); }
    quint32 id() const { return m_id; }
    quint32 renderId() const { return m_renderId; }
    bool blocked() const { return m_blocked; }
    qint64 responseBodySize() const { return m_responseBodySize; }
    qint64 requestBodySize() const { return m_requestBodySize; }
    QString image() const { return m_image; }
    qint32 requestResourceTypeId() const { return resourceTypeId; }
    qint32 requestNavigationTypeId() const { return navigationTypeId; }

    // Milliseconds since the Unix epoch, taken as UTC.
    void setRequestTimeStamp(qint64 milliseconds);
    void setCaptureId(const QString& value);
    void setRedirectIndex(qint64 value);
    // Ignores its argument: the text is derived from the time stamp and changes only with it.
    void setRequestTimeStampGUI(const QString&) {}
    void setRequestUrl(const QUrl& value);
    void setRequestMethod(const QString& value);
    // Ignores its argument, as the name follows from resourceTypeId.
    void setRequestResourceType(const QString&) {}
    void setResponseMimeType(const QString& value);
    // NUL-separated lines become line feeds; also sets the protocol and status code.
    void setResponseRawHeaders(const QString& value);
    void setRequestRawHeaders(const QString& value);
    // Also sets responseBodySize to the byte count. A body equal to the stored one changes nothing
    // and sends no signal.
    void setResponseBody(const QByteArray& value);
    void setRequestBody(const QByteArray& value);
    void setBlockedReason(const QString& value);
    // Also called by setResponseRawHeaders(), so a code set by hand is replaced when new headers
    // arrive.
    void setStatusCode(const QString& value);
    void setRemoteAddress(const QUrl& value);
    // Accepts null to clear the link. Hides QObject::setParent(), so a call through this type does
    // not move ownership.
    void setParent(RequestResponse* value);
    void setId(quint32 value);
    void setRenderId(quint32 value);
    void setBlocked(bool value);
    // Can be set without a body, but a later setResponseBody() with a different body overwrites
    // it.
    void setResponseBodySize(qint64 value);
    void setRequestBodySize(qint64 value);
    void setImage(const QString& value);

    // The header line without the name, untrimmed; the name in lower case.
    QString getResponseHeader(const QString& name) const;
    // The header value without the name, trimmed.
    QString getRequestHeader(const QString& name) const;

signals:
    void remoteAddressChanged();
    void statusCodeChanged();
    void blockedReasonChanged();
    void requestBodyChanged();
    void responseBodyChanged();
    void parentChanged();
    void requestRawHeadersChanged();
    // Shared by the number and its display text, as both change together.
    void requestTimeStampChanged();
    void captureIdChanged();
    void redirectIndexChanged();
    void requestResourceTypeChanged();
    void responseRawHeadersChanged();
    void requestMethodChanged();
    void requestUrlChanged();
    void responseMimeTypeChanged();
    void responseBodySizeChanged();
    void imageChanged();
    void requestBodySizeChanged();
    void idChanged();
    void renderIdChanged();
    void blockedChanged();

private:
    qint64 m_requestTimeStamp = 0;
    QString m_captureId;
    // Starts at -1, so a first write of index 0 counts as a change and sends its signal.
    qint64 m_redirectIndex = -1;
    QString m_requestTimeStampGUI;
    QUrl m_requestUrl;
    QString m_requestMethod;
    QString m_responseMimeType;
    QString m_responseRawHeaders;
    // Kept in the case it arrived in; getRequestHeader() lower-cases a copy.
    QString m_requestRawHeaders;
    QByteArray m_responseBody;
    QByteArray m_requestBody;
    QString m_blockedReason;
    // Text and not a number, since it is cut from the status line unchecked.
    QString m_statusCode;
    QUrl m_remoteAddress;
    // Becomes null by itself when the other record is deleted, so parent() cannot return a
    // dangling pointer. That change sends no parentChanged signal.
    QPointer<RequestResponse> m_parent;
    quint32 m_id = 0;
    quint32 m_renderId = 0;
    bool m_blocked = false;
    // -1 stands for a size not yet set, which keeps it apart from a size of 0.
    qint64 m_responseBodySize = -1;
    qint64 m_requestBodySize = -1;
    QString m_image;
};

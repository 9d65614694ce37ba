#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// One message from the device, parsed from the bytes of the control socket.
class DeviceMsg : public QObject
{
    Q_OBJECT

public:
    enum DeviceMsgType { DMT_NULL = -1, DMT_GET_CLIPBOARD = 0 };

    // The largest message the mirroring server sends: it cuts the device
    // clipboard to fit. A longer one announced is refused, not waited for.
    static constexpr qint32 MaxSize = 1 << 18;
    static constexpr qint32 HeaderSize = 5;

    explicit DeviceMsg(QObject* parent = nullptr);

    // Parses one message from the start of the bytes: the bytes it used, 0 while
    // the message is incomplete, -1 when it cannot be parsed (an unknown type,
    // from its first byte on, or a length above MaxSize); refusal() then says why.
    qint32 deserialize(QByteArray& bytes);
    int type() const { return m_type; }
    void getClipboardMsgData(QString& text) const;
    QString refusal() const { return m_refusal; }

    // The complete messages at the start of the bytes, in order, and the
    // bytes they take. When what follows them is no message of the protocol,
    // `refusal` says why and the channel cannot go on; otherwise what follows
    // is the start of an incomplete message, shorter than MaxSize.
    struct Batch
    {
        std::vector<std::unique_ptr<DeviceMsg>> messages;
        qsizetype used = 0;
        QString refusal;
    };
    static Batch takeMessages(QByteArrayView bytes);

private:
    int m_type = DMT_NULL;
    QByteArray m_text; // with its terminating NUL
    QString m_refusal;
};

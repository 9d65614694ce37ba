#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One message from the device, parsed from the bytes of the control socket.
class DeviceMsg : public QObject
{
    Q_OBJECT

public:
    enum DeviceMsgType { DMT_NULL = -1, DMT_GET_CLIPBOARD = 0 };

    explicit DeviceMsg(QObject* parent = nullptr);

    // Parses one message from the start of the bytes: the bytes it used, 0 while
    // the message is incomplete, -1 when it cannot be parsed (an unknown type or
    // a length whose total does not fit the result).
    qint32 deserialize(QByteArray& bytes);
    int type() const { return m_type; }
    void getClipboardMsgData(QString& text) const;

private:
    int m_type = DMT_NULL;
    QByteArray m_text; // with its terminating NUL
};

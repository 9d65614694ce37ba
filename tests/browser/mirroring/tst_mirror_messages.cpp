// The control and device messages byte for byte, the controller's posting
// order and the device clipboard, and the defaults of a connection's parameters.

#include "shared/mirroring/ControlMsg.h"
#include "shared/mirroring/Controller.h"
#include "shared/mirroring/DeviceMsg.h"
#include "shared/mirroring/DeviceObserver.h"
#include "shared/mirroring/DeviceParams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<ControlMsg>)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

std::shared_ptr<ControlMsg> message(ControlMsg::ControlMsgType type)
{
    return std::make_shared<ControlMsg>(type);
}

} // namespace

class TestMirrorMessages : public QObject
{
    Q_OBJECT

private slots:
    void deviceParamsDefaults()
    {
        const mirror::DeviceParams params;
        QCOMPARE(params.tunnelPort, quint16(27183));
        QCOMPARE(params.maxSize, quint16(720));
        QCOMPARE(params.bitRate, quint32(2000000));
        QVERIFY(params.preferReverseTunnel);
        QVERIFY(params.displayEnabled);
        QCOMPARE(params.scid, quint32(0xFFFFFFFF));
        QVERIFY(params.serial.isEmpty() && params.localServerPath.isEmpty() && params.codecOptions.isEmpty() &&
                params.codecName.isEmpty() && params.recordFilePath.isEmpty() && params.keyMapScript.isEmpty());
        QCOMPARE(params.remoteServerPath, QStringLiteral("/data/local/tmp/mirror-server.jar"));
        QCOMPARE(params.serverVersion, QStringLiteral("4.0"));
        QCOMPARE(params.logLevel, QStringLiteral("debug"));
        QCOMPARE(params.recordFormat, QStringLiteral("mp4"));
        QCOMPARE(params.pushFilePath, QStringLiteral("/sdcard/"));

        // An observer that overrides nothing but onFrame ignores the rest.
        struct FrameOnly : mirror::DeviceObserver
        {
            int frames = 0;
            void onFrame(int, int, uint8_t*, uint8_t*, uint8_t*, int, int, int) override { ++frames; }
        } observer;
        mirror::DeviceObserver& base = observer;
        base.updateFPS(30);
        base.postGoHome();
        base.onFrame(1, 1, nullptr, nullptr, nullptr, 1, 1, 1);
        QCOMPARE(observer.frames, 1);
    }

    void controlMessages_data()
    {
        QTest::addColumn<std::shared_ptr<ControlMsg>>("msg");
        QTest::addColumn<QByteArray>("bytes");

        auto key = message(ControlMsg::CMT_INJECT_KEYCODE);
        key->setInjectKeycodeMsgData(AKEY_EVENT_ACTION_DOWN, AKEYCODE_HOME, 0, AMETA_NONE);
        QTest::newRow("key down of HOME") << key << hex("00 00 00000003 00000000 00000000");

        auto touch = message(ControlMsg::CMT_INJECT_TOUCH);
        touch->setInjectTouchMsgData(quint64(-2), AMOTION_EVENT_ACTION_DOWN, AMOTION_EVENT_BUTTON_PRIMARY,
                                     AMOTION_EVENT_BUTTON_PRIMARY, QRect(10, 20, 1080, 2400), 1.0f);
        QTest::newRow("touch of pointer -2")
            << touch << hex("02 00 FFFFFFFFFFFFFFFE 0000000A 00000014 0438 0960 FFFF 00000001 00000001");

        auto negativePressure = message(ControlMsg::CMT_INJECT_TOUCH);
        negativePressure->setInjectTouchMsgData(1, AMOTION_EVENT_ACTION_UP, AndroidMotioneventButtons(0),
                                                AndroidMotioneventButtons(0), QRect(0, 0, 2, 2), -0.5f);
        QTest::newRow("negative pressure is sent as the largest")
            << negativePressure << hex("02 01 0000000000000001 00000000 00000000 0002 0002 FFFF 00000000 00000000");

        auto scrollDown = message(ControlMsg::CMT_INJECT_SCROLL);
        scrollDown->setInjectScrollMsgData(QRect(1, 2, 100, 200), 0, -5, AndroidMotioneventButtons(0));
        QTest::newRow("scroll -5 is clamped to -1")
            << scrollDown << hex("03 00000001 00000002 0064 00C8 0000 8000 00000000");
        auto scrollUp = message(ControlMsg::CMT_INJECT_SCROLL);
        scrollUp->setInjectScrollMsgData(QRect(1, 2, 100, 200), 1, 1, AndroidMotioneventButtons(0));
        QTest::newRow("scroll +1") << scrollUp << hex("03 00000001 00000002 0064 00C8 7FFF 7FFF 00000000");

        auto clipboard = message(ControlMsg::CMT_SET_CLIPBOARD);
        QString abc = QStringLiteral("abc");
        clipboard->setSetClipboardMsgData(abc, true);
        QTest::newRow("set clipboard abc") << clipboard << hex("09 0000000000000000 01 00000003 616263");

        auto emptyClipboard = message(ControlMsg::CMT_SET_CLIPBOARD);
        QString empty;
        emptyClipboard->setSetClipboardMsgData(empty, false);
        QTest::newRow("empty clipboard") << emptyClipboard << hex("09 0000000000000000 00 00000000");

        auto text = message(ControlMsg::CMT_INJECT_TEXT);
        QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        text->setInjectTextMsgData(nul);
        QTest::newRow("text cut at NUL") << text << hex("01 00000002 6162");

        auto longText = message(ControlMsg::CMT_INJECT_TEXT);
        QString threeHundredOne(301, QLatin1Char('x'));
        longText->setInjectTextMsgData(threeHundredOne);
        QTest::newRow("text of 301 units") << longText << hex("01 0000012C") + QByteArray(300, 'x');

        auto back = message(ControlMsg::CMT_BACK_OR_SCREEN_ON);
        back->setBackOrScreenOnData(false);
        QTest::newRow("back or screen on, up") << back << hex("04 01");
        auto power = message(ControlMsg::CMT_SET_SCREEN_POWER_MODE);
        power->setDisplayPowerData(true);
        QTest::newRow("display power on") << power << hex("0A 01");
        auto getClipboard = message(ControlMsg::CMT_GET_CLIPBOARD);
        getClipboard->setGetClipboardMsgData(ControlMsg::GCCK_CUT);
        QTest::newRow("get clipboard, cut") << getClipboard << hex("08 02");
        for (const ControlMsg::ControlMsgType type :
             {ControlMsg::CMT_EXPAND_NOTIFICATION_PANEL, ControlMsg::CMT_EXPAND_SETTINGS_PANEL,
              ControlMsg::CMT_COLLAPSE_PANELS, ControlMsg::CMT_ROTATE_DEVICE})
            QTest::newRow(qPrintable(QStringLiteral("type %1 alone").arg(int(type))))
                << message(type) << QByteArray(1, char(type));
    }

    void controlMessages()
    {
        QFETCH(std::shared_ptr<ControlMsg>, msg);
        QFETCH(QByteArray, bytes);
        QCOMPARE(msg->serializeData().toHex(' '), bytes.toHex(' '));
    }

    void cutTextReplacesTheCallersString()
    {
        ControlMsg msg(ControlMsg::CMT_INJECT_TEXT);
        QString text(301, QLatin1Char('y'));
        msg.setInjectTextMsgData(text);
        QCOMPARE(text.size(), 300);
    }

    void deviceMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("text");
        QTest::newRow("four bytes") << hex("00000000") << 0 << QString();
        QTest::newRow("two of five text bytes") << hex("00 00000005 6162") << 0 << QString();
        QTest::newRow("complete") << hex("00 00000002 6162") << 7 << QStringLiteral("ab");
        QTest::newRow("complete, more follows") << hex("00 00000002 6162 00 000000") << 7 << QStringLiteral("ab");
        QTest::newRow("empty text") << hex("00 00000000") << 5 << QString();
        QTest::newRow("text with NUL") << hex("00 00000003 61 00 62") << 8 << QStringLiteral("a");
        QTest::newRow("unknown type") << hex("01 00000000") << -1 << QString();
        QTest::newRow("negative type") << hex("FF 00000000") << -1 << QString();
        // Nothing of the rest of its header makes an unknown type valid.
        QTest::newRow("unknown type, its first byte alone") << hex("01") << -1 << QString();
        QTest::newRow("unknown type, its first three bytes") << hex("02 0000") << -1 << QString();
        QTest::newRow("nothing") << QByteArray() << 0 << QString();
        // The device must not make the host read past its buffer, nor wait
        // for more than the largest message.
        QTest::newRow("length 0xFFFFFFFF") << hex("00 FFFFFFFF 6162") << -1 << QString();
        QTest::newRow("total of 2^31") << hex("00 7FFFFFFB 61") << -1 << QString();
        QTest::newRow("total of 2^31 - 1") << hex("00 7FFFFFFA 61") << -1 << QString();
        QTest::newRow("one above the largest") << hex("00 0003FFFC 61") << -1 << QString();
        QTest::newRow("largest, incomplete") << hex("00 0003FFFB 61") << 0 << QString();
    }

    void deviceMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, used);
        QFETCH(QString, text);
        if (used == -1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsupported device msg ")));
        DeviceMsg msg;
        QCOMPARE(msg.deserialize(bytes), used);
        QCOMPARE(msg.refusal().isEmpty(), used != -1);
        if (used > 0) {
            QCOMPARE(msg.type(), int(DeviceMsg::DMT_GET_CLIPBOARD));
            QString clipboard;
            msg.getClipboardMsgData(clipboard);
            QCOMPARE(clipboard, text);
        } else {
            QCOMPARE(msg.type(), int(DeviceMsg::DMT_NULL));
        }
    }

    void messageBatches_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("refusal");
        const QByteArray ab = hex("00 00000002 6162");
        const QByteArray largest = hex("00 0003FFFB") + QByteArray(DeviceMsg::MaxSize - 5, 'x');
        QTest::newRow("nothing") << QByteArray() << QStringList() << 0 << QString();
        QTest::newRow("two, then a part") << ab + ab + hex("00 0000") << QStringList{"ab", "ab"} << 14 << QString();
        QTest::newRow("the largest, then one byte")
            << largest + hex("00") << QStringList{QString(262139, QLatin1Char('x'))} << DeviceMsg::MaxSize << QString();
        QTest::newRow("one, then an unknown type")
            << ab + hex("01 00000000") + ab << QStringList{"ab"} << 7 << QStringLiteral("unknown message type 1");
        QTest::newRow("one, then the first byte of an unknown type")
            << ab + hex("7F") << QStringList{"ab"} << 7 << QStringLiteral("unknown message type 127");
        QTest::newRow("a length of 2 GiB") << hex("00 7FFFFFFA 6162") << QStringList() << 0
                                           << QStringLiteral("a message of 2147483647 bytes announced, above the "
                                                             "largest of 262144");
    }

    // The messages of the bytes at hand, in order, up to a refusal; what is
    // left waiting is shorter than the largest message.
    void messageBatches()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        QFETCH(int, used);
        QFETCH(QString, refusal);
        if (!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsupported device msg ")));
        const DeviceMsg::Batch batch = DeviceMsg::takeMessages(bytes);
        QStringList found;
        for (const std::unique_ptr<DeviceMsg>& message : batch.messages) {
            QString text;
            message->getClipboardMsgData(text);
            found.append(text);
        }
        QCOMPARE(found, texts);
        QCOMPARE(batch.used, qsizetype(used));
        QCOMPARE(batch.refusal, refusal);
        if (refusal.isEmpty())
            QVERIFY(bytes.size() - batch.used < DeviceMsg::MaxSize);
    }

    // Every message reaches the send function from the event loop, in the
    // order posted, a key click as down then up.
    void controllerSendsInPostingOrder()
    {
        QByteArray sent;
        int calls = 0;
        Controller controller([&](const QByteArray& bytes) -> qint64 {
            sent += bytes;
            ++calls;
            return bytes.size();
        });
        controller.postGoHome();
        QString text = QStringLiteral("hi");
        controller.postTextInput(text);
        controller.setDisplayPower(false);
        controller.postBackOrScreenOn(true);
        controller.collapsePanel();
        QVERIFY(sent.isEmpty());
        QTRY_COMPARE(calls, 6);
        QCOMPARE(sent.toHex(' '), hex("00 00 00000003 00000000 00000000"
                                      "00 01 00000003 00000000 00000000"
                                      "01 00000002 6869"
                                      "0A 00"
                                      "04 00"
                                      "07")
                                      .toHex(' '));
    }

    void deviceClipboardBecomesTheComputers()
    {
        Controller controller([](const QByteArray& bytes) -> qint64 { return bytes.size(); });
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QByteArray bytes = hex("00 00000005") + QByteArray("after");
        DeviceMsg msg;
        QCOMPARE(msg.deserialize(bytes), 10);
        controller.recvDeviceMsg(&msg);
        QCOMPARE(clipboard->text(), QStringLiteral("after"));

        QSignalSpy changed(clipboard, &QClipboard::dataChanged);
        QTest::ignoreMessage(QtDebugMsg, "Computer clipboard unchanged");
        controller.recvDeviceMsg(&msg);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestMirrorMessages)
#include "tst_mirror_messages.moc"

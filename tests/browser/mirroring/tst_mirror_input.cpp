// The investigator's input as control bytes: mouse, wheel and keys through the
// controller's converter, with positions scaled from the shown picture to the
// device frame; and the mirroring configuration files.

#include "shared/mirroring/Controller.h"
#include "shared/mirroring/InputConvert.h"
#include "shared/mirroring/KeyMap.h"
#include "shared/mirroring/MirrorConfig.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QWheelEvent>
#include <QtEndian>
#include <limits>

namespace {

// One inject-touch message as the device reads it.
struct Touch
{
    int action = -1;
    qint64 pointerId = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int pressure = 0;
    int actionButton = 0;
    int buttons = 0;
};

quint32 be32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 be16(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

Touch touchOf(const QByteArray& bytes)
{
    Touch touch;
    if (bytes.size() != 32 || bytes.at(0) != 2)
        return touch;
    touch.action = quint8(bytes.at(1));
    touch.pointerId = qint64(qFromBigEndian<quint64>(bytes.constData() + 2));
    touch.x = int(be32(bytes, 10));
    touch.y = int(be32(bytes, 14));
    touch.width = be16(bytes, 18);
    touch.height = be16(bytes, 20);
    touch.pressure = be16(bytes, 22);
    touch.actionButton = int(be32(bytes, 24));
    touch.buttons = int(be32(bytes, 28));
    return touch;
}

// A controller whose sent messages are kept one by one.
struct Channel
{
    QList<QByteArray> sent;
    Controller controller{[this](const QByteArray& bytes) -> qint64 {
        sent.append(bytes);
        return bytes.size();
    }};

    QList<QByteArray> drain()
    {
        QCoreApplication::sendPostedEvents(&controller);
        QList<QByteArray> taken;
        taken.swap(sent);
        return taken;
    }
};

QMouseEvent mouse(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, position, position, button, buttons, Qt::NoModifier);
}

} // namespace

class TestMirrorInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase() { QVERIFY(m_config.isValid()); }

    // A click at the shown picture's centre touches the frame's centre with
    // the mouse's pointer; a drag moves with pressure 0; a plain move and the
    // second press of a double click send nothing.
    void clickAndDrag()
    {
        Channel channel;
        const QSize frame(1080, 2400);
        const QSize shown(540, 1200);
        auto press = mouse(QEvent::MouseButtonPress, {270, 600}, Qt::LeftButton, Qt::LeftButton);
        auto move = mouse(QEvent::MouseMove, {300, 600}, Qt::NoButton, Qt::LeftButton);
        auto hover = mouse(QEvent::MouseMove, {310, 600}, Qt::NoButton, Qt::NoButton);
        auto release = mouse(QEvent::MouseButtonRelease, {270, 600}, Qt::LeftButton, Qt::NoButton);
        auto twice = mouse(QEvent::MouseButtonDblClick, {270, 600}, Qt::LeftButton, Qt::LeftButton);
        channel.controller.mouseEvent(&press, frame, shown);
        channel.controller.mouseEvent(&move, frame, shown);
        channel.controller.mouseEvent(&release, frame, shown);
        channel.controller.mouseEvent(&hover, frame, shown);
        channel.controller.mouseEvent(&twice, frame, shown);
        const QList<QByteArray> sent = channel.drain();
        QCOMPARE(sent.size(), 3);
        const Touch down = touchOf(sent.at(0));
        QCOMPARE(down.action, 0);
        QCOMPARE(down.pointerId, qint64(-2));
        QCOMPARE(QPoint(down.x, down.y), QPoint(540, 1200));
        QCOMPARE(QSize(down.width, down.height), frame);
        QCOMPARE(down.pressure, 0xFFFF);
        QCOMPARE(down.actionButton, 1);
        QCOMPARE(down.buttons, 1);
        const Touch moved = touchOf(sent.at(1));
        QCOMPARE(moved.action, 2);
        QCOMPARE(moved.x, 600);
        QCOMPARE(moved.pressure, 0);
        const Touch up = touchOf(sent.at(2));
        QCOMPARE(up.action, 1);
        QCOMPARE(up.buttons, 0);
        QCOMPARE(up.pressure, 0);
    }

    void scaling_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("rounded up") << QPointF(1.5, 0) << QSize(1080, 100) << QSize(400, 100) << QPoint(4, 0);
        QTest::newRow("rounded up from 0.54") << QPointF(0.2, 0) << QSize(1080, 100) << QSize(400, 100) << QPoint(1, 0);
        QTest::newRow("half away from zero") << QPointF(-0.5, 0.5) << QSize(10, 10) << QSize(10, 10) << QPoint(-1, 1);
        QTest::newRow("no shown width saturates")
            << QPointF(5, 5) << QSize(10, 10) << QSize(0, 10) << QPoint(std::numeric_limits<int>::max(), 5);
        QTest::newRow("nothing shown at all") << QPointF(0, 0) << QSize(10, 10) << QSize(0, 0) << QPoint(0, 0);
    }

    void scaling()
    {
        QFETCH(QPointF, position);
        QFETCH(QSize, frame);
        QFETCH(QSize, shown);
        QFETCH(QPoint, expected);
        QCOMPARE(InputConvertBase::scaledToFrame(position, frame, shown), expected);
    }

    // One wheel event is one scroll step, whatever its angle.
    void wheelSteps_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("notch up") << QPoint(0, 120) << 1 << 0 << 0x7FFF;
        QTest::newRow("small down") << QPoint(0, -15) << 1 << 0 << -0x8000;
        QTest::newRow("left") << QPoint(-240, 0) << 1 << -0x8000 << 0;
        QTest::newRow("no angle") << QPoint(0, 0) << 0 << 0 << 0;
    }

    void wheelSteps()
    {
        QFETCH(QPoint, angle);
        QFETCH(int, messages);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        Channel channel;
        QWheelEvent wheel({100, 50}, {100, 50}, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        channel.controller.wheelEvent(&wheel, QSize(400, 200), QSize(200, 100));
        const QList<QByteArray> sent = channel.drain();
        QCOMPARE(sent.size(), messages);
        if (!messages)
            return;
        const QByteArray& bytes = sent.first();
        QCOMPARE(bytes.size(), 21);
        QCOMPARE(int(bytes.at(0)), 3);
        QCOMPARE(QPoint(int(be32(bytes, 1)), int(be32(bytes, 5))), QPoint(200, 100));
        QCOMPARE(int(qint16(be16(bytes, 13))), qint16(horizontal));
        QCOMPARE(int(qint16(be16(bytes, 15))), qint16(vertical));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("keycode");
        QTest::addColumn<int>("metastate");
        QTest::newRow("shift 1 is !") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 8 << 0x1;
        QTest::newRow("ctrl c") << int(Qt::Key_C) << int(Qt::ControlModifier) << 31 << 0x1000;
        QTest::newRow("alt a") << int(Qt::Key_A) << int(Qt::AltModifier) << 0 << 0;
        QTest::newRow("meta z") << int(Qt::Key_Z) << int(Qt::MetaModifier) << 0 << 0;
        QTest::newRow("alt left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 21 << 0x2;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 160 << 0;
        QTest::newRow("zero") << int(Qt::Key_0) << 0 << 7 << 0;
        QTest::newRow("nine") << int(Qt::Key_9) << 0 << 16 << 0;
        QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << int(Qt::ShiftModifier) << 68 << 0x1;
        QTest::newRow("brace right") << int(Qt::Key_BraceRight) << 0 << 72 << 0;
        QTest::newRow("umlaut is no key") << int(Qt::Key_Adiaeresis) << 0 << 0 << 0;
        QTest::newRow("F1 is no key") << int(Qt::Key_F1) << 0 << 0 << 0;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, keycode);
        QFETCH(int, metastate);
        Channel channel;
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        channel.controller.keyEvent(&press, QSize(), QSize());
        const QList<QByteArray> sent = channel.drain();
        QCOMPARE(sent.size(), keycode ? 1 : 0);
        if (!keycode)
            return;
        QCOMPARE(sent.first().size(), 14);
        QCOMPARE(int(sent.first().at(1)), 0);
        QCOMPARE(int(be32(sent.first(), 2)), keycode);
        QCOMPARE(int(be32(sent.first(), 6)), 0);
        QCOMPARE(int(be32(sent.first(), 10)), metastate);
    }

    // Automatic repeats count on from the converter's last key message; the
    // next plain press starts from 0 again.
    void keyRepeats()
    {
        Channel channel;
        const auto key = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, QString(), repeat);
            channel.controller.keyEvent(&event, QSize(), QSize());
        };
        key(QEvent::KeyPress, false);
        key(QEvent::KeyPress, true);
        key(QEvent::KeyRelease, true);
        key(QEvent::KeyPress, false);
        const QList<QByteArray> sent = channel.drain();
        QCOMPARE(sent.size(), 4);
        QList<int> repeats;
        for (const QByteArray& bytes : sent)
            repeats << int(be32(bytes, 6));
        QCOMPARE(repeats, (QList<int>{0, 1, 2, 0}));
    }

    // Each loader error is logged with its message; an error leaves a map
    // that binds nothing, a node warning skips only its node.
    void keyMapLoading_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("qBound");
        const QString click =
            QStringLiteral(R"({"type":"KMT_CLICK","key":"Key_Q","pos":{"x":0.5,"y":0.5},"switchMap":false})");
        QTest::newRow("not json") << QStringLiteral("{") << QStringLiteral("json error: *") << false;
        QTest::newRow("no switch key") << QStringLiteral("{}") << QStringLiteral("json error: no find switchKey")
                                       << false;
        QTest::newRow("switch key invalid") << QStringLiteral(R"({"switchKey":"Key_Nope"})")
                                            << QStringLiteral("json error: switchKey invalid") << false;
        QTest::newRow("no speed ratio")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"startPos":{"x":0.5,"y":0.5}}})")
            << QStringLiteral("json error: speedRatio setting is missing in mouseMoveMap!") << false;
        QTest::newRow("speed ratio too small")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":0.0005,)"
                              R"("startPos":{"x":0.5,"y":0.5}}})")
            << QStringLiteral("json error: Minimum speedRatio is 0.001") << false;
        QTest::newRow("no start position")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":2}})")
            << QStringLiteral("json error: mouseMoveMap on find startPos") << false;
        QTest::newRow("small eyes without type")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":2,)"
                              R"("startPos":{"x":0.5,"y":0.5},"smallEyes":{}}})")
            << QStringLiteral("json error: smallEyes no find node type") << false;
        QTest::newRow("small eyes not a click")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":2,)"
                              R"("startPos":{"x":0.5,"y":0.5},"smallEyes":{"type":"KMT_DRAG"}}})")
            << QStringLiteral("json error: smallEyes just support KMT_CLICK") << false;
        QTest::newRow("small eyes format")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":2,)"
                              R"("startPos":{"x":0.5,"y":0.5},"smallEyes":{"type":"KMT_CLICK"}}})")
            << QStringLiteral("json error: smallEyes node format error") << false;
        QTest::newRow("small eyes key")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":2,)"
                              R"("startPos":{"x":0.5,"y":0.5},"smallEyes":{"type":"KMT_CLICK","key":"Nope",)"
                              R"("pos":{"x":0.1,"y":0.1},"switchMap":false}}})")
            << QStringLiteral("json error: keyMapNodes node invalid key: Nope") << false;
        QTest::newRow("node not an object ends the loading")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[%1,7]})").arg(click)
            << QStringLiteral("json error: keyMapNodes node must be json object") << false;
        QTest::newRow("node without type")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[%1,{}]})").arg(click)
            << QStringLiteral("json error: keyMapNodes no find node type") << false;
        QTest::newRow("unknown type is skipped")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[{"type":"KMT_NOPE"},%1]})").arg(click)
            << QStringLiteral("json error: keyMapNodes invalid node type: KMT_NOPE") << true;
        QTest::newRow("format error is skipped")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[{"type":"KMT_CLICK"},%1]})").arg(click)
            << QStringLiteral("json error: keyMapNodes node format error") << true;
        QTest::newRow("invalid key is skipped")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[{"type":"KMT_CLICK","key":"Qq",)"
                              R"("pos":{"x":0.5,"y":0.5},"switchMap":false},%1]})")
                   .arg(click)
            << QStringLiteral("json error: keyMapNodes node invalid key: Qq") << true;
        QTest::newRow("empty click sequence is skipped")
            << QStringLiteral(R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[{"type":"KMT_CLICK_MULTI",)"
                              R"("key":"Key_W","clickNodes":[]},%1]})")
                   .arg(click)
            << QStringLiteral("json error: clickNodes is empty") << true;
    }

    void keyMapLoading()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        QFETCH(bool, qBound);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') +
                                                              QRegularExpression::escape(message).replace(
                                                                  QStringLiteral("\\*"), QStringLiteral(".*")) +
                                                              QLatin1Char('$')));
        KeyMap map;
        map.loadKeyMap(script);
        QCOMPARE(map.getKeyMapNodeKey(Qt::Key_Q).type == KeyMap::KMT_CLICK, qBound);
    }

    // A script's numbers beyond the range of the fields they fill are held at
    // the range's ends.
    void keyMapNumbersBeyondTheirTypes()
    {
        KeyMap map;
        map.loadKeyMap(QStringLiteral(
            R"({"switchKey":"Key_QuoteLeft","mouseMoveMap":{"speedRatio":1e300,"startPos":{"x":0.5,"y":0.5}},)"
            R"("keyMapNodes":[{"type":"KMT_CLICK_MULTI","key":"Key_Q","clickNodes":[{"delay":1e117,"pos":{"x":0.1,"y":0.1}}]},)"
            R"({"type":"KMT_DRAG","key":"Key_W","startPos":{"x":0.1,"y":0.1},"endPos":{"x":0.2,"y":0.2},)"
            R"("startDelay":-1e200,"dragSpeed":1e300}]})"));
        const KeyMap::KeyMapNode& click = map.getKeyMapNodeKey(Qt::Key_Q);
        QCOMPARE(click.type, KeyMap::KMT_CLICK_MULTI);
        QCOMPARE(click.binding.clickNodes[0].delay, std::numeric_limits<int>::max());
        const KeyMap::KeyMapNode& drag = map.getKeyMapNodeKey(Qt::Key_W);
        QCOMPARE(drag.type, KeyMap::KMT_DRAG);
        QCOMPARE(drag.startDelay, std::numeric_limits<int>::min());
        QCOMPARE(drag.dragSpeed, std::numeric_limits<float>::max());
        QCOMPARE(map.getMouseMoveMap().speedRatio.x(), qreal(std::numeric_limits<float>::max()));
    }

    // The switch key turns the custom mode on; a tap node's key then touches
    // its fraction of the current frame, down on press and up on release, and
    // the later of two nodes on one key wins. Back in normal mode the key is
    // an ordinary key again.
    void keyMapTap()
    {
        Channel channel;
        channel.controller.updateScript(QStringLiteral(
            R"({"switchKey":"Key_QuoteLeft","keyMapNodes":[)"
            R"({"type":"KMT_CLICK","key":"Key_Q","pos":{"x":0.9,"y":0.9},"switchMap":false},)"
            R"({"type":"KMT_CLICK","key":"Key_Q","pos":{"x":0.25,"y":0.75},"switchMap":false},)"
            R"({"type":"KMT_CLICK","key":"RightButton","pos":{"x":0.5,"y":0.5},"switchMap":false},)"
            R"({"type":"KMT_DRAG","key":"Key_D","startPos":{"x":0.5,"y":0.5},"endPos":{"x":0.505,"y":0.5}}]})"));
        QVERIFY(!channel.controller.isCurrentCustomKeymap());
        const QSize frame(1080, 2400);
        const auto key = [&](QEvent::Type type, int code) {
            QKeyEvent event(type, code, Qt::NoModifier);
            channel.controller.keyEvent(&event, frame, QSize(540, 1200));
        };
        key(QEvent::KeyPress, Qt::Key_QuoteLeft);
        key(QEvent::KeyRelease, Qt::Key_QuoteLeft);
        QVERIFY(channel.controller.isCurrentCustomKeymap());
        key(QEvent::KeyPress, Qt::Key_Q);
        key(QEvent::KeyRelease, Qt::Key_Q);
        QList<QByteArray> sent = channel.drain();
        QCOMPARE(sent.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Touch touch = touchOf(sent.at(i));
            QCOMPARE(touch.action, i);
            QCOMPARE(touch.pointerId, qint64(0));
            QCOMPARE(QPoint(touch.x, touch.y), QPoint(270, 1800));
            QCOMPARE(QSize(touch.width, touch.height), frame);
        }
        // A mouse button bound by the map taps, instead of going Back.
        auto press = mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
        auto release = mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);
        channel.controller.mouseEvent(&press, frame, QSize(540, 1200));
        channel.controller.mouseEvent(&release, frame, QSize(540, 1200));
        sent = channel.drain();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(QPoint(touchOf(sent.at(1)).x, touchOf(sent.at(1)).y), QPoint(540, 1200));
        // A drag shorter than one step lifts its finger at once.
        key(QEvent::KeyPress, Qt::Key_D);
        sent = channel.drain();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(touchOf(sent.at(0)).action, 0);
        QCOMPARE(touchOf(sent.at(1)).action, 1);

        key(QEvent::KeyPress, Qt::Key_QuoteLeft);
        QVERIFY(!channel.controller.isCurrentCustomKeymap());
        key(QEvent::KeyPress, Qt::Key_Q);
        sent = channel.drain();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().size(), 14);
        QCOMPARE(int(be32(sent.first(), 2)), 45);
        // An empty script gives ordinary input again.
        channel.controller.updateScript(QString());
        QVERIFY(!channel.controller.isCurrentCustomKeymap());
    }

    // The configuration folder is QUORVEX_MIRROR_CONFIG_PATH (set by main);
    // empty files give the defaults, and a written record reads back.
    void configuration()
    {
        MirrorConfig& config = MirrorConfig::getInstance();
        QCOMPARE(MirrorConfig::getConfigPath(), m_config.path());
        const MirrorUserBootConfig defaults = config.getUserBootConfig();
        QCOMPARE(defaults.bitRate, 2000000u);
        QCOMPARE(defaults.maxSizeIndex, 2);
        QVERIFY(defaults.reverseConnect && defaults.autoUpdateDevice && defaults.showToolbar);
        QVERIFY(!defaults.keepAlive && !defaults.recordScreen && defaults.recordPath.isEmpty());
        QCOMPARE(config.getServerPath(), QStringLiteral("/data/local/tmp/mirror-server.jar"));
        QCOMPARE(config.getMaxFps(), 0);
        QCOMPARE(config.getServerVersion(), QStringLiteral("4.0"));
        QCOMPARE(config.getNickName(QStringLiteral("never")), QStringLiteral("Phone"));

        MirrorUserBootConfig written = defaults;
        written.bitRate = 2500000;
        written.lockOrientationIndex = 3;
        written.keepAlive = true;
        written.recordPath = QStringLiteral("/tmp/a b");
        config.setUserBootConfig(written);
        QVERIFY(config.getUserBootConfig() == written);
        QSettings file(m_config.filePath(QStringLiteral("userdata.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("common/BitRate")).toString(), QStringLiteral("2500000"));
        QCOMPARE(file.value(QStringLiteral("common/KeepAlive")).toString(), QStringLiteral("true"));

        config.setRect(QStringLiteral("SER1"), QRect(10, 20, 300, 400));
        QCOMPARE(config.getRect(QStringLiteral("SER1")), QRect(10, 20, 300, 400));
        QCOMPARE(config.getRect(QStringLiteral("SER2")), QRect(-1, -1, -1, -1));
    }

    // Without a usable QUORVEX_MIRROR_CONFIG_PATH the folder is "config" in
    // the program folder, never in the working folder.
    void configurationFolderFallback_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::newRow("unset") << QString();
        QTest::newRow("a file") << QCoreApplication::applicationFilePath();
        QTest::newRow("a missing folder") << m_config.filePath(QStringLiteral("missing"));
        QTest::newRow("relative") << QStringLiteral(".");
    }

    void configurationFolderFallback()
    {
        QFETCH(QString, variable);
        QTemporaryDir working;
        QVERIFY(working.isValid());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QLatin1String(mirror::environment::ConfigPath));
        if (!variable.isNull())
            environment.insert(QLatin1String(mirror::environment::ConfigPath), variable);
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(working.path());
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-config-path")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/config"));
    }

public:
    QString configPath() const { return m_config.path(); }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--print-config-path") {
        printf("%s\n", qPrintable(MirrorConfig::getConfigPath()));
        return 0;
    }
    TestMirrorInput test;
    qputenv(mirror::environment::ConfigPath, test.configPath().toLocal8Bit());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mirror_input.moc"

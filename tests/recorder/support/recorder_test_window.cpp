// A window of its own process for the recorder's tests and benchmark, which
// tells its X11 id on standard output ("window <id>") once it is painted:
//   recorder-test-window MODE X Y WIDTH HEIGHT [TITLE] [SOUND]
// MODE "white" fills it white, "flash" cycles red, green and blue every
// 300 ms, "pattern" moves bars across it 25 times a second, "beep" is black
// and turns white for 400 ms every 2000 ms, starting paplay on the SOUND file
// as it paints the white.

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

class TestWindow : public QRasterWindow
{
public:
    TestWindow(const QString& mode, const QString& sound) : m_mode(mode), m_sound(sound)
    {
        m_clock.start();
        if (m_mode != QLatin1String("white")) {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { update(); });
            timer->start(m_mode == QLatin1String("flash") ? 300 : m_mode == QLatin1String("beep") ? 5 : 40);
        }
        if (m_mode == QLatin1String("beep")) {
            // A silent first run, so that no beep waits for paplay to load.
            QProcess::startDetached(QStringLiteral("paplay"), {QStringLiteral("--volume=0"), m_sound});
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area(QPoint(0, 0), size());
        if (m_mode == QLatin1String("flash")) {
            static const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
            painter.fillRect(area, colours[(m_clock.elapsed() / 300) % 3]);
        } else if (m_mode == QLatin1String("beep")) {
            const qint64 period = m_clock.elapsed() / 2000;
            const bool white = m_clock.elapsed() % 2000 < 400 && period > 0;
            painter.fillRect(area, white ? Qt::white : Qt::black);
            if (white && period != m_beeped) {
                m_beeped = period;
                QProcess::startDetached(QStringLiteral("paplay"), {QStringLiteral("--latency-msec=10"), m_sound});
                std::printf("beep %lld\n", static_cast<long long>(period));
                std::fflush(stdout);
            }
        } else if (m_mode == QLatin1String("pattern")) {
            painter.fillRect(area, QColor(30, 30, 60));
            const int shift = int(m_clock.elapsed() / 10) % 160;
            for (int x = -160 + shift; x < width(); x += 160)
                painter.fillRect(QRect(x, 0, 80, height()), QColor(200, 180, 40));
            painter.fillRect(QRect(0, (shift * 4) % std::max(1, height()), width(), 40), QColor(20, 160, 220));
        } else {
            painter.fillRect(area, Qt::white);
        }
        if (!m_told) {
            m_told = true;
            std::printf("window %llu\n", static_cast<unsigned long long>(winId()));
            std::fflush(stdout);
        }
    }

private:
    QString m_mode;
    QString m_sound;
    QElapsedTimer m_clock;
    qint64 m_beeped = 0;
    bool m_told = false;
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 6)
        return 2;
    TestWindow window(arguments.at(1), arguments.value(7));
    window.setTitle(arguments.value(6, QStringLiteral("Recorder test window")));
    window.setGeometry(arguments.at(2).toInt(), arguments.at(3).toInt(), arguments.at(4).toInt(),
                       arguments.at(5).toInt());
    window.show();
    return app.exec();
}

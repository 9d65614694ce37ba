// A window of its own process for the recorder's tests and benchmark, which
// tells its X11 id on standard output ("window <id>") once it is painted:
//   recorder-test-window MODE X Y WIDTH HEIGHT [TITLE]
// MODE "white" fills it white, "flash" cycles red, green and blue every
// 300 ms, "pattern" moves bars across it 25 times a second.

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

class TestWindow : public QRasterWindow
{
public:
    explicit TestWindow(const QString& mode) : m_mode(mode)
    {
        m_clock.start();
        if (m_mode != QLatin1String("white")) {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { update(); });
            timer->start(m_mode == QLatin1String("flash") ? 300 : 40);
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
    QElapsedTimer m_clock;
    bool m_told = false;
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 6)
        return 2;
    TestWindow window(arguments.at(1));
    window.setTitle(arguments.value(6, QStringLiteral("Recorder test window")));
    window.setGeometry(arguments.at(2).toInt(), arguments.at(3).toInt(), arguments.at(4).toInt(),
                       arguments.at(5).toInt());
    window.show();
    return app.exec();
}

// A plain window of its own process: title from the first argument, its place
// (0 to 3) from the second, then "tool" (a utility window) or "minimized".

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

class PlainWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::darkCyan); }
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    PlainWindow window;
    window.setTitle(arguments.value(1));
    if (arguments.contains(QStringLiteral("tool")))
        window.setFlag(Qt::Tool);
    window.resize(200, 120);
    const int slot = arguments.value(2).toInt();
    window.setPosition(40 + 260 * (slot % 2), 40 + 200 * (slot / 2));
    if (arguments.contains(QStringLiteral("minimized")))
        window.showMinimized();
    else
        window.show();
    return app.exec();
}

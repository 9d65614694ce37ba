// A drag source for the program tests: a small window that, on a press of the
// left button, drags the URLs of its arguments (files given as paths) and
// prints the action the drop target took ("link", "copy", "move" or "ignore")
// before it ends.

#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QUrl>

#include <cstdio>

namespace {

class DropSourceWindow : public QRasterWindow
{
public:
    explicit DropSourceWindow(QList<QUrl> urls) : m_urls(std::move(urls)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkGreen); }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls(m_urls);
        QDrag drag(this);
        drag.setMimeData(data);
        const Qt::DropAction action = drag.exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        const char* name = action == Qt::LinkAction   ? "link"
                           : action == Qt::CopyAction ? "copy"
                           : action == Qt::MoveAction ? "move"
                                                      : "ignore";
        std::printf("%s\n", name);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    QList<QUrl> m_urls;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QList<QUrl> urls;
    for (const QString& argument : application.arguments().mid(1))
        urls.append(QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath()));
    DropSourceWindow window(urls);
    window.setTitle(QStringLiteral("drop source"));
    window.setGeometry(20, 900, 120, 120);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

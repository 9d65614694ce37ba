// Qt Quick Test cases of the case manager's controls (the tst_*.qml files beside
// this one). The controls come from the program's resources at "qrc:/"; the
// cases import that folder as KalventUi.

#include "manager/controls/ControlTypes.h"
#include "tests/support/ClipboardHelper.h"

#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

// What the cases need beyond QML: the clipboard and image files.
class ControlsTestHelper : public ClipboardHelper
{
    Q_OBJECT

public:
    explicit ControlsTestHelper(const QString& folder) : m_folder(folder) {}

    // A PNG image of the given size in two colours (left half, right half).
    Q_INVOKABLE QUrl imageFile(int width, int height)
    {
        const QString path = QStringLiteral("%1/image-%2x%3.png").arg(m_folder).arg(width).arg(height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0x20, 0x80, 0x40));
        QPainter painter(&image);
        painter.fillRect(width / 2, 0, width - width / 2, height, QColor(0xC0, 0x30, 0x30));
        painter.end();
        if (!image.save(path, "PNG"))
            return {};
        return QUrl::fromLocalFile(path);
    }

    // A file that claims to be a PNG image and is none.
    Q_INVOKABLE QUrl brokenImageFile()
    {
        const QString path = m_folder + QStringLiteral("/broken.png");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("\x89PNG\r\n\x1a\n not an image") < 0)
            return {};
        return QUrl::fromLocalFile(path);
    }

private:
    QString m_folder;
};

class ControlsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        ControlTypes::registerTypes();
        m_helper = std::make_unique<ControlsTestHelper>(m_folder.path());
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ControlsTestHelper> m_helper;
};

QUICK_TEST_MAIN_WITH_SETUP(manager_controls, ControlsSetup)
#include "tst_manager_controls.moc"

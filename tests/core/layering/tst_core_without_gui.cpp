// Under a plain QCoreApplication the library works, and its functions that paint
// text or pixmaps refuse instead of aborting the process.

#include "core/objects/ObjectBase.h"
#include "core/records/Acquisition.h"
#include "core/records/SystemVars.h"
#include "core/reports/Report.h"
#include "core/util/Util.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes a picture of one colour as PNG in memory. QImage, unlike QPixmap, can be used without a
// GUI application, so the tests can make their input themselves.
QByteArray pngOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

class TestCoreWithoutGui : public QObject
{
    Q_OBJECT

private slots:
    // Guards the premise of the class: with a QGuiApplication running, the refusals below would
    // not be tested at all.
    void initTestCase() { QVERIFY(!qobject_cast<QGuiApplication*>(QCoreApplication::instance())); }

    void imagesTextAndPageshots()
    {
        QCOMPARE(Util::parsePlainText(QStringLiteral("<p>a <b>b</b></p><p>c</p>")), QStringLiteral("a b c"));

        ObjectBase object;
        object.setImageByteArray(pngOf(3, 2));
        // The prefix shows that the image was stored as a PNG data address without a pixmap being
        // needed.
        QVERIFY(object.imageBase64().startsWith(QStringLiteral("data:image/png;base64,")));

        QTemporaryDir dir;
        QVERIFY(QImage::fromData(pngOf(40, 4)).save(dir.filePath(QStringLiteral("E-1-Pageshot-0001.png"))));
        QStringList documents;
        QVERIFY(Util::splitPageshots(dir.path(), dir.filePath(QStringLiteral("out")), documents));
        QCOMPARE(documents.size(), 1);
        QVERIFY(QFileInfo(documents.first()).size() > 0);
    }

    void paintingRefuses()
    {
        // A valid logo is set first, so that the null icon can only be due to the missing GUI
        // application and not to an empty logo.
        SystemVars::GetInstance()->appLogo.data = QString::fromLatin1(pngOf(3, 2).toBase64());
        // Has to come before the call. It also works as a check, since Qt Test fails the function
        // if the announced message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "SystemVars::getQIcon needs a GUI application");
        QVERIFY(SystemVars::GetInstance()->getQIcon().isNull());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        Acquisition acquisition;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("needs a GUI application")));
        Report(nullptr, nullptr).CreateAcquisitionReport(path, &acquisition, {}, {}, {});
        // The refusal must come before the output is opened; an empty report.pdf left behind would
        // fail here.
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCoreWithoutGui)
#include "tst_core_without_gui.moc"

// The case manager's password dialogs under real input from the X server
// (xdotool, under openbox), in the main window with the real controller: a
// click outside an open dialog, on the window behind it, leaves the keyboard
// with the dialog, so that what is typed next goes into its password field.

#include "tests/manager/forms/FormTestHost.h"
#include "tests/support/OpenboxWait.h"
#include "tests/support/XInputTestSupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace XInput;

class TestPasswordDialogsInput : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    FormTestHost m_host;

    // The dialog: a pop-up that the main window makes, or its own integrity dialog.
    QObject* openDialog(const QString& file, const QString& name)
    {
        if (!file.isEmpty())
            return m_host.open(file);
        QObject* dialog = m_host.window()->findChild<QObject*>(name);
        if (dialog)
            QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, true), Q_ARG(QVariant, QStringLiteral("C-1")),
                                      Q_ARG(QVariant, true));
        return dialog;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(TestSupport::startOpenbox(m_windowManager));
        QVERIFY(m_host.start(QStringLiteral("input.test")));
        m_host.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_host.window()));
    }

    void cleanupTestCase()
    {
        m_host.stop();
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.kill();
            m_windowManager.waitForFinished();
        }
    }

    void keyboardStaysInTheDialog_data()
    {
        QTest::addColumn<QString>("file"); // empty: the main window's own dialog
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::newRow("password prompt") << QStringLiteral("CaseImportForm.qml") << QStringLiteral("caseImportForm")
                                         << QStringLiteral("passwordField");
        QTest::newRow("case closure") << QStringLiteral("CaseClosure.qml") << QStringLiteral("caseClosure")
                                      << QStringLiteral("closurePassword");
        QTest::newRow("integrity") << QString() << QStringLiteral("integrityDialog")
                                   << QStringLiteral("integrityPassword");
    }

    void keyboardStaysInTheDialog()
    {
        QFETCH(QString, file);
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QPointer<QObject> shown = openDialog(file, dialog);
        QVERIFY(shown);
        QTRY_VERIFY(shown->property("opened").toBool());
        QQuickItem* password = m_host.item(field);
        QVERIFY(password);
        QTRY_VERIFY(password->hasActiveFocus());
        auto* content = shown->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);

        // The header, the case page and the control panel behind the dialog.
        QQuickWindow* window = m_host.window();
        QString typed;
        for (const QPointF place : {QPointF(0.5, 0.04), QPointF(0.15, 0.5), QPointF(0.03, 0.9)}) {
            const QPointF at(window->width() * place.x(), window->height() * place.y());
            QVERIFY(!content->contains(content->mapFromScene(at)));
            QVERIFY(clickAt(window->mapToGlobal(at.toPoint()), 1));
            QVERIFY(pressKey(QStringLiteral("a")));
            typed += QLatin1Char('a');
            QTRY_COMPARE(password->property("text").toString(), typed);
            QVERIFY(password->hasActiveFocus());
        }
        QVERIFY(shown->property("opened").toBool());
        QMetaObject::invokeMethod(shown, "close");
        QTRY_VERIFY(!shown || !shown->property("visible").toBool());
    }
};

QTEST_MAIN(TestPasswordDialogsInput)
#include "tst_password_dialogs_input.moc"

// Qt Quick Test cases of the browser's theme and controls (the tst_*.qml files
// beside this one). The controls come from the program's resources at "qrc:/";
// the cases import that folder.

#include "shared/interfacetext/DisplayValues.h"
#include "tests/browser/qml/ControllerStandIn.h"
#include "tests/support/ClipboardHelper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class BrowserControlsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The shared tool tip's types.
        DisplayValues::registerQmlType();
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("kalvent"), &m_controller);
        context->setContextProperty(QStringLiteral("testHelper"), &m_clipboard);
    }

private:
    ControllerStandIn m_controller;
    ClipboardHelper m_clipboard;
};

QUICK_TEST_MAIN_WITH_SETUP(browser_controls, BrowserControlsSetup)
#include "tst_browser_controls.moc"

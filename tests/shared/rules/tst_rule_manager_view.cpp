// Qt Quick Test cases of the rule manager's view (the tst_*.qml files beside
// this one), which comes from the resources at "qrc:/rules/". The cases get
// "testHelper" for real backends, the saved files, jq and a real rule engine.

#include "RuleViewTestHelper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class RuleViewSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_helper = std::make_unique<RuleViewTestHelper>();
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
    }

private:
    std::unique_ptr<RuleViewTestHelper> m_helper;
};

QUICK_TEST_MAIN_WITH_SETUP(rule_manager_view, RuleViewSetup)
#include "tst_rule_manager_view.moc"

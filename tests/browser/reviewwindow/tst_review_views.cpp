// Qt Quick Test cases of the review window's views (views/tst_*.qml): their
// logic libraries, the file menu, the password dialog, the zoomable image view
// and the evidence browser panel, from the program's resources at "qrc:/".

#include "ReviewFixtures.h"
#include "tests/browser/qml/ControllerStandIn.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

class ReviewViewsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        const QString large = m_images.filePath(QStringLiteral("large.png"));
        const QString small = m_images.filePath(QStringLiteral("small.png"));
        const QString damaged = m_images.filePath(QStringLiteral("damaged.png"));
        ReviewFixtures::writeFile(large, ReviewFixtures::png(1568, 1168));
        ReviewFixtures::writeFile(small, ReviewFixtures::png(100, 50));
        ReviewFixtures::writeFile(damaged, ReviewFixtures::png(100, 50).left(60));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("kalvent"), &m_controller);
        context->setContextProperty(QStringLiteral("fixtureImages"),
                                    QVariantMap{{QStringLiteral("large"), QUrl::fromLocalFile(large)},
                                                {QStringLiteral("small"), QUrl::fromLocalFile(small)},
                                                {QStringLiteral("damaged"), QUrl::fromLocalFile(damaged)}});
    }

private:
    ControllerStandIn m_controller;
    QTemporaryDir m_images;
};

QUICK_TEST_MAIN_WITH_SETUP(review_views, ReviewViewsSetup)
#include "tst_review_views.moc"

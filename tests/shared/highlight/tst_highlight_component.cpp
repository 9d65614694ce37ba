// A QML TextEdit holding a HighlightComponent, shown under Xvfb: every match
// of the rule is red and bold on screen (sampled pixels of the window grab)
// and in the item's document; a new rule repaints the shown text.

#include "shared/highlight/HighlightComponent.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QByteArray Scene = R"(
import QtQuick
import Velmo.HighlightComponent 1.0
Rectangle {
    width: 640; height: 120; color: "white"
    TextEdit {
        objectName: "edit"
        x: 10; y: 10; width: 620
        font.pixelSize: 32; color: "black"
        text: "alpha beta alpha gamma"
        HighlightComponent { id: highlight; objectName: "highlight"; rule: "alpha OR gam+a" }
        Component.onCompleted: highlight.onCompleted()
    }
})";

bool reddish(QRgb pixel)
{
    // Strong red only: the colour fringes of sub-pixel anti-aliasing are weaker.
    return qRed(pixel) > 200 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

bool darkish(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The ink of the window from left to right, one letter per run of columns:
// "R" red, "D" dark, "M" both; blank columns end a run only when the class
// changes. "RDR" reads: red text, then dark text, then red text.
QString inkRuns(const QImage& image)
{
    QString runs;
    for (int x = 0; x < image.width(); ++x) {
        int redPixels = 0;
        int darkPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            redPixels += reddish(image.pixel(x, y));
            darkPixels += darkish(image.pixel(x, y));
        }
        const bool red = redPixels >= 2;
        const bool dark = darkPixels >= 2;
        const QChar kind = red && dark ? QLatin1Char('M') : red ? QLatin1Char('R') : dark ? QLatin1Char('D') : QChar();
        if (!kind.isNull() && (runs.isEmpty() || runs.back() != kind))
            runs += kind;
    }
    return runs;
}

} // namespace

class TestHighlightComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HighlightComponent::registerQmlType(); }

    void matchesAreRedAndBold()
    {
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData(Scene, QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("highlight-scene.qml"))));
        QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 10000);
        QObject* root = component.create();
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* edit = root->findChild<QQuickItem*>(QStringLiteral("edit"));
        QVERIFY(edit);
        QTextDocument* document = edit->property("textDocument").value<QQuickTextDocument*>()->textDocument();

        const auto boldRed = [document] {
            QList<int> starts;
            for (const QTextLayout::FormatRange& range : document->firstBlock().layout()->formats()) {
                if (range.format.foreground().color() == QColor(Qt::red) && range.format.fontWeight() == 700)
                    starts << range.start;
            }
            return starts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(boldRed(), (QList<int>{0, 11, 17}), 10000);

        // "alpha" red, "beta" dark, "alpha gamma" red on screen.
        QImage shot;
        QTRY_COMPARE_WITH_TIMEOUT((shot = view.grabWindow(), inkRuns(shot)), QStringLiteral("RDR"), 10000);
        shot.save(QDir::temp().filePath(QStringLiteral("highlight-component.png")));

        // A new rule applies to the shown text at once.
        root->findChild<HighlightComponent*>(QStringLiteral("highlight"))->setRule(QStringLiteral("beta"));
        QTRY_COMPARE_WITH_TIMEOUT(boldRed(), QList<int>{6}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT((shot = view.grabWindow(), inkRuns(shot)), QStringLiteral("DRD"), 10000);
        delete root;
    }

    // Without a text item as parent nothing is attached.
    void noDocumentNoHighlighter()
    {
        HighlightComponent alone;
        alone.setRule(QStringLiteral("x"));
        alone.onCompleted();
        QObject plainParent;
        auto* child = new HighlightComponent(&plainParent);
        child->onCompleted();
        QCOMPARE(child->rule(), QString());
    }
};

QTEST_MAIN(TestHighlightComponent)

#include "tst_highlight_component.moc"

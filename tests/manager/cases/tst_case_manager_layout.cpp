// The case manager page in the main window with the real controller, over a data
// folder made by sqlite3: where the details stand in either direction, empty
// values said as such, the tool tips of the page's icon buttons and table
// titles, and the case list after a deletion.

#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>

namespace {

// The digits in each case identifier match the creation time given to makeCase in initTestCase:
// 1793520000000 ms is 2026-11-01 08:00:00 UTC, and OpenCase and SpareCase follow two and four days
// later. The moment tests compare cell texts with OpenCase's time, so the identifier, the
// milliseconds and those expected strings must change together.
const QString Domain = QStringLiteral("layout.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString ClosedCase = QStringLiteral("C-20261101-080000000UTC");
const QString OpenCase = QStringLiteral("C-20261103-080000000UTC");
const QString AcquisitionId = QStringLiteral("A-20261229-165741097UTC");
const QString EvidenceId = QStringLiteral("E-20261229-165741097UTC");
const QString SpareCase = QStringLiteral("C-20261105-080000000UTC");

using ManagerTestHost::findItem;

// The first item of the name in the text cell at (row, column) of a table.
QQuickItem* cellItem(QQuickItem* table, int row, int column, const QString& name)
{
    // Breadth-first walk of the visual tree, starting at the table's body so that header items are
    // left out. findItem may return null when the body is not there, so the loop skips null
    // entries instead of dereferencing them.
    QList<QQuickItem*> pending{findItem(table, QStringLiteral("tableBody"))};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item)
            continue;
        if (item->objectName() == name) {
            // The item itself need not know its position, so the walk climbs to the nearest
            // ancestor that has both a row and a column property. That ancestor alone decides: the
            // climb stops there even on a mismatch, so a match cannot come from something further
            // out.
            for (QQuickItem* up = item; up; up = up->parentItem()) {
                const QVariant r = up->property("row");
                const QVariant c = up->property("column");
                if (r.isValid() && c.isValid()) {
                    if (r.toInt() == row && c.toInt() == column)
                        return item;
                    break;
                }
            }
        }
        // Children are queued after a mismatch too, because the same object name occurs in many
        // cells and the wanted one may come later.
        pending.append(item->childItems());
    }
    // Null also means that the cell has no item at the moment, for example while the table is
    // still being filled. Callers therefore poll for it with QTRY_VERIFY or check the result.
    return nullptr;
}

// The pointer area of the text cell at (row, column) of a table.
QQuickItem* cellArea(QQuickItem* table, int row, int column)
{
    return cellItem(table, row, column, QStringLiteral("tableCellArea"));
}

// Maps the item's own rectangle to scene coordinates, so that items under different parents can be
// compared and the result can be used as a mouse position in the window.
QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// One window, one controller and one data folder serve all tests, and Qt Test runs the slots in
// the order they are declared. A test therefore has to put back the direction, widths, files or
// time zone it changes. SpareCase is deleted by deletedCaseLeavesNoSelectedRow, so a test that
// needs it must stand before that one.
class TestCaseManagerLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Declared after m_home, hence destroyed before it: the controller is gone by the time the
    // temporary folder is removed.
    ManagerTestHost::Controller m_host;
    // The data folder plus the session's file form of the e-mail address. It can only be built
    // once the session exists, and the case folders lie directly below it.
    QString m_userFolder;

    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_host->mainWindowObject()); }
    // Searches the whole window again on each call, so the result reflects the items of that
    // moment. Pages and forms come and go during the tests, so a pointer from an earlier call
    // should not be kept across such a change.
    QQuickItem* item(const QString& name) const { return findItem(window()->contentItem(), name); }
    QObject* shownPopup(const QString& name) const { return ManagerTestHost::shownPopup(window(), name); }

    // Sends a real click to the middle of the item. True only says that the click was sent;
    // whether the page reacted has to be awaited by the caller. A null area gives false, so a
    // lookup can be passed straight in and checked with QVERIFY.
    bool click(QQuickItem* area)
    {
        if (!area)
            return false;
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint());
        return true;
    }

    // Looks the identifier up in column 0 of the model, over the real rows only, as the table can
    // also show a blank row after them. Gives -1 for a case that is not listed.
    int caseRow(const QString& id) const
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row)
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return row;
        return -1;
    }

    // Clicks the case's first cell, then waits until the controller reports that very case as
    // selected. Waiting for just some selection would not do, since the case of an earlier test
    // may still be selected when the click is sent.
    bool selectCase(const QString& id)
    {
        return click(cellArea(item("caseModelTable"), caseRow(id), 0)) &&
               QTest::qWaitFor([&] { return m_host->selectedCase() && m_host->selectedCase()->internalId() == id; });
    }

    // Whether the item's tool tip opens with the text when the pointer enters
    // it, also after an earlier dismissal (as when the window was deactivated).
    bool tipShows(QQuickItem* anchor, const QString& text)
    {
        // An icon button and a table title name their tool tips differently, so both names are
        // tried. The search goes through the QObject children because a tool tip is a pop-up and
        // not a visual child of its anchor.
        QObject* tip = anchor->findChild<QObject*>(QStringLiteral("rrToolTip"));
        if (!tip)
            tip = anchor->findChild<QObject*>(QStringLiteral("tableHeaderToolTip"));
        if (!tip || !QMetaObject::invokeMethod(tip, "dismiss"))
            return false;
        // The pointer first goes to a corner so that the next move enters the anchor. If it
        // already stood over the anchor from an earlier step, there would be no entering to open
        // the tip.
        QTest::mouseMove(window(), QPoint(2, 2));
        QTest::mouseMove(window(), sceneRect(anchor).center().toPoint());
        // The tip opens some time after the pointer enters, so its state is polled for up to three
        // seconds. The text is compared only once the tip is open.
        const bool opened = QTest::qWaitFor([tip] { return tip->property("opened").toBool(); }, 3000);
        const bool shown = opened && tip->property("text").toString() == text;
        // The pointer leaves again whether or not the tip was right, so that no open tip is
        // carried into the next check.
        QTest::mouseMove(window(), QPoint(2, 2));
        return shown;
    }

private slots:
    // The order matters: the session gives the user folder its name, the cases have to lie on disk
    // before the storage is read, and the session and configuration are set before build() creates
    // the controller. When a check here fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));
        m_host.session = ManagerTestHost::newSession(Email);
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(dataFolder());
        m_userFolder = dataFolder() + QLatin1Char('/') + m_host.session->userEmailForFile();
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, ClosedCase, QStringLiteral("Closed"), 1793520000000));
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, OpenCase, QStringLiteral("Open"), 1793692800000,
                                            {AcquisitionId}));
        {
            // An acquisition's database lies in a folder named after the acquisition, inside its
            // case's folder, and carries the acquisition's identifier in its file name as well.
            const QString path =
                m_userFolder + "/" + OpenCase + "/" + AcquisitionId + "/" + AcquisitionId + "-DB.sqlite";
            QVERIFY(ManagerTestHost::createAcquisitionDatabase(path, AcquisitionId));
            // Starts as false, so the check below passes only if the program run reports success.
            bool ok = false;
            // Adds one evidence row to the acquisition: %1 is the case, %2 the acquisition and %3
            // the evidence. The long web address gives the evidence details a value to cut at the
            // window's least size. EvidenceMeta is replaced by an empty table with a single
            // column.
            SqliteProgram::run(
                path,
                QStringLiteral(
                    "INSERT INTO Evidence VALUES (1, '%3', '%1', '%2', 1, 1795248660000, 'Pageshot', 'Page shot', "
                    "'page-1.png', 'Evidences/E-1/page-1.png', 'm', 's2', 's3', "
                    "'https://example.org/a/rather/long/path/to/the/page/index.html', '', 'Pageshot', '', 'UA', '', "
                    "'Example', '');"
                    "DROP TABLE EvidenceMeta; CREATE TABLE EvidenceMeta (Evidence_ID text);")
                    .arg(OpenCase, AcquisitionId, EvidenceId),
                &ok);
            QVERIFY(ok);
        }
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, SpareCase, QStringLiteral("Open"), 1793865600000));
        QVERIFY(m_host.build());
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window(), 30000));
        m_host->updateStorage();
        // Rows count from 0, so this waits for the third row, one for each case made above. The
        // tests after it can then click the list straight away.
        QTRY_VERIFY(cellArea(item("caseModelTable"), 2, 0));
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of the set-up: the controller goes first, while the main
        // log that was opened before it is still open.
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    // At the window's least size, with a picture wider than the view, the
    // evidence's long values and its picture keep within the view in either
    // direction: the values cut with "…" and whole in their tool tips, never
    // losing their start at the view's edge, the picture whole, fitted to the
    // view.
    void evidenceValuesStayWithinTheView_data()
    {
        // The direction travels as a plain int and is cast back to Qt::LayoutDirection in the
        // test. The column's type here and the type in QFETCH have to agree, or the fetch fails.
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void evidenceValuesStayWithinTheView()
    {
        QFETCH(int, direction);
        // QVERIFY returns from the function when it fails, so a reset at the end of the test would
        // be skipped. The guard runs on each way out and keeps a right-to-left layout from leaking
        // into later tests.
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        // A named object, so it lives until the test ends and not just to the end of this
        // statement.
        const ManagerTestHost::WindowSize sized(window(), window()->minimumSize());
        QVERIFY(sized.resized());
        QVERIFY(selectCase(OpenCase));
        // Each list is filled from the selection in the one before it, so the test goes from case
        // to acquisition to evidence and waits for the next table's cell before it clicks there.
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 1));
        QVERIFY(click(cellArea(item("evidenceTable"), 0, 1)));
        QTRY_VERIFY(m_host->selectedEvidence());
        Evidence* evidence = m_host->selectedEvidence();
        // The file names contain the whole evidence identifier, which makes them long values for
        // the details to hold.
        const QString archive = m_home.filePath(EvidenceId + QStringLiteral("-archive.zip"));
        const QString summary = m_home.filePath(EvidenceId + QStringLiteral("-summary.json"));
        QVERIFY(ManagerTestHost::writeFile(archive, "sealed"));
        QVERIFY(ManagerTestHost::writeFile(summary, "{}"));
        // The evidence is handed over as parent of the new object. The details below read the two
        // file names from these objects, so both have to be set before the values are looked up.
        evidence->setArchive(new FileInfo(QFileInfo(archive), evidence));
        evidence->setSummary(new FileInfo(QFileInfo(summary), evidence));
        const QString picture = ManagerTestHost::pictureBase64(QSize(1600, 900));
        QVERIFY(!picture.isEmpty());
        evidence->setImageBase64(picture);

        QQuickItem* flick = item("evidenceDetailFlick");
        QQuickItem* viewer = item("viewerImage");
        QVERIFY(flick && viewer);
        QTRY_COMPARE(viewer->property("status").toInt(), 1); // Image.Ready
        // A precondition of the test: with a picture narrower than the view, the check that it was
        // fitted would pass without proving anything.
        QVERIFY(viewer->implicitWidth() > flick->width());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        const QRectF shown = sceneRect(flick);
        // The lambda is called in place, so each retry measures the picture again while the layout
        // settles. Half a pixel of rounding is allowed: in a view from 20 to 420 a picture from
        // 19.6 to 420.4 passes, one from 19.4 does not.
        QTRY_VERIFY([&] {
            const QRectF picture = viewer->mapRectToScene(QRectF(0, 0, viewer->width(), viewer->height()));
            return picture.left() >= shown.left() - 0.5 && picture.right() <= shown.right() + 0.5;
        }());
        for (const char* name :
             {"evidencePackageFileName", "evidenceSummaryFileName", "evidenceUrl", "evidencePackageHash"}) {
            QQuickItem* value = item(QLatin1String(name));
            QVERIFY2(value && value->isVisible(), name);
            const QRectF box = sceneRect(value);
            // Both edges are checked because the overflow changes sides with the direction: a
            // value that is too long could leave the view at the right in one layout and at the
            // left in the other.
            QVERIFY2(box.left() >= shown.left() - 0.5 && box.right() <= shown.right() + 0.5,
                     qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                    .arg(QLatin1String(name))
                                    .arg(box.left())
                                    .arg(box.right())
                                    .arg(shown.left())
                                    .arg(shown.right())));
            // Only a value that needs more room than it has must be cut and repeat its text in the
            // tool tip. One that needs 300 pixels and has 200 is checked; one that needs 200.3
            // counts as fitting and is passed over.
            if (value->implicitWidth() > value->width() + 0.5) {
                QVERIFY2(value->property("truncated").toBool(), name);
                QCOMPARE(value->property("toolTipText").toString(), value->property("text").toString());
            }
        }
        // The two files are taken back, so the next direction and the later tests find the
        // evidence without them.
        evidence->setArchive(nullptr);
        evidence->setSummary(nullptr);
    }

    // The details stand beside the lists on the side where a line ends: right
    // of them left to right, left of them right to left, and back again.
    void detailsStandWhereLinesEnd_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
        // The third row goes back from right to left, which shows that the mirrored arrangement is
        // undone and not only applied once.
        QTest::newRow("left to right again") << int(Qt::LeftToRight);
    }

    void detailsStandWhereLinesEnd()
    {
        QFETCH(int, direction);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        // Item positions are updated in the window's polish step, so measuring right after the
        // change of direction could still give the old places.
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QQuickItem* pane = item("detailPane");
        QQuickItem* lists = item("caseModelTable");
        QVERIFY(pane && lists);
        const QRectF details = sceneRect(pane);
        const QRectF table = sceneRect(lists);
        // Only one edge of each needs comparing. Right to left, with the table starting at x =
        // 400, the details may reach 400 but not 401; touching edges are accepted in both
        // directions.
        if (direction == Qt::RightToLeft)
            QVERIFY2(details.right() <= table.left(),
                     qPrintable(QStringLiteral("%1 %2").arg(details.right()).arg(table.left())));
        else
            QVERIFY2(details.left() >= table.right(),
                     qPrintable(QStringLiteral("%1 %2").arg(details.left()).arg(table.right())));
        // Standing on the right side is not enough: the pane must also keep a usable width and lie
        // wholly inside the window, or it could pass the check above while pushed out of view.
        QVERIFY(details.width() >= 350);
        QVERIFY(sceneRect(window()->contentItem()).contains(details));
    }

    // A case without a description and a package without a time stamp show the
    // placeholder, as the other empty values do.
    void emptyValuesShowThePlaceholder()
    {
        QVERIFY(selectCase(ClosedCase));
        const QString path = m_home.filePath(QStringLiteral("C-20261101-080000000UTC.zip"));
        QVERIFY(ManagerTestHost::writeFile(path, "sealed"));
        // The description and the archive are set on the selected case's object while its details
        // are on show, so the page has to follow the change without a new selection.
        m_host->selectedCase()->setDescription(QString());
        m_host->selectedCase()->setArchive(new FileInfo(QFileInfo(path), m_host->selectedCase(), true));
        QQuickItem* detail = item("caseDetail");
        QVERIFY(detail);
        for (const char* name : {"caseDetailDescription", "blockchainNoTransactions"}) {
            QQuickItem* value = nullptr;
            // The lookup is part of the polled condition, so each try searches again until the
            // item exists and is visible. The pointer found last is the one used below.
            QTRY_VERIFY2((value = findItem(detail, QLatin1String(name))) && value->isVisible(), name);
            auto* text = value->findChild<QQuickItem*>(QStringLiteral("detailValueText"));
            QVERIFY(text);
            QCOMPARE(text->property("text").toString(), QStringLiteral("<empty>"));
            // A text can hold the placeholder and still take up no room, in which case the user
            // would see nothing. The size is therefore checked along with the words.
            QVERIFY2(text->height() > 0 && text->width() > 0, name);
        }
        // The placeholder must also give way as soon as there is a value, again without selecting
        // the case anew.
        m_host->selectedCase()->setDescription(QStringLiteral("seized phone"));
        QTRY_COMPARE(findItem(detail, QStringLiteral("caseDetailDescription"))
                         ->findChild<QQuickItem*>(QStringLiteral("detailValueText"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("seized phone"));
        // Later tests select this case again, so the package set above is taken away.
        m_host->selectedCase()->setArchive(nullptr);
    }

    // In Hindi, a table cell and a detail of Devanagari stand on the baseline
    // of the Latin ones beside them: centred in its row, or at its row's top,
    // a line of Devanagari, of other metrics, stood above or below them.
    void devanagariOnTheOthersBaseline()
    {
        // Held in a named object, so the language helper lasts until the end of the test. The
        // check on loaded() keeps the test from comparing Latin text with Latin text.
        const ManagerTestHost::InterfaceLanguage hindi(m_host.engine.get(), QStringLiteral("hi"));
        QVERIFY(hindi.loaded());
        // One Devanagari character is enough. Digits, spaces and punctuation belong to no single
        // script, so asking it of all characters would reject an ordinary Hindi phrase.
        const auto devanagari = [](const QString& text) {
            return std::any_of(text.cbegin(), text.cend(),
                               [](QChar c) { return c.script() == QChar::Script_Devanagari; });
        };
        // The scene height of the line on which the text stands. Items of different heights become
        // comparable this way: one at y = 100 with its baseline 14 below and one at y = 98 with
        // its baseline 16 below both give 114.
        const auto baseline = [](const QQuickItem* shown) {
            return shown->mapToScene(QPointF(0, shown->baselineOffset())).y();
        };
        QVERIFY(selectCase(OpenCase));
        const int row = caseRow(OpenCase);
        QQuickItem* table = item("caseModelTable");
        QQuickItem* identifier = nullptr;
        QQuickItem* status = nullptr;
        // Column 0 holds the identifier, which stays Latin, and column 2 the translated status.
        // Waiting for Devanagari in the status makes sure that the new language has reached the
        // table before anything is measured.
        QTRY_VERIFY((identifier = cellItem(table, row, 0, QStringLiteral("tableCellText"))) &&
                    (status = cellItem(table, row, 2, QStringLiteral("tableCellText"))) &&
                    devanagari(status->property("text").toString()));
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QCOMPARE(baseline(status), baseline(identifier));

        // Each label of the acquisition's identity on its value's baseline.
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QQuickItem* identity = nullptr;
        QTRY_VERIFY((identity = item("acquisitionIdentity")) && identity->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        // The visible children alternate between a label and its value. Hidden ones are left out
        // first, as the pairing below goes purely by position.
        QList<QQuickItem*> shown;
        for (QQuickItem* child : identity->childItems())
            if (child->isVisible())
                shown.append(child);
        // At least four pairs, and no label without its value. An odd count would mean that the
        // pairing has slipped and unrelated texts would be compared.
        QVERIFY(shown.size() >= 8 && shown.size() % 2 == 0);
        int mixed = 0;
        for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
            const QString label = shown.at(i)->property("text").toString();
            const QString value = shown.at(i + 1)->property("text").toString();
            // Counts the pairs in which just one side is Devanagari. Two texts of the same script
            // share their metrics and would line up anyway, so at least one mixed pair is required
            // after the loop for the test to mean something.
            mixed += devanagari(label) != devanagari(value) ? 1 : 0;
            QVERIFY2(std::abs(baseline(shown.at(i)) - baseline(shown.at(i + 1))) < 0.5,
                     qPrintable(QStringLiteral("%1 %2: %3 %4")
                                    .arg(label, value)
                                    .arg(baseline(shown.at(i)))
                                    .arg(baseline(shown.at(i + 1)))));
        }
        QVERIFY(mixed > 0);
    }

    // Every enabled icon button of the case details and of the case list's bar
    // names its command in a tool tip.
    void iconButtonsHaveToolTips_data()
    {
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        // The short words open and closed stand for the two cases and also go into the row names,
        // such as "open, caseEditButton". The verify button is listed twice, because its tip
        // depends on whether the selected case is closed.
        const struct
        {
            const char* caseId;
            const char* button;
            const char* tip;
        } rows[] = {
            {"open", "caseEditButton", "Edit"},
            {"open", "caseVerifyButton", "Verify all acquisitions"},
            {"open", "caseAddFilesButton", "Add files"},
            {"open", "caseCloseButton", "Close"},
            {"open", "openButton", "Open"},
            {"open", "caseDeleteButton", "Delete"},
            {"closed", "downloadButton", "Export"},
            {"closed", "caseVerifyButton", "Verify case and acquisitions"},
            {"open", "newCaseButton", "New Case"},
            {"open", "importCaseButton", "Import Case"},
            {"open", "newAcqButton", "New Web\nAcquisition"},
        };
        // Anything but the word open is taken as the closed case. The tip must match to the
        // character, including the line break in the last row's text.
        for (const auto& row : rows)
            QTest::addRow("%s, %s", row.caseId, row.button)
                << (QLatin1String(row.caseId) == QLatin1String("open") ? OpenCase : ClosedCase)
                << QString::fromLatin1(row.button) << QString::fromLatin1(row.tip);
    }

    void iconButtonsHaveToolTips()
    {
        QFETCH(QString, caseId);
        QFETCH(QString, button);
        QFETCH(QString, tip);
        QVERIFY(selectCase(caseId));
        QQuickItem* found = nullptr;
        // Which buttons are shown and enabled depends on the selected case, so the test waits for
        // both. The pointer check that follows needs a button that is on screen.
        QTRY_VERIFY((found = item(button)) && found->isVisible() && found->isEnabled());
        QVERIFY(tipShows(found, tip));
    }

    // A column set narrower than its title, while the last column has no room
    // to give, is shown as wide as its title, in either direction: no title is
    // cut to its column. One that a font of other measures cuts all the same
    // (its title's width unmeasured here) shows whole in its tool tip.
    void columnTitlesStandWhole_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void columnTitlesStandWhole()
    {
        QFETCH(int, direction);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        TableViewModel* model = m_host->caseModel();
        const QModelIndex first = model->index(0, 0);
        const QModelIndex second = model->index(0, 1);
        // The model keeps a column's width under SizeHintRole in its row 0. Both widths are read
        // before the test changes them, for the guard below.
        const QVariant width = model->data(first, Qt::SizeHintRole);
        const QVariant secondWidth = model->data(second, Qt::SizeHintRole);
        QQuickItem* table = item("caseModelTable");
        QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
        // Puts the widths back first and only then has the table measure its columns, so that the
        // measuring sees the restored widths. It is needed also because the test empties the
        // table's lists of measured widths further down.
        const auto restore = qScopeGuard([&] {
            model->setData(second, secondWidth, Qt::SizeHintRole);
            model->setData(first, width, Qt::SizeHintRole);
            QMetaObject::invokeMethod(table, "measureColumns");
        });
        // 40 pixels are too few for the first title, and 4000 for the second column use up the
        // view, so no spare room is left that could widen the first.
        model->setData(first, 40, Qt::SizeHintRole);
        model->setData(second, 4000, Qt::SizeHintRole);
        // The table applies changed column widths only when it lays itself out again, so this has
        // to follow each change of the model's widths.
        QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        // Collects the visible titles anew on each call, since a layout may replace the header
        // items and pointers from an earlier call could be out of date.
        const auto titles = [table] {
            QList<QQuickItem*> found;
            QList<QQuickItem*> pending{table};
            while (!pending.isEmpty()) {
                QQuickItem* next = pending.takeFirst();
                if (next->objectName() == QLatin1String("tableHeaderText") && next->isVisible())
                    found.append(next);
                pending.append(next->childItems());
            }
            return found;
        };
        // Without this wait an empty list would make the loop below pass with nothing checked.
        QTRY_VERIFY(!titles().isEmpty());
        for (QQuickItem* title : titles())
            QVERIFY2(!title->property("truncated").toBool(), qPrintable(title->property("text").toString()));
        qreal shown = 0;
        QVERIFY(QMetaObject::invokeMethod(body, "columnWidth", Q_RETURN_ARG(qreal, shown), Q_ARG(int, 0)));
        // The measured width of the first title. An empty list gives 0 here, which then fails the
        // check that the width is above 40. If the title needs 70 pixels, the column must be shown
        // at 70 or more although 40 was set.
        const qreal least = table->property("titleWidths").toList().value(0).toReal();
        QVERIFY2(least > 40 && shown >= least, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(least)));

        // With both lists emptied, the table no longer knows what the titles need and falls back
        // on the narrow width set above. That is how a cut title is brought about for the tool tip
        // check.
        table->setProperty("titleWidths", QVariantList());
        table->setProperty("neededWidths", QVariantList());
        QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
        // The first column's, in view.
        const QRectF view = sceneRect(table);
        QQuickItem* cut = nullptr;
        // Takes the first cut title that lies wholly inside the table, as the pointer has to reach
        // its middle. The second column is far wider than the view, so parts of the header lie
        // outside it.
        QTRY_VERIFY([&] {
            for (QQuickItem* title : titles())
                if (!cut && title->property("truncated").toBool() && view.contains(sceneRect(title)))
                    cut = title;
            return cut != nullptr;
        }());
        QVERIFY(tipShows(cut, cut->property("text").toString()));
    }

    // At the window's least size the acquisitions table is narrower than its
    // columns: a title that the view's edge cuts shows whole in its tool tip.
    void titlesCutByTheViewHaveToolTips_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void titlesCutByTheViewHaveToolTips()
    {
        QFETCH(int, direction);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        const ManagerTestHost::WindowSize sized(window(), window()->minimumSize());
        QVERIFY(sized.resized());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QQuickItem* table = item("acquisitionTable");
        QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
        TableViewModel* model = m_host->acquisitionTable();
        const QModelIndex first = model->index(0, 0);
        const int width = model->data(first, Qt::SizeHintRole).toInt();
        const auto restore = qScopeGuard([&] {
            model->setData(first, width, Qt::SizeHintRole);
            QMetaObject::invokeMethod(body, "forceLayout");
        });
        const QRectF shown = sceneRect(table);
        QQuickItem* cut = nullptr;
        // The first column's width changed step by step until the view's edge
        // cuts a title; the columns as wide as set, without the room the last
        // column gives a column that its texts do not fit.
        for (int wider = -100; !cut && wider <= 300; wider += 5) {
            model->setData(first, width + wider, Qt::SizeHintRole);
            QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            // Emptied anew at each width, after the first layout has settled, and followed by a
            // second layout. The columns are then measured at the width set in this step, without
            // the extra room described above.
            table->setProperty("neededWidths", QVariantList());
            QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            QList<QQuickItem*> pending{table};
            while (!pending.isEmpty() && !cut) {
                QQuickItem* next = pending.takeFirst();
                if (next->objectName() == QLatin1String("tableHeaderText") && next->isVisible()) {
                    const QRectF title = sceneRect(next);
                    // The title must stick out of the view and still show more than 10 pixels for
                    // the pointer to rest on. With the view ending at 600, a title from 580 to 640
                    // shows 20 pixels and is taken; one from 595 shows 5 and is passed over.
                    if (title.intersects(shown) && !shown.contains(title) && title.intersected(shown).width() > 10)
                        cut = next;
                }
                pending.append(next->childItems());
            }
        }
        QVERIFY(cut);
        // The title has enough room in its own column and is cut by the view alone. This keeps the
        // case apart from the one in columnTitlesStandWhole, where the text itself is shortened.
        QVERIFY(!cut->property("truncated").toBool());
        QObject* tip = cut->findChild<QObject*>(QStringLiteral("tableHeaderToolTip"));
        QVERIFY(tip && QMetaObject::invokeMethod(tip, "dismiss"));
        QTest::mouseMove(window(), QPoint(2, 2));
        // Aims at the middle of the visible part, which is why tipShows is not used here. For a
        // title from 580 to 640 in a view ending at 600, the middle of the whole is 610, outside
        // the view, while the middle of the visible part is 590.
        QTest::mouseMove(window(), sceneRect(cut).intersected(shown).center().toPoint());
        QTRY_VERIFY(tip->property("opened").toBool());
        QCOMPARE(tip->property("text").toString(), cut->property("text").toString());
        QTest::mouseMove(window(), QPoint(2, 2));
    }

    // Text pasted into the new case form's description, of either direction,
    // wraps inside the field: the field keeps its place and width, also after
    // it is cleared.
    void pastedDescriptionKeepsTheFieldInPlace_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("pasted");
        // The rows pair a text with a layout so that Arabic meets both directions and Latin meets
        // the opposite one. Both texts are long, so they need more than one line in the field.
        const QString arabic = QStringLiteral("تم ضبط الهاتف المحمول في مسرح الجريمة وتسليمه إلى المختبر الجنائي "
                                              "لفحص الرسائل والصور وسجل المكالمات");
        const QString latin = QStringLiteral("The phone was seized at the scene and handed to the laboratory "
                                             "for the examination of its messages, pictures and call log");
        QTest::newRow("Arabic, left to right") << int(Qt::LeftToRight) << arabic;
        QTest::newRow("Arabic, right to left") << int(Qt::RightToLeft) << arabic;
        QTest::newRow("Latin, right to left") << int(Qt::RightToLeft) << latin;
    }

    void pastedDescriptionKeepsTheFieldInPlace()
    {
        QFETCH(int, direction);
        QFETCH(QString, pasted);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "newCase"));
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = item("caseDescription")) && field->isVisible());
        // Runs before the direction is set back, as guards end in the reverse order of their
        // declaration. It waits until the form is gone, so the next data row opens a new one and
        // does not find the old field.
        const auto close = qScopeGuard([this] {
            click(item("caseCancelButton"));
            QTRY_VERIFY(!item("caseDescription"));
        });
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        const QRectF before = sceneRect(field);
        // A field that has not been laid out yet could have almost no width, and comparing with
        // such a rectangle later would say little.
        QVERIFY(before.width() > 100);
        // The text goes in through the clipboard and the paste shortcut, as a user's would, and
        // not by setting the property. The clipboard still holds it after the test.
        QGuiApplication::clipboard()->setText(pasted);
        field->forceActiveFocus();
        // Key events go to the item with the active focus, so the shortcut must wait until the
        // field has it.
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(field->property("text").toString(), pasted);
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        // The whole rectangle is compared, height included: the field may neither move nor grow in
        // any direction when its text wraps.
        QCOMPARE(sceneRect(field), before);
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window(), Qt::Key_Delete);
        QTRY_COMPARE(field->property("text").toString(), QString());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QCOMPARE(sceneRect(field), before);
    }

    // The case form's group titles stand at the leading edge of their frames,
    // and every form and dialog puts what leaves (CANCEL, Close) first and its
    // action after it: right to left, the titles at the right and CANCEL at the
    // right of the confirmation.
    void formsFollowTheDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void formsFollowTheDirection()
    {
        QFETCH(int, direction);
        const bool mirrored = direction == Qt::RightToLeft;
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        // True when the leaving button stands on the side where a line starts. Left to right,
        // cancel at 100 and confirm at 200 give false == false; right to left, cancel at 200 and
        // confirm at 100 give true == true. A missing button gives false.
        const auto cancelLeads = [this, mirrored](const char* cancel, const char* confirm) {
            QQuickItem* first = item(QLatin1String(cancel));
            QQuickItem* second = item(QLatin1String(confirm));
            return first && second && (sceneRect(first).center().x() > sceneRect(second).center().x()) == mirrored;
        };

        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "newCase"));
        QTRY_VERIFY(item("caseCancelButton") && item("caseCancelButton")->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QList<QQuickItem*> titles;
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            if (next->objectName() == QLatin1String("caseGroupTitle"))
                titles.append(next);
            pending.append(next->childItems());
        }
        // The exact count guards the loop below, which would otherwise pass without titles. A
        // group added to or removed from the form needs this number changed.
        QCOMPARE(titles.size(), 3);
        for (QQuickItem* title : std::as_const(titles)) {
            const QRectF frame = sceneRect(title->parentItem());
            const QRectF shown = sceneRect(title);
            // The leading edge must lie in the leading half of the frame and not beyond its
            // border. In a frame from 100 to 500, a title from 420 to 490 passes right to left and
            // one from 110 to 180 passes left to right.
            QVERIFY2(mirrored ? shown.right() > frame.center().x() && shown.right() <= frame.right()
                              : shown.left() < frame.center().x() && shown.left() >= frame.left(),
                     qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                    .arg(shown.left())
                                    .arg(shown.right())
                                    .arg(frame.left())
                                    .arg(frame.right())));
        }
        QVERIFY(cancelLeads("caseCancelButton", "caseSaveButton"));
        QVERIFY(click(item("caseCancelButton")));
        // The form must be gone before the next dialog is opened, so that the lookups by name see
        // one dialog at a time.
        QTRY_VERIFY(!item("caseCancelButton"));

        // Closing needs a case that is still open. The dialog is left by its cancel button, so the
        // case stays open for the second direction and for the deletion test.
        QVERIFY(selectCase(SpareCase));
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "closeSelectedCase"));
        QTRY_VERIFY(item("closureCancel") && item("closureCancel")->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QVERIFY(cancelLeads("closureCancel", "closureConfirm"));
        QVERIFY(click(item("closureCancel")));
        QTRY_VERIFY(!item("closureCancel"));

        // The argument is wrapped in a QVariant because a QML function with untyped parameters is
        // seen that way from C++. A plain bool would not match and the call would fail.
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "verifySelection", Q_ARG(QVariant, true)));
        QTRY_VERIFY(item("integrityClose") && item("integrityClose")->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QVERIFY(cancelLeads("integrityClose", "integrityVerify"));
        QVERIFY(click(item("integrityClose")));
        // Unlike the two forms before it, this dialog is only hidden when closed and its items
        // remain, so the check asks for visibility and not for absence.
        QTRY_VERIFY(!item("integrityClose")->isVisible());
    }

    // The question names the case it deletes and takes Return as its OK; after
    // the deletion no row of the case list is drawn selected: neither the blank
    // row after the last case nor the case that took the deleted one's row.
    void deletedCaseLeavesNoSelectedRow()
    {
        QVERIFY(selectCase(SpareCase));
        QQuickItem* table = item("caseModelTable");
        const int before = m_host->caseModel()->rowCountReal();
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "deleteCase"));
        QObject* confirmation = nullptr;
        QTRY_VERIFY((confirmation = shownPopup(QStringLiteral("confirmation2"))) != nullptr);
        // The shown text wraps inserted values in invisible direction marks, which are removed
        // before comparing. The identifier appears twice because this case's name is the same as
        // its identifier.
        QCOMPARE(DisplayText::withoutIsolates(confirmation->property("confirmationText").toString()),
                 QStringLiteral("Delete the case \"%1\" (%1) with its acquisitions and case files?").arg(SpareCase));
        // Return acts on the focused item, so the key must not be sent before the OK button has
        // taken the focus.
        QTRY_VERIFY(findItem(confirmation, QStringLiteral("confirmation2Ok"))->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(m_host->caseModel()->rowCountReal(), before - 1);
        // Here -1 stands for no selected row. The table, the controller and the details are
        // checked one by one, since each could keep the deleted case on its own.
        QTRY_COMPARE(table->property("selectedRow").toInt(), -1);
        QVERIFY(!m_host->selectedCase());
        QCOMPARE(item("detailStack")->property("currentIndex").toInt(), 0);
        // The deletion has to reach the disk as well: the case's folder must be gone, not just its
        // row in the list.
        QVERIFY(!QFileInfo::exists(m_userFolder + QLatin1Char('/') + SpareCase));
    }

    // A moment too wide for its column shows the longest of its shorter forms
    // that fits (to the second with its zone, then to the minute), the whole
    // moment in the cell's tool tip; a column with room shows it whole.
    void narrowMomentsShowAShorterForm_data()
    {
        QTest::addColumn<int>("form");  // the form the column is as wide as: -1 the whole
        QTest::addColumn<int>("shown"); // the form the cell shows
        QTest::newRow("room for the whole") << -1 << -1;
        QTest::newRow("room to the second") << 0 << 0;
        QTest::newRow("room to the minute") << 1 << 1;
        // Form 2 is one past the two shorter forms and stands for a column too narrow for either.
        // The cell then falls back on the shortest form, number 1, and cuts it.
        QTest::newRow("room for less") << 2 << 1;
    }

    void narrowMomentsShowAShorterForm()
    {
        QFETCH(int, form);
        QFETCH(int, shown);
        constexpr int DateColumn = 3;
        TableViewModel* model = m_host->caseModel();
        const int row = caseRow(OpenCase);
        QVERIFY(row >= 0);
        const QModelIndex cell = model->index(row, DateColumn);
        const QString whole = model->data(cell, Qt::DisplayRole).toString();
        const QStringList shorter = model->data(cell, TableViewModel::ShorterFormsRole).toStringList();
        // Pins the whole text and both shorter forms before any layout work, so that a failure
        // further down points to the choice of form and not to the texts themselves.
        QCOMPARE(DisplayText::withoutIsolates(whole), QStringLiteral("2026-11-03 08:00:00.000 UTC"));
        QCOMPARE(shorter.size(), 2);
        QCOMPARE(DisplayText::withoutIsolates(shorter.at(0)), QStringLiteral("2026-11-03 08:00:00 UTC"));
        QCOMPARE(DisplayText::withoutIsolates(shorter.at(1)), QStringLiteral("2026-11-03 08:00"));

        QQuickItem* table = item("caseModelTable");
        QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
        const QVariant before = model->data(model->index(0, DateColumn), Qt::SizeHintRole);
        const auto restore = qScopeGuard([&] {
            model->setData(model->index(0, DateColumn), before, Qt::SizeHintRole);
            QMetaObject::invokeMethod(body, "forceLayout");
        });
        // The cell keeps 12 pixels beside its text.
        // Measured before the layout changes: the cell's item may be another one after.
        const QQuickItem* measured = cellItem(table, row, DateColumn, QStringLiteral("tableCellText"));
        QVERIFY(measured);
        const QFontMetricsF metrics(measured->property("font").value<QFont>());
        // For -1 the whole text is measured, for 0 and 1 that shorter form, and for 2 half of the
        // shortest, which fits nothing. The cell's own font is used, so the widths match what the
        // table draws.
        const qreal width = form < 0                ? metrics.horizontalAdvance(whole)
                            : form < shorter.size() ? metrics.horizontalAdvance(shorter.at(form))
                                                    : metrics.horizontalAdvance(shorter.constLast()) / 2;
        // Rounded up, with 14 pixels added: 12 for the cell's margin and 2 to spare. A text of
        // 150.3 pixels gives a column of 165, which leaves 153 for the text.
        model->setData(model->index(0, DateColumn), int(std::ceil(width)) + 14, Qt::SizeHintRole);
        QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        // The column as narrow as set: the room the last column would give a
        // cut column is left out here.
        QTRY_VERIFY(table->property("neededWidths").toList().size() > DateColumn);
        QVariantList needed = table->property("neededWidths").toList();
        // The list read from the property is a copy, so changing an entry has no effect on the
        // table until the whole list is written back.
        needed[DateColumn] = 0;
        table->setProperty("neededWidths", needed);
        QVERIFY(QMetaObject::invokeMethod(body, "forceLayout"));
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        // Looked up again after the layout, and held in a QPointer, which turns null if the table
        // destroys the item while the test goes on.
        const QPointer<QQuickItem> text = cellItem(table, row, DateColumn, QStringLiteral("tableCellText"));
        QVERIFY(text);
        const QString expected = shown < 0 ? whole : shorter.at(shown);
        QTRY_COMPARE(text->property("text").toString(), expected);
        // Only the last data row expects a cut text: its form 2 is not below the 2 shorter forms.
        // In the other rows the chosen form must fit whole.
        QCOMPARE(text->property("truncated").toBool(), form >= shorter.size());

        // The cell's tool tip, a pop-up beside its text.
        QQuickItem* texts = text->parentItem();
        QObject* tip = texts ? texts->findChild<QObject*>(QStringLiteral("tableCellToolTip")) : nullptr;
        QVERIFY(tip && QMetaObject::invokeMethod(tip, "dismiss"));
        QTest::mouseMove(window(), QPoint(2, 2));
        QTest::mouseMove(window(), sceneRect(text).center().toPoint());
        if (shown < 0) {
            // Nothing more to tell.
            QVERIFY(!tip->property("visible").toBool());
        } else {
            QTRY_VERIFY(tip->property("opened").toBool());
            QCOMPARE(tip->property("text").toString(), whole);
        }
        QTest::mouseMove(window(), QPoint(2, 2));
    }

    // Another display time zone reaches every form of a shown moment at once:
    // the cell's shorter form as well as the whole one.
    void momentsFollowTheDisplayZone()
    {
        constexpr int DateColumn = 3;
        // The other tests expect their moments in UTC, so the zone is set back even when a check
        // fails.
        const auto utc = qScopeGuard([this] { m_host.configuration->setDisplayTimeZone(QStringLiteral("UTC")); });
        const int row = caseRow(OpenCase);
        QQuickItem* text = cellItem(item("caseModelTable"), row, DateColumn, QStringLiteral("tableCellText"));
        QVERIFY(text);
        // Only the first 16 characters are compared, which all three forms have in common, so the
        // result does not depend on how wide the column happens to be.
        QTRY_VERIFY(DisplayText::withoutIsolates(text->property("text").toString()).startsWith("2026-11-03 08:00"));
        m_host.configuration->setDisplayTimeZone(QStringLiteral("Pacific/Honolulu"));
        // Honolulu is ten hours behind UTC all year, so 08:00 on 3 November becomes 22:00 on 2
        // November. The date changes along with the hour, which shows that the whole moment was
        // converted.
        QTRY_VERIFY2(DisplayText::withoutIsolates(text->property("text").toString()).startsWith("2026-11-02 22:00"),
                     qPrintable(text->property("text").toString()));
        const QModelIndex cell = m_host->caseModel()->index(row, DateColumn);
        QCOMPARE(DisplayText::withoutIsolates(m_host->caseModel()->data(cell, Qt::DisplayRole).toString()),
                 QStringLiteral("2026-11-02 22:00:00.000 Pacific/Honolulu"));
    }

    // A click below the last case selects no empty row and leaves no case selected.
    void clickBelowTheRowsSelectsNothing()
    {
        // Something has to be selected first, or the missing selection at the end would prove
        // nothing.
        QVERIFY(selectCase(OpenCase));
        QQuickItem* table = item("caseModelTable");
        QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
        const int rows = m_host->caseModel()->rowCountReal();
        const QRectF shown = sceneRect(body);
        // The rows are 24 pixels high: half a row below the last real one.
        const QPoint below(int(shown.center().x()), int(shown.top() + rows * 24 + 12));
        // The point must still lie in the table's body; a click outside it would not test the
        // empty area.
        QVERIFY(shown.contains(below));
        QTest::mouseClick(window(), Qt::LeftButton, {}, below);
        QTRY_COMPARE(table->property("selectedRow").toInt(), -1);
        QVERIFY(!m_host->selectedCase());
    }
};

// Supplies main(), with the application object that the window needs. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCaseManagerLayout)
#include "tst_case_manager_layout.moc"

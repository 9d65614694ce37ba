// The case manager page in the main window with the real controller, over a data
// folder made by sqlite3: a click on a case row reaches the controller as the
// cascade of selections, the commands follow the state of the selected case, a
// double-click on an acquisition opens it once, the case form creates and edits
// cases, the detail panels show package sizes and comment errors, right to
// left with their labels whole, the evidence picture's title clear of its
// tools in every language, a row's integrity mark is drawn when it comes,
// and every column of the three tables can be scrolled into view.

#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/IconButtonTips.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/logging/MessageLog.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"
#include "shared/tables/TableViewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

const QString Domain = QStringLiteral("page.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString ClosedCase = QStringLiteral("C-20261101-080000000UTC");
const QString OpenCase = QStringLiteral("C-20261103-080000000UTC");
const QString AcquisitionId = QStringLiteral("A-20261103-081000000UTC");
// When the package of the acquisition's one evidence was recorded.
constexpr qint64 PackageSealedMs = 1793693545250;

using ManagerTestHost::findItem;

// The pointer area of the text cell at (row, column) of a table, shown (not a
// cell the table keeps in its pool).
QQuickItem* cellArea(QQuickItem* table, int row, int column)
{
    QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
    if (!body)
        return nullptr;
    QList<QQuickItem*> pending{body};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == QLatin1String("tableCellArea") && item->isVisible()) {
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
        pending.append(item->childItems());
    }
    return nullptr;
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The header cells of a table by column, each shown (not kept in the pool).
QMap<int, QQuickItem*> titleCells(QQuickItem* table)
{
    QMap<int, QQuickItem*> cells;
    QList<QQuickItem*> pending{findItem(table, QStringLiteral("tableHeader"))};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item)
            continue;
        const QVariant column = item->property("column");
        if (column.isValid() && item->property("imagePath").isValid() && item->isVisible())
            cells.insert(column.toInt(), item);
        else
            pending.append(item->childItems());
    }
    return cells;
}

} // namespace

using ManagerTestHost::commands;
using ManagerTestHost::logSize;
using ManagerTestHost::logText;

class TestCaseManagerPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    QString m_userFolder;

    QString appData() const { return m_home.filePath(Domain); }
    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_host->mainWindowObject()); }
    QQuickItem* item(const QString& name) const { return findItem(window()->contentItem(), name); }
    // The open pop-up of that object name, if any (pop-ups are made when shown).
    QObject* shownPopup(const QString& name) const { return ManagerTestHost::shownPopup(window(), name); }
    // Open-for-review requests in the audit records since from.
    static int reviewRequests(qint64 from)
    {
        int count = 0;
        for (const QString& line : logText(from).split('\n'))
            count += line.contains(QLatin1String("\"action\":\"openAcuisition\"")) &&
                     line.contains(QLatin1String("\"result\":\"requested\""));
        return count;
    }
    bool click(QQuickItem* area, bool twice = false)
    {
        if (!area)
            return false;
        const QPoint point = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        if (twice)
            QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, point);
        else
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, point);
        return true;
    }

    int caseRow(const QString& id) const
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row)
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return row;
        return -1;
    }

    // The open case's acquisition selected with the pointer, as a web acquisition.
    Acquisition* selectWebAcquisition()
    {
        if (!click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)) || !QTest::qWaitFor([this] {
                return m_host->selectedCase() && m_host->selectedCase()->internalId() == OpenCase;
            }) ||
            !QTest::qWaitFor([this] { return cellArea(item("acquisitionTable"), 0, 0) != nullptr; }) ||
            !click(cellArea(item("acquisitionTable"), 0, 0)) ||
            !QTest::qWaitFor([this] { return m_host->selectedAcquisition() != nullptr; }))
            return nullptr;
        m_host->selectedAcquisition()->setType(0);
        return m_host->selectedAcquisition();
    }

    // The interface in the direction, and the case manager's texts in the
    // language for as long as the result lives (none for English, the empty
    // language).
    std::unique_ptr<ManagerTestHost::InterfaceLanguage> interfaceIn(const QString& language, int direction) const
    {
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        if (language.isEmpty())
            return nullptr;
        return std::make_unique<ManagerTestHost::InterfaceLanguage>(m_host.engine.get(), language);
    }

    // The three tables' column titles in the interface language, as a start in
    // it names them (the models name their columns when they are made), for
    // as long as the object lives; the former titles afterwards.
    class TableTitles
    {
    public:
        explicit TableTitles(const ManagerTestHost::Controller& host)
        {
            const struct
            {
                TableViewModel* model;
                QList<const char*> contexts;
            } tables[] = {{host->caseModel(), {"CaseForm", "CaseTable"}},
                          {host->acquisitionTable(), {"AcquisitionTable"}},
                          {host->evidenceTable(), {"EvidenceTable", "QObject"}}};
            for (const auto& table : tables) {
                QStringList before;
                QStringList translated;
                for (int column = 0; column < table.model->columnCount(); ++column) {
                    const QString title = table.model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
                    const QByteArray source = title.toUtf8();
                    before.append(title);
                    translated.append(title);
                    for (const char* context : table.contexts) {
                        const QString text = QCoreApplication::translate(context, source.constData());
                        if (text != title) {
                            translated.last() = text;
                            break;
                        }
                    }
                }
                name(table.model, translated);
                m_before.append({table.model, before});
            }
        }
        ~TableTitles()
        {
            for (const auto& [model, titles] : std::as_const(m_before))
                if (model)
                    name(model, titles);
        }
        TableTitles(const TableTitles&) = delete;
        TableTitles& operator=(const TableTitles&) = delete;

    private:
        static void name(TableViewModel* model, const QStringList& titles)
        {
            for (int column = 0; column < titles.size(); ++column)
                model->ChangeHead(column, titles.at(column));
            emit model->headerDataChanged(Qt::Horizontal, 0, int(titles.size()) - 1);
        }
        QList<std::pair<QPointer<TableViewModel>, QStringList>> m_before;
    };

    // The window as a row of statesAndMarksStandWhole_data() asks (its
    // language, direction and size) for as long as it lives, left to right at
    // its former size afterwards.
    struct RowView
    {
        struct LeftToRightAfter
        {
            ~LeftToRightAfter() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
        } leftToRight;
        int direction = Qt::LeftToRight;
        std::unique_ptr<ManagerTestHost::InterfaceLanguage> translated;
        std::optional<ManagerTestHost::WindowSize> sized;
        std::optional<TableTitles> titles;
    };
    bool showRow(RowView& view) const
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        QFETCH(QSize, size);
        view.direction = direction;
        view.translated = interfaceIn(language, direction);
        view.titles.emplace(m_host);
        view.sized.emplace(window(), size);
        return (language.isEmpty() || (view.translated && view.translated->loaded())) && view.sized->resized();
    }

    bool enabled(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isEnabled();
    }

private slots:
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
        const QString path = m_userFolder + "/" + OpenCase + "/" + AcquisitionId + "/" + AcquisitionId + "-DB.sqlite";
        QVERIFY(ManagerTestHost::createAcquisitionDatabase(path, AcquisitionId));
        bool ok = false;
        SqliteProgram::run(
            path,
            QStringLiteral(
                "INSERT INTO ChainOfCustody VALUES (1, 1795248660000, 'Browser', 'Page shot', '203.0.113.7', '', "
                "'https://example.org/page', '', '');"
                "INSERT INTO Evidence VALUES (1, 'E-20261103-081100000UTC', '%1', '%2', 1, 1795248660000, "
                "'Pageshot', 'Page shot', 'page-1.png', 'Evidences/E-1/page-1.png', 'm', 's2', 's3', "
                "'https://example.org/page', '', 'Pageshot', '', 'UA', '', 'Example', '');"
                "INSERT INTO Evidence VALUES (2, 'E-20261103-081100000UTC', '%1', '%2', 1, %3, 'Archive', "
                "'Evidence package saved', 'E-20261103-081100000UTC.zip', 'Evidences/E-20261103-081100000UTC.zip', "
                "'m', 's2', 's3', 'https://example.org/page', '', 'Pageshot', '', 'UA', '', 'Example', '');"
                "DROP TABLE EvidenceMeta; CREATE TABLE EvidenceMeta (Evidence_ID text);")
                .arg(OpenCase, AcquisitionId)
                .arg(PackageSealedMs),
            &ok);
        QVERIFY(ok);

        QVERIFY(m_host.build());
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window(), 30000));
        m_host->updateStorage();
        QTRY_VERIFY(cellArea(item("caseModelTable"), 1, 0));
    }

    void cleanupTestCase()
    {
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    void init() { MessageLog::setLogging(true); }

    void oneClickCascadesTheSelections()
    {
        const qint64 from = logSize();
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(commands(from), (QStringList{"select_evidence -1", "select_acquisition -1", "select_evidence -1",
                                                  QStringLiteral("select_case %1").arg(caseRow(OpenCase))}));
        QCOMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QCOMPARE(item("detailStack")->property("currentIndex").toInt(), 1);
    }

    void commandsFollowTheCaseState_data()
    {
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QStringList>("enabledButtons");
        QTest::addColumn<QStringList>("disabledButtons");
        QTest::addColumn<QString>("verifyText");
        const QStringList editing{"caseEditButton",     "caseCloseButton",  "openButton",     "newAcqButton",
                                  "newMobileAcqButton", "newMailAcqButton", "acqDeleteButton"};
        QTest::newRow("closed") << ClosedCase << QStringList{"downloadButton", "caseDeleteButton"}
                                << (editing + QStringList{"caseAddFilesButton", "newScreenAcqButton"})
                                << "Verify case and acquisitions";
        QTest::newRow("open") << OpenCase << (editing + QStringList{"caseDeleteButton"})
                              << QStringList{"downloadButton"} << "Verify all acquisitions";
    }

    void commandsFollowTheCaseState()
    {
        QFETCH(QString, caseId);
        QFETCH(QStringList, enabledButtons);
        QFETCH(QStringList, disabledButtons);
        QFETCH(QString, verifyText);
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(caseId), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), caseId);
        for (const QString& name : enabledButtons)
            QVERIFY2(enabled(name), qPrintable(name));
        for (const QString& name : disabledButtons)
            QVERIFY2(item(name) && !item(name)->isEnabled(), qPrintable(name));
        QCOMPARE(item("caseVerifyButton")->property("toolTipText").toString(), verifyText);

        // A message blocks the whole window: no command takes anything, and each
        // keeps the look of its own state, so that a disabled one still looks
        // disabled beside the others.
        QVERIFY(QMetaObject::invokeMethod(window(), "showMessage", Q_ARG(QVariant, QStringLiteral("EXPORT FINISHED")),
                                          Q_ARG(QVariant, QStringLiteral("written"))));
        QObject* message = nullptr;
        QTRY_VERIFY((message = shownPopup(QStringLiteral("confirmation"))) != nullptr);
        QVERIFY(window()->property("mainFormBlocked").toBool());
        const auto look = [this](const QString& name) {
            return item(name)->property("normalColor").toString().toUpper();
        };
        for (const QString& name : enabledButtons) {
            QVERIFY2(!item(name)->isEnabled(), qPrintable(name));
            QCOMPARE(look(name), QStringLiteral("#D8E5F7"));
        }
        for (const QString& name : disabledButtons)
            QCOMPARE(look(name), QStringLiteral("#6F819D"));
        QMetaObject::invokeMethod(message, "close");
        QTRY_COMPARE(window()->property("modalPopupCount").toInt(), 0);
        for (const QString& name : disabledButtons)
            QCOMPARE(look(name), QStringLiteral("#6F819D"));
    }

    void doubleClickOpensTheAcquisitionOnce()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        const qint64 from = logSize();
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0), true));
        QTRY_COMPARE(reviewRequests(from), 1);
        QCOMPARE(m_host->selectedAcquisition()->uid(), AcquisitionId);
        QTest::qWait(200);
        QCOMPARE(reviewRequests(from), 1);
        // The fixture has no package to unpack: the review asks for a password.
        QObject* prompt = nullptr;
        QTRY_VERIFY((prompt = shownPopup(QStringLiteral("caseImportForm"))) != nullptr);
        QMetaObject::invokeMethod(prompt, "close");
        QTRY_COMPARE(window()->property("modalPopupCount").toInt(), 0);
        // A double-click on a filler row opens nothing.
        const qint64 later = logSize();
        QVERIFY(click(cellArea(item("acquisitionTable"), 5, 0), true));
        QTest::qWait(200);
        QCOMPARE(reviewRequests(later), 0);
    }

    // The package size reaches the page whole, also beyond the range of an int.
    void detailPanels_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("title");
        // The size stands in its own isolate: its unit keeps its side in a right-to-left title.
        QTest::newRow("1,234,567 bytes") << qint64(1234567) << QStringLiteral("Case Package \u20681.18 MiB\u2069");
        QTest::newRow("sparse 3 GiB") << (qint64(3) << 30) << QStringLiteral("Case Package \u20683.00 GiB\u2069");
    }

    void detailPanels()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, title);
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(ClosedCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), ClosedCase);
        // The package is a sparse file of that size, read as the program reads files.
        const QString path = m_home.filePath(QStringLiteral("package.zip"));
        {
            QFile package(path);
            QVERIFY(package.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(package.resize(bytes));
        }
        auto* archive = new FileInfo(QFileInfo(path), m_host->selectedCase(), true);
        QCOMPARE(archive->size(), bytes);
        m_host->selectedCase()->setArchive(archive);
        QTRY_COMPARE(item("casePackageTitle")->property("text").toString(), title);
        QVERIFY(item("casePackageTitle")->isVisible());
        QCOMPARE(archive->property("size").toLongLong(), bytes);
        QFile::remove(path);
    }

    // Selecting another case shows its details from the top left.
    void caseDetailScrollsBackOnCaseChange()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(ClosedCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), ClosedCase);
        QQuickItem* flick = item("caseDetailFlick");
        QVERIFY(flick);
        flick->setProperty("contentY", 40);
        flick->setProperty("contentX", 30);
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_COMPARE(flick->property("contentY").toReal(), flick->property("originY").toReal());
        QCOMPARE(flick->property("contentX").toReal(), flick->property("originX").toReal());
    }

    // The detail titles are drawn beside or above their buttons, never under
    // them: at the window's least size and on a 1920 x 1080 screen.
    void detailTitlesClearTheirButtons_data() { ManagerTestHost::addWindowSizeRows(); }

    void detailTitlesClearTheirButtons()
    {
        QFETCH(QSize, size);
        const ManagerTestHost::WindowSize sized(window(), size);
        QVERIFY(sized.resized());
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        const struct
        {
            const char* bar;
            QStringList buttons;
            const char* content;
        } pages[] = {
            {"caseTitleBar",
             {"caseEditButton", "caseVerifyButton", "caseAddFilesButton", "caseCloseButton", "downloadButton",
              "openButton", "caseDeleteButton"},
             "caseDetail"},
            {"acquisitionTitleBar",
             {"acqDeleteButton", "acqDownloadButton", "acqOpenButton", "acquisitionVerifyButton"},
             "acquisitionDetail"},
        };
        for (const auto& page : pages) {
            if (QLatin1String(page.bar) == QLatin1String("acquisitionTitleBar"))
                QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
            QQuickItem* bar = nullptr;
            QTRY_VERIFY((bar = item(page.bar)) != nullptr);
            auto* title = qvariant_cast<QQuickItem*>(bar->property("titleItem"));
            QVERIFY(title);
            // What the title paints: its text from its left edge, elided at most.
            const QRectF drawn = title->mapRectToScene(
                QRectF(0, 0, qMin(title->property("contentWidth").toReal(), title->width()), title->height()));
            QCOMPARE(title->property("truncated").toBool(), false);
            for (const QString& name : page.buttons) {
                QQuickItem* button = findItem(bar, name);
                QVERIFY2(button && button->isVisible(), qPrintable(name));
                const QRectF rectangle = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                QVERIFY2(!rectangle.intersects(drawn),
                         qPrintable(QStringLiteral("%1 over the title of %2").arg(name, QLatin1String(page.bar))));
                QVERIFY2(bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).contains(rectangle),
                         qPrintable(name));
            }
            // The page's content begins below the bar.
            QQuickItem* content = item(page.content);
            QVERIFY(content);
            QVERIFY(content->mapToScene(QPointF(0, 0)).y() >= bar->mapToScene(QPointF(0, bar->height())).y());
        }

        // On a 1920 pixel screen the details are wide enough for a package's
        // name and SHA-256 on their lines, and the lists keep their minimum.
        QQuickItem* detail = item("acquisitionDetail");
        QQuickItem* pane = item("detailPane");
        QVERIFY(detail && pane);
        if (size.width() >= 1920) {
            // A sealed package of that name, hashed.
            const QString path = m_home.filePath(QStringLiteral("A-20261103-081000000UTC-archive.zip"));
            QVERIFY(ManagerTestHost::writeFile(path, "sealed"));
            QVERIFY(m_host->selectedAcquisition());
            m_host->selectedAcquisition()->setArchive(new FileInfo(QFileInfo(path), m_host->selectedAcquisition()));
            QTRY_COMPARE(item("acquisitionPackageHash")->property("text").toString().size(), 64);
            QTRY_VERIFY(pane->width() >= detail->property("packageLineWidth").toReal());
            QQuickItem* flick = item("acquisitionDetailFlick");
            const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
            for (const char* name : {"acquisitionPackageFileName", "acquisitionPackageHash"}) {
                QQuickItem* value = item(name);
                QVERIFY2(value, name);
                const QRectF drawn = value->mapRectToScene(QRectF(0, 0, value->implicitWidth(), value->height()));
                QVERIFY2(drawn.left() >= shown.left() && drawn.right() <= shown.right(), name);
            }
            // A long value leaves the pane as wide as it was, the lists too:
            // the value is elided and shows whole in its tool tip.
            Acquisition* acquisition = m_host->selectedAcquisition();
            const QString agent = acquisition->userAgent();
            const auto restore = qScopeGuard([acquisition, agent] { acquisition->setUserAgent(agent); });
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            const qreal width = pane->width();
            acquisition->setUserAgent(QString(600, QLatin1Char('w')));
            QQuickItem* value = item("acquisitionUserAgentValue");
            QTRY_VERIFY(value->property("truncated").toBool());
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            QCOMPARE(pane->width(), width);
            QCOMPARE(value->property("toolTipText").toString(), QString(600, QLatin1Char('w')));
        }
        QVERIFY(window()->width() - pane->width() >= 750);
        // At the window's least width the details keep their 350 pixels.
        if (size.width() <= window()->minimumWidth())
            QCOMPARE(pane->width(), 350.0);
    }

    // Right to left the acquisition details keep the start of every label (its
    // right end) as far inside the view as left to right, also when the window
    // changes size after the acquisition was selected: no first letters are cut.
    void mirroredLabelsStartInsideTheView_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("then");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("1920 x 1080 to 1250 x 700") << QSize(1920, 1080) << QSize(1250, 700);
        QTest::newRow("1250 x 700 to 1920 x 1080") << QSize(1250, 700) << QSize(1920, 1080);
        // Both narrower than a long user agent: the view changes width, its content does not.
        QTest::newRow("1300 x 700 to 1250 x 700") << QSize(1300, 700) << QSize(1250, 700);
    }

    void mirroredLabelsStartInsideTheView()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, then);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const ManagerTestHost::WindowSize sized(window(), first);
        QVERIFY(sized.resized());
        Acquisition* acquisition = nullptr;
        QVERIFY((acquisition = selectWebAcquisition()) != nullptr);
        const QString agent = acquisition->userAgent();
        const auto restore = qScopeGuard([acquisition, agent] { acquisition->setUserAgent(agent); });
        acquisition->setUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                                 "(KHTML, like Gecko) Chrome/142.0.0.0 Safari/537.36"));
        QQuickItem* flick = item("acquisitionDetailFlick");
        QQuickItem* identity = item("acquisitionIdentity");
        QVERIFY(flick && identity);

        // The distance from the view's edge to where each label's text starts.
        const auto starts = [&](bool mirrored) {
            QList<qreal> found;
            const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
            for (QQuickItem* label : identity->childItems()) {
                if (!label->isVisible() || !label->property("font").value<QFont>().bold())
                    continue;
                if (label->property("truncated").toBool())
                    return QList<qreal>{-1};
                const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
                found.append(mirrored ? shown.right() - box.right() : box.left() - shown.left());
            }
            return found;
        };
        const auto settle = [&](const QSize& size) {
            window()->resize(size);
            return QTest::qWaitFor([&] { return window()->size() == size; }, 5000) &&
                   QQuickTest::qWaitForPolish(window());
        };

        QVERIFY(settle(then));
        const QList<qreal> leftToRightStarts = starts(false);
        QVERIFY(leftToRightStarts.size() >= 9);
        QVERIFY2(leftToRightStarts.first() >= 10, qPrintable(QString::number(leftToRightStarts.first())));
        QVERIFY(settle(first));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QVERIFY(settle(then));
        QTRY_COMPARE(starts(true), leftToRightStarts);
    }

    // Every icon button of the main window shows its tool tip on hover in each
    // state of the selection, enabled or disabled, also when hovered again
    // after the engine collected its garbage (a tip whose text and plate had no
    // owner opened empty from then on), right to left and in German too.
    void iconButtonsShowTheirTips_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        const QStringList chrome{"windowMinimizeButton", "windowMaximizeButton", "windowCloseButton"};
        const QStringList acquiring{"newAcqButton", "newMobileAcqButton", "newMailAcqButton"};
        const QStringList caseDetails{"caseEditButton", "caseVerifyButton", "caseAddFilesButton", "caseCloseButton",
                                      "downloadButton", "openButton",       "caseDeleteButton"};
        const QStringList acquisitionDetails{"acqDeleteButton", "acqDownloadButton", "acqOpenButton",
                                             "acquisitionVerifyButton"};
        const int leftToRight = int(Qt::LeftToRight);
        QTest::newRow("no case") << QString() << leftToRight << QString() << chrome + acquiring;
        QTest::newRow("closed case") << "closed" << leftToRight << QString() << chrome + acquiring + caseDetails;
        QTest::newRow("closed case, German") << "closed" << leftToRight << "de" << chrome + acquiring + caseDetails;
        QTest::newRow("open case") << "open" << leftToRight << QString() << chrome + acquiring + caseDetails;
        QTest::newRow("open case, German") << "open" << leftToRight << "de" << chrome + acquiring + caseDetails;
        QTest::newRow("open case, right to left")
            << "open" << int(Qt::RightToLeft) << QString() << chrome + acquiring + caseDetails;
        QTest::newRow("acquisition") << "acquisition" << leftToRight << QString()
                                     << chrome + acquiring + acquisitionDetails;
        QTest::newRow("evidence") << "evidence" << leftToRight << QString()
                                  << chrome + acquiring + QStringList{"evidenceDownloadButton"};
        // While a clean-up, an export or a verification runs the page takes no
        // command: every icon says why.
        QTest::newRow("open case, busy") << "open busy" << leftToRight << QString() << chrome + acquiring + caseDetails;
        QTest::newRow("evidence, busy") << "evidence busy" << leftToRight << QString()
                                        << chrome + acquiring + QStringList{"evidenceUrlCopyButton", "zoomInButton"};
    }

    void iconButtonsShowTheirTips()
    {
        QFETCH(QString, selection);
        QFETCH(int, direction);
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        std::unique_ptr<ManagerTestHost::InterfaceLanguage> translated;
        if (!language.isEmpty()) {
            translated = std::make_unique<ManagerTestHost::InterfaceLanguage>(m_host.engine.get(), language);
            QVERIFY(translated->loaded());
        }
        const bool busy = selection.endsWith(QLatin1String(" busy"));
        selection.remove(QLatin1String(" busy"));
        if (selection.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(item("caseModelTable"), "resetSelection"));
            QTRY_VERIFY(!m_host->selectedCase());
        } else if (selection == QLatin1String("closed") || selection == QLatin1String("open")) {
            const QString id = selection == QLatin1String("closed") ? ClosedCase : OpenCase;
            QVERIFY(click(cellArea(item("caseModelTable"), caseRow(id), 0)));
            QTRY_COMPARE(m_host->selectedCase()->internalId(), id);
        } else {
            QVERIFY(selectWebAcquisition());
            if (selection == QLatin1String("evidence")) {
                QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
                QVERIFY(click(cellArea(item("evidenceTable"), 0, 0)));
                QTRY_VERIFY(m_host->selectedEvidence());
            }
        }
        // Disabled as a running job disables it; enabled again afterwards, its
        // binding gone, which no later case needs.
        QQuickItem* page = item("caseManager");
        const auto pageBack = qScopeGuard([page] { page->setEnabled(true); });
        if (busy)
            page->setEnabled(false);
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        QStringList checked;
        const QStringList faults = IconButtonTips::faults(window(), {}, &checked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const QString& name : buttons)
            QVERIFY2(std::any_of(checked.cbegin(), checked.cend(),
                                 [&name](const QString& found) {
                                     return found.startsWith(name + QLatin1Char(' ')) || found == name;
                                 }),
                     qPrintable(QStringLiteral("%1 not among %2").arg(name, checked.join(QStringLiteral(", ")))));
    }

    // At the details' least width a long value is elided inside the view, its
    // whole text in its tool tip and copied whole from its Copy menu, in both
    // directions: right to left, a left-to-right value no longer loses its
    // start at the view's edge. A failed capture's sentence, with the path of
    // its file, reads whole on its lines inside the view. An empty value reads
    // as the placeholder.
    void longValuesAreElidedWhole_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << int(Qt::LeftToRight) << QString();
        QTest::newRow("right to left") << int(Qt::RightToLeft) << QString();
        // Labels longer than the panel's room go on to a next line.
        QTest::newRow("German") << int(Qt::LeftToRight) << QStringLiteral("de");
    }

    void longValuesAreElidedWhole()
    {
        QFETCH(int, direction);
        QFETCH(QString, language);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        std::unique_ptr<ManagerTestHost::InterfaceLanguage> translated;
        if (!language.isEmpty()) {
            translated = std::make_unique<ManagerTestHost::InterfaceLanguage>(m_host.engine.get(), language);
            QVERIFY(translated->loaded());
        }
        const ManagerTestHost::WindowSize sized(window(), window()->minimumSize());
        QVERIFY(sized.resized());
        Acquisition* acquisition = nullptr;
        QVERIFY((acquisition = selectWebAcquisition()) != nullptr);
        const QString agent = acquisition->userAgent();
        const QString comment = acquisition->comment();
        const QMap<QString, QString> meta = acquisition->Meta;
        const bool traffic = acquisition->doNetworkTraffic();
        const auto restore = qScopeGuard([acquisition, agent, comment, meta, traffic] {
            acquisition->setUserAgent(agent);
            acquisition->setComment(comment);
            acquisition->setArchive(nullptr);
            acquisition->Meta = meta;
            acquisition->setDoNetworkTraffic(traffic);
            acquisition->announceMetaChanged();
        });
        acquisition->setUserAgent(QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like "
                                                 "Gecko) Chrome/142.0.0.0 Safari/537.36"));
        acquisition->setComment(QString());
        // A capture that failed on its file: tshark names the file's path.
        acquisition->setDoNetworkTraffic(true);
        acquisition->Meta.insert(AcquisitionMetaKeys::PCAPFailureTime, QString::number(PackageSealedMs));
        acquisition->Meta.insert(
            AcquisitionMetaKeys::PCAPFailureReason,
            QStringLiteral("tshark ended with exit code 2: The file to which the capture would be saved "
                           "(\"/home/investigator/.local/share/offline.quorvex.local/data/investigator@example.test/"
                           "C-20261103-080000000UTC/A-20261103-081000000UTC/Artifacts/"
                           "A-20261103-081000000UTC-network.pcapng\") could not be opened: Permission denied."));
        acquisition->announceMetaChanged();
        const QString path =
            m_home.filePath(QStringLiteral("20261229-090524037UTC-A-20261103-081000000UTC-archive.zip"));
        QVERIFY(ManagerTestHost::writeFile(path, "sealed"));
        acquisition->setArchive(new FileInfo(QFileInfo(path), acquisition));
        QTRY_COMPARE(item("acquisitionPackageHash")->property("text").toString().size(), 64);

        QQuickItem* flick = item("acquisitionDetailFlick");
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        for (const char* name : {"acquisitionPackageFileName", "acquisitionPackageHash", "acquisitionUserAgentValue"}) {
            QQuickItem* value = item(QLatin1String(name));
            QVERIFY2(value && value->isVisible(), name);
            const QString whole = value->property("text").toString();
            QTRY_VERIFY2(value->property("truncated").toBool(), name);
            QCOMPARE(value->property("toolTipText").toString(), whole);
            const QRectF box = value->mapRectToScene(QRectF(0, 0, value->width(), value->height()));
            QVERIFY2(box.left() >= shown.left() - 0.5 && box.right() <= shown.right() + 0.5, name);
            auto* text = value->findChild<QQuickItem*>(QStringLiteral("detailValueText"));
            QVERIFY(text);
            QVERIFY2(text->property("contentWidth").toReal() <= value->width() + 0.5, name);

            // The Copy menu of a right press selects and copies the whole value.
            QGuiApplication::clipboard()->clear();
            const QPoint centre = box.center().toPoint();
            QTest::mousePress(window(), Qt::RightButton, Qt::NoModifier, centre);
            QTest::mouseRelease(window(), Qt::RightButton, Qt::NoModifier, centre);
            QObject* menu = nullptr;
            QTRY_VERIFY((menu = shownPopup(QStringLiteral("readOnlyCopyMenu"))) != nullptr);
            QCOMPARE(value->property("selectedText").toString(), whole);
            QQuickItem* copy = findItem(menu, QStringLiteral("readOnlyCopyAction"));
            QVERIFY(copy);
            QVERIFY(click(copy));
            // Copied without the isolates that keep its parts in order.
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), DisplayText::withoutIsolates(whole));
            QTRY_VERIFY(!shownPopup(QStringLiteral("readOnlyCopyMenu")));
        }

        // German cut it to "Aktivier…t wurde" in the panel's room.
        QQuickItem* capture = item("acquisitionNetworkTrafficValue");
        auto* captureText = capture->findChild<QQuickItem*>(QStringLiteral("detailValueText"));
        QVERIFY(captureText);
        QCOMPARE(captureText->property("text").toString(), capture->property("text").toString());
        QVERIFY(capture->property("text").toString().contains(QStringLiteral("network.pcapng")));
        QVERIFY(!capture->property("truncated").toBool());
        QVERIFY(captureText->property("lineCount").toInt() > 1);
        const QRectF captureBox = capture->mapRectToScene(QRectF(0, 0, capture->width(), capture->height()));
        QVERIFY(captureBox.left() >= shown.left() - 0.5 && captureBox.right() <= shown.right() + 0.5);
        QVERIFY(captureText->property("contentWidth").toReal() <= capture->width() + 0.5);
        QVERIFY(captureText->property("contentHeight").toReal() <= capture->height() + 0.5);

        // Entered again, the elided hash shows its tool tip with the whole hash.
        QQuickItem* hash = item("acquisitionPackageHash");
        QObject* tip = hash->findChild<QObject*>(QStringLiteral("rrToolTip"));
        QVERIFY(tip);
        QTest::mouseMove(window(), QPoint(5, 5));
        QTest::mouseMove(window(), hash->mapToScene(QPointF(hash->width() / 2, hash->height() / 2)).toPoint());
        QTRY_VERIFY(tip->property("opened").toBool());
        QCOMPARE(tip->property("text").toString(), hash->property("text").toString());

        // No description and no time stamp of the package: said, not blank.
        for (const char* name : {"acquisitionDescription", "blockchainNoTransactions"}) {
            QQuickItem* value = findItem(item("acquisitionDetail"), QLatin1String(name));
            QVERIFY2(value && value->isVisible(), name);
            auto* text = value->findChild<QQuickItem*>(QStringLiteral("detailValueText"));
            QVERIFY(text);
            QCOMPARE(text->property("text").toString(),
                     language.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<leer>"));
        }
    }

    // Right to left a table's first column stands at its right and its texts
    // are drawn unmirrored: a column cut at the table's edge loses the end of
    // its title, not its start.
    void mirroredTablesRunFromTheRight()
    {
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QQuickItem* table = item("acquisitionTable");
        QTRY_VERIFY(cellArea(table, 0, 1));
        const auto sceneX = [](QQuickItem* item, qreal x) { return item->mapToScene(QPointF(x, 0)).x(); };
        QQuickItem* first = cellArea(table, 0, 0);
        QVERIFY(qAbs(sceneX(first, 0) - sceneX(table, 0)) <= 1);
        QVERIFY(sceneX(first, 0) > sceneX(cellArea(table, 0, 1), 0));
        // The texts of the header and of the first row's cells.
        QList<QQuickItem*> texts;
        QList<QQuickItem*> pending{table};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            if (next->objectName() == QLatin1String("tableHeaderText") ||
                (next->objectName() == QLatin1String("tableCellText") && !next->property("text").toString().isEmpty()))
                texts.append(next);
            pending.append(next->childItems());
        }
        QVERIFY(texts.size() > 8);
        for (QQuickItem* text : texts)
            QVERIFY2(sceneX(text, 0) < sceneX(text, text->width()), qPrintable(text->property("text").toString()));
    }

    // In German the side bar's captions keep within their buttons: one word
    // wider than the bar ("Einstellungen") takes a smaller size.
    void germanSideBarCaptionsFit()
    {
        const ManagerTestHost::InterfaceLanguage german(m_host.engine.get(), QStringLiteral("de"));
        QVERIFY(german.loaded());
        QTRY_COMPARE(findItem(item("settingsButton"), QStringLiteral("panelCaption"))->property("text").toString(),
                     QStringLiteral("Einstellungen"));
        for (const char* name :
             {"caseManagerButton", "aboutButton", "settingsButton", "supportButton", "closeButton"}) {
            QQuickItem* caption = findItem(item(QLatin1String(name)), QStringLiteral("panelCaption"));
            QVERIFY2(caption, name);
            QTRY_VERIFY2(caption->property("contentWidth").toReal() <= caption->width(),
                         qPrintable(QStringLiteral("%1: %2 in %3")
                                        .arg(QLatin1String(name))
                                        .arg(caption->property("contentWidth").toReal())
                                        .arg(caption->width())));
        }
    }

    // In German a failed capture's sentence reads whole in the acquisition's
    // details at every size of the window, which lay themselves out without a
    // polish loop (the view warnings fail the test).
    void captureSentenceReadsWholeAtEveryWidth()
    {
        const ManagerTestHost::InterfaceLanguage german(m_host.engine.get(), QStringLiteral("de"));
        QVERIFY(german.loaded());
        Acquisition* acquisition = nullptr;
        QVERIFY((acquisition = selectWebAcquisition()) != nullptr);
        const QMap<QString, QString> meta = acquisition->Meta;
        const bool traffic = acquisition->doNetworkTraffic();
        const auto restore = qScopeGuard([acquisition, meta, traffic] {
            acquisition->Meta = meta;
            acquisition->setDoNetworkTraffic(traffic);
            acquisition->announceMetaChanged();
        });
        acquisition->setDoNetworkTraffic(true);
        acquisition->Meta.insert(AcquisitionMetaKeys::PCAPFailureTime, QString::number(PackageSealedMs));
        acquisition->Meta.insert(AcquisitionMetaKeys::PCAPFailureReason,
                                 QStringLiteral("tshark ended with exit code 2: The file to which the capture would be "
                                                "saved (\"/home/investigator/A-20261103-081000000UTC-network.pcapng\") "
                                                "could not be opened: Permission denied."));
        acquisition->announceMetaChanged();
        QQuickItem* capture = item("acquisitionNetworkTrafficValue");
        QVERIFY(capture && capture->isVisible());
        const QSize least = window()->minimumSize();
        for (int width = least.width(); width <= 1920; width += 29) {
            const ManagerTestHost::WindowSize sized(window(), QSize(width, least.height() + (width % 3) * 40));
            QVERIFY(sized.resized());
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            QVERIFY2(!capture->property("truncated").toBool(), qPrintable(QString::number(width)));
        }
    }

    // In German the case form's ADD FILES ("DATEIEN HINZUFÜGEN") stands whole
    // at the window's first size.
    void germanAddFilesStandsWhole()
    {
        const ManagerTestHost::InterfaceLanguage german(m_host.engine.get(), QStringLiteral("de"));
        QVERIFY(german.loaded());
        QCOMPARE(window()->size(), QSize(1250, 700));
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "editCase", Q_ARG(QVariant, QVariant(false))));
        QTRY_VERIFY(item("caseFilesTab"));
        const auto closeForm = qScopeGuard([this] {
            if (item("caseCancelButton"))
                click(item("caseCancelButton"));
        });
        QVERIFY(click(item("caseFilesTab")));
        QQuickItem* add = nullptr;
        QTRY_VERIFY((add = item("caseFilesAdd")) && add->isVisible());
        QCOMPARE(add->property("text").toString(), QStringLiteral("DATEIEN HINZUFÜGEN"));
        QVERIFY(QQuickTest::qWaitForPolish(window()));
        auto* text = qvariant_cast<QQuickItem*>(add->property("contentItem"));
        QVERIFY(text);
        QVERIFY(!text->property("truncated").toBool());
        QVERIFY(text->property("contentWidth").toReal() <= text->width());
        QVERIFY(click(item("caseCancelButton")));
        QTRY_VERIFY(!item("caseCancelButton"));
    }

    // The mails of the selected acquisition are its evidence: the evidence
    // table lists them with its other evidence, in the order of their ids, each
    // with its type and stored address; the count line follows them, in the
    // light colour of the page's texts on its dark ground.
    void mailsAreListedAndCounted()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QQuickItem* line = item("mailsCountLine");
        QVERIFY(line);
        QCOMPARE(line->isVisible(), false);
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedAcquisition());
        QCOMPARE(line->isVisible(), false);
        QCOMPARE(line->property("text").toString(), QString());
        TableViewModel* table = m_host->evidenceTable();
        QCOMPARE(table->rowCountReal(), 1);
        Acquisition* acquisition = m_host->selectedAcquisition();
        // The acquisition's own evidence again, whatever the end.
        const auto restore = qScopeGuard([this, acquisition] {
            acquisition->setMails({});
            m_host->acquisitionChanged(0);
        });
        const auto mail = [acquisition](const QString& uid, const QString& serverLine) {
            auto* record = new Evidence(acquisition);
            record->setUid(uid);
            record->setType(QStringLiteral("Mail"));
            record->setParentType(QStringLiteral("Mail"));
            record->setURL(serverLine);
            return record;
        };
        const QString before = QStringLiteral("Email Server ID: 3 Email Timestamp: 2026-11-03 08:09:00.000 UTC");
        const QString after = QStringLiteral("Email Server ID: 4 Email Timestamp: 2026-11-03 08:10:00.000 UTC");
        acquisition->setMails({mail(QStringLiteral("E-20261103-081200000UTC"), after),
                               mail(QStringLiteral("E-20261103-081000000UTC"), before)});
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->property("text").toString(), QStringLiteral("Email Evidences Collected: 2"));
        const QColor colour = line->property("color").value<QColor>();
        QVERIFY2(colour.lightnessF() > 0.7, qPrintable(colour.name()));
        m_host->acquisitionChanged(0);
        QCOMPARE(table->rowCountReal(), 3);
        const auto cell = [table](int row, int column) {
            return table->data(table->index(row, column), Qt::DisplayRole).toString();
        };
        // In the order the table sorts, by the id unless the person chose another column.
        QStringList ids{cell(0, 0), cell(1, 0), cell(2, 0)};
        const int earlier = int(ids.indexOf(QStringLiteral("E-20261103-081000000UTC")));
        QVERIFY(earlier >= 0);
        ids.sort();
        QCOMPARE(ids, (QStringList{QStringLiteral("E-20261103-081000000UTC"), QStringLiteral("E-20261103-081100000UTC"),
                                   QStringLiteral("E-20261103-081200000UTC")}));
        QCOMPARE(cell(earlier, 1), DisplayText::evidenceType(QStringLiteral("Mail")));
        QCOMPARE(cell(earlier, 5), before);
        // A mail's evidence shows no picture, and reads none to say it has none.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Evidence::loadImage|Image: ")));
        QVERIFY(click(cellArea(item("evidenceTable"), earlier, 0)));
        QTRY_VERIFY(m_host->selectedEvidence() && m_host->selectedEvidence()->parentType() == QLatin1String("Mail"));
        QTRY_VERIFY(item("screenshotImage") && !item("screenshotImage")->isVisible());
        acquisition->setMails({});
        QTRY_VERIFY(!line->isVisible());
        QCOMPARE(line->property("text").toString(), QString());
        m_host->acquisitionChanged(0);
        QCOMPARE(table->rowCountReal(), 1);
    }

    // A viewer build keeps the tables and reading, hides the changing commands
    // and lets a closed case's form open read-only.
    void viewerBuildHidesChangingCommands()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(ClosedCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), ClosedCase);
        QVERIFY(!enabled("caseEditButton"));
        QQmlContext* root = m_host.engine->rootContext();
        root->setContextProperty(QStringLiteral("QXV_VIEWER"), true);
        const auto back = qScopeGuard([root] { root->setContextProperty(QStringLiteral("QXV_VIEWER"), false); });
        const QStringList hidden{"newCaseButton",      "importCaseButton",      "newAcqButton",
                                 "newMobileAcqButton", "newScreenAcqButton",    "newMailAcqButton",
                                 "caseAddFilesButton", "caseCloseButton",       "downloadButton",
                                 "openButton",         "caseDeleteButton",      "acqDeleteButton",
                                 "acqDownloadButton",  "evidenceDownloadButton"};
        for (const QString& name : hidden)
            QTRY_VERIFY2(item(name) && !item(name)->isVisible(), qPrintable(name));
        QVERIFY(item("caseVerifyButton")->isVisible());
        QVERIFY(enabled("caseEditButton"));
        QVERIFY(item("caseModelTable")->isVisible());
        const qint64 from = logSize();
        QVERIFY(QMetaObject::invokeMethod(item("caseManager"), "editCase", Q_ARG(QVariant, QVariant(false))));
        QTRY_VERIFY(item("caseSaveButton"));
        QCOMPARE(item("caseExternalName")->property("readOnly").toBool(), true);
        QVERIFY(click(item("caseSaveButton")));
        QTRY_VERIFY(!item("caseSaveButton"));
        QVERIFY(!commands(from).contains(QStringLiteral("updateCase requested")));
    }

    void unreadableCommentAndAlteredRows()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedAcquisition());
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        QVERIFY(click(cellArea(item("evidenceTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedEvidence());
        QCOMPARE(item("detailStack")->property("currentIndex").toInt(), 3);
        QQuickItem* error = item("evidenceCommentError");
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(),
                 QStringLiteral("Unable to load comment. Select the evidence again to retry."));

        // An altered row keeps the altered colour, also while selected, and its
        // mark stands whole after its value (marked here once the marks that
        // the selection reads from the disk are set).
        QTRY_VERIFY(!m_host->shownFiles()->reading());
        const int row = caseRow(OpenCase);
        m_host->selectedCase()->setProperty("integrityAltered", true);
        m_host->caseModel()->RefreshData();
        QQuickItem* cell = cellArea(item("caseModelTable"), row, 2)->parentItem();
        QQuickItem* text = cell->findChild<QQuickItem*>(QStringLiteral("tableCellText"));
        QQuickItem* mark = cell->findChild<QQuickItem*>(QStringLiteral("tableCellMark"));
        QVERIFY(text && mark);
        QTRY_COMPARE(text->property("color").value<QColor>(), QColor("#FF7777"));
        QCOMPARE(mark->property("color").value<QColor>(), QColor("#FF7777"));
        QCOMPARE(text->property("text").toString() + mark->property("text").toString(),
                 m_host->caseModel()->data(m_host->caseModel()->index(row, 2), Qt::DisplayRole).toString());
        QCOMPARE(mark->property("text").toString(), QStringLiteral(" (Altered)"));
        QVERIFY(mark->isVisible());
        m_host->selectedCase()->setProperty("integrityAltered", false);
        m_host->caseModel()->RefreshData();
        QTRY_COMPARE(text->property("color").value<QColor>(), QColor("#F9C712"));
        QVERIFY(!mark->isVisible());

        // A value longer than its column is cut before the mark, which is read
        // without hovering.
        Acquisition* acquisition = m_host->selectedAcquisition();
        const QString name = acquisition->name();
        const auto restore = qScopeGuard([acquisition, name, this] {
            acquisition->setName(name);
            acquisition->setProperty("integrityAltered", false);
            m_host->acquisitionTable()->RefreshData();
        });
        acquisition->setName(QStringLiteral("An acquisition whose name is longer than its column"));
        acquisition->setProperty("integrityAltered", true);
        m_host->acquisitionTable()->RefreshData();
        cell = cellArea(item("acquisitionTable"), 0, 2)->parentItem();
        text = cell->findChild<QQuickItem*>(QStringLiteral("tableCellText"));
        mark = cell->findChild<QQuickItem*>(QStringLiteral("tableCellMark"));
        QVERIFY(text && mark);
        QTRY_COMPARE(mark->property("text").toString(), QStringLiteral(" (Altered)"));
        QTRY_VERIFY(text->property("truncated").toBool());
        QVERIFY(mark->isVisible());
        QVERIFY(!mark->property("truncated").toBool());
        QCOMPARE(mark->width(), mark->implicitWidth());
        const QRectF shown = mark->mapRectToItem(cell, QRectF(0, 0, mark->width(), mark->height()));
        QVERIFY2(shown.left() >= 0 && shown.right() <= cell->width(),
                 qPrintable(QStringLiteral("%1..%2 in %3").arg(shown.left()).arg(shown.right()).arg(cell->width())));
        QVERIFY(text->mapRectToItem(cell, QRectF(0, 0, text->width(), text->height())).right() <= shown.left() + 1);
    }

    void marksArriveOnShownRows_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::newRow("English") << QString() << int(Qt::LeftToRight);
        QTest::newRow("German") << QStringLiteral("de") << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << QStringLiteral("ar") << int(Qt::RightToLeft);
    }

    // A mark that a check gives a row already shown is drawn beside its value,
    // whole where the column has room: the case's and its acquisition's.
    void marksArriveOnShownRows()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const std::unique_ptr<ManagerTestHost::InterfaceLanguage> translated = interfaceIn(language, direction);
        QVERIFY(language.isEmpty() || (translated && translated->loaded()));
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 2));
        QTRY_VERIFY(!m_host->shownFiles()->reading());
        Case* record = m_host->selectedCase();
        auto* acquisition = qobject_cast<Acquisition*>(record->acquisitions().value(0));
        QVERIFY(acquisition);
        const auto unmarked = qScopeGuard([&] {
            for (QObject* marked : {static_cast<QObject*>(record), static_cast<QObject*>(acquisition)})
                marked->setProperty("integrityUntrusted", false);
            m_host->caseModel()->RefreshData();
            m_host->acquisitionTable()->RefreshData();
        });
        const struct
        {
            const char* table;
            QObject* record;
            TableViewModel* model;
        } rows[] = {{"caseModelTable", record, m_host->caseModel()},
                    {"acquisitionTable", acquisition, m_host->acquisitionTable()}};
        // Refreshed in place, as the end of a check refreshes them, and listed
        // again, into cells that the tables take back from their pool, which
        // take the value and the mark in an order that differs between runs.
        for (const bool listedAgain : {false, true}) {
            for (const bool marked : {true, false}) {
                for (const auto& row : rows) {
                    row.record->setProperty("integrityUntrusted", marked);
                    if (listedAgain)
                        row.model->UpdateData(QList<QObject*>(row.model->GetTableModel()->rows));
                    else
                        row.model->RefreshData();
                }
                for (const auto& row : rows) {
                    // The cell as drawn once it shows the row's text: its value and,
                    // when marked, its mark.
                    const int at = row.record == record ? caseRow(OpenCase) : 0;
                    const QString shown = row.model->data(row.model->index(at, 2), Qt::DisplayRole).toString();
                    const auto part = [&](const char* name) -> QQuickItem* {
                        QQuickItem* area = cellArea(item(row.table), at, 2);
                        return area ? area->parentItem()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
                    };
                    const auto drawn = [&] {
                        QQuickItem* text = part("tableCellText");
                        QQuickItem* mark = part("tableCellMark");
                        return text && mark && mark->isVisible() == marked &&
                               text->property("text").toString() +
                                       (marked ? mark->property("text").toString() : QString()) ==
                                   shown;
                    };
                    const QString name = QString::fromLatin1(row.table);
                    QTRY_VERIFY2(drawn(), qPrintable(name));
                    if (!marked)
                        continue;
                    QQuickItem* mark = part("tableCellMark");
                    QQuickItem* cell = mark->parentItem();
                    QVERIFY2(
                        mark->implicitWidth() > 0 && mark->width() > 0,
                        qPrintable(
                            QStringLiteral("%1: %2 of %3").arg(name).arg(mark->width()).arg(mark->implicitWidth())));
                    QVERIFY2(!mark->property("truncated").toBool() || mark->width() >= cell->width() - 12,
                             qPrintable(name));
                    const QRectF place = mark->mapRectToItem(cell, QRectF(0, 0, mark->width(), mark->height()));
                    QVERIFY2(place.left() >= 0 && place.right() <= cell->width() + 0.5, qPrintable(name));
                }
            }
        }
    }

    void statesAndMarksStandWhole_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(1250, 700), QSize(1920, 1080)}) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("English " + at) << QString() << int(Qt::LeftToRight) << size;
            QTest::newRow("German " + at) << QStringLiteral("de") << int(Qt::LeftToRight) << size;
            QTest::newRow("Arabic " + at) << QStringLiteral("ar") << int(Qt::RightToLeft) << size;
        }
    }

    // At the default size and maximised, in each language, a case's state
    // stands whole with its mark ("Closed (Untrusted authority)"); and while
    // a table's last column has room beyond its texts, no other column of it
    // cuts a title or a text: the room a wider window gives goes first to the
    // cut columns.
    void statesAndMarksStandWhole()
    {
        QFETCH(QSize, size);
        RowView view;
        QVERIFY(showRow(view));
        QVERIFY(selectWebAcquisition());
        // Marked once the marks that the selection reads from the disk are set.
        QTRY_VERIFY(!m_host->shownFiles()->reading());
        TableViewModel* cases = m_host->caseModel();
        QList<QObject*> marked;
        for (QObject* record : std::as_const(cases->GetTableModel()->rows))
            marked.append(record);
        const auto unmarked = qScopeGuard([&] {
            for (QObject* record : std::as_const(marked))
                record->setProperty("integrityUntrusted", false);
            cases->RefreshData();
        });
        for (QObject* record : std::as_const(marked))
            record->setProperty("integrityUntrusted", true);
        cases->RefreshData();
        const auto part = [&](int row, const char* name) -> QQuickItem* {
            QQuickItem* area = cellArea(item("caseModelTable"), row, 2);
            return area ? area->parentItem()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        };
        for (const QString& id : {ClosedCase, OpenCase}) {
            const int row = caseRow(id);
            const QString shown = cases->data(cases->index(row, 2), Qt::DisplayRole).toString();
            QTRY_VERIFY2(part(row, "tableCellMark") && part(row, "tableCellMark")->isVisible() &&
                             part(row, "tableCellText")->property("text").toString() +
                                     part(row, "tableCellMark")->property("text").toString() ==
                                 shown,
                         qPrintable(shown));
            for (const char* name : {"tableCellText", "tableCellMark"})
                QTRY_VERIFY2(!part(row, name)->property("truncated").toBool(),
                             qPrintable(QStringLiteral("%1 of %2 cut").arg(QLatin1String(name), shown)));
        }
        for (const char* name : {"caseModelTable", "acquisitionTable", "evidenceTable"}) {
            QQuickItem* table = item(QLatin1String(name));
            QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            const QVariantList needed = table->property("neededWidths").toList();
            const int last = int(needed.size()) - 1;
            QVERIFY2(last > 0, name);
            qreal lastWidth = 0;
            QVERIFY(QMetaObject::invokeMethod(body, "columnWidth", Q_RETURN_ARG(qreal, lastWidth), Q_ARG(int, last)));
            // Maximised, the fixture's short last texts leave room.
            QVERIFY2(size.width() < 1920 || lastWidth > needed.at(last).toReal() + 1, name);
            if (lastWidth <= needed.at(last).toReal() + 1)
                continue;
            // Room to spare in the last column: nothing cut before it.
            QList<QQuickItem*> pending{table};
            while (!pending.isEmpty()) {
                QQuickItem* next = pending.takeFirst();
                const QString kind = next->objectName();
                if ((kind == QLatin1String("tableHeaderText") || kind == QLatin1String("tableCellText") ||
                     kind == QLatin1String("tableCellMark")) &&
                    next->isVisible())
                    QVERIFY2(!next->property("truncated").toBool(),
                             qPrintable(QStringLiteral("%1: \"%2\" cut while the last column has %3 of %4")
                                            .arg(QLatin1String(name), next->property("text").toString())
                                            .arg(lastWidth)
                                            .arg(needed.at(last).toReal())));
                pending.append(next->childItems());
            }
        }
    }

    void everyColumnInReach_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        // Whether the second column was widened as far as it goes while maximised.
        QTest::addColumn<bool>("widened");
        for (const QSize& size : {QSize(1250, 700), QSize(1920, 1080)}) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("English " + at) << QString() << int(Qt::LeftToRight) << size << false;
            QTest::newRow("German " + at) << QStringLiteral("de") << int(Qt::LeftToRight) << size << false;
            QTest::newRow("Arabic " + at) << QStringLiteral("ar") << int(Qt::RightToLeft) << size << false;
        }
        // Back at the default size, the columns take more than the table's
        // layout: the last one still in reach.
        QTest::newRow("English 1250 widened") << QString() << int(Qt::LeftToRight) << QSize(1250, 700) << true;
        QTest::newRow("Arabic 1250 widened")
            << QStringLiteral("ar") << int(Qt::RightToLeft) << QSize(1250, 700) << true;
    }

    // A table whose columns are wider than its view shows its sideways bar at
    // once, with no row clicked and nothing hovered, and Shift with the wheel,
    // over its rows, takes it to its last column, and over its titles back to
    // its first: on the way every column stands whole in view with its title
    // whole, the first at the table's start (its right, mirrored). A sideways wheel moves it the
    // way it turns. Maximised, every table's columns fit and none shows a bar.
    void everyColumnInReach()
    {
        QFETCH(QSize, size);
        QFETCH(bool, widened);
        const struct
        {
            const char* name;
            TableViewModel* model;
        } tables[] = {{"caseModelTable", m_host->caseModel()},
                      {"acquisitionTable", m_host->acquisitionTable()},
                      {"evidenceTable", m_host->evidenceTable()}};
        QList<QVariant> secondWidths;
        for (const auto& table : tables)
            secondWidths.append(table.model->data(table.model->index(0, 1), Qt::SizeHintRole));
        const auto restore = qScopeGuard([&] {
            for (qsizetype at = 0; at < secondWidths.size(); ++at) {
                tables[at].model->setData(tables[at].model->index(0, 1), secondWidths.at(at), Qt::SizeHintRole);
                QMetaObject::invokeMethod(findItem(item(QLatin1String(tables[at].name)), QStringLiteral("tableBody")),
                                          "forceLayout");
            }
        });
        std::optional<ManagerTestHost::WindowSize> maximised;
        if (widened) {
            maximised.emplace(window(), QSize(1920, 1080));
            QVERIFY(maximised->resized());
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            // The model keeps the last column at its least width.
            for (const auto& table : tables)
                table.model->setData(table.model->index(0, 1), 4000, Qt::SizeHintRole);
        }
        RowView view;
        QVERIFY(showRow(view));
        QVERIFY(selectWebAcquisition());
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        // No row clicked: the focus that the selection's clicks gave taken
        // away, and nothing hovered.
        for (const auto& table : tables)
            findItem(item(QLatin1String(table.name)), QStringLiteral("tableBody"))->setFocus(false);
        QTest::mouseMove(window(), QPoint(2, 2));
        bool anyWider = false;
        for (const auto& [name, model] : tables) {
            QQuickItem* table = item(QLatin1String(name));
            QQuickItem* body = findItem(table, QStringLiteral("tableBody"));
            QQuickItem* bar = findItem(table->parentItem(), QStringLiteral("tableHorizontalBar"));
            QVERIFY2(body && bar, name);
            QVERIFY2(!body->hasActiveFocus(), name);
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            // Widened, the columns take more than the 1000 that a narrower
            // table lays them out in.
            const auto columnsTake = [&] {
                qreal sum = 0;
                for (int column = 0; column < model->columnCount(); ++column) {
                    qreal width = 0;
                    QMetaObject::invokeMethod(body, "columnWidth", Q_RETURN_ARG(qreal, width), Q_ARG(int, column));
                    sum += width;
                }
                return sum;
            };
            QVERIFY2(!widened || columnsTake() > 1001, name);
            const qreal width = table->width();
            const qreal contentWidth = table->property("contentWidth").toReal();
            const qreal end = qMax(0.0, contentWidth - width);
            const auto contentX = [table] { return table->property("contentX").toReal(); };
            const bool wider = contentWidth > width + 0.5;
            anyWider = anyWider || wider;
            QVERIFY2(size.width() < 1920 || !wider, name);
            QTRY_COMPARE(bar->isVisible(), wider);
            QCOMPARE(contentX(), 0.0);

            const QRectF shown = sceneRect(table).adjusted(-0.5, 0, 0.5, 0);
            const auto report = [&](const QString& what) {
                return QStringLiteral("%1: %2 at %3 of %4 in %5")
                    .arg(QLatin1String(name), what)
                    .arg(contentX())
                    .arg(contentWidth)
                    .arg(width);
            };
            QSet<int> reached;
            // Titles that a column whole in view cuts all the same.
            QStringList cutTitles;
            const auto look = [&] {
                const QMap<int, QQuickItem*> cells = titleCells(table);
                for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
                    if (!shown.contains(sceneRect(cell.value())))
                        continue;
                    reached.insert(cell.key());
                    const QQuickItem* title = findItem(cell.value(), QStringLiteral("tableHeaderText"));
                    const QString text = title ? title->property("text").toString() : QString();
                    if ((!title || title->property("truncated").toBool()) && !cutTitles.contains(text))
                        cutTitles.append(text);
                }
                return cells;
            };
            const QMap<int, QQuickItem*> atStart = look();
            QCOMPARE(atStart.size(), model->columnCount());
            QVERIFY2(reached.contains(0), qPrintable(report(QStringLiteral("first column"))));
            const QRectF first = sceneRect(atStart.value(0));
            QVERIFY2(view.direction == Qt::RightToLeft ? qAbs(first.right() - shown.right()) < 2
                                                       : qAbs(first.left() - shown.left()) < 2,
                     qPrintable(report(QStringLiteral("first column at %1..%2").arg(first.left()).arg(first.right()))));

            const auto turn = [&](qreal y, QPoint delta, Qt::KeyboardModifiers modifiers) {
                const QPointF point = table->mapToScene(QPointF(width / 2, y));
                QWheelEvent wheel(point, window()->mapToGlobal(point), QPoint(), delta, Qt::NoButton, modifiers,
                                  Qt::NoScrollPhase, false);
                QGuiApplication::sendEvent(window(), &wheel);
            };
            const qreal rows = 32 + 12;
            const qreal titles = 16;
            // Shift and the wheel turned down, over the rows, to the end.
            for (int turns = 0; turns < 100; ++turns) {
                const qreal before = contentX();
                turn(rows, QPoint(0, -120), Qt::ShiftModifier);
                look();
                if (contentX() <= before)
                    break;
            }
            QVERIFY2(qAbs(contentX() - end) < 0.5, qPrintable(report(QStringLiteral("not at the end"))));
            if (wider)
                QTRY_VERIFY2(qAbs(bar->property("position").toReal() + bar->property("size").toReal() - 1) < 0.01,
                             qPrintable(report(QStringLiteral("bar at %1").arg(bar->property("position").toReal()))));
            QStringList missed;
            for (int column = 0; column < model->columnCount(); ++column)
                if (!reached.contains(column))
                    missed.append(QString::number(column));
            QVERIFY2(missed.isEmpty(),
                     qPrintable(report(QStringLiteral("columns %1 never whole in view").arg(missed.join(',')))));
            QVERIFY2(
                cutTitles.isEmpty(),
                qPrintable(report(QStringLiteral("titles cut in view: %1").arg(cutTitles.join(QStringLiteral(", "))))));
            // Back over the titles, turned up.
            for (int turns = 0; turns < 100 && contentX() > 0; ++turns)
                turn(titles, QPoint(0, 120), Qt::ShiftModifier);
            QCOMPARE(contentX(), 0.0);
            // A sideways wheel turned towards the last columns: to the right,
            // or to the left mirrored (a negative turn goes to the right).
            turn(rows, QPoint(view.direction == Qt::RightToLeft ? 120 : -120, 0), Qt::NoModifier);
            QCOMPARE(contentX() > 0, wider);
            table->setProperty("contentX", 0);
        }
        QVERIFY(size.width() >= 1920 || anyWider);
    }

    void labelsStandClearOfTheirValues_data() { statesAndMarksStandWhole_data(); }

    // Each label of the acquisition's and the evidence's details is drawn
    // beside its value, never over it, in each language and direction, at the
    // default size and maximised: a value such as "ZZ : 127.0.0.1" starts
    // clear of its label.
    void labelsStandClearOfTheirValues()
    {
        RowView view;
        QVERIFY(showRow(view));
        Acquisition* acquisition = selectWebAcquisition();
        QVERIFY(acquisition);
        acquisition->setIP(QStringLiteral("ZZ : 127.0.0.1"));
        // The part of a text that its letters cover, in the scene.
        const auto drawn = [](QQuickItem* text) {
            const qreal width = text->property("contentWidth").toReal();
            const bool right = text->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
            return text->mapRectToScene(QRectF(right ? text->width() - width : 0, 0, width, text->height()));
        };
        // Each label of the grid with the value that follows it.
        const auto labelsClear = [&](const char* name) {
            QQuickItem* grid = item(QLatin1String(name));
            QVERIFY2(grid, name);
            QVERIFY(QQuickTest::qWaitForPolish(window()));
            QList<QQuickItem*> shown;
            for (QQuickItem* child : grid->childItems())
                if (child->isVisible())
                    shown.append(child);
            int pairs = 0;
            for (qsizetype at = 0; at + 1 < shown.size(); ++at) {
                QQuickItem* label = shown.at(at);
                if (!label->property("detailLabel").toBool() || label->property("text").toString().isEmpty())
                    continue;
                auto* value = shown.at(at + 1)->findChild<QQuickItem*>(QStringLiteral("detailValueText"));
                QVERIFY2(value, qPrintable(label->property("text").toString()));
                const QRectF letters = drawn(label);
                const QRectF valueLetters = drawn(value);
                const bool apart = view.direction == Qt::RightToLeft ? valueLetters.right() <= letters.left() + 0.5
                                                                     : valueLetters.left() >= letters.right() - 0.5;
                QVERIFY2(apart, qPrintable(QStringLiteral("\"%1\" at %2..%3, \"%4\" at %5..%6")
                                               .arg(label->property("text").toString())
                                               .arg(letters.left())
                                               .arg(letters.right())
                                               .arg(value->property("text").toString())
                                               .arg(valueLetters.left())
                                               .arg(valueLetters.right())));
                ++pairs;
            }
            QVERIFY2(pairs > 4, name);
        };
        for (const char* name : {"acquisitionIdentity", "acquisitionOptions"}) {
            labelsClear(name);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        QVERIFY(click(cellArea(item("evidenceTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedEvidence());
        labelsClear("evidenceIdentity");
    }

    // The evidence picture's title stands whole and clear of its zoom tools in
    // every language, at the default size and maximised, over a small picture
    // (the narrowest viewer): the German "Beweismittel-Momentaufnahme:" lay
    // under the tools.
    void snapshotTitleClearsItsTools_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QFile list(TestSupport::sourceDir() + QStringLiteral("/translations/languages.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QByteArray& line : list.readAll().split('\n')) {
            const QByteArray code = line.trimmed().split(' ').constFirst();
            if (code.isEmpty() || code.startsWith('#'))
                continue;
            const QString language = code == "en" ? QString() : QString::fromLatin1(code);
            const int direction = code == "ar" ? int(Qt::RightToLeft) : int(Qt::LeftToRight);
            QTest::newRow(code + " 1250") << language << direction << QSize(1250, 700);
            if (code == "de" || code == "ar")
                QTest::newRow(code + " 1920") << language << direction << QSize(1920, 1080);
        }
    }

    void snapshotTitleClearsItsTools()
    {
        RowView view;
        QVERIFY(showRow(view));
        QVERIFY(selectWebAcquisition());
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        QVERIFY(click(cellArea(item("evidenceTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedEvidence());
        Evidence* evidence = m_host->selectedEvidence();
        const QString before = evidence->imageBase64();
        const auto restore = qScopeGuard([evidence, before] { evidence->setImageBase64(before); });
        const QString picture = ManagerTestHost::pictureBase64(QSize(100, 50));
        QVERIFY(!picture.isEmpty());
        evidence->setImageBase64(picture);
        QTRY_COMPARE(item("viewerImage")->property("status").toInt(), 1); // Image.Ready
        QVERIFY(QQuickTest::qWaitForPolish(window()));

        QQuickItem* header = item("imageHeader");
        QQuickItem* title = item("imageTitle");
        QVERIFY(header && title);
        const QString text = title->property("text").toString();
        QVERIFY(!text.isEmpty());
        if (!view.translated)
            QCOMPARE(text, QStringLiteral("Evidence Snapshot:"));
        else
            QVERIFY2(text != QLatin1String("Evidence Snapshot:"), qPrintable(text));
        QVERIFY2(!title->property("truncated").toBool(), qPrintable(text));
        const qreal letters = title->property("contentWidth").toReal();
        QVERIFY2(letters <= title->width() + 0.5, qPrintable(text));
        const bool right = title->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
        const QRectF drawn =
            title->mapRectToScene(QRectF(right ? title->width() - letters : 0, 0, letters, title->height()));
        const QRectF row = sceneRect(header);
        QVERIFY(row.contains(drawn));
        for (const char* name : {"zoomInButton", "zoomOutButton", "fitButton"}) {
            QQuickItem* button = item(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            const QRectF tool = sceneRect(button);
            QVERIFY2(!tool.intersects(drawn), qPrintable(QStringLiteral("%1 at %2..%3 over \"%4\" at %5..%6")
                                                             .arg(QLatin1String(name))
                                                             .arg(tool.left())
                                                             .arg(tool.right())
                                                             .arg(text)
                                                             .arg(drawn.left())
                                                             .arg(drawn.right())));
            QVERIFY2(row.contains(tool), name);
            // The tools follow the title in the reading direction.
            QVERIFY2(view.direction == Qt::RightToLeft ? tool.right() <= drawn.left() : tool.left() >= drawn.right(),
                     name);
        }
    }

    // An evidence's start and end in its details are its own (its id's time and
    // its package's), not its acquisition's.
    void evidenceDetailShowsItsOwnTimes()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedAcquisition());
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        QVERIFY(click(cellArea(item("evidenceTable"), 0, 0)));
        QTRY_VERIFY(m_host->selectedEvidence());
        const QString started = QStringLiteral("2026-11-03 08:11:00.000 UTC");
        const QString ended = QStringLiteral("2026-11-03 08:12:25.250 UTC");
        QTRY_COMPARE(item("evidenceStartedAt")->property("text").toString(), started);
        QCOMPARE(item("evidenceEndedAt")->property("text").toString(), ended);
        QVERIFY(m_host->selectedAcquisition()->startedAtString() != started);
    }

    // The acquisition's own kind, also while another kind of acquisition runs.
    void acquisitionDetailShowsItsOwnType()
    {
        QVERIFY(selectWebAcquisition());
        const QString web = QString::fromLatin1(AcquisitionTypeText::Web);
        QTRY_COMPARE(item("acquisitionTypeValue")->property("text").toString(), web);
        m_host.session->setAcquisitionType(QString::fromLatin1(AcquisitionTypeText::RegionScreen));
        QCOMPARE(item("acquisitionTypeValue")->property("text").toString(), web);
    }

    void caseFormCreatesAndEdits()
    {
        QObject* page = item("caseManager");
        QVERIFY(page);
        const int before = m_host->caseModel()->rowCountReal();
        QVERIFY(QMetaObject::invokeMethod(page, "newCase"));
        QQuickItem* form = nullptr;
        QTRY_VERIFY((form = item("caseSaveButton")) != nullptr);
        QQuickItem* batch = item("caseBatch");
        // A longer language's labels go on to the next line: the options and the
        // address list stay within the form (1000 wide, padding 18, centred).
        batch->setProperty("text", QString(70, QLatin1Char('W')));
        const qreal formRight = std::round((window()->width() - 1000) / 2.0) + 1000 - 18;
        QTRY_VERIFY(batch->width() > 600);
        for (const char* name : {"caseDumpVideo", "caseBatchUrls"}) {
            QQuickItem* option = item(QLatin1String(name));
            QVERIFY(QQuickTest::qWaitForPolish(option->parentItem()));
            QVERIFY2(option->mapToScene(QPointF(option->width(), 0)).x() <= formRight + 0.5, name);
        }
        batch->setProperty("text", QStringLiteral("Bulk Pageshot Acquisition"));
        // The bulk option without addresses is refused with a message.
        QVERIFY(click(batch));
        QTRY_VERIFY(batch->property("checked").toBool());
        QVERIFY(click(item("caseSaveButton")));
        QObject* message = nullptr;
        QTRY_VERIFY((message = shownPopup(QStringLiteral("confirmation"))) != nullptr);
        QCOMPARE(message->property("errorTitle").toString(), QStringLiteral("ATTENTION"));
        QMetaObject::invokeMethod(message, "close");
        QTRY_COMPARE(window()->property("modalPopupCount").toInt(), 0);
        QVERIFY(click(batch));
        QTRY_VERIFY(!batch->property("checked").toBool());
        QVERIFY(click(item("caseSaveButton")));
        QTRY_COMPARE(m_host->caseModel()->rowCountReal(), before + 1);
        Case* created = m_host->selectedCase();
        QVERIFY(created);
        QCOMPARE(m_host->acquisitionTable()->rowCountReal(), 0);
        QCOMPARE(SqliteProgram::run(CaseFolderFixture::databasePath(m_userFolder, created->internalId()),
                                    "SELECT Case_ID, Status FROM Cases;"),
                 created->internalId() + "|Open");
        QTRY_VERIFY(!item("caseSaveButton"));

        // Edit mode writes back exactly the four texts, without a cancel button.
        QVERIFY(QMetaObject::invokeMethod(page, "editCase", Q_ARG(QVariant, QVariant(false))));
        QTRY_VERIFY(item("caseSaveButton"));
        QVERIFY(!item("caseCancelButton")->isVisible());
        const QString owner = created->owner();
        item("caseExternalId")->setProperty("text", "EXT-1");
        item("caseInternalName")->setProperty("text", "inner name");
        item("caseExternalName")->setProperty("text", "outer name");
        item("caseDescription")->setProperty("text", "described");
        item("caseOwner")->setProperty("text", "someone else");
        QVERIFY(click(item("caseSaveButton")));
        QTRY_VERIFY(!item("caseSaveButton"));
        QCOMPARE(created->externalId(), QStringLiteral("EXT-1"));
        QCOMPARE(created->internalName(), QStringLiteral("inner name"));
        QCOMPARE(created->externalName(), QStringLiteral("outer name"));
        QCOMPARE(created->description(), QStringLiteral("described"));
        QCOMPARE(created->owner(), owner);
        QCOMPARE(SqliteProgram::run(CaseFolderFixture::databasePath(m_userFolder, created->internalId()),
                                    "SELECT ExternalId, InternalName, ExternalName, Description FROM Cases;"),
                 QStringLiteral("EXT-1|inner name|outer name|described"));
    }

    void tablesStayWithinTheirRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("delta");
        for (const QString& table :
             {QStringLiteral("caseModelTable"), QStringLiteral("acquisitionTable"), QStringLiteral("evidenceTable")}) {
            QTest::addRow("%s shift down", qPrintable(table)) << table << int(Qt::ShiftModifier) << QPoint(0, -120);
            QTest::addRow("%s shift up", qPrintable(table)) << table << int(Qt::ShiftModifier) << QPoint(0, 120);
            QTest::addRow("%s sideways", qPrintable(table)) << table << int(Qt::NoModifier) << QPoint(-120, 0);
            QTest::addRow("%s down", qPrintable(table)) << table << int(Qt::NoModifier) << QPoint(0, -120);
        }
    }

    // Whatever the wheel does over a table, on its rows or below them, the rows
    // stay where the header is: no empty table under the header.
    void tablesStayWithinTheirRows()
    {
        QFETCH(QString, table);
        QFETCH(int, modifiers);
        QFETCH(QPoint, delta);
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_VERIFY(cellArea(item("acquisitionTable"), 0, 0));
        QVERIFY(click(cellArea(item("acquisitionTable"), 0, 0)));
        QTRY_VERIFY(cellArea(item("evidenceTable"), 0, 0));
        QQuickItem* frame = item(table);
        QQuickItem* body = findItem(frame, QStringLiteral("tableBody"));
        QVERIFY(frame && body);
        const auto report = [&]() {
            return QStringLiteral("body %1,%2 of %3x%4 in %5x%6, frame %7,%8")
                .arg(body->property("contentX").toReal())
                .arg(body->property("contentY").toReal())
                .arg(body->property("contentWidth").toReal())
                .arg(body->property("contentHeight").toReal())
                .arg(body->width())
                .arg(body->height())
                .arg(frame->property("contentX").toReal())
                .arg(frame->property("contentY").toReal());
        };
        for (const QPointF& at : {QPointF(body->width() / 3, 12), QPointF(body->width() / 3, body->height() - 12)}) {
            const QPointF point = body->mapToScene(at);
            for (int turn = 0; turn < 4; ++turn) {
                QWheelEvent wheel(point, window()->mapToGlobal(point), QPoint(), delta, Qt::NoButton,
                                  Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
                wheel.setTimestamp(quint64(QDateTime::currentMSecsSinceEpoch()) + turn);
                QGuiApplication::sendEvent(window(), &wheel);
            }
            QTRY_VERIFY(!body->property("moving").toBool() && !frame->property("moving").toBool());
            // Every table of the fixture shows all its real rows: nothing to scroll.
            QCOMPARE(body->property("contentY").toReal(), body->property("originY").toReal());
            QCOMPARE(frame->property("contentY").toReal(), 0.0);
            // The first row still lies right under the header.
            QQuickItem* first = cellArea(frame, 0, 0);
            QVERIFY2(first, qPrintable(report()));
            QVERIFY2(first->mapToItem(body, QPointF(0, 0)).y() <= 1, qPrintable(report()));
        }
    }

    // Last: the program ends, as an automated run does, while pop-ups are open;
    // no view reads an object that is gone.
    void popupsOpenAtTheEndLeaveNoScriptErrors()
    {
        QVERIFY(click(cellArea(item("caseModelTable"), caseRow(OpenCase), 0)));
        QTRY_COMPARE(m_host->selectedCase()->internalId(), OpenCase);
        QVERIFY(QMetaObject::invokeMethod(window(), "showMessage", Q_ARG(QVariant, QStringLiteral("TITLE")),
                                          Q_ARG(QVariant, QStringLiteral("text"))));
        QVERIFY(QMetaObject::invokeMethod(window(), "openSpinner"));
        QVERIFY(QMetaObject::invokeMethod(window(), "showReview", Q_ARG(QVariant, OpenCase),
                                          Q_ARG(QVariant, AcquisitionId),
                                          Q_ARG(QVariant, QStringLiteral("Video recorded without sound"))));
        QTRY_COMPARE(window()->property("modalPopupCount").toInt(), 2);
        const qint64 from = logSize();
        m_host.reset();
        QCoreApplication::processEvents();
        const QString written = logText(from);
        QVERIFY2(!written.contains(QLatin1String("TypeError")), qPrintable(written));
        QVERIFY2(!written.contains(QLatin1String("qrc:/")), qPrintable(written));
    }
};

QTEST_MAIN(TestCaseManagerPage)
#include "tst_case_manager_page.moc"

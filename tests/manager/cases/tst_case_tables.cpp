// The case, acquisition and evidence tables: filler rows, column widths kept in
// step with the last column, sorting by data type with its toggled order, and the
// cell texts of states, marks and sizes.

#include "core/library/Catalogues.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/InterfaceTranslators.h"
#include "core/util/DisplayText.h"
#include "manager/cases/CaseTableModel.h"
#include "manager/cases/RecordTableModels.h"
#include "shared/tables/TableViewModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// The acquisition count is given as a property with the pending mark set, so no acquisitions have
// to be made: 9 is shown as "9" in column 4, and -1 as "-1". The parent owns the record.
Case* caseRecord(const QString& id, const QString& state, int acquisitions, QObject* parent)
{
    auto* record = new Case(parent);
    record->setInternalId(id);
    record->setState(state);
    record->setProperty("managerAcquisitionsPending", true);
    record->setProperty("managerAcquisitionCount", acquisitions);
    return record;
}

// A negative size means no archive at all, and the size cell then reads "0 bytes". The archive is
// a child of the acquisition and is deleted with it.
Acquisition* acquisitionRecord(const QString& id, const QString& name, qint64 archiveBytes, QObject* parent)
{
    auto* acquisition = new Acquisition(parent);
    acquisition->setUid(id);
    acquisition->setName(name);
    if (archiveBytes >= 0) {
        auto* archive = new FileInfo(acquisition);
        archive->setSize(archiveBytes);
        acquisition->setArchive(archive);
    }
    return acquisition;
}

// Gives the texts in the order shown, which is how the tests see the result of a sort.
// rowCountReal() leaves the filler rows out.
QStringList columnTexts(const TableViewModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCountReal(); ++row)
        texts.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
    return texts;
}

} // namespace

// The tests work on the models through TableViewModel, without a view. Where records are used,
// their owner is declared before the model, so the model is destroyed first and never outlives the
// records it points to.
class TestCaseTables : public QObject
{
    Q_OBJECT

private slots:
    // No rows and ten rows both list ten. Eleven rows list twelve, so a filler can follow a longer
    // table too.
    void fillerRowsBelowTheRealOnes_data()
    {
        QTest::addColumn<int>("real");
        QTest::addColumn<int>("listed");
        QTest::newRow("none") << 0 << 10;
        QTest::newRow("ten") << 10 << 10;
        QTest::newRow("eleven") << 11 << 12;
    }

    void fillerRowsBelowTheRealOnes()
    {
        QFETCH(int, real);
        QFETCH(int, listed);
        QObject owner;
        // The three null arguments are enough here, since the tests only read cells, sort and
        // change rows.
        auto table = QSharedPointer<CaseTableModel>::create(nullptr, nullptr, nullptr);
        TableViewModel model(table);
        QList<QObject*> rows;
        for (int i = 0; i < real; ++i) {
            Case* record = caseRecord(QStringLiteral("C-%1").arg(i, 2, 10, QLatin1Char('0')), "Open", 0, &owner);
            // Every real row is marked as altered, so a filler that took its answer from a real
            // row would be noticed.
            record->setProperty("integrityAltered", true);
            rows.append(record);
        }
        model.UpdateData(rows);
        QCOMPARE(model.rowCount(), listed);
        QCOMPARE(model.rowCountReal(), real);
        // With ten real rows the last listed row is a real one, so the filler checks apply only
        // when more rows are listed than exist.
        if (real < listed) {
            const QModelIndex filler = model.index(listed - 1, 0);
            QCOMPARE(model.data(filler, Qt::DisplayRole).toString(), QString());
            QCOMPARE(model.data(filler, TableViewModel::IntegrityAlteredRole).toBool(), false);
        }
        // The last real row is the one next to the fillers, where an index that is off by one
        // would show.
        if (real > 0)
            QCOMPARE(model.data(model.index(real - 1, 0), TableViewModel::IntegrityAlteredRole).toBool(), true);
    }

    void rolesAndHeaders()
    {
        TableViewModel model(QSharedPointer<AcquisitionTableModel>::create());
        // The numbers are written out because delegates depend on the names bound to them. 0, 5
        // and 13 are Qt's DisplayRole, WhatsThisRole and SizeHintRole; 257 to 259 are the table's
        // own roles, just above Qt::UserRole, which is 256.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{0, "display"},
                                                            {257, "integrityAltered"},
                                                            {258, "integrityMark"},
                                                            {259, "shorterForms"},
                                                            {13, "colSize"},
                                                            {5, "type"}}));
        QCOMPARE(model.columnCount(), 8);
        // The title is given for the vertical orientation too: the section number is taken as a
        // column either way.
        QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Name"));
        QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // There are eight columns, 0 to 7, so 8 is the first one past the end and has to give an
        // empty text.
        QCOMPARE(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
        // The table has no records here, so row 3 is a filler; the cell type is known all the
        // same.
        QCOMPARE(model.data(model.index(3, 1), Qt::WhatsThisRole).toString(), QStringLiteral("text"));
        QCOMPARE(model.data(model.index(0, 2), Qt::SizeHintRole).toInt(), 150);
        // The last column reports -1 until a width is stored for it.
        QCOMPARE(model.data(model.index(0, 7), Qt::SizeHintRole).toInt(), -1);
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    }

    // Resizing a column takes the difference from the last column, which keeps
    // at least 100.
    void columnWidthsAgainstTheLastColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("lastBefore");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("columnAfter");
        QTest::addColumn<int>("lastAfter");
        // Column 2 starts at 150. Going to 400 takes 250 from the last column: 500 - 250 = 250.
        QTest::newRow("widen, rest left") << 2 << 500 << 400 << 400 << 250;
        // 600 would take 450 and leave the last column 50. It can give only 400 before it reaches
        // 100, so column 2 stops at 150 + 400 = 550.
        QTest::newRow("widen past the rest") << 2 << 500 << 600 << 550 << 100;
        // 20 is raised to the minimum of 100. The 50 given up by column 2 go to the last column,
        // 500 + 50 = 550.
        QTest::newRow("narrow below the minimum") << 2 << 500 << 20 << 100 << 550;
        QTest::newRow("last column itself") << 7 << 500 << 300 << 300 << 300;
        // The last column has no neighbour to take from; its width is cut to 900.
        QTest::newRow("last column, too wide") << 7 << 500 << 950 << 900 << 900;
    }

    void columnWidthsAgainstTheLastColumn()
    {
        QFETCH(int, column);
        QFETCH(int, lastBefore);
        QFETCH(int, requested);
        QFETCH(int, columnAfter);
        QFETCH(int, lastAfter);
        TableViewModel model(QSharedPointer<AcquisitionTableModel>::create());
        // The last column's width has to be stored first, since it starts at -1 and the difference
        // is taken from it.
        QVERIFY(model.setData(model.index(0, 7), lastBefore, Qt::SizeHintRole));
        // The request is made on row 4 and read back on row 0, because a width belongs to the
        // whole column. EditRole is accepted for a width as well as SizeHintRole.
        QVERIFY(model.setData(model.index(4, column), requested, Qt::EditRole));
        QCOMPARE(model.data(model.index(0, column), Qt::SizeHintRole).toInt(), columnAfter);
        QCOMPARE(model.data(model.index(0, 7), Qt::SizeHintRole).toInt(), lastAfter);
    }

    void fittingAColumnToItsText()
    {
        QObject owner;
        auto table = QSharedPointer<AcquisitionTableModel>::create();
        TableViewModel model(table);
        // Without rows the fitted width is the minimum.
        QVERIFY(model.setData(model.index(0, 7), 500, Qt::SizeHintRole));
        // A width of -1 asks for the column to be fitted to its text. Here it goes from 150 to
        // 100, and the last column gains the 50.
        QVERIFY(model.setData(model.index(0, 2), -1, Qt::SizeHintRole));
        QCOMPARE(model.data(model.index(0, 2), Qt::SizeHintRole).toInt(), 100);
        QCOMPARE(model.data(model.index(0, 7), Qt::SizeHintRole).toInt(), 550);
        // Back to the starting widths, 150 and 500, which the sum at the end counts on.
        QVERIFY(model.setData(model.index(0, 2), 150, Qt::SizeHintRole));
        QCOMPARE(model.data(model.index(0, 7), Qt::SizeHintRole).toInt(), 500);

        // The most characters choose the row, the first of equals in display order
        // wins, whatever the pixels.
        const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW");
        const QString narrow = QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiii");
        const QString alsoWide = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMM");
        // Shown newest first the rows are A-3, A-2, A-1, not the order given here. narrow
        // therefore comes before alsoWide, which is equally long, and is the text that gets
        // measured.
        model.UpdateData({acquisitionRecord("A-1", wide, -1, &owner), acquisitionRecord("A-3", narrow, -1, &owner),
                          acquisitionRecord("A-2", alsoWide, -1, &owner)});
        // Makes sure that the font in use draws wide broader than narrow; otherwise choosing by
        // pixels and choosing by characters could not be told apart.
        QVERIFY(table->CalcSize(wide) > table->CalcSize(narrow));
        QVERIFY(model.setData(model.index(0, 2), -1, Qt::SizeHintRole));
        const int expected = std::max(100, table->CalcSize(narrow));
        QCOMPARE(model.data(model.index(0, 2), Qt::SizeHintRole).toInt(), expected);
        // The two columns keep their sum of 650: what column 2 gains or loses is taken from or
        // given to the last one.
        QCOMPARE(model.data(model.index(0, 7), Qt::SizeHintRole).toInt(), 500 + 150 - expected);
    }

    // A click sorts a column descending first, the next one ascending; the icon
    // follows the order shown.
    void sortingTogglesTheColumnOrder()
    {
        QObject owner;
        TableViewModel model(QSharedPointer<CaseTableModel>::create(nullptr, nullptr, nullptr));
        // The counts are chosen so that sorting them as text would fail: as text "9" comes after
        // "10", as numbers before it.
        model.UpdateData({caseRecord("C-a", "Open", 9, &owner), caseRecord("C-b", "Open", 10, &owner),
                          caseRecord("C-c", "Open", 2, &owner), caseRecord("C-d", "Open", -1, &owner)});
        QCOMPARE(columnTexts(model, 0), (QStringList{"C-d", "C-c", "C-b", "C-a"}));
        const QModelIndex header = model.index(0, 4);
        // A column that has not been clicked shows the ascending icon, although its first click
        // sorts descending.
        QCOMPARE(model.data(header, Qt::DecorationRole).toString(), QStringLiteral("qrc:/svg/order_ascending"));

        model.Sort(4);
        QCOMPARE(columnTexts(model, 4), (QStringList{"10", "9", "2", "-1"}));
        QCOMPARE(model.data(header, Qt::DecorationRole).toString(), QStringLiteral("qrc:/svg/order_descending"));
        model.Sort(4);
        QCOMPARE(columnTexts(model, 4), (QStringList{"-1", "2", "9", "10"}));
        QCOMPARE(model.data(header, Qt::DecorationRole).toString(), QStringLiteral("qrc:/svg/order_ascending"));

        // New rows are sorted by the first column, newest first, again.
        model.Sort(0);
        // The table's own records are handed back, so nothing but their order can change, and that
        // has to come from UpdateData whatever the sort before it left.
        model.UpdateData(model.GetTableModel()->rows);
        QCOMPARE(columnTexts(model, 0), (QStringList{"C-d", "C-c", "C-b", "C-a"}));
    }

    void sortingByDateAndBySizeText()
    {
        QObject owner;
        TableViewModel model(QSharedPointer<AcquisitionTableModel>::create());
        // 12000000 / 1048576 is 11.44 and 9500000 / 1048576 is 9.06. As text "9.06" would sort
        // after "11.44", so the order shows what is compared.
        Acquisition* first = acquisitionRecord("A-1", "one", 12000000, &owner);
        Acquisition* second = acquisitionRecord("A-2", "two", 9500000, &owner);
        Acquisition* third = acquisitionRecord("A-3", "three", -1, &owner);
        // Dates from the records: a later year sorts after, whatever the text.
        first->setStartedAt(QDateTime(QDate(2026, 1, 2), QTime(9, 0), QTimeZone::utc()));
        // This record has the highest day and month but the earliest year, so comparing anything
        // but the full date would move it from the end.
        second->setStartedAt(QDateTime(QDate(2025, 12, 31), QTime(23, 0), QTimeZone::utc()));
        third->setStartedAt(QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));
        model.UpdateData({first, second, third});
        // Rows are in descending order of id here, A-3 first, and A-3 has no archive.
        QCOMPARE(columnTexts(model, 5), (QStringList{"0 bytes", "9.06 MiB", "11.44 MiB"}));

        model.Sort(3);
        QCOMPARE(columnTexts(model, 0), (QStringList{"A-1", "A-3", "A-2"}));
        // A date and a duration keep their order in a right-to-left table: each
        // stands in an isolate of its own; the other cells as they are.
        for (int column : {3, 4}) {
            // U+2068 opens an isolate and U+2069 closes it. The two characters are part of the
            // cell's text, so code that compares these cells has to expect them.
            const QString text = model.data(model.index(0, column), Qt::DisplayRole).toString();
            QVERIFY2(text.startsWith(QChar(0x2068)) && text.endsWith(QChar(0x2069)), qPrintable(text));
        }
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("A-1"));
        // Sizes sort by their bytes, whatever unit each is shown in.
        Acquisition* fourth = acquisitionRecord("A-4", "four", 900000, &owner);
        fourth->setStartedAt(QDateTime(QDate(2026, 1, 3), QTime(0, 0), QTimeZone::utc()));
        model.UpdateData({first, second, third, fourth});
        // UpdateData has reset the sorting, so this is a first click and gives the largest size
        // first.
        model.Sort(5);
        QCOMPARE(columnTexts(model, 5), (QStringList{"11.44 MiB", "9.06 MiB", "878.91 KiB", "0 bytes"}));
        model.Sort(5);
        QCOMPARE(columnTexts(model, 5), (QStringList{"0 bytes", "878.91 KiB", "9.06 MiB", "11.44 MiB"}));
    }

    void caseStateAndIntegrityMarks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("altered");
        QTest::addColumn<bool>("contentAltered");
        QTest::addColumn<QString>("shown");
        // Two Italian state texts are shown as Open.
        QTest::newRow("Aperto") << "Aperto" << false << false << "Open";
        QTest::newRow("Apri") << "Apri" << false << false << "Open";
        // The comparison minds upper and lower case: a state it does not know is shown as it is
        // stored.
        QTest::newRow("lower-case open stays") << "open" << false << false << "open";
        QTest::newRow("closed") << "Closed" << false << false << "Closed";
        QTest::newRow("closed, altered") << "Closed" << true << false << "Closed (Altered)";
        // Something in the case is altered, its own package not.
        QTest::newRow("closed, content altered") << "Closed" << false << true << "Closed (Content altered)";
        QTest::newRow("open, content altered") << "Open" << false << true << "Open (Content altered)";
        // When both marks are set the package's own alteration is the one shown; the content mark
        // is not added to it.
        QTest::newRow("closed, both altered") << "Closed" << true << true << "Closed (Altered)";
    }

    void caseStateAndIntegrityMarks()
    {
        QFETCH(QString, state);
        QFETCH(bool, altered);
        QFETCH(bool, contentAltered);
        QFETCH(QString, shown);
        QObject owner;
        TableViewModel model(QSharedPointer<CaseTableModel>::create(nullptr, nullptr, nullptr));
        Case* record = caseRecord("C-1", state, 0, &owner);
        record->setProperty("integrityAltered", altered);
        record->setProperty("integrityContentAltered", contentAltered);
        model.UpdateData({record});
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), shown);
        // The role answers for the whole row, so it is asked on the id column, and either of the
        // two properties is enough to set it.
        QCOMPARE(model.data(model.index(0, 0), TableViewModel::IntegrityAlteredRole).toBool(),
                 altered || contentAltered);
        // The mark that the table keeps whole is the end of the state's cell.
        const QString mark = model.data(model.index(0, 2), TableViewModel::IntegrityMarkRole).toString();
        // Every text ends with an empty one, so this check alone would pass for a missing mark.
        // The next one requires a mark exactly when something is altered.
        QVERIFY(shown.endsWith(mark));
        QCOMPARE(mark.isEmpty(), !altered && !contentAltered);
        // Columns other than the state's have no mark, or a view would keep an ending whole that
        // the cell does not have.
        QCOMPARE(model.data(model.index(0, 1), TableViewModel::IntegrityMarkRole).toString(), QString());
    }

    void acquisitionCells()
    {
        QObject owner;
        TableViewModel model(QSharedPointer<AcquisitionTableModel>::create());
        // A corrupted acquisition reads "0 bytes" although its archive has 5000000. It is shown in
        // row 0, because A-2 comes before A-1.
        Acquisition* corrupted = acquisitionRecord("A-2", "broken", 5000000, &owner);
        corrupted->setCorrupted(true);
        Acquisition* altered = acquisitionRecord("A-1", "web", 1234567, &owner);
        altered->setProperty("integrityAltered", true);
        model.UpdateData({corrupted, altered});
        QCOMPARE(columnTexts(model, 5), (QStringList{"0 bytes", "1.18 MiB"}));
        QCOMPARE(columnTexts(model, 2), (QStringList{"broken", "web (Altered)"}));
        // The mark includes the space before the bracket, so name and mark joined give the cell's
        // text exactly.
        QCOMPARE(model.data(model.index(1, 2), TableViewModel::IntegrityMarkRole).toString(),
                 QStringLiteral(" (Altered)"));
        QCOMPARE(model.data(model.index(0, 2), TableViewModel::IntegrityMarkRole).toString(), QString());
        // A column past the last gives an empty text, as its header does.
        QCOMPARE(model.data(model.index(0, 8), Qt::DisplayRole).toString(), QString());
    }

    // A batch acquisition's name reads with its prefix in the window's
    // language ("[bulk] Shop" stood in English in a German list).
    void batchNameInTheLanguage()
    {
        const InterfaceTranslators german(QStringLiteral("de"), {QLatin1String(Catalogues::Library)});
        // Without the catalogue, translate() gives back the English source text, and the expected
        // mark would be English too.
        QVERIFY(german.missing().isEmpty());
        QObject owner;
        TableViewModel model(QSharedPointer<AcquisitionTableModel>::create());
        Acquisition* batch = acquisitionRecord("A-1", "[bulk] Shop", 10, &owner);
        batch->setProperty("integrityAltered", true);
        model.UpdateData({batch});
        // Isolates are taken out before comparing, so the test is about the words alone. value(0)
        // gives an empty text if the model has no rows, which fails the comparison instead of
        // stopping the program.
        QCOMPARE(DisplayText::withoutIsolates(columnTexts(model, 2).value(0)),
                 QStringLiteral("[Stapel] Shop (%1)").arg(QCoreApplication::translate("IntegrityDialog", "Altered")));
        // The translation is made for display only; the record keeps its name as stored.
        QCOMPARE(batch->name(), QStringLiteral("[bulk] Shop"));
    }

    // A new case goes first without sorting; row changes are announced per cell
    // of columns 1 to 5.
    void insertedAndUpdatedRows()
    {
        QObject owner;
        TableViewModel model(QSharedPointer<CaseTableModel>::create(nullptr, nullptr, nullptr));
        model.UpdateData({caseRecord("C-2", "Open", 0, &owner), caseRecord("C-3", "Open", 0, &owner)});
        // The spy starts after UpdateData, so it counts nothing but the insertion.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // C-1 has the lowest id and would come last if the rows were sorted newest first. Row 0
        // shows that the new case was placed, not sorted.
        QCOMPARE(model.InsertRow(caseRecord("C-1", "Open", 0, &owner)), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(columnTexts(model, 0), (QStringList{"C-1", "C-3", "C-2"}));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.UpdateRow(1);
        QCOMPARE(changed.size(), 5);
        for (int i = 0; i < changed.size(); ++i) {
            // Each signal covers a single cell, with the same index as its first and last corner:
            // signal 0 is for column 1 and signal 4 for column 5. Column 0 is not announced.
            QCOMPARE(changed.at(i).at(0).toModelIndex(), model.index(1, i + 1));
            QCOMPARE(changed.at(i).at(1).toModelIndex(), model.index(1, i + 1));
        }
    }

    void evidenceCells()
    {
        QObject owner;
        TableViewModel model(QSharedPointer<EvidenceTableModel>::create());
        auto* evidence = new Evidence(&owner);
        evidence->setUid(QStringLiteral("E-1"));
        evidence->setParentType(QStringLiteral("Pageshot"));
        evidence->setDomain(QStringLiteral("example.org"));
        evidence->setURL(QStringLiteral("https://example.org/a"));
        evidence->investigator = QStringLiteral("Anna Rossi");
        model.UpdateData({evidence});
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Pageshot"));
        // An evidence whose copy differs from what is sealed is marked as altered.
        evidence->setProperty("integrityAltered", true);
        // The property is set on the record after the rows were given to the model, so the model
        // is refreshed before its cells are read again.
        model.RefreshData();
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Pageshot (Altered)"));
        QVERIFY(model.data(model.index(0, 0), TableViewModel::IntegrityAlteredRole).toBool());
        // In this table the mark stands in the type column, 1; cases carry it in the state and
        // acquisitions in the name, both column 2.
        QCOMPARE(model.data(model.index(0, 1), TableViewModel::IntegrityMarkRole).toString(),
                 QStringLiteral(" (Altered)"));
        QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("Anna Rossi"));
        QCOMPARE(model.data(model.index(0, 5), Qt::DisplayRole).toString(), QStringLiteral("https://example.org/a"));
        // A heading can be replaced while the table is in use, for one column at a time.
        model.ChangeHead(2, QStringLiteral("Device ID"));
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Device ID"));
    }

    // A mail's evidence shows its stored server line with the labels in the
    // window's language, in its domain and URL cells (they stood in English in
    // an Arabic list); what is stored stays English.
    void mailEvidenceCellsInTheLanguage()
    {
        const InterfaceTranslators german(QStringLiteral("de"), {QLatin1String(Catalogues::Library)});
        QVERIFY(german.missing().isEmpty());
        QObject owner;
        TableViewModel model(QSharedPointer<EvidenceTableModel>::create());
        auto* mail = new Evidence(&owner);
        mail->setUid(QStringLiteral("E-2"));
        mail->setParentType(QStringLiteral("Mail"));
        // Both labels and their values are in one stored line, and the same line is set as URL and
        // as domain, so one expected text serves both cells.
        const QString stored = QStringLiteral("Email Server ID: 7 Email Timestamp: 2026-12-28 13:00:00.000 UTC");
        mail->setURL(stored);
        mail->setDomain(stored);
        model.UpdateData({mail});
        // Only the two labels are translated. The id 7 and the time stamp have to come through
        // unchanged, with the same spaces between them.
        const QString shown = QCoreApplication::translate("Report", "Email Server ID:") + QStringLiteral(" 7 ") +
                              QCoreApplication::translate("Report", "Email Timestamp:") +
                              QStringLiteral(" 2026-12-28 13:00:00.000 UTC");
        // If the catalogue had no entry for the label, the expected text would be the stored
        // English one and the comparisons below would prove nothing.
        QVERIFY(!shown.contains(QStringLiteral("Email Server ID")));
        QCOMPARE(model.data(model.index(0, 4), Qt::DisplayRole).toString(), shown);
        QCOMPARE(model.data(model.index(0, 5), Qt::DisplayRole).toString(), shown);
        QCOMPARE(mail->url(), stored);
    }
};

// Fitting a column measures text in pixels, which needs fonts and so a GUI application object,
// unlike tests that only handle files.
QTEST_MAIN(TestCaseTables)
#include "tst_case_tables.moc"

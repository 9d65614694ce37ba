/*
 * Supplies the cell texts of two record tables, one of acquisitions and one of evidence. Each
 * constructor sets up the columns, and GetData answers by column number, so the order of the
 * addColumn calls and the case labels have to change together. GetMark returns the same integrity
 * mark that GetData has put at the end of one column's text, which lets a caller tell the mark
 * from the rest. Acquisitions also replace the sort of their size column, whose text does not sort
 * by size.
 */
#include "manager/cases/RecordTableModels.h"

#include "manager/cases/CaseTableModel.h"

#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Counted from 0, the sixth addColumn call of the acquisition table. GetData and sort both rely on
// it, so a column inserted before Size has to raise it.
constexpr int AcquisitionSizeColumn = 5;

// The archive's size; nothing known counts as 0.
qint64 acquisitionArchiveBytes(const QObject* row)
{
    // Shared by display and sorting, so the order of the rows follows the sizes shown. A row of
    // another type, a corrupted acquisition and one without an archive all give 0.
    const auto* acquisition = qobject_cast<const Acquisition*>(row);
    return acquisition && !acquisition->corrupted() && acquisition->archive() ? acquisition->archive()->size() : 0;
}

} // namespace

AcquisitionTableModel::AcquisitionTableModel()
{
    addColumn(QCoreApplication::translate("AcquisitionTable", "ID"), Enums::DataType::String, 200);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Type"), Enums::DataType::String, 90);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Name"), Enums::DataType::String, 150);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Date"), Enums::DataType::DateTime, 130);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Duration"), Enums::DataType::Time, 110);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Size"), Enums::DataType::String, 80);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Version"), Enums::DataType::String, 90);
    addColumn(QCoreApplication::translate("AcquisitionTable", "Description"), Enums::DataType::String, -1);
}

QString AcquisitionTableModel::GetData(const int& column, QObject* row) const
{
    const auto* acquisition = qobject_cast<const Acquisition*>(row);
    if (!acquisition)
        return {};
    switch (column) {
    case 0:
        return acquisition->uid();
    case 1:
        return acquisition->typeAsString();
    case 2:
        // Has to stay the column that GetMark answers for, and the mark has to stay last in the
        // text.
        return RecordTexts::acquisitionName(acquisition->name()) + CaseTableModel::integrityMark(acquisition);
    case 3:
        return acquisition->startedAtString();
    case 4:
        return acquisition->duration();
    case AcquisitionSizeColumn:
        return DisplayText::binarySize(acquisitionArchiveBytes(acquisition), 2);
    case 6:
        return acquisition->version();
    case 7:
        return acquisition->comment();
    default:
        return {};
    }
}

QString AcquisitionTableModel::GetMark(const int& column, QObject* row) const
{
    const auto* acquisition = qobject_cast<const Acquisition*>(row);
    return acquisition && column == 2 ? CaseTableModel::integrityMark(acquisition) : QString();
}

// Compares bytes, because as text "10" would come before "9". Other columns, a missing list and a
// column out of range are left to the base class.
void AcquisitionTableModel::sort(int column)
{
    QList<QObject*>* list = rowList();
    if (column != AcquisitionSizeColumn || !list || !columnIn(column)) {
        TableModel::sort(column);
        return;
    }
    // sortOrders holds the order applied last, so each call reverses it: after an ascending sort
    // this one is descending, and the new order is stored at the end for the next call.
    const bool descending = sortOrders.at(column) == Qt::AscendingOrder;
    // Stable, so rows of equal size keep their order from an earlier sort. Both comparisons are
    // strict, as std::stable_sort requires. Unknown sizes count as 0 and so come first when
    // ascending, last when descending.
    std::stable_sort(list->begin(), list->end(), [descending](const QObject* a, const QObject* b) {
        return descending ? acquisitionArchiveBytes(a) > acquisitionArchiveBytes(b)
                          : acquisitionArchiveBytes(a) < acquisitionArchiveBytes(b);
    });
    sortOrders[column] = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

EvidenceTableModel::EvidenceTableModel()
{
    addColumn(QCoreApplication::translate("EvidenceTable", "Evidence ID"), Enums::DataType::String, 200);
    addColumn(QCoreApplication::translate("EvidenceTable", "Type"), Enums::DataType::String, 100);
    addColumn(QCoreApplication::translate("EvidenceTable", "Date"), Enums::DataType::DateTime, 150);
    addColumn(QCoreApplication::translate("EvidenceTable", "Investigator"), Enums::DataType::String, 170);
    addColumn(QCoreApplication::translate("EvidenceTable", "Domain"), Enums::DataType::String, 170);
    addColumn(QCoreApplication::translate("EvidenceTable", "URL"), Enums::DataType::String, -1);
}

QString EvidenceTableModel::GetData(const int& column, QObject* row) const
{
    const auto* evidence = qobject_cast<const Evidence*>(row);
    if (!evidence)
        return {};
    switch (column) {
    case 0:
        return evidence->uid();
    case 1:
        // The mark follows the type here, not a name as in the acquisition table, so GetMark tests
        // for column 1.
        return DisplayText::evidenceType(evidence->parentType()) + CaseTableModel::integrityMark(evidence);
    case 2:
        return evidence->timeStampString();
    case 3:
        return evidence->investigator;
    case 4: {
        // A mail's server line stands for its domain as for its address.
        const QString shown = evidence->shownUrl();
        // If the shown address is the plain URL, the domain appears; if it differs, the same text
        // fills this column and the next.
        return shown != evidence->url() ? shown : evidence->domain();
    }
    case 5:
        return evidence->shownUrl();
    default:
        return {};
    }
}

QString EvidenceTableModel::GetMark(const int& column, QObject* row) const
{
    const auto* evidence = qobject_cast<const Evidence*>(row);
    return evidence && column == 1 ? CaseTableModel::integrityMark(evidence) : QString();
}

#include "core/workspace/TableHistorySimple.h"

namespace {

WorkspaceListTable::Layout historySimpleLayout()
{
    WorkspaceListTable::Layout layout;
    layout.table = QStringLiteral("History");
    layout.secondColumn = QStringLiteral("TimeStamp");
    layout.className = QStringLiteral("TableHistorySimple");
    layout.timed = true;
    layout.newestFirst = true;
    layout.createLabel = QStringLiteral("TableHistorySimple");
    layout.loadFailed = QStringLiteral("TableHistorySimple");
    layout.insertFailed = QStringLiteral("TableHistorySimple::Add");
    layout.deleteFailed = QStringLiteral("TableHistorySimple::remove");
    layout.missingIdIsCritical = false;
    return layout;
}

} // namespace

TableHistorySimple::TableHistorySimple(QObject* parent) : WorkspaceListTable(historySimpleLayout(), parent) {}

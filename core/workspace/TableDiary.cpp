#include "core/workspace/TableDiary.h"

namespace {

WorkspaceListTable::Layout diaryLayout()
{
    WorkspaceListTable::Layout layout;
    layout.table = QStringLiteral("Diary");
    layout.secondColumn = QStringLiteral("TimeStamp");
    layout.className = QStringLiteral("TableDiary");
    layout.timed = true;
    layout.newestFirst = false;
    layout.createLabel = QStringLiteral("TableDiary::TableDiary");
    layout.loadFailed = QStringLiteral("");
    layout.insertFailed = QStringLiteral("");
    layout.deleteFailed = QStringLiteral("");
    layout.missingIdIsCritical = false;
    return layout;
}

} // namespace

TableDiary::TableDiary(QObject* parent) : WorkspaceListTable(diaryLayout(), parent) {}

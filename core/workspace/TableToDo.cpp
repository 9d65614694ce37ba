#include "core/workspace/TableToDo.h"

namespace {

WorkspaceListTable::Layout toDoLayout()
{
    WorkspaceListTable::Layout layout;
    layout.table = QStringLiteral("ToDo");
    layout.secondColumn = QStringLiteral("IsDone");
    layout.className = QStringLiteral("TableToDo");
    layout.timed = false;
    layout.newestFirst = false;
    layout.createLabel = QStringLiteral("TableToDo::TableToDo");
    layout.loadFailed = QStringLiteral("TableToDo::TableToDo");
    layout.insertFailed = QStringLiteral("TableToDo::TableToDo");
    layout.deleteFailed = QStringLiteral("TableToDo::TableToDo");
    layout.missingIdIsCritical = true;
    return layout;
}

} // namespace

TableToDo::TableToDo(QObject* parent) : WorkspaceListTable(toDoLayout(), parent) {}

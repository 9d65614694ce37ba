#include "core/workspace/TableNotes.h"

namespace {

WorkspaceRecordTable::Layout notesLayout()
{
    WorkspaceRecordTable::Layout layout;
    layout.table = QStringLiteral("Notes");
    layout.className = QStringLiteral("TableNotes");
    layout.columns = {QStringLiteral("Note")};
    layout.firstColumn = QStringLiteral("Note");
    return layout;
}

} // namespace

TableNotes::TableNotes(QObject* parent) : WorkspaceRecordTable(notesLayout(), parent) {}

void TableNotes::setNote(const QString& note)
{
    if (storeText(0, note))
        emit noteChanged();
}

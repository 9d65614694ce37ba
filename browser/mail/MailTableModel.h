#pragma once

#include "shared/tables/TableModel.h"

class MailController;

// The mail table of the mail window: seven columns over the mail controller's
// listed mails (`MailMessage`), the evidence of a mail acquired already among
// them, an edit of a row marking or unmarking its mail (a mail acquired
// already is not marked again: the controller tells so), and a sort that
// reorders the controller's list itself.
class MailTableModel : public TableModel
{
    Q_OBJECT

public:
    enum Column {
        MarkColumn,
        EvidenceColumn,
        TimeStampColumn,
        SenderColumn,
        ReceiverColumn,
        FolderColumn,
        SubjectColumn
    };

    MailTableModel(QList<QObject*>* list, QObject* parent);

    QString GetData(const int& column, QObject* row) const override;
    QStringList GetShorterForms(const int& column, QObject* row) const override;
    // Marks the mail of the row (the column plays no part), unless the mail was
    // acquired already; always true.
    bool SetData(const QModelIndex& index, const QVariant& value) override;
    // Applies the opposite of the column's stored order and stores the order
    // applied; the time stamp column compares dates (a mail without one first
    // in ascending order), the others their texts, letter case significant;
    // rows alike in it newest first.
    void sort(int column) override;
    // The order last applied, again: a new listing is shown as the list was.
    void sortAgain();

    Q_INVOKABLE void select(int row);

private:
    void order(int column, bool descending);

    MailController* m_controller = nullptr;
    int m_sortedColumn = TimeStampColumn;
};

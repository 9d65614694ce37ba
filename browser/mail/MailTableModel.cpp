#include "browser/mail/MailTableModel.h"

#include "browser/evidence/MailMessage.h"
#include "browser/mail/MailController.h"
#include "core/records/TimeStamp.h"

#include <QDebug>

#include <algorithm>

namespace {

// Invalid dates first, then by time.
int compareDates(const QDateTime& left, const QDateTime& right)
{
    if (!left.isValid() || !right.isValid())
        return int(left.isValid()) - int(right.isValid());
    return left < right ? -1 : (right < left ? 1 : 0);
}

} // namespace

MailTableModel::MailTableModel(QList<QObject*>* list, QObject* parent)
    : TableModel(list, parent), m_controller(qobject_cast<MailController*>(parent))
{
    // The titles are shown only: in the interface language.
    addColumn(tr("Mark"), Enums::DataType::Bool, 100);
    // The evidence id of a mail acquired already.
    addColumn(tr("Evidence"), Enums::DataType::String, 190);
    addColumn(tr("TimeStamp"), Enums::DataType::DateTime, 150);
    addColumn(tr("Sender"), Enums::DataType::String, 150);
    addColumn(tr("Receiver"), Enums::DataType::String, 150);
    addColumn(tr("Folder"), Enums::DataType::String, 150);
    addColumn(tr("Subject"), Enums::DataType::String, -1);
    // Newest first, the time stamp column's stored order descending.
    for (int column = 0; column < ColumnCount(); ++column)
        sortOrders[column] = Qt::AscendingOrder;
    sort(TimeStampColumn);
}

QString MailTableModel::GetData(const int& column, QObject* row) const
{
    const auto* mail = qobject_cast<const MailMessage*>(row);
    if (!mail)
        return {};
    switch (column) {
    case MarkColumn:
        return mail->marked ? QStringLiteral("1") : QStringLiteral("0");
    case EvidenceColumn:
        return mail->evidenceId;
    case TimeStampColumn:
        // A mail's date is to the second.
        return TimeStamp::ForWindow(mail->date, TimeStamp::MomentForm::Seconds);
    case SenderColumn:
        return mail->senderShown;
    case ReceiverColumn:
        return mail->receiver;
    case FolderColumn:
        return mail->folder;
    case SubjectColumn:
        return mail->subject;
    default:
        return {};
    }
}

QStringList MailTableModel::GetShorterForms(const int& column, QObject* row) const
{
    const auto* mail = qobject_cast<const MailMessage*>(row);
    if (!mail || column != TimeStampColumn || !mail->date.isValid())
        return {};
    return {TimeStamp::ForWindow(mail->date, TimeStamp::MomentForm::Minutes)};
}

bool MailTableModel::SetData(const QModelIndex& index, const QVariant& value)
{
    auto* mail = qobject_cast<MailMessage*>(rowAt(index.row()));
    if (mail && mail->acquired() && value.toBool()) {
        if (m_controller)
            m_controller->markRefused(mail);
        return true;
    }
    if (mail)
        mail->marked = value.toBool();
    if (m_controller)
        emit m_controller->selectedChanged();
    return true;
}

void MailTableModel::sort(int column)
{
    if (!rowList() || !columnIn(column))
        return;
    const bool descending = sortOrders.at(column) == Qt::AscendingOrder;
    order(column, descending);
    sortOrders[column] = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortedColumn = column;
}

void MailTableModel::sortAgain()
{
    if (rowList() && columnIn(m_sortedColumn))
        order(m_sortedColumn, sortOrders.at(m_sortedColumn) == Qt::DescendingOrder);
}

void MailTableModel::order(int column, bool descending)
{
    QList<QObject*>* list = rowList();
    const bool byDate = DataType(column) == Enums::DataType::DateTime;
    // Mails alike in the column follow newest first, then by folder and id,
    // so that a listing is shown in one order whatever the server's.
    const auto tieBreak = [](const MailMessage* left, const MailMessage* right) {
        if (const int order = compareDates(right->date, left->date))
            return order;
        if (const int order = QString::compare(left->folder, right->folder, Qt::CaseSensitive))
            return order;
        return QString::compare(left->uid, right->uid, Qt::CaseSensitive);
    };
    std::sort(list->begin(), list->end(), [&](QObject* a, QObject* b) {
        const auto* left = qobject_cast<const MailMessage*>(a);
        const auto* right = qobject_cast<const MailMessage*>(b);
        if (!left || !right)
            return left && !right;
        const int order = byDate ? compareDates(left->date, right->date)
                                 : QString::compare(GetData(column, a), GetData(column, b), Qt::CaseSensitive);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        return tieBreak(left, right) < 0;
    });
}

void MailTableModel::select(int row)
{
    qDebug() << "mail table row" << row;
}

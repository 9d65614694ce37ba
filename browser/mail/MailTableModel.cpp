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
    addColumn(tr("TimeStamp"), Enums::DataType::DateTime, 150);
    addColumn(tr("Sender"), Enums::DataType::String, 150);
    addColumn(tr("Receiver"), Enums::DataType::String, 150);
    addColumn(tr("Folder"), Enums::DataType::String, 150);
    addColumn(tr("Subject"), Enums::DataType::String, -1);
    for (int column = 0; column < ColumnCount(); ++column)
        sortOrders[column] = column == TimeStampColumn ? Qt::DescendingOrder : Qt::AscendingOrder;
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
    if (auto* mail = qobject_cast<MailMessage*>(rowAt(index.row())))
        mail->marked = value.toBool();
    if (m_controller)
        emit m_controller->selectedChanged();
    return true;
}

void MailTableModel::sort(int column)
{
    QList<QObject*>* list = rowList();
    if (!list || !columnIn(column))
        return;
    const bool descending = sortOrders.at(column) == Qt::AscendingOrder;
    const bool byDate = DataType(column) == Enums::DataType::DateTime;
    std::sort(list->begin(), list->end(), [&](QObject* a, QObject* b) {
        int order = 0;
        if (byDate) {
            const auto* left = qobject_cast<const MailMessage*>(a);
            const auto* right = qobject_cast<const MailMessage*>(b);
            order = compareDates(left ? left->date : QDateTime(), right ? right->date : QDateTime());
        } else {
            order = QString::compare(GetData(column, a), GetData(column, b), Qt::CaseSensitive);
        }
        return descending ? order > 0 : order < 0;
    });
    sortOrders[column] = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void MailTableModel::select(int row)
{
    qDebug() << "mail table row" << row;
}

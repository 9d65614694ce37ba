/*
 * Keeps the fields of a case in memory and signals when they change. Plain setters go through one
 * helper that stays silent for an equal value; the batch addresses, archive and acquisition list
 * take steps of their own, as further state hangs on them. Date texts are not stored but formatted
 * on each read, so views refresh them by the signal of the date or archive behind them.
 */
#include "core/records/Case.h"

#include "core/records/Acquisition.h"
#include "core/records/FileInfo.h"
#include "core/records/TimeStamp.h"

#include <QCoreApplication>

#include <algorithm>

const QString Case::Prefix = QStringLiteral("C-");

namespace {

// Stores before it signals, so a directly connected slot that reads the property back gets the new
// value. The equality check also ends loops between properties bound both ways.
template <typename Value, typename Signal>
void setChanged(Case* record, Value& stored, const Value& value, Signal signal)
{
    if (stored == value)
        return;
    stored = value;
    emit(record->*signal)();
}

} // namespace

Case::Case(QObject* parent) : QObject(parent)
{
    // The id and the creation date come from one reading of the clock.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_creationDate = now;
    m_internalId = TimeStamp::ForFileName(Prefix, now.toString(TimeStamp::_format));
    // Both names start as the generated id, while the external id stays empty until it is set.
    m_internalName = m_internalId;
    m_externalName = m_internalId;
    // The case database holds these texts as they are, whatever the interface
    // language; the views translate the state.
    m_owner = QStringLiteral("<<Unknown>>");
    m_state = QStringLiteral(QT_TRANSLATE_NOOP("Case", "Open"));
}

Case::~Case() = default;

QString Case::creationDateString() const
{
    return m_creationDate.isValid() ? TimeStamp::ForWindow(m_creationDate, TimeStamp::MomentForm::Whole) : QString();
}

QString Case::lastEditString() const
{
    return m_lastEdit.isValid() ? TimeStamp::ForWindow(m_lastEdit, TimeStamp::MomentForm::Whole) : QString();
}

QString Case::tillDate() const
{
    if (!m_archive || !m_archive->birthTimeUTC().isValid())
        return QString();
    // addMonths falls back to the month's last day when the day does not exist there: an archive
    // born on 30 November 2023 gives 29 February 2024.
    return TimeStamp::ForGUIUTC(m_archive->birthTimeUTC().toUTC().addMonths(3), true);
}

void Case::setSummary(FileInfo* value)
{
    m_summary = value;
    emit summaryChanged();
}

void Case::setArchive(FileInfo* value)
{
    m_archive = value;
    emit archiveChanged();
    emit tillDateChanged();
}

void Case::setInternalId(const QString& value)
{
    setChanged(this, m_internalId, value, &Case::internalIdChanged);
}

void Case::setExternalId(const QString& value)
{
    setChanged(this, m_externalId, value, &Case::externalIdChanged);
}

void Case::setInternalName(const QString& value)
{
    setChanged(this, m_internalName, value, &Case::internalNameChanged);
}

void Case::setExternalName(const QString& value)
{
    setChanged(this, m_externalName, value, &Case::externalNameChanged);
}

void Case::setDescription(const QString& value)
{
    setChanged(this, m_description, value, &Case::descriptionChanged);
}

void Case::setOwner(const QString& value)
{
    setChanged(this, m_owner, value, &Case::ownerChanged);
}

void Case::setState(const QString& value)
{
    setChanged(this, m_state, value, &Case::stateChanged);
}

void Case::setDoOnlineReports(bool value)
{
    setChanged(this, m_doOnlineReports, value, &Case::doOnlineReportsChanged);
}

void Case::setBatch(bool value)
{
    setChanged(this, m_batch, value, &Case::batchChanged);
}

void Case::setDumpImages(bool value)
{
    setChanged(this, m_dumpImages, value, &Case::dumpImagesChanged);
}

void Case::setDumpVideo(bool value)
{
    setChanged(this, m_dumpVideo, value, &Case::dumpVideoChanged);
}

void Case::setCanContinueBatch(bool value)
{
    setChanged(this, m_canContinueBatch, value, &Case::canContinueBatchChanged);
}

void Case::setBatchUrls(const QString& value)
{
    if (m_batchUrls == value)
        return;
    m_batchUrls = value;
    // Directly connected slots still see the old canContinueBatch here, as it is worked out below.
    emit batchUrlsChanged();
    // Empty lines count as addresses not yet done.
    const QStringList lines = value.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // Lines "+a" and "b" leave the batch pending, "+a" and "+b" do not; an empty text splits into
    // one empty line and so counts as pending.
    const bool pending = std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return !line.startsWith(QLatin1Char('+'), Qt::CaseSensitive);
    });
    setCanContinueBatch(pending);
}

void Case::setCreationDate(const QDateTime& value)
{
    setChanged(this, m_creationDate, value, &Case::creationDateChanged);
}

void Case::setLastEdit(const QDateTime& value)
{
    setChanged(this, m_lastEdit, value, &Case::lastEditChanged);
}

void Case::setAcquisitions(const QList<QObject*>& list)
{
    // Compares pointers in order, so the same acquisitions in another order count as a change.
    if (m_acquisitions.size() == list.size() &&
        std::equal(m_acquisitions.cbegin(), m_acquisitions.cend(), list.cbegin()))
        return;
    m_acquisitions = list;
    emit acquisitionsChanged();
}

void Case::AddAcquisition(Acquisition* acquisition)
{
    if (!acquisition)
        return;
    // Qt moves an object only from the thread it lives in, so when the threads differ, call this
    // on the acquisition's own thread.
    if (acquisition->thread() != thread())
        acquisition->moveToThread(thread());
    m_acquisitions.append(acquisition);
    emit acquisitionsChanged();
}

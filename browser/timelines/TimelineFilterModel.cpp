/*
 * Filters the rows of a source timeline model and counts those left. The setters bring their text
 * to the letter case used in the comparison, then refilter announces the change and has the rows
 * tested again. filterAcceptsRow picks the cookie or certificate rules by kind, and both read
 * their fields by role name through roleText, which uses a name-to-number map rebuilt for each new
 * source. An empty filter lets every row pass, and the needle is tested last.
 */
#include "browser/timelines/TimelineFilterModel.h"

#include <QQmlEngine>

TimelineFilterModel::TimelineFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Rows are tested again when the source reports changed data, so a live row can appear or
    // vanish without a call to this class.
    setDynamicSortFilter(true);
    // The base class has no signal for `count`, so the signals that go with a change in the rows
    // are passed on as countChanged.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &TimelineFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TimelineFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TimelineFilterModel::countChanged);
    // Role numbers belong to one model; a map kept from the previous source could read the wrong
    // fields.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &TimelineFilterModel::readRoles);
}

void TimelineFilterModel::registerQmlType()
{
    qmlRegisterType<TimelineFilterModel>("Quorvex.Timelines", 1, 0, "TimelineFilterModel");
}

// The filters keep their values and are applied to the new kind's fields: selectedKey is then
// compared with the host instead of the domain, or the other way round.
void TimelineFilterModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
    refilter();
}

QObject* TimelineFilterModel::timeline() const
{
    return sourceModel();
}

void TimelineFilterModel::setTimeline(QObject* timeline)
{
    // An object that is not an item model becomes null here, which leaves this model without a
    // source and without rows.
    auto* model = qobject_cast<QAbstractItemModel*>(timeline);
    if (model == sourceModel())
        return;
    setSourceModel(model);
    emit timelineChanged();
    emit countChanged();
}

void TimelineFilterModel::setQuery(const QString& query)
{
    // Only the needle is trimmed: " Shop " becomes "shop". The three filters keep their blanks,
    // which then have to match.
    setFilter(m_query, query.trimmed().toLower());
}

void TimelineFilterModel::setSelectedKey(const QString& key)
{
    setFilter(m_selectedKey, key.toLower());
}

void TimelineFilterModel::setSelectedEvent(const QString& event)
{
    setFilter(m_selectedEvent, event.toUpper());
}

void TimelineFilterModel::setSelectedProfile(const QString& profile)
{
    setFilter(m_selectedProfile, profile.toLower());
}

// Compares the text already brought to one letter case, so going from "shop" to "SHOP" neither
// signals nor filters again.
void TimelineFilterModel::setFilter(QString& filter, const QString& value)
{
    if (filter == value)
        return;
    filter = value;
    refilter();
}

void TimelineFilterModel::refilter()
{
    emit filtersChanged();
    // The new value must be stored by now, since filterAcceptsRow reads it when the rows are
    // tested. countChanged follows even if the number of rows stays the same.
    invalidateRowsFilter();
    emit countChanged();
}

void TimelineFilterModel::readRoles()
{
    // Cleared before the null check, so no roles remain once the source is gone.
    m_roles.clear();
    if (!sourceModel())
        return;
    const QHash<int, QByteArray> names = sourceModel()->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        m_roles.insert(it.value(), it.key());
}

QString TimelineFilterModel::roleText(const QModelIndex& index, const char* role) const
{
    // Asks again while the map is empty, for a source that had no role names when it was set. The
    // cast is needed because filtering is const; m_roles is only a cache.
    if (m_roles.isEmpty())
        const_cast<TimelineFilterModel*>(this)->readRoles();
    const auto found = m_roles.constFind(QByteArray(role));
    // A role the source lacks reads as empty text, so its row fails any filter set on that field.
    if (found == m_roles.cend())
        return {};
    const QVariant value = index.data(found.value());
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

bool TimelineFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return m_kind == CookieEvents ? acceptsCookie(index) : acceptsCertificate(index);
}

bool TimelineFilterModel::acceptsCookie(const QModelIndex& index) const
{
    const QString eventType = roleText(index, "eventType").toUpper();
    const QString profile = roleText(index, "profileId").toLower();
    const QString domain = roleText(index, "domain");
    // The wider match works one way only: a filter for any other type, even one holding
    // "SNAPSHOT", still needs the equal type.
    if (!m_selectedEvent.isEmpty() && m_selectedEvent != eventType &&
        !(m_selectedEvent == QLatin1String("PRESENT_IN_STARTUP_SNAPSHOT") &&
          (eventType.contains(QLatin1String("SNAPSHOT")) || eventType.contains(QLatin1String("EXISTING")))))
        return false;
    if (!m_selectedProfile.isEmpty() && m_selectedProfile != profile)
        return false;
    if (!m_selectedKey.isEmpty() && m_selectedKey != domain.toLower())
        return false;
    if (m_query.isEmpty())
        return true;
    // Joined into one text, neighbouring fields can be matched together: the needle "shop.test
    // /cart" finds the domain shop.test with the path /cart.
    const QStringList fields{eventType,
                             profile,
                             domain,
                             roleText(index, "path"),
                             roleText(index, "name"),
                             roleText(index, "value"),
                             roleText(index, "previousValue"),
                             roleText(index, "changeCause"),
                             roleText(index, "partitionKey"),
                             roleText(index, "priority"),
                             roleText(index, "sourceScheme"),
                             roleText(index, "sourceType")};
    return fields.join(QLatin1Char(' ')).toLower().contains(m_query);
}

bool TimelineFilterModel::acceptsCertificate(const QModelIndex& index) const
{
    const QString eventType = roleText(index, "eventType");
    const QString profile = roleText(index, "profileId");
    const QString host = roleText(index, "host");
    if (!m_selectedKey.isEmpty() && m_selectedKey != host.toLower())
        return false;
    if (!m_selectedEvent.isEmpty() && m_selectedEvent != eventType.toUpper())
        return false;
    if (!m_selectedProfile.isEmpty() && m_selectedProfile != profile.toLower())
        return false;
    if (m_query.isEmpty())
        return true;
    // The needle reaches terminalStatus as well. Empty fields stay in the list and leave extra
    // blanks in the joined text.
    const QStringList fields{eventType,
                             profile,
                             roleText(index, "url"),
                             host,
                             roleText(index, "tlsProtocol"),
                             roleText(index, "leafSubject"),
                             roleText(index, "leafIssuer"),
                             roleText(index, "leafSha256"),
                             roleText(index, "certificateStatus"),
                             roleText(index, "terminalStatus")};
    return fields.join(QLatin1Char(' ')).toLower().contains(m_query);
}

/*
 * Holds back the opening row of a page's new window until its way of opening is known, then writes
 * it and runs the rows queued behind it. The wait ends with the first document, the end of a load
 * that is not blank, the timer, the destruction of the view or an explicit settle, whichever comes
 * first. Each of these goes through write, which takes the entry out of the map, so later signals
 * find nothing to do unless the view is adopted again.
 */
#include "browser/custody/TabOpenings.h"

#include "core/records/RecordTexts.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

QString openerText(const QString& address)
{
    return address.isEmpty() ? QLatin1String(CustodyText::NoOpener) : address;
}

// A window asked for without an address shows a blank page.
bool isBlankAddress(const QString& address)
{
    // A blank page with a fragment, such as "about:blank#x", counts as blank too.
    return address.isEmpty() || address == QLatin1String("about:blank") ||
           address.startsWith(QLatin1String("about:blank#"));
}

} // namespace

TabOpenings::TabOpenings(Record record, int documentWaitMs, QObject* parent)
    : QObject(parent), m_record(std::move(record)), m_documentWaitMs(documentWaitMs)
{}

QString TabOpenings::openedText(Way way, const QString& openerAddress)
{
    const QString opener = openerText(openerAddress);
    switch (way) {
    case Way::Link:
        return QLatin1String(CustodyText::TabOpenedByLink).arg(opener);
    case Way::Script:
        return QLatin1String(CustodyText::TabOpenedByScript).arg(opener);
    case Way::Page:
        return QLatin1String(CustodyText::TabOpenedByPage).arg(opener);
    case Way::LinkMenu:
        return QLatin1String(CustodyText::TabOpenedFromLinkMenu).arg(opener);
    case Way::User:
        break;
    }
    return QLatin1String(CustodyText::TabOpenedByUser);
}

QString TabOpenings::carrierClosedText(const QString& openerAddress)
{
    return QLatin1String(CustodyText::TabClosedItself).arg(openerText(openerAddress));
}

void TabOpenings::windowAdopted(QObject* view, bool split, const QString& openerAddress, const QString& requested,
                                bool fromLinkMenu)
{
    if (!view)
        return;
    // A window taken over again replaces what was waiting for the earlier one.
    settle(view);
    // The entry is stored even when the row is written at once, because write takes the split
    // flag, the opener and the time from it.
    m_pending.insert(view, Pending{split, openerAddress, requested, QDateTime::currentDateTimeUtc(), {}});
    if (fromLinkMenu || isBlankAddress(requested)) {
        // Only a script opens a window without an address.
        write(view, fromLinkMenu ? Way::LinkMenu : Way::Script,
              isBlankAddress(requested) ? QStringLiteral("about:blank") : requested);
        return;
    }
    // The view is already being destroyed when this signal arrives; settle uses the pointer only
    // as a key and does not call into it.
    connect(view, &QObject::destroyed, this, [this, view] { settle(view); });
    // The timer can outlast the view. The guard is then null, so a new object at the same address
    // is not settled by mistake.
    const QPointer<QObject> guarded(view);
    QTimer::singleShot(m_documentWaitMs, this, [this, guarded] {
        if (guarded)
            settle(guarded);
    });
}

void TabOpenings::userOpened(bool split, const QString& url)
{
    // The way is known from the start, so this row skips the waiting entries.
    if (m_record)
        m_record(Row{true, split, openedText(Way::User, QString()), url, QDateTime::currentDateTimeUtc()});
}

void TabOpenings::documentStarted(QObject* view, const QUrl& url, bool byScript)
{
    // Only the first document finds an entry; it decides the way, and its address replaces the
    // requested one.
    if (m_pending.contains(view))
        write(view, byScript ? Way::Script : Way::Link, url.toString());
}

void TabOpenings::loadEnded(QObject* view, const QUrl& url)
{
    if (!isBlankAddress(url.toString()))
        settle(view);
}

void TabOpenings::settle(QObject* view)
{
    const auto it = m_pending.constFind(view);
    if (it == m_pending.constEnd())
        return;
    // A copy is needed, since write removes the entry that holds the string.
    const QString requested = it->requested;
    write(view, Way::Page, requested);
}

void TabOpenings::settleAll()
{
    // The keys are copied first, because each settle removes an entry and would upset a loop over
    // the map itself.
    const QList<QObject*> views = m_pending.keys();
    for (QObject* view : views)
        settle(view);
}

void TabOpenings::whenOpened(QObject* view, std::function<void()> row)
{
    const auto it = m_pending.find(view);
    if (it == m_pending.end()) {
        row();
        return;
    }
    it->rows.append(std::move(row));
}

void TabOpenings::write(QObject* view, Way way, const QString& url)
{
    // The entry leaves the map before any callback runs. A callback that calls whenOpened for this
    // view therefore runs its row at once and does not join the list being worked through.
    const Pending pending = m_pending.take(view);
    if (m_record)
        m_record(Row{way == Way::LinkMenu || way == Way::User, pending.split, openedText(way, pending.openerAddress),
                     url, pending.adopted});
    // Waiting rows run in the order they were added, even when no record function is set.
    for (const std::function<void()>& row : pending.rows)
        row();
}

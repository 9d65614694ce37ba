#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QUrl;

// The chain-of-custody row of each tab that a page or the investigator opens:
// how it was opened (by a link, by the page's script, by the investigator),
// the address of the page that opened it and the address it opened. A page's
// new window is told apart only once its first document starts loading (the
// request of a script's window names the script as its initiator); until then
// the tab's own rows wait, so that its opening comes first. On the interface
// thread only.
class TabOpenings : public QObject
{
    Q_OBJECT
public:
    enum class Way {
        Link,
        Script,
        // A page's window whose first document was not seen: by a link or a script.
        Page,
        // The investigator's "Open Link in New Tab" of a page's link.
        LinkMenu,
        // The investigator's new tab.
        User,
    };
    struct Row
    {
        // A row of the investigator's action rather than the browser's.
        bool user = false;
        bool split = false;
        QString description;
        QString url;
        // When the tab was opened: its row may be written later.
        QDateTime at;
    };
    using Record = std::function<void(const Row& row)>;

    // How long the rows of a page's new window wait for its first document;
    // beyond the engine's hold of a new window and the layer's claim of it.
    static constexpr int DocumentWaitMs = 40000;

    explicit TabOpenings(Record record, int documentWaitMs = DocumentWaitMs, QObject* parent = nullptr);

    static QString openedText(Way way, const QString& openerAddress);
    static QString carrierClosedText(const QString& openerAddress);

    // `view` took over a window that the page at `openerAddress` asked for, to
    // open `requested`. A window opened by the investigator's link menu, or by
    // a script without an address, is named at once; any other once its first
    // document starts or nothing more can tell.
    void windowAdopted(QObject* view, bool split, const QString& openerAddress, const QString& requested,
                       bool fromLinkMenu);
    // The investigator opened a new tab on `url`.
    void userOpened(bool split, const QString& url);
    // The first main-frame document of `view` started loading, by a script's
    // request or not.
    void documentStarted(QObject* view, const QUrl& url, bool byScript);
    // A main-frame load of `view` ended: unless it was of a blank page (which a
    // new window shows before what it opens), nothing more will tell how its
    // window was opened.
    void loadEnded(QObject* view, const QUrl& url);
    // Nothing more will tell how the window of `view` was opened (its capture
    // failed, it carried a download): its opening is named with what is known.
    void settle(QObject* view);
    // The same for every window, at the end of the session.
    void settleAll();
    bool isPending(QObject* view) const { return m_pending.contains(view); }
    // Runs `row` now, or right after the opening row of the window of `view`.
    void whenOpened(QObject* view, std::function<void()> row);

private:
    struct Pending
    {
        bool split = false;
        QString openerAddress;
        QString requested;
        QDateTime adopted;
        QList<std::function<void()>> rows;
    };

    void write(QObject* view, Way way, const QString& url);

    Record m_record;
    int m_documentWaitMs = DocumentWaitMs;
    QHash<QObject*, Pending> m_pending;
};

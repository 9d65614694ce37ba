#include "browser/mail/MailController.h"

#include "browser/evidence/MailMessage.h"
#include "browser/mail/MailHost.h"
#include "browser/mail/MailTableModel.h"
#include "browser/startup/Configuration.h"
#include "core/network/NetworkUtil.h"
#include "core/records/Event.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/util/DisplayText.h"
#include "core/util/Util.h"
#include "shared/mailaccount/MailContent.h"
#include "shared/tables/TableViewModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLocale>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

void mailWindowCall(QQuickWindow* window, const char* function)
{
    if (window)
        QMetaObject::invokeMethod(window, function);
}

// Brings a mail made on the worker to the interface thread, which owns the list.
MailMessage* listed(MailMessage* mail)
{
    mail->moveToThread(QCoreApplication::instance()->thread());
    return mail;
}

} // namespace

MailController::MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session,
                               MailHost* host, Storage* storage, AcquisitionEvidence* evidence, QObject* parent)
    : QObject(parent), m_config(config), m_session(session), m_host(host),
      m_hostObject(host ? host->mailHostObject() : nullptr), m_storage(storage), m_evidence(evidence)
{
    Q_UNUSED(engine)
    m_before = QDateTime::currentDateTime();
    m_since = m_before.addDays(-1);
    m_tableModel = new MailTableModel(&m_messages, this);
    m_model = new TableViewModel(m_tableModel, this);
}

MailController::~MailController()
{
    Util::freeQObjectList(m_messages);
}

MailClient::Account MailController::account() const
{
    MailClient::Account account;
    if (!m_config)
        return account;
    account.type = m_config->mailType();
    account.host = m_config->mailServer();
    account.port = m_config->mailPort();
    account.user = m_config->mailUser();
    account.password = m_config->mailPassword();
    account.extraAuthorities = NetworkUtil::LoopbackServiceAuthorities(account.host);
    return account;
}

bool MailController::runTask(const std::function<void()>& work, QThreadPool* pool)
{
    const QPointer<MailController> self(this);
    // Told by the work itself: a future's own wait would run a work that has
    // not begun on this thread, whose objects the work's are not.
    const auto done = std::make_shared<QSemaphore>();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(pool ? pool : QThreadPool::globalInstance(), [work, done] {
        work();
        done->release();
    }));
    if (!watcher.isFinished())
        loop.exec();
    // The application is quitting (its session's end ran out of time): no
    // loop runs any more, and the work ends as at the session's end, on its worker.
    if (!done->tryAcquire()) {
        if (self)
            endWithSession(m_sessionEndCause);
        done->acquire();
    }
    return bool(self);
}

void MailController::workDone()
{
    m_running = false;
    emit workEnded();
}

void MailController::endWithSession(const QString& cause)
{
    if (!std::exchange(m_sessionEnded, true))
        m_sessionEndCause = cause;
    m_stop->store(true);
}

QString MailController::sessionEndReason(bool download) const
{
    if (m_sessionEndCause.isEmpty())
        return QString::fromLatin1(download ? CustodyText::MailDownloadSessionEnded : CustodyText::MailSessionEnded);
    return QString::fromLatin1(download ? CustodyText::MailDownloadSessionEndedBy : CustodyText::MailSessionEndedBy)
        .arg(m_sessionEndCause);
}

void MailController::setProgress(const QString& text)
{
    m_progress = text;
    emit progressChanged();
}

void MailController::postProgress(const QString& text, const QString& busyText)
{
    QMetaObject::invokeMethod(
        this,
        [this, text, busyText] {
            setProgress(text);
            if (!busyText.isEmpty() && host())
                host()->setMailBusyText(busyText);
        },
        Qt::QueuedConnection);
}

void MailController::setBusy(bool busy, const QString& text)
{
    MailHost* const controller = host();
    if (!controller)
        return;
    if (!text.isEmpty())
        controller->setMailBusyText(text);
    controller->setMailBusy(busy);
}

void MailController::setCanStop(bool value)
{
    if (m_canStop.exchange(value) != value)
        emit canStopChanged();
}

void MailController::setStopRequested(bool value)
{
    if (m_stopRequested.exchange(value) != value)
        emit stopRequestedChanged();
}

void MailController::setCancelMode(bool value)
{
    if (m_cancelMode == value)
        return;
    m_cancelMode = value;
    emit cancelModeChanged();
}

void MailController::setBefore(const QDateTime& value)
{
    if (m_before == value)
        return;
    m_before = value;
    emit beforeChanged();
    emit statusChanged();
}

void MailController::setSince(const QDateTime& value)
{
    if (m_since == value)
        return;
    m_since = value;
    emit sinceChanged();
    emit statusChanged();
}

bool MailController::rangeInverted() const
{
    return m_since.isValid() && m_before.isValid() && m_since.date() > m_before.date();
}

QString MailController::status() const
{
    if (m_loginFailed)
        return m_loginRefusal.refused() ? m_loginRefusal.message() : RecordTexts::shown(m_lastError);
    if (rangeInverted())
        return tr("The start date %1 is after the end date %2: no mail lies between them. Set the dates again to "
                  "search.")
            .arg(DisplayText::leftToRight(formatDate(m_since)), DisplayText::leftToRight(formatDate(m_before)));
    return tr("%3 Total: %1 Filtered: %2")
        .arg(m_totalCount.load())
        .arg(m_messages.size())
        .arg(m_config ? m_config->mailType() : QString());
}

void MailController::setStatus(const QString& text)
{
    Q_UNUSED(text)
}

QString MailController::selected() const
{
    int count = 0;
    for (QObject* row : m_messages) {
        if (const auto* mail = qobject_cast<const MailMessage*>(row); mail && mail->marked)
            ++count;
    }
    return QString::number(count);
}

void MailController::setSelected(const QString& text)
{
    Q_UNUSED(text)
}

void MailController::setModel(TableViewModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

QString MailController::formatDate(const QDateTime& date) const
{
    // The date of the pattern of every shown moment.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QByteArray MailController::imapCriteria(const QDateTime& since, const QDateTime& before)
{
    const QLocale english = QLocale::c();
    return "SINCE " + english.toString(since.date(), QStringLiteral("dd-MMM-yyyy")).toLatin1() + " BEFORE " +
           english.toString(before.date().addDays(1), QStringLiteral("dd-MMM-yyyy")).toLatin1();
}

// --- Login ---

void MailController::login(const QVariant& window)
{
    if (m_running || !m_config || m_sessionEnded)
        return;
    m_running = true;
    const QPointer<QQuickWindow> mailWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    setProgress(tr("Logging in..."));
    mailWindowCall(mailWindow, "showMailProgress");
    setBusy(true, tr("Logging\nIn..."));
    bool loggedIn = false;
    if (!runTask([this, &loggedIn] { loggedIn = loginTask(); }))
        return;
    setBusy(false);
    mailWindowCall(mailWindow, "closeMailProgress");
    m_connected = m_connected || loggedIn;
    if (!loggedIn) {
        // A login that the session's end stopped did not fail.
        if (!m_sessionEnded)
            openFailed();
        workDone();
        return;
    }
    // The status tells how the last login ended.
    m_loginFailed = false;
    emit statusChanged();
    if (MailHost* const controller = host())
        controller->mailUserAction(
            QString::fromLatin1(CustodyText::MailLoggedIn).arg(m_config->mailType(), serverAddress()), QVariant(0),
            QVariant(0));
    workDone();
}

QString MailController::serverAddress() const
{
    // Host and port as an address: "127.0.0.1:993", "[::1]:993".
    const QString server = m_config ? m_config->mailServer() : QString();
    const QString host = server.contains(QLatin1Char(':')) ? QLatin1Char('[') + server + QLatin1Char(']') : server;
    return host + QLatin1Char(':') + QString::number(m_config ? m_config->mailPort() : 0);
}

QString MailController::accountName() const
{
    return (m_config ? m_config->mailType() : QString()) + QLatin1Char(' ') + serverAddress();
}

void MailController::showOpenFailed()
{
    m_loginFailed = true;
    emit statusChanged();
}

void MailController::openFailed()
{
    showOpenFailed();
    const QString account = accountName();
    const QString note = m_loginRefusal.refused()
                             ? QString::fromLatin1(CustodyText::MailLoginRefused)
                                   .arg(account, QLatin1String(MailRefusal::englishSentence(m_loginRefusal.reason())),
                                        m_loginRefusal.serverLine())
                             : QString::fromLatin1(CustodyText::MailConnectionFailed).arg(account, m_lastError);
    if (MailHost* const controller = host())
        controller->mailSessionFailed(note);
    else
        qWarning().noquote() << note;
}

bool MailController::loginTask()
{
    MailClient client(account(), MailClient::CommandTimeoutMs, m_stop);
    QString error;
    const bool opened = client.open(&error);
    m_loginRefusal = client.loginRefusal();
    if (!opened) {
        m_lastError = error;
        return false;
    }
    noteReached(client);
    if (client.pop3()) {
        int count = 0;
        if (!client.stat(&count, &error)) {
            qWarning().noquote() << error;
            m_lastError = error;
            return false;
        }
        m_totalCount = count;
    } else {
        QList<MailClient::Folder> folders;
        if (!client.listFolders(&folders, &error)) {
            qWarning().noquote() << "IMAP mailbox listing failed" << error;
            m_lastError = error;
            return false;
        }
        int total = 0;
        for (int i = 0; i < folders.size(); ++i) {
            if (!folders.at(i).selectable)
                continue;
            MailClient::FolderState state;
            if (!client.examine(folders.at(i).wireName, &state, &error)) {
                qWarning().noquote() << "IMAP mailbox selection failed" << folders.at(i).name << error;
                continue;
            }
            total += int(state.exists);
            postProgress(tr("Counting Mail in Folders %1 from %2").arg(i + 1).arg(folders.size()),
                         tr("Counting\nMail"));
        }
        m_totalCount = total;
    }
    m_lastError.clear();
    return true;
}

// --- Search ---

void MailController::recordSearchPress()
{
    if (MailHost* const controller = host())
        controller->mailUserAction(
            QString::fromLatin1(CustodyText::PressedMailSearchPeriod).arg(formatDate(m_before), formatDate(m_since)),
            QVariant(0), QVariant(0));
}

void MailController::search(const QVariant& window)
{
    if (m_running || !m_config || m_sessionEnded)
        return;
    // No login has worked yet: it is tried again, and told when it fails.
    if (!m_connected) {
        login(window);
        if (!m_connected || m_sessionEnded)
            return;
    }
    // No mail lies in an inverted range: the server is not asked, the list is
    // empty and the status says why; the marks wait for the next search.
    if (rangeInverted()) {
        m_model->beginEdit();
        keepMarks();
        Util::freeQObjectList(m_messages);
        m_model->endEdit();
        emit statusChanged();
        emit selectedChanged();
        return;
    }
    m_running = true;
    m_openFailed = false;
    m_searchError.clear();
    const QPointer<QQuickWindow> mailWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    setCancelMode(true);
    setStopRequested(false);
    setCanStop(true);
    setProgress(tr("Fetching Mail Headers..."));
    mailWindowCall(mailWindow, "showMailProgress");
    setBusy(true, tr("Fetching\nMail"));
    m_model->beginEdit();
    // The mails marked before that are listed again stay marked.
    keepMarks();
    const QList<MailClient::MailId> marked = std::exchange(m_keptMarks, {});
    Util::freeQObjectList(m_messages);
    emit selectedChanged();
    QList<QObject*> found;
    if (!runTask([this, &found] { searchTask(&found); })) {
        Util::freeQObjectList(found);
        return;
    }
    // A search that the session's end stopped did not fail.
    if (m_sessionEnded) {
        m_openFailed = false;
        m_searchError.clear();
    }
    // A mail acquired already shows its evidence and is not marked again.
    for (QObject* row : std::as_const(found)) {
        auto* mail = qobject_cast<MailMessage*>(row);
        if (!mail)
            continue;
        const auto acquired = m_acquired.constFind(mail->serverId);
        if (acquired != m_acquired.cend()) {
            mail->evidenceId = acquired->evidenceId;
            mail->acquiredAt = acquired->at;
        }
        mail->marked = !mail->acquired() && marked.contains(mail->serverId);
    }
    // A search that could not list keeps the marks for the next one.
    if (m_openFailed || !m_searchError.isEmpty())
        m_keptMarks = marked;
    m_messages = found;
    if (m_openFailed)
        openFailed();
    else
        m_loginFailed = false;
    if (!m_searchError.isEmpty() && host())
        host()->mailSessionFailed(QString::fromLatin1(CustodyText::MailSearchFailed).arg(accountName(), m_searchError));
    const bool stopped = m_stopRequested;
    if (stopped)
        setProgress(tr("Loading fetched Mail Headers..."));
    setCanStop(false);
    setCancelMode(false);
    setBusy(false);
    // In the order the table showed, whichever its column and direction.
    m_tableModel->sortAgain();
    m_model->endEdit();
    qDebug() << "mails count" << m_messages.size();
    emit statusChanged();
    emit selectedChanged();
    setStopRequested(false);
    mailWindowCall(mailWindow, "closeMailProgress");
    workDone();
}

void MailController::keepMarks()
{
    for (QObject* row : std::as_const(m_messages)) {
        const auto* mail = qobject_cast<const MailMessage*>(row);
        if (mail && mail->marked && !m_keptMarks.contains(mail->serverId))
            m_keptMarks.append(mail->serverId);
    }
}

void MailController::searchTask(QList<QObject*>* found)
{
    if (halted())
        return;
    MailClient client(account(), MailClient::CommandTimeoutMs, m_stop);
    QString error;
    const bool opened = client.open(&error);
    m_loginRefusal = client.loginRefusal();
    if (!opened) {
        m_lastError = error;
        m_openFailed = true;
        postProgress(tr("Fetching Mail Headers failed"));
        return;
    }
    noteReached(client);
    m_lastError.clear();
    if (client.pop3())
        searchPop3(client, found);
    else
        searchImap(client, found);
}

void MailController::searchImap(MailClient& client, QList<QObject*>* found)
{
    const QByteArray criteria = imapCriteria(m_since, m_before);
    qDebug().noquote() << "IMAP search" << criteria;
    QList<MailClient::Folder> folders;
    QString error;
    if (!client.listFolders(&folders, &error)) {
        m_searchError = error;
        return;
    }
    for (int f = 0; f < folders.size() && !halted(); ++f) {
        const MailClient::Folder& folder = folders.at(f);
        if (!folder.selectable)
            continue;
        MailClient::FolderState state;
        if (!client.examine(folder.wireName, &state, &error)) {
            qWarning().noquote() << "IMAP mailbox selection failed while fetching headers" << folder.name << error;
            continue;
        }
        QList<quint32> uids;
        if (!client.searchUids(criteria, &uids, &error)) {
            qWarning().noquote() << "IMAP message search failed" << folder.name << error;
            continue;
        }
        for (const quint32 uid : uids) {
            if (halted())
                break;
            QByteArray header;
            bool exists = false;
            if (!client.fetchUid(uid, true, &header, &exists, &error) || !exists) {
                qWarning().noquote() << "IMAP message header download failed" << folder.name << uid << error;
                continue;
            }
            const MailClient::MailId id{folder.wireName, state.uidValidity, uid, {}};
            found->append(listed(new MailMessage(id, folder.name, MailContent::parseHeader(header))));
        }
        postProgress(tr("Fetching Mail Headers in Folders %1 from %2").arg(f + 1).arg(folders.size()));
    }
}

void MailController::searchPop3(MailClient& client, QList<QObject*>* found)
{
    QList<MailClient::Uidl> uidls;
    QString error;
    if (!client.uidls(&uidls, &error)) {
        m_searchError = error;
        postProgress(tr("Fetching Mail Headers failed"));
        return;
    }
    m_totalCount = int(uidls.size());
    for (int k = 0; k < uidls.size(); ++k) {
        if (halted())
            break;
        QByteArray header;
        if (!client.top(uidls.at(k).number, 0, &header, &error)) {
            qWarning().noquote() << "POP3 header download failed" << uidls.at(k).id << error;
        } else {
            const MailContent::HeaderFields fields = MailContent::parseHeader(header);
            // Both ends are exact date-times and both are left out.
            if (fields.date.isValid() && m_since < fields.date && fields.date < m_before)
                found->append(listed(new MailMessage(MailClient::MailId{{}, 0, 0, uidls.at(k).id}, QString(), fields)));
        }
        postProgress(tr("Fetching Mail Headers %1 from %2").arg(k + 1).arg(uidls.size()));
    }
}

// --- Marks and stop ---

void MailController::selectAll()
{
    // The first mail that can be marked decides; a mail acquired already
    // stays unmarked.
    const MailMessage* first = nullptr;
    for (QObject* row : std::as_const(m_messages)) {
        const auto* mail = qobject_cast<const MailMessage*>(row);
        if (mail && !mail->acquired()) {
            first = mail;
            break;
        }
    }
    if (!first)
        return;
    const bool mark = !first->marked;
    m_model->beginEdit();
    for (QObject* row : std::as_const(m_messages)) {
        if (auto* mail = qobject_cast<MailMessage*>(row))
            mail->marked = mark && !mail->acquired();
    }
    m_model->endEdit();
    emit selectedChanged();
}

void MailController::markRefused(const MailMessage* mail)
{
    if (!mail || !host())
        return;
    const QString text =
        tr("This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.\n\n"
           "Email Server ID: %3\nEmail Subject: %4")
            .arg(DisplayText::leftToRight(mail->evidenceId), RecordTexts::shownMoment(mail->acquiredAt),
                 DisplayText::leftToRight(mail->uid), DisplayText::firstStrong(mail->subject));
    // Told once the window has handled the click, so that the notice keeps
    // the focus that the table takes for its row.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (MailHost* const controller = host())
                controller->tellMail(text);
        },
        Qt::QueuedConnection);
}

void MailController::noteReached(const MailClient& client) const
{
    // Every row of the account names the server that its session reached.
    if (m_config)
        Event::noteReachedAddress(QUrl(m_config->mailAccountAddress()), client.peerAddress());
}

Event* MailController::accountRow(const QString& description) const
{
    return new Event(Enums::EventType::System, description, m_config ? m_config->mailAccountAddress() : QString(),
                     QString(), QString(), QString(), QString(), QString(), Enums::EvidenceType::Unknown);
}

void MailController::requestStop()
{
    if (!m_canStop || m_stopRequested)
        return;
    setStopRequested(true);
    setProgress(m_cancelMode ? tr("Canceling after current email...") : tr("Stopping after current email..."));
}

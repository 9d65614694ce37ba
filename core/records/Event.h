#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class EvidenceFile;

// One chain-of-custody event: when it happened (UTC), what kind of event it is,
// which evidence it concerns, the web address involved and the evidence file it
// produced. Recording it gives it the row id of its chain-of-custody row.
class VELMO_LIB_EXPORT Event : public QObject
{
    Q_OBJECT

public:
    // Whether an event with a URL looks up the address of the URL's host. The
    // browser allows it only while its route is direct: on a Tor, I2P or proxy
    // route a look-up through the system resolver would reveal the visited hosts
    // outside that route, so the address stays empty.
    enum class HostLookup { Off, DirectRoute };
    static void setHostLookup(HostLookup lookup);
    static HostLookup hostLookup();
    // Between the two pages' texts of a record of both views where the chain
    // of custody has one place for them: the main view's first.
    static constexpr char CustodyPagesSeparator[] = ", ";

    // Starts, on the interface thread, a look-up of the URL's host whose
    // address the events made there soon after take without waiting (a
    // capture's rows); nothing where the address is known or look-ups are off.
    static void lookUpAhead(const QString& url);
    // The web engine reached the URL's host at the address (its traffic
    // record's remote address, with or without its port): the events of that
    // host made from now on name it, before any look-up. Any thread; nothing
    // while look-ups are off.
    static void noteReachedAddress(const QUrl& url, const QString& address);

    explicit Event(Enums::EvidenceType evidenceType, QObject* parent = nullptr);
    Event(Enums::EventType type, const QString& description, Enums::EvidenceType evidenceType,
          QObject* parent = nullptr);
    Event(Enums::EventType type, const QString& description, EvidenceFile* evidenceFile,
          Enums::EvidenceType evidenceType, QObject* parent = nullptr);
    Event(Enums::EventType type, const QString& description, const QString& url, const QString& url2, const QString& ua,
          const QString& ua2, const QString& pageTitle, const QString& pageTitle2, Enums::EvidenceType evidenceType,
          QObject* parent = nullptr);
    Event(Enums::EventType type, const QString& description, const QString& url, const QString& url2, const QString& ua,
          const QString& ua2, const QString& pageTitle, const QString& pageTitle2, EvidenceFile* evidenceFile,
          Enums::EvidenceType evidenceType, QObject* parent = nullptr);

    Enums::EvidenceType evidenceType;
    QString timeStampGUI;
    QDateTime timeStamp;
    Enums::EventType type = Enums::EventType::System;
    QString description;
    // The address the URL's host resolved to; empty without URL, when the host did
    // not resolve or when look-ups are off. The capture code may set the address
    // the web engine already has.
    QString remoteIP;
    // The same of url2, where its host is another.
    QString remoteIP2;
    QString domain;
    qint32 id = 0;
    QString url;
    QString url2;
    QString ua;
    QString ua2;
    QString pageTitle;
    QString pageTitle2;
    // Not owned: belongs to the capture code and outlives the recording.
    EvidenceFile* evidenceFile = nullptr;
    // The row names evidenceFile as a file of no evidence (one that was
    // removed, a record of the browsing): the chain of custody names it, the
    // evidence index gets no row of it.
    bool fileOfNoEvidence = false;

    // The moment the event happened, where it is recorded later than that.
    void setTime(const QDateTime& at);

    // The address and the remote address that the chain of custody names: the
    // page's, or both pages' of a record of the two views (url2 set), the main
    // view's first, as the evidence's own row names them in its two columns.
    QString custodyUrl() const;
    QString custodyRemoteAddress() const;
    // The address that the chain-of-custody row names in place of the
    // page's, its host's address the row's remote address: the rows of a
    // mail's evidence name the mail's account, while its evidence rows keep
    // the texts of the mail itself.
    void setCustodyAddress(const QString& address);

private:
    void stamp(Enums::EventType kind, const QString& text);
    void setUrls(const QString& firstUrl, const QString& secondUrl, const QString& userAgent,
                 const QString& secondUserAgent, const QString& title, const QString& secondTitle);
    // The address of the URL's host into `address` (remoteIP, remoteIP2 or
    // m_custodyRemoteIP).
    void resolveRemoteAddress(const QString& address, QString Event::*into);

    QString m_custodyAddress;
    QString m_custodyRemoteIP;
};

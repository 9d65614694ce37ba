/*
 * Implements EvidenceController over public members, so that a test can set what the evidence code
 * reads and look at what it reported. The constructor builds in order of need: the session, the
 * storage on top of it, then the database and the custody writer that use both. The getters lend
 * plain pointers and ownership stays here. Texts meant for the window are collected in lists, and
 * sql() reads the database file from outside the program.
 */
#pragma once

// The acquisition controller's side of the evidence object, as the tests give
// it: a real session, folder layout, acquisition database, chain-of-custody
// writer, event model and configuration on the thread that creates it.

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/startup/Configuration.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QObject>
#include <QProcess>
#include <QSharedPointer>

#include <memory>

class EvidenceTestController : public QObject, public EvidenceController
{
    Q_OBJECT

public:
    // ReadOnlyDatabase gives a custody writer whose connection cannot write, and None leaves both
    // the database and the writer null.
    enum class Writer { Database, ReadOnlyDatabase, None };

    EvidenceTestController(const QString& dataFolder, const QString& acquisitionId, Writer writer = Writer::Database)
    {
        session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        session->setUserEmail(QStringLiteral("investigator@example.test"));
        session->setUserName(QStringLiteral("Ada"));
        session->setUserSurname(QStringLiteral("Lovelace"));
        session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        session->setAcquisitionId(acquisitionId);
        session->setEvidenceId(QStringLiteral("E-20261217-101010101UTC"));
        session->setEvidenceType(Enums::EvidenceType::Screenshot);
        // Storage gets a plain pointer to the session, so the session must live longer; it is
        // declared first and therefore destroyed after it.
        storage = std::make_shared<Storage>(session.get(), dataFolder, true);
        route.setPublicIP(QStringLiteral("203.0.113.7"));
        // Configuration and model are children of this object and are deleted by QObject's
        // destructor, after the members below are gone.
        configuration = new Configuration(SessionEnvironment(), this);
        model = new EventModel(this);
        if (writer != Writer::None) {
            // The file and its tables exist before a read-only connection opens it.
            AcquisitionDatabase::create(storage->AcquisitionDbFile(), session->acquisitionId(), 0, false).reset();
            database = AcquisitionDatabase::create(storage->AcquisitionDbFile(), session->acquisitionId(), 0,
                                                   writer == Writer::ReadOnlyDatabase);
            // Takes the address of `route`, which is declared before the writer and so outlives
            // it.
            chainOfCustody = std::make_unique<ChainOfCustody>(&route, storage, database, session);
        }
    }

    QObject* evidenceControllerObject() const override { return const_cast<EvidenceTestController*>(this); }
    Storage* evidenceStorage() const override { return storage.get(); }
    SessionInfo* evidenceSession() const override { return session.get(); }
    Configuration* evidenceConfiguration() const override { return configuration; }
    ChainOfCustody* evidenceChainOfCustody() const override { return chainOfCustody.get(); }
    EventModel* evidenceEventModel() const override { return model; }
    Enums::SideTypes evidenceCaptureSide() const override { return captureSide; }
    // Keeps the latest text and the full sequence, repeats included. The signal comes last, so a
    // listener finds both up to date.
    void setEvidenceBusyText(const QString& text) override
    {
        busyText = text;
        busyTexts.append(text);
        emit busyTextChanged();
    }
    AcquisitionDatabase* evidenceDatabase() const override { return database.data(); }
    QString evidenceUserComment() const override { return comment; }
    void showEvidenceMessage(const QString& text) override { messages.append(text); }

    // sqlite3's answer to a query on the acquisition database.
    QString sql(const QString& statement) const
    {
        // A separate process sees what has been committed to the file, not what the program's
        // connection still holds. Rows come back one to a line, and an empty string when there are
        // none.
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), storage->AcquisitionDbFile(), statement});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // The order of these members is also their order of destruction, reversed: the writer goes
    // first, the session last.
    QSharedPointer<SessionInfo> session;
    std::shared_ptr<Storage> storage;
    Proxy route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    Configuration* configuration = nullptr;
    EventModel* model = nullptr;
    QSharedPointer<AcquisitionDatabase> database;
    std::unique_ptr<ChainOfCustody> chainOfCustody;
    // Set by a test before the evidence code asks, as is `comment`.
    Enums::SideTypes captureSide = Enums::SideTypes::NoSide;
    QString busyText;
    QStringList busyTexts;
    QString comment;
    QStringList messages;

signals:
    void busyTextChanged();
};

#pragma once

// A connection of the test process's own embedded engine, through the Firebird
// client library, for driving the plug-in's logic directly: the master
// interface, a throwing status, an attachment as SYSDBA and one transaction.
// The plug-in itself links no client library; only the tests do.

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>
#include <QTest>

#include <stdexcept>
#include <string>

namespace FtsTestSupport {

// The text of a Firebird error, as the engine formats it.
inline QString errorText(Firebird::IMaster* master, const Firebird::FbException& error)
{
    char buffer[4096] = {};
    master->getUtilInterface()->formatStatus(buffer, sizeof buffer - 1, error.getStatus());
    return QString::fromUtf8(buffer);
}

class FtsEngineSession
{
public:
    FtsEngineSession() : master(Firebird::fb_get_master_interface()), rawStatus(master->getStatus()), status(rawStatus)
    {}
    ~FtsEngineSession()
    {
        close();
        rawStatus->dispose();
    }
    FtsEngineSession(const FtsEngineSession&) = delete;
    FtsEngineSession& operator=(const FtsEngineSession&) = delete;

    // Attaches to the database and starts a transaction; false with the engine's text in error.
    bool open(const QString& database, QString* error)
    {
        try {
            Firebird::IXpbBuilder* dpb =
                master->getUtilInterface()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
            dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
            const QByteArray path = database.toUtf8();
            attachment = master->getDispatcher()->attachDatabase(
                &status, path.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
            dpb->dispose();
            transaction = attachment->startTransaction(&status, 0, nullptr);
            return true;
        } catch (const Firebird::FbException& failure) {
            *error = errorText(master, failure);
            return false;
        }
    }

    // Runs a statement without output in the session's transaction.
    void execute(const char* sql, unsigned dialect = 3)
    {
        attachment->execute(&status, transaction, 0, sql, dialect, nullptr, nullptr, nullptr, nullptr);
    }

    // Ends the transaction (rolled back) and the attachment.
    void close()
    {
        try {
            if (transaction)
                transaction->rollback(&status);
        } catch (const Firebird::FbException&) {
            transaction->release();
        }
        transaction = nullptr;
        try {
            if (attachment)
                attachment->detach(&status);
        } catch (const Firebird::FbException&) {
            attachment->release();
        }
        attachment = nullptr;
    }

    QString text(const Firebird::FbException& error) const { return errorText(master, error); }

    // The text of the Firebird error that the call raised, empty when it raised none.
    template <class Call> QString raisedText(Call call) const
    {
        try {
            call();
        } catch (const Firebird::FbException& error) {
            return text(error);
        }
        return {};
    }

    // Runs the steps of a test; an engine error that escapes them fails the
    // test with its text instead of ending the test program.
    template <class Steps> void runSteps(Steps steps, const char* file, int line)
    {
        try {
            steps();
        } catch (const Firebird::FbException& error) {
            QTest::qFail(qPrintable(text(error)), file, line);
        }
    }

    Firebird::IMaster* master;
    Firebird::IStatus* rawStatus;
    Firebird::ThrowStatusWrapper status;
    Firebird::IAttachment* attachment = nullptr;
    Firebird::ITransaction* transaction = nullptr;
};

} // namespace FtsTestSupport

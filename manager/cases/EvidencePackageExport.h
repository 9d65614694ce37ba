#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class Bit7zWrapper;

// One sealed evidence package copied byte for byte to a file the user chose,
// found wherever it lies: in the acquisition's Evidences folder, in the
// acquisition archive, or in the case archive inside a closed case's package.
// Stateless; runs on a pool worker.
class EvidencePackageExport
{
    Q_DECLARE_TR_FUNCTIONS(EvidencePackageExport)

public:
    EvidencePackageExport() = delete;

    struct Request
    {
        QString caseDirectory;
        QString acquisitionId;
        QString evidenceId;
        QString destination;
        QString password;
    };

    struct Result
    {
        bool success = false;
        bool passwordRequired = false;
        QString error;
        int destinationError = 0; // the errno of a destination that takes no file, or not all of it
        QString refusedFolder;    // the destination's folder, when it takes no file at all
        QByteArray sha256;        // lower-case hexadecimal, on success
    };

    static constexpr qint64 ChunkBytes = 1024 * 1024;

    static Result save(const Request& request);
    // What the user is told of a failed save to `destination`: the place whole
    // and the reason, the system's in the interface language.
    static QString failureText(const Result& result, const QString& destination);
    // The one regular entry of that exact name extracted below the folder; empty
    // with the reason in the result otherwise.
    static QString extractEntry(Bit7zWrapper* wrapper, const QString& archive, const QString& entryName,
                                const QString& destinationFolder, const QString& password, Result* result);
};

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class Storage;

// Unpacks a sealed acquisition into its folder for a review: the case archive
// and the acquisition archive out of a sealed case package, the acquisition
// archive (keeping an open root database), every evidence and mail package with
// its inner archive, and the retained files beside the acquisition. Every archive
// passes the import's name check before anything of it is written. Runs on a
// worker; every call into the interface thread goes through the hooks.
class ReviewExtraction
{
    Q_DECLARE_TR_FUNCTIONS(KalventController)

public:
    struct Hooks
    {
        std::function<bool()> cancelled;
        // Progress text for the status line.
        std::function<void(const QString&)> status;
        // Makes the id the session's current evidence, so that the storage's
        // evidence paths name it; returns once done.
        std::function<void(const QString&)> setEvidenceId;
    };

    // Whether the view is to ask for the password of the sealed case package.
    enum class PasswordRequest {
        None,
        Needed,  // no password was given, or the package is not there to try it on
        Refused, // the password given does not open the package
    };

    struct Result
    {
        bool reviewOk = true;
        bool packagingWarnings = false;
        QStringList issues; // "path: reason" of every package that could not be unpacked
        // Set when a package was refused for what it holds (names the import
        // refuses, links, paths out of the folder, entries larger than they
        // declare or than the disk holds): the text for the user. Nothing of that
        // package was written and the review stopped.
        QString refusal;
        PasswordRequest password = PasswordRequest::None;
    };

    ReviewExtraction() = delete;

    static void run(const Storage* storage, const QString& acquisitionId, const QStringList& evidenceIds,
                    const QStringList& mailIds, const QString& password, const Hooks& hooks, Result* result);
};

#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Validation of a Firebird database after an unclean end. While a process has
// the database open, a marker under the application's data folder says so; a
// process that ends without closing the database leaves it behind, and the
// next open runs `gfix -v -full` on the file before connecting.
class VELMO_LIB_EXPORT FirebirdValidation
{
public:
    FirebirdValidation() = delete;

    struct Outcome
    {
        bool ran = false;
        int exitCode = -1;
        // What gfix printed; empty when it found nothing.
        QString output;
        // Why gfix could not run or failed, with its standard error.
        QString errorText;
        bool clean() const { return ran && exitCode == 0 && output.isEmpty(); }
    };

    // True when a process had the database open and did not close it.
    static bool leftOpen(const QString& databasePath);
    static bool markOpen(const QString& databasePath);
    static void markClosed(const QString& databasePath);

    // Runs `gfix -v -full` (with `-no_update` when `readOnly`) on a database
    // that no connection of this process holds. The program is the setting
    // "gfixProgram"; it gets only the engine's variables and the user.
    static Outcome validate(const QString& databasePath, bool readOnly);
};

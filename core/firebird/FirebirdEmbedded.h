#pragma once

#include "velmo_lib_export.h"

#include <QString>

#include <memory>

class QProcessEnvironment;
class TemporaryRunFolder;

// The embedded Firebird engine of this process: a private configuration root
// (embedded provider only, Super mode with its exclusive file lock, the
// full-text search plug-in among its UDR modules) and a lock folder of the
// process's own, set up before the first Firebird connection is made. The
// engine keeps state in its lock folder that every process using the folder
// maps, with mutexes that do not survive their holder: a process killed while
// it held one would hang every later attach through that folder. So no two
// processes share one (the exclusive lock that the engine takes on a database
// file keeps a database to one process at a time whatever the lock folder).
// The database user, its password and the traffic seed file are settings.
class VELMO_LIB_EXPORT FirebirdEmbedded
{
public:
    FirebirdEmbedded() = delete;

    // Environment overrides of the settings.
    static constexpr const char* UserVariable = "QUORVEX_FIREBIRD_USER";
    static constexpr const char* PasswordVariable = "QUORVEX_FIREBIRD_PASSWORD";
    static constexpr const char* SeedVariable = "QUORVEX_TRAFFIC_SEED";
    // The engine's own root variable: the folder of its configuration and plug-ins.
    static constexpr const char* RootVariable = "FIREBIRD";
    // The installed engine; found among the usual places when not set.
    static constexpr const char* InstallRootVariable = "QUORVEX_FIREBIRD_INSTALL";
    // The engine's own variables of its lock folder and its temporary folder.
    static constexpr const char* LockVariable = "FIREBIRD_LOCK";
    static constexpr const char* TemporaryVariable = "FIREBIRD_TMP";
    // The lock folder that prepare made for its process. A child inherits it
    // with FIREBIRD_LOCK; a FIREBIRD_LOCK equal to it is a parent's, never used.
    static constexpr const char* ProcessLockVariable = "QUORVEX_FIREBIRD_PROCESS_LOCK";
    // The lock folders of processes and tool runs are "<prefix>-<random>" in
    // the user's engine folder, each with the lock that its process holds.
    static constexpr char LockFolderPrefix[] = "lock";

    // Prepares FIREBIRD, FIREBIRD_LOCK and FIREBIRD_TMP once per process; a
    // FIREBIRD that the caller set already is kept, and so is a FIREBIRD_LOCK
    // set from outside. Otherwise the process gets a lock folder of its own,
    // removed when it ends; the folders of processes that ended without
    // removing theirs are removed first. Returns false when no engine was
    // found or no lock folder could be made.
    static bool prepare();
    // The error of the last prepare, empty when it succeeded.
    static QString prepareError();

    // Sets the engine's variables in environment for a Firebird tool that this
    // process starts (gfix, isql-fb): its root, its temporary folder and a lock
    // folder of the tool's run, which *toolLock holds from then on. Keep it
    // until the tool has ended: the folder goes with it, and a tool killed while
    // it held a mutex of its state hangs no engine of ours. A FIREBIRD_LOCK set
    // from outside is the tool's too (*toolLock stays empty). False with the
    // reason in *error when the engine or the folder is unavailable.
    static bool toolEnvironment(QProcessEnvironment& environment, std::unique_ptr<TemporaryRunFolder>* toolLock,
                                QString* error);

    // The database user; "SYSDBA" unless set.
    static QString user();
    // The database password; empty unless set (the embedded engine needs none).
    static QString password();
    // Absolute path of the empty traffic database copied for new acquisitions;
    // "DATABASE.FDB" in the program folder unless set.
    static QString seedDatabase();
    // The folder of the installed engine (holding plugins/), empty when none.
    static QString installRoot();

    // The full-text search plug-in in the program folder, loaded by the engine
    // as the UDR module "ftsudr".
    static constexpr const char* FullTextModule = "libftsudr.so";

    // Lays out an engine root (an existing one is brought up to date):
    // firebird.conf; plugins.conf, which reads UDR modules from the root's
    // plugins/udr (Debian's reads them from the installed folder, whatever
    // the root); links to the installed engine's messages and UDF folder; an
    // intl folder with the character sets' module; and a real plugins folder
    // of links to the installed plugins holding udr/ with a copy of the
    // full-text plug-in from moduleFolder, when there is one. The engine
    // refuses a module that it loads from the root through a symbolic link,
    // so those modules are copied and the root should be a canonical path.
    // Answers false with the reason in error.
    static bool layOutRoot(const QString& root, const QString& install, const QString& moduleFolder, QString* error);
};

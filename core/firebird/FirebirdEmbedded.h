#pragma once

#include "velmo_lib_export.h"

#include <QString>

// The embedded Firebird engine of this process: a private configuration root
// (embedded provider only, Super mode with its exclusive file lock, the
// full-text search plug-in among its UDR modules) and a writable lock folder,
// set up before the first Firebird connection is made. The database user, its
// password and the traffic seed file are settings.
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

    // Prepares FIREBIRD and FIREBIRD_LOCK once per process; a FIREBIRD that the
    // caller set already is kept. Returns false when no engine was found.
    static bool prepare();
    // The error of the last prepare, empty when it succeeded.
    static QString prepareError();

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

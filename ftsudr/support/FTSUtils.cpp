/*
 * Finds the full-text directory configured for the database of the calling routine.
 * getFtsDirectory builds the settings paths from the engine's root and passes the database name to
 * one of two readers, one for the engine's configuration syntax and one for ini sections. The
 * choice is made per file, not per database: once fts.conf yields a configuration, a database
 * missing from it is an error and fts.ini is not consulted. Each reader returns the value as a
 * path or raises, and nothing is kept between calls.
 */
#include "ftsudr/support/FTSUtils.h"

#include "core/firebird/FtsSettingsFile.h"

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"

#include <exception>
#include <fstream>
#include <string>

namespace FtsUDR {

namespace {

// Descends three levels: the "database" entry whose value is the database name, its sub-block,
// then the directory key in that block. Each level is tested before the next is read; raise does
// not return, so the pointers are non-null further down.
std::filesystem::path directoryFromConf(Firebird::ThrowStatusWrapper* status, Firebird::IConfig* config,
                                        const std::string& database)
{
    AutoRelease<Firebird::IConfigEntry> entry(config->findValue(status, "database", database.c_str()));
    if (!entry)
        raise(status,
              IscRandomStatus::createFmtStatus("Entry \"database = %s\" not found in file fts.conf", database.c_str()));
    AutoRelease<Firebird::IConfig> block(entry->getSubConfig(status));
    if (!block)
        raise(status, IscRandomStatus::createFmtStatus(
                          "Key ftsDirectory not found in entry \"database = %s\" file fts.conf", database.c_str()));
    AutoRelease<Firebird::IConfigEntry> directory(block->find(status, FtsSettingsFile::DirectoryKey));
    if (!directory)
        raise(status, IscRandomStatus::createFmtStatus(
                          "Key ftsDirectory not found in entry \"database = %s\" file fts.conf", database.c_str()));
    // A key without a value gives an empty path, not an error. The null test is needed because a
    // path cannot be built from a null pointer.
    const char* value = directory->getValue();
    return std::filesystem::path(value ? value : "");
}

std::filesystem::path directoryFromIni(Firebird::ThrowStatusWrapper* status, const std::filesystem::path& file,
                                       const std::string& database)
{
    ini::IniFileBase settings;
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened decodes to no sections.
    settings.decode(stream);
    const auto section = settings.find(database);
    if (section == settings.end())
        raise(status, IscRandomStatus::createFmtStatus("Section \"%s\" not found in file fts.ini", database.c_str()));
    const auto key = section->second.find(FtsSettingsFile::DirectoryKey);
    if (key == section->second.end())
        raise(status, IscRandomStatus::createFmtStatus("Key ftsDirectory not found in section \"%s\" file fts.ini",
                                                       database.c_str()));
    return std::filesystem::path(key->second.text());
}

} // namespace

std::filesystem::path getFtsDirectory(Firebird::ThrowStatusWrapper* status, Firebird::IExternalContext* context)
{
    try {
        Firebird::IMaster* master = context->getMaster();
        Firebird::IPluginManager* plugins = master->getPluginManager();
        Firebird::IConfigManager* configs = master->getConfigManager();
        // A null name becomes an empty string, since constructing a std::string from a null
        // pointer is undefined; the lookup then runs with that empty name.
        const char* databaseName = context->getDatabaseName();
        const std::string database = databaseName ? databaseName : "";
        const char* rootName = configs->getRootDirectory();
        const std::filesystem::path root(rootName ? rootName : "");

        const std::filesystem::path conf = root / FtsSettingsFile::ConfFileName;
        // This overload of exists throws when the file's state cannot be determined, for instance
        // in a directory that may not be searched. The handler below then reports that to SQL.
        if (std::filesystem::exists(conf)) {
            AutoRelease<Firebird::IConfig> config(plugins->getConfig(status, conf.c_str()));
            // A null configuration falls through to fts.ini, just as an absent fts.conf does.
            if (config)
                return directoryFromConf(status, config.get(), database);
        }
        const std::filesystem::path iniFile = root / FtsSettingsFile::IniFileName;
        if (!std::filesystem::exists(iniFile))
            raise(status, IscRandomStatus("Settings file fts.ini or fts.conf not found"));
        return directoryFromIni(status, iniFile, database);
    } catch (const std::exception& error) {
        // Decoder and path errors; the engine's own pass unchanged.
        throwStdException(status, error);
    }
}

} // namespace FtsUDR

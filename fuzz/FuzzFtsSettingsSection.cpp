// The document index's update of an existing fts.ini, file and all, for two
// workspace databases (one with a "#" and blanks in its folder): whatever the
// file held, the updated file holds the workspace's section, a second update
// changes nothing, and the plug-in reads the folder the update wrote. A file
// that the plug-in could read before stays readable; one it could not may
// still fail, whatever the section says.

#include "fuzz/FuzzTarget.h"

#include "core/firebird/FtsSettingsFile.h"
#include "core/workspace/TableDocumentsFTS.h"

#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

QByteArray fuzzFtsSettingsRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder the plug-in reads for the database ("\n" when the file names
// none), or null when it refuses the file.
std::optional<std::string> fuzzFtsSettingsDirectory(const QByteArray& text, const QString& database)
{
    ini::IniFileBase settings;
    try {
        settings.decode(std::string_view(text.constData(), size_t(text.size())));
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    const auto section = settings.find(database.toStdString());
    if (section == settings.end())
        return std::string("\n");
    const auto key = section->second.find(FtsSettingsFile::DirectoryKey);
    return key == section->second.end() ? std::string("\n") : key->second.text();
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzFtsSettingsSection)
{
    Fuzz::quietLog();
    static QTemporaryDir scratch(Fuzz::scratchTemplate(QStringLiteral("fts-settings")));
    if (!scratch.isValid())
        std::abort();
    const QString file = scratch.filePath(QString::fromLatin1(FtsSettingsFile::IniFileName));
    const QByteArray before(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool readBefore = [&] {
        ini::IniFileBase settings;
        try {
            settings.decode(std::string_view(before.constData(), size_t(before.size())));
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }();
    for (const auto& [database, folder] :
         {std::pair{QStringLiteral("/work/space/a.FDB"), QStringLiteral("/work/space")},
          std::pair{QStringLiteral("/work/#1 case/b.fdb"), QStringLiteral("/work/#1 case")}}) {
        if (!Fuzz::writeFile(file, before))
            std::abort();
        QString error;
        FUZZ_CHECK(TableDocumentsFTS::writeSettingsSection(scratch.path(), database, &error), "the update failed");
        const QByteArray once = fuzzFtsSettingsRead(file);
        FUZZ_CHECK(once.contains("\n" + QByteArray(FtsSettingsFile::DirectoryKey) + "=") &&
                       (once.startsWith('[') || once.contains("\n[")),
                   "no section");
        FUZZ_CHECK(TableDocumentsFTS::writeSettingsSection(scratch.path(), database, &error) &&
                       fuzzFtsSettingsRead(file) == once,
                   "a second update changed it");
        const std::optional<std::string> read = fuzzFtsSettingsDirectory(once, database);
        FUZZ_CHECK(read || !readBefore, "a file that the plug-in read before refused after the update");
        FUZZ_CHECK(!read || *read == folder.toStdString(), "the plug-in reads another folder");
    }
    return 0;
}

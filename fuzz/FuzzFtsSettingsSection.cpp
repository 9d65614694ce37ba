// The document index's update of an existing fts.ini: whatever the file held,
// the result holds the workspace's section, reads as
// that section's folder where the plug-in can read it, and a second update
// changes nothing.

#include "fuzz/FuzzTarget.h"

#include "core/workspace/TableDocumentsFTS.h"
#include "ftsudr/support/IniFile.h"

#include <stdexcept>
#include <string>

QUORVEX_FUZZ_TARGET(fuzzFtsSettingsSection)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString section = QStringLiteral("/work/space/a.FDB");
    const QString directory = QStringLiteral("/work/space");
    const QString once = TableDocumentsFTS::withSettingsSection(text, section, directory);
    FUZZ_CHECK(once.contains(QStringLiteral("[/work/space/a.FDB]\nftsDirectory=/work/space\n")), "no section");
    FUZZ_CHECK(TableDocumentsFTS::withSettingsSection(once, section, directory) == once, "a second update changed it");
    ini::IniFileBase settings;
    try {
        settings.decode(once.toStdString());
    } catch (const std::logic_error&) {
        return 0; // the plug-in refuses the file whatever its section says
    }
    const auto found = settings.find(section.toStdString());
    FUZZ_CHECK(found != settings.end(), "a section that the plug-in does not find");
    const auto key = found->second.find("ftsDirectory");
    FUZZ_CHECK(key != found->second.end() && key->second.text() == directory.toStdString(),
               "the plug-in reads another folder");
    return 0;
}

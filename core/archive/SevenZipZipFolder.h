#pragma once

#include <QString>

// The private folder of one encrypted ZIP write through 7zz: the archive's path
// followed by Infix and the six characters that mkdtemp chose. 7zz writes the
// archive there under ArchiveName (and reads its name list from NameListName);
// the archive moves to its path by a rename and the folder goes. A write that
// was killed leaves the folder, which a later clean-up finds by this form.
namespace SevenZipZipFolder {

inline constexpr const char* Infix = ".7zz-";
inline constexpr const char* Template = ".7zz-XXXXXX";
inline constexpr const char* ArchiveName = "archive.zip";
inline constexpr const char* NameListName = "names.txt";

// The archive name that the folder name was made for; empty when the name is not
// of this form.
inline QString archiveNameOf(const QString& folderName)
{
    const qsizetype at = folderName.lastIndexOf(QLatin1String(Infix));
    if (at <= 0 || folderName.size() - at - qsizetype(qstrlen(Infix)) != 6)
        return {};
    for (qsizetype i = at + qsizetype(qstrlen(Infix)); i < folderName.size(); ++i) {
        const QChar c = folderName.at(i);
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return {};
    }
    return folderName.left(at);
}

} // namespace SevenZipZipFolder

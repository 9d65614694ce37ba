#pragma once

#include <QString>

// Why an archive could not be read, as the windows say it: the archive
// library gives its reasons in English, for the log; its known reasons are
// said in the window's language, any other is named as the library's own.
namespace ArchiveFailureText {

QString shown(const QString& reason);

} // namespace ArchiveFailureText

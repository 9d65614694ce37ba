#pragma once

#include <QString>

// The cookie-consent rule package: where its copies live.
class ConsentRulePackage
{
public:
    ConsentRulePackage() = delete;

    struct Directories
    {
        QString cacheDirectory;     // installed (downloaded) packages
        QString seedDirectory;      // packages that ship with the program
        QString runtimeLibraryPath; // the archive runtime library
    };

    // The archive runtime library ("7z.so") in the folder.
    static QString runtimeLibrary(const QString& folder) { return folder + QStringLiteral("/7z.so"); }
};

#pragma once

#include "velmo_lib_export.h"

#include <QLibrary>
#include <QString>

// The password-manager bridge: loads "libvelmo-python.so" from the program
// folder (never the working folder), resolves its entry points, starts its
// Python runtime and checks that pykeepass is there; also shuts it down.
// Process-wide state, used from one thread at a time.
class VELMO_LIB_EXPORT PythonInterface
{
public:
    PythonInterface() = delete;

    using InitFunction = void (*)(const char*, const char*);
    using VoidFunction = void (*)();
    using BoolFunction = bool (*)();
    using NameFunction = bool (*)(const char*);
    using Opaque = void*;
    using CallObjectFunction = Opaque (*)(Opaque);
    using ResultAsLongFunction = long (*)(Opaque);
    using ErrorFunction = const char* (*)();
    using LongArgumentFunction = void (*)(long);
    using StringArgumentFunction = void (*)(const char*);
    using String2ArgumentFunction = void (*)(const char*, const char*);
    using String4ArgumentFunction = void (*)(const char*, const char*, const char*, const char*);
    using String5ArgumentFunction = void (*)(const char*, const char*, const char*, const char*, const char*);
    using ObjectAttrFunction = Opaque (*)(Opaque, const char*);
    using AttrStringFunction = const char* (*)(Opaque, const char*);
    using ModuleAttrFunction = Opaque (*)(const char*, const char*);

    static constexpr const char* LibraryName = "libvelmo-python.so";

    static bool PythonLoaded;
    static QLibrary pythonLib;

    static InitFunction _init;
    static CallObjectFunction _callObject;
    static ResultAsLongFunction _resultAsLong;
    static ErrorFunction _pyError;
    static VoidFunction _finalize;
    static LongArgumentFunction _setArgFromLong;
    static String2ArgumentFunction _setArgFromString2;
    static ObjectAttrFunction _getPyObjectAttr;
    static AttrStringFunction _getAttrString;
    static StringArgumentFunction _setArgFromString;
    static String5ArgumentFunction _setArgFromString5;
    static String4ArgumentFunction _setArgFromString4;
    static ModuleAttrFunction _getModuleAttr;
    static NameFunction _objectExist;
    static BoolFunction _isInitialized;

    // The error text is written only on failure.
    static void load(const QString& pythonFolder, const QString& secondPath, QString& error);
    static void unload();
    static bool initialized();

    // The library's path: the program folder's, or the folder given (for tests) beforehand.
    static QString libraryPath();
    static void setLibraryFolder(const QString& folder);
};

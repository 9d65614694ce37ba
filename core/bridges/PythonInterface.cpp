#include "core/bridges/PythonInterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

bool PythonInterface::PythonLoaded = false;
QLibrary PythonInterface::pythonLib;

PythonInterface::InitFunction PythonInterface::_init = nullptr;
PythonInterface::CallObjectFunction PythonInterface::_callObject = nullptr;
PythonInterface::ResultAsLongFunction PythonInterface::_resultAsLong = nullptr;
PythonInterface::ErrorFunction PythonInterface::_pyError = nullptr;
PythonInterface::VoidFunction PythonInterface::_finalize = nullptr;
PythonInterface::LongArgumentFunction PythonInterface::_setArgFromLong = nullptr;
PythonInterface::String2ArgumentFunction PythonInterface::_setArgFromString2 = nullptr;
PythonInterface::ObjectAttrFunction PythonInterface::_getPyObjectAttr = nullptr;
PythonInterface::AttrStringFunction PythonInterface::_getAttrString = nullptr;
PythonInterface::StringArgumentFunction PythonInterface::_setArgFromString = nullptr;
PythonInterface::String5ArgumentFunction PythonInterface::_setArgFromString5 = nullptr;
PythonInterface::String4ArgumentFunction PythonInterface::_setArgFromString4 = nullptr;
PythonInterface::ModuleAttrFunction PythonInterface::_getModuleAttr = nullptr;
PythonInterface::NameFunction PythonInterface::_objectExist = nullptr;
PythonInterface::BoolFunction PythonInterface::_isInitialized = nullptr;

namespace {

QString& libraryFolder()
{
    static QString folder;
    return folder;
}

template <typename Function> void resolve(Function& target, const char* name)
{
    target = reinterpret_cast<Function>(PythonInterface::pythonLib.resolve(name));
}

} // namespace

QString PythonInterface::libraryPath()
{
    const QString folder = libraryFolder().isEmpty() ? QCoreApplication::applicationDirPath() : libraryFolder();
    return QDir(folder).absoluteFilePath(QLatin1String(LibraryName));
}

void PythonInterface::setLibraryFolder(const QString& folder)
{
    libraryFolder() = folder;
}

void PythonInterface::load(const QString& pythonFolder, const QString& secondPath, QString& error)
{
    if (PythonLoaded)
        return;
    if (!pythonLib.isLoaded()) {
        qDebug() << "init PasswordManager";
        // An absolute name: a relative one would be looked for in the working folder.
        pythonLib.setFileName(libraryPath());
        if (!pythonFolder.isEmpty()) {
            const QString path = qEnvironmentVariable("PATH");
            if (!path.toLower().contains(pythonFolder.toLower()))
                qputenv("PATH", (path + QDir::listSeparator() + pythonFolder).toLocal8Bit());
        }
        pythonLib.load();
    }
    if (!pythonLib.isLoaded()) {
        qDebug().noquote() << pythonLib.fileName() + QStringLiteral(" not laoded ") + pythonLib.errorString();
        error = QStringLiteral("Python 3.9 not found");
        return;
    }
    resolve(_init, "init");
    resolve(_callObject, "callObject");
    resolve(_resultAsLong, "resultAsLong");
    resolve(_pyError, "pyError");
    resolve(_finalize, "finalize");
    resolve(_setArgFromLong, "setArgFromLong");
    resolve(_setArgFromString2, "setArgFromString2");
    resolve(_getPyObjectAttr, "getPyObjectAttr");
    resolve(_getAttrString, "getAttrString");
    resolve(_setArgFromString, "setArgFromString");
    resolve(_setArgFromString5, "setArgFromString5");
    resolve(_setArgFromString4, "setArgFromString4");
    resolve(_getModuleAttr, "getModuleAttr");
    resolve(_objectExist, "objectExist");
    resolve(_isInitialized, "isInitialized");
    if (!_init || !_isInitialized || !_objectExist) {
        error = QStringLiteral("Python 3.9 bridge incomplete");
        return;
    }
    _init(pythonFolder.toUtf8().constData(), secondPath.toUtf8().constData());
    if (!_isInitialized()) {
        error = QStringLiteral("Python 3.9 not found");
        return;
    }
    if (!_objectExist("open")) {
        error = QStringLiteral("pykeepass not found");
        return;
    }
    PythonLoaded = true;
}

void PythonInterface::unload()
{
    qDebug() << "deinit PasswordManager";
    if (pythonLib.isLoaded() && _isInitialized && _isInitialized() && _finalize)
        _finalize();
    PythonLoaded = false;
}

bool PythonInterface::initialized()
{
    return pythonLib.isLoaded() && _isInitialized && _isInitialized();
}

/*
 * Runs each push or install in a separate adb process and turns its result into one
 * fileHandlerResult signal. Requests don't wait for each other, so results may arrive in another
 * order than the requests.
 */
#include "shared/mirroring/FileHandler.h"

#include "shared/mirroring/AdbProcess.h"

namespace {

// The process has no parent; it deletes itself after its final result. The handler is the
// connection's context, so the lambda can't run once the handler is gone.
mirror::AdbProcess* fileHandlerProcess(FileHandler* handler, bool isApk)
{
    auto* adb = new mirror::AdbProcess();
    QObject::connect(adb, &mirror::AdbProcess::adbProcessResult, handler,
                     [handler, adb, isApk](AdbProcessImpl::ADB_EXEC_RESULT result) {
                         // Only progress, not an outcome: the connection must stay for the final
                         // result.
                         if (result == AdbProcessImpl::ADB_RESULT_STARTED)
                             return;
                         // A crash reports twice (error, then exit): the first one counts.
                         adb->disconnect(handler);
                         emit handler->fileHandlerResult(result == AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS
                                                             ? FileHandler::FILE_HANDLER_SUCCESS
                                                             : FileHandler::FILE_HANDLER_FAILED,
                                                         isApk);
                         // Deferred, because the process is still emitting this signal.
                         adb->deleteLater();
                     });
    return adb;
}

} // namespace

FileHandler::FileHandler(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<FileHandler::FILE_HANDLER_RESULT>("FileHandler::FILE_HANDLER_RESULT");
}

void FileHandler::onPushFileRequest(const QString& serial, const QString& file, const QString& devicePath)
{
    fileHandlerProcess(this, false)->push(serial, file, devicePath);
}

void FileHandler::onInstallApkRequest(const QString& serial, const QString& apkFile)
{
    fileHandlerProcess(this, true)->install(serial, apkFile);
}

#pragma once

#include <QObject>

// Pushes files to the device and installs packages on it through adb, each
// request with an adb process of its own, and reports each outcome once.
class FileHandler : public QObject
{
    Q_OBJECT

public:
    enum FILE_HANDLER_RESULT { FILE_HANDLER_SUCCESS = 0, FILE_HANDLER_FAILED };
    Q_ENUM(FILE_HANDLER_RESULT)

    explicit FileHandler(QObject* parent = nullptr);

signals:
    void fileHandlerResult(FileHandler::FILE_HANDLER_RESULT processResult, bool isApk = false);

public slots:
    void onPushFileRequest(const QString& serial, const QString& file, const QString& devicePath);
    void onInstallApkRequest(const QString& serial, const QString& apkFile);
};

/*
 * Plain settings for one connection, with defaults that leave the serial and the local server path
 * for the caller to fill in.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace mirror {

// The parameters of one mirroring connection, copied by value.
struct DeviceParams
{
    // Must hold more than white space, or DeviceManage::connectDevice() refuses it. It is used
    // untrimmed as the key of the session.
    QString serial;
    QString localServerPath;
    QString remoteServerPath = QStringLiteral("/data/local/tmp/mirror-server.jar");
    // The same number as the first port DeviceManage::getFreePort() tries.
    quint16 tunnelPort = 27183;
    quint16 maxSize = 720;
    quint32 bitRate = 2000000;
    quint32 maxFps = 0;
    bool preferReverseTunnel = true;
    int captureOrientationLock = 0;
    int captureOrientation = 0;
    bool stayAwake = false;
    QString serverVersion = QStringLiteral("4.0");
    QString logLevel = QStringLiteral("debug");
    QString codecOptions;
    QString codecName;
    quint32 scid = 0xFFFFFFFFu;
    QString recordFilePath;
    QString recordFormat = QStringLiteral("mp4");
    bool recordEnabled = false;
    QString pushFilePath = QStringLiteral("/sdcard/");
    bool screenOffOnStart = false;
    bool displayEnabled = true;
    bool renderExpiredFrames = false;
    QString keyMapScript;
};

} // namespace mirror

#include "shared/mirroring/MirrorConfig.h"

#include "shared/mirroring/MirrorEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const QString CommonGroup = QStringLiteral("common");

} // namespace

MirrorConfig& MirrorConfig::getInstance()
{
    static MirrorConfig* instance = new MirrorConfig();
    return *instance;
}

QString MirrorConfig::getConfigPath()
{
    static const QString path = [] {
        const QString configured = QString::fromLocal8Bit(qgetenv(mirror::environment::ConfigPath));
        if (!configured.isEmpty() && QFileInfo(configured).isAbsolute() && QFileInfo(configured).isDir())
            return configured;
        // Never the working folder: these values reach the device's shell.
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("config"));
    }();
    return path;
}

MirrorConfig::MirrorConfig() : QObject(QCoreApplication::instance())
{
    const QDir folder(getConfigPath());
    m_settings = new QSettings(folder.filePath(QStringLiteral("config.ini")), QSettings::IniFormat, this);
    m_userData = new QSettings(folder.filePath(QStringLiteral("userdata.ini")), QSettings::IniFormat, this);
    qDebug() << "Mirroring configuration groups:" << m_userData->childGroups();
}

QVariant MirrorConfig::commonValue(const QString& key, const QVariant& fallback)
{
    if (!m_settings)
        return fallback;
    m_settings->beginGroup(CommonGroup);
    const QVariant value = m_settings->value(key, fallback);
    m_settings->endGroup();
    return value;
}

MirrorUserBootConfig MirrorConfig::getUserBootConfig()
{
    MirrorUserBootConfig config;
    if (!m_userData)
        return config;
    QSettings& data = *m_userData;
    data.beginGroup(CommonGroup);
    config.recordPath = data.value(QStringLiteral("RecordPath"), QString()).toString();
    config.bitRate = data.value(QStringLiteral("BitRate"), 2000000).toUInt();
    config.maxSizeIndex = data.value(QStringLiteral("MaxSizeIndex"), 2).toInt();
    config.recordFormatIndex = data.value(QStringLiteral("RecordFormatIndex"), 0).toInt();
    config.lockOrientationIndex = data.value(QStringLiteral("LockDirectionIndex"), 0).toInt();
    config.recordScreen = data.value(QStringLiteral("RecordScreen"), false).toBool();
    config.recordBackground = data.value(QStringLiteral("RecordBackGround"), false).toBool();
    config.reverseConnect = data.value(QStringLiteral("ReverseConnect"), true).toBool();
    config.showFPS = data.value(QStringLiteral("ShowFPS"), false).toBool();
    config.windowOnTop = data.value(QStringLiteral("WindowOnTop"), false).toBool();
    config.autoOffScreen = data.value(QStringLiteral("AutoOffScreen"), false).toBool();
    config.framelessWindow = data.value(QStringLiteral("FramelessWindow"), false).toBool();
    config.keepAlive = data.value(QStringLiteral("KeepAlive"), false).toBool();
    config.simpleMode = data.value(QStringLiteral("SimpleMode"), false).toBool();
    config.autoUpdateDevice = data.value(QStringLiteral("AutoUpdateDevice"), true).toBool();
    config.showToolbar = data.value(QStringLiteral("showToolbar"), true).toBool();
    data.endGroup();
    return config;
}

void MirrorConfig::setUserBootConfig(const MirrorUserBootConfig& config)
{
    if (!m_userData)
        return;
    QSettings& data = *m_userData;
    data.beginGroup(CommonGroup);
    data.setValue(QStringLiteral("RecordPath"), config.recordPath);
    data.setValue(QStringLiteral("BitRate"), config.bitRate);
    data.setValue(QStringLiteral("MaxSizeIndex"), config.maxSizeIndex);
    data.setValue(QStringLiteral("RecordFormatIndex"), config.recordFormatIndex);
    data.setValue(QStringLiteral("FramelessWindow"), config.framelessWindow);
    data.setValue(QStringLiteral("LockDirectionIndex"), config.lockOrientationIndex);
    data.setValue(QStringLiteral("RecordScreen"), config.recordScreen);
    data.setValue(QStringLiteral("RecordBackGround"), config.recordBackground);
    data.setValue(QStringLiteral("ReverseConnect"), config.reverseConnect);
    data.setValue(QStringLiteral("ShowFPS"), config.showFPS);
    data.setValue(QStringLiteral("WindowOnTop"), config.windowOnTop);
    data.setValue(QStringLiteral("AutoOffScreen"), config.autoOffScreen);
    data.setValue(QStringLiteral("KeepAlive"), config.keepAlive);
    data.setValue(QStringLiteral("SimpleMode"), config.simpleMode);
    data.setValue(QStringLiteral("AutoUpdateDevice"), config.autoUpdateDevice);
    data.setValue(QStringLiteral("showToolbar"), config.showToolbar);
    data.endGroup();
    data.sync();
}

QString MirrorConfig::getServerVersion()
{
    return commonValue(QStringLiteral("ServerVersion"), QStringLiteral("4.0")).toString();
}

QString MirrorConfig::getPushFilePath()
{
    return commonValue(QStringLiteral("PushFilePath"), QStringLiteral("/sdcard/")).toString();
}

QString MirrorConfig::getServerPath()
{
    return commonValue(QStringLiteral("ServerPath"), QStringLiteral("/data/local/tmp/mirror-server.jar")).toString();
}

QString MirrorConfig::getAdbPath()
{
    return commonValue(QStringLiteral("AdbPath"), QString()).toString();
}

QString MirrorConfig::getLogLevel()
{
    return commonValue(QStringLiteral("LogLevel"), QStringLiteral("info")).toString();
}

QString MirrorConfig::getCodecOptions()
{
    return commonValue(QStringLiteral("CodecOptions"), QString()).toString();
}

QString MirrorConfig::getCodecName()
{
    return commonValue(QStringLiteral("CodecName"), QString()).toString();
}

QString MirrorConfig::getTitle()
{
    return commonValue(QStringLiteral("WindowTitle"), QCoreApplication::applicationName()).toString();
}

int MirrorConfig::getMaxFps()
{
    return commonValue(QStringLiteral("MaxFps"), 0).toInt();
}

int MirrorConfig::getDesktopOpenGL()
{
    return commonValue(QStringLiteral("UseDesktopOpenGL"), -1).toInt();
}

int MirrorConfig::getRenderExpiredFrames()
{
    return commonValue(QStringLiteral("RenderExpiredFrames"), 0).toInt();
}

void MirrorConfig::setTrayMessageShown(bool shown)
{
    if (!m_userData)
        return;
    m_userData->beginGroup(CommonGroup);
    m_userData->setValue(QStringLiteral("TrayMessageShown"), shown);
    m_userData->endGroup();
    m_userData->sync();
}

bool MirrorConfig::getTrayMessageShown()
{
    if (!m_userData)
        return false;
    m_userData->beginGroup(CommonGroup);
    const bool shown = m_userData->value(QStringLiteral("TrayMessageShown"), false).toBool();
    m_userData->endGroup();
    return shown;
}

void MirrorConfig::setRect(const QString& serial, const QRect& rect)
{
    if (!m_userData)
        return;
    m_userData->beginGroup(serial);
    m_userData->setValue(QStringLiteral("WindowRectX"), rect.left());
    m_userData->setValue(QStringLiteral("WindowRectY"), rect.top());
    m_userData->setValue(QStringLiteral("WindowRectW"), rect.right() - rect.left() + 1);
    m_userData->setValue(QStringLiteral("WindowRectH"), rect.bottom() - rect.top() + 1);
    m_userData->endGroup();
    m_userData->sync();
}

QRect MirrorConfig::getRect(const QString& serial)
{
    if (!m_userData)
        return QRect(-1, -1, -1, -1);
    m_userData->beginGroup(serial);
    const QRect rect(m_userData->value(QStringLiteral("WindowRectX"), -1).toInt(),
                     m_userData->value(QStringLiteral("WindowRectY"), -1).toInt(),
                     m_userData->value(QStringLiteral("WindowRectW"), -1).toInt(),
                     m_userData->value(QStringLiteral("WindowRectH"), -1).toInt());
    m_userData->endGroup();
    return rect;
}

void MirrorConfig::setNickName(const QString& serial, const QString& name)
{
    if (!m_userData)
        return;
    m_userData->beginGroup(serial);
    m_userData->setValue(QStringLiteral("NickName"), name);
    m_userData->endGroup();
    m_userData->sync();
}

QString MirrorConfig::getNickName(const QString& serial)
{
    if (!m_userData)
        return QStringLiteral("Phone");
    m_userData->beginGroup(serial);
    const QString name = m_userData->value(QStringLiteral("NickName"), QStringLiteral("Phone")).toString();
    m_userData->endGroup();
    return name;
}

QStringList MirrorConfig::getConnectedGroups()
{
    return m_userData ? m_userData->childGroups() : QStringList();
}

void MirrorConfig::deleteGroup(const QString& name)
{
    if (m_userData)
        m_userData->remove(name);
}

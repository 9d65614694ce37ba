#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>

// The user's stream settings, stored in group "common" of "userdata.ini".
struct MirrorUserBootConfig
{
    QString recordPath;
    quint32 bitRate = 2000000;
    int maxSizeIndex = 0;
    int recordFormatIndex = 0;
    int lockOrientationIndex = 0;
    bool recordScreen = false;
    bool recordBackground = false;
    bool reverseConnect = true;
    bool showFPS = false;
    bool windowOnTop = false;
    bool autoOffScreen = false;
    bool framelessWindow = false;
    bool keepAlive = false;
    bool simpleMode = false;
    bool autoUpdateDevice = true;
    bool showToolbar = true;

    bool operator==(const MirrorUserBootConfig&) const = default;
};

// The mirroring client's configuration: "config.ini" (read only) and
// "userdata.ini" (written back) in one folder, QUORVEX_MIRROR_CONFIG_PATH when
// it is the absolute path of a folder, else "config" in the program folder
// (never the working folder: the values reach the device's shell).
class MirrorConfig : public QObject
{
    Q_OBJECT

public:
    static MirrorConfig& getInstance();

    static QString getConfigPath();

    MirrorUserBootConfig getUserBootConfig();
    void setUserBootConfig(const MirrorUserBootConfig& config);

    QString getServerVersion();
    QString getPushFilePath();
    QString getServerPath();
    QString getAdbPath();
    QString getLogLevel();
    QString getCodecOptions();
    QString getCodecName();
    QString getTitle();
    int getMaxFps();
    int getDesktopOpenGL();
    int getRenderExpiredFrames();
    bool getSkin() { return false; }

    void setTrayMessageShown(bool shown);
    bool getTrayMessageShown();
    void setRect(const QString& serial, const QRect& rect);
    QRect getRect(const QString& serial);
    void setNickName(const QString& serial, const QString& name);
    QString getNickName(const QString& serial);
    QStringList getConnectedGroups();
    void deleteGroup(const QString& name);

private:
    MirrorConfig();
    QVariant commonValue(const QString& key, const QVariant& fallback);

    QPointer<QSettings> m_settings;
    QPointer<QSettings> m_userData;
};

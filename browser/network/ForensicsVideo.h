#pragma once

#include <QObject>
#include <QString>

class CookieExporter;

// The video probe of a web tab: asks yt-dlp, with the profile's cookies in a
// temporary file, whether a page holds a downloadable video. The probe runs on
// the global thread pool and reports only through its properties, set on the
// object's own thread; the temporary cookie file is removed when it ends.
class ForensicsVideo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // Longest time yt-dlp may take to answer before the probe gives up.
    static constexpr int ProbeTimeoutMs = 120000;

    explicit ForensicsVideo(QObject* parent = nullptr);

    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    bool checking() const { return m_checking; }
    bool available() const { return m_available; }
    void setAvailable(bool available);
    int progress() const { return m_progress; }

    // Starts the probe and returns at once; nothing while one runs.
    Q_INVOKABLE void check(CookieExporter* cookieExporter, const QString& url);

    // Whether yt-dlp finds a downloadable video at the address (blocking); the
    // reason of a failure in the error text.
    static bool probe(CookieExporter* cookieExporter, const QString& url, QString* error);

signals:
    void checkedChanged();
    void checkingChanged();
    void availableChanged();
    void progressChanged();

private:
    void setChecking(bool checking);

    bool m_checked = false;
    bool m_checking = false;
    bool m_available = false;
    int m_progress = 0;
};

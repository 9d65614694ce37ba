#pragma once

// What the browser's controls read of the acquisition controller, published to
// their tests as the context object kalvent: the screenshot flag (a signal on
// every write, as the controller's setter does), the busy picture, the
// existence test of the review's file menus, a mail controller for the table,
// the signal of a probed video duration that the review's player follows and
// the end of the session.

#include <QFileInfo>
#include <QObject>
#include <QString>

class ControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isScreenshot READ isScreenshot WRITE setIsScreenshot NOTIFY isScreenshotChanged)
    Q_PROPERTY(QString loader READ loader CONSTANT)
    Q_PROPERTY(QObject* mailController READ mailController CONSTANT)
    Q_PROPERTY(bool closing MEMBER m_closing NOTIFY closingChanged)

public:
    explicit ControllerStandIn(QString loader = {}) : m_loader(std::move(loader)) {}

    bool isScreenshot() const { return m_isScreenshot; }
    void setIsScreenshot(bool value)
    {
        m_isScreenshot = value;
        emit isScreenshotChanged();
    }
    QString loader() const { return m_loader; }
    // The mail controller whose list model the table's check boxes write to.
    QObject* mailController() const { return m_mailController; }
    void setMailController(QObject* controller) { m_mailController = controller; }
    // As the controller's: anything at the path, file or folder.
    Q_INVOKABLE bool fileExist(const QString& path) const { return QFileInfo::exists(path); }

signals:
    void isScreenshotChanged();
    void reviewVideoDurationProbed(const QString& sourceUrl, qint64 durationMs);
    void closingChanged();

private:
    bool m_isScreenshot = false;
    bool m_closing = false;
    QString m_loader;
    QObject* m_mailController = nullptr;
};

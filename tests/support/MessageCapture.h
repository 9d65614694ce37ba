/*
 * Qt calls the installed handler on whichever thread logs, so the record is static and guarded by
 * one mutex. Readers get a copy of it, and the lines stay readable after the object is gone, until
 * the next one clears them.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The messages written while it lives, each as its level and text
// ("Critical: text"), handed on to the handler it replaced. One at a time, on
// any thread.
class MessageCapture
{
public:
    MessageCapture()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&MessageCapture::keep);
    }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    static QStringList lines()
    {
        const QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    static QStringList linesOf(QtMsgType type)
    {
        // The caret and colon tie the match to the level in front: for QtWarningMsg "Warning: x"
        // is kept, "Debug: Warning: x" is not.
        return lines().filter(QRegularExpression(QStringLiteral("^") + levelName(type) + QStringLiteral(": ")));
    }

private:
    static QString levelName(QtMsgType type)
    {
        switch (type) {
        case QtDebugMsg:
            return QStringLiteral("Debug");
        case QtInfoMsg:
            return QStringLiteral("Info");
        case QtWarningMsg:
            return QStringLiteral("Warning");
        case QtCriticalMsg:
            return QStringLiteral("Critical");
        case QtFatalMsg:
            return QStringLiteral("Fatal");
        }
        return QStringLiteral("Unknown");
    }

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            // The inner scope releases the mutex before the earlier handler runs, so other threads
            // can record or read while that one writes.
            const QMutexLocker lock(&s_mutex);
            s_lines.append(levelName(type) + QStringLiteral(": ") + text);
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
    static inline QMutex s_mutex;
};

#pragma once

// The process of a benchmark that opens the review window: output by lines,
// quiet logs, and the review process prepared with its home in a work folder
// below the current one, before the application object exists.

#include "core/records/FileSystemUtil.h"
#include "tests/browser/reviewwindow/ReviewSession.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

class ReviewBenchProcess
{
public:
    explicit ReviewBenchProcess(const QString& name)
        : m_work(QDir::currentPath() + QStringLiteral("/bench-") + name + QStringLiteral("-XXXXXX"))
    {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    }

    // False when the work folder could not be made.
    bool prepare()
    {
        if (!m_work.isValid() || !QDir().mkpath(home()))
            return false;
        prepareReviewProcess(home());
        return true;
    }

    // The user's folders of the program in the home, once the application exists.
    void useHome() const
    {
        FileSystemUtil::AppDataDir = home();
        FileSystemUtil::UserDataDir = home();
    }

    QString home() const { return m_work.filePath(QStringLiteral("home")); }
    QString data() const { return m_work.filePath(QStringLiteral("data")); }

private:
    QTemporaryDir m_work;
};

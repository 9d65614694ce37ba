#pragma once

#include <QString>

// A folder that takes no file, as a person's read-only or immutable folder
// does: mode 0555 for an ordinary user, and for root, whom modes do not stop,
// the immutable flag where the file system has one. Opened again when it
// goes, so that its temporary parent can be removed.
class ClosedFolder
{
public:
    // Makes the folder (with its parents) and closes it.
    explicit ClosedFolder(const QString& path);
    ~ClosedFolder();
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    QString path() const { return m_path; }
    // Why no such folder could be made here (for QSKIP); empty when it was.
    QString unavailable() const { return m_unavailable; }
    // What the system answers a file made in it: EACCES for the mode, EPERM
    // for the immutable flag.
    int errorNumber() const { return m_errorNumber; }

private:
    QString m_path;
    QString m_unavailable;
    int m_errorNumber = 0;
    bool m_immutable = false;
};

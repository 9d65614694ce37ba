#pragma once

#include <QString>
#include <QtGlobal>

// The record of a case closure in progress: "<case id>-closure.json" beside the
// case folder, written durably before the closure changes anything and again
// before each step that cannot simply be undone, removed once the closure has
// ended either way. A program that finds it (at its next start or at the next
// closure of that case) finishes the closure or rolls it back.
namespace CaseClosureJournal {

inline constexpr const char* Suffix = "-closure.json";

enum class Stage {
    Started,    // the previous state is recorded; nothing is published
    Publishing, // the package candidate may be moving into place
    Verified    // the published package was tested: the closure is finished from here
};

// The identity of a file that a rename keeps: device, inode and size.
struct FileIdentity
{
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;

    bool known() const { return inode >= 0; }
    bool operator==(const FileIdentity& other) const = default;
    // Of the file itself, never through a link; unknown when it is not a regular file.
    static FileIdentity of(const QString& path);
};

struct Entry
{
    enum class State { Absent, Present, Unreadable };
    State state = State::Absent;
    QString caseId;
    Stage stage = Stage::Started;
    QString previousStatus;
    qint64 previousClosureMs = 0;
    qint64 closureMs = 0;
    FileIdentity package; // Publishing: the candidate; Verified: the published package
};

QString path(const QString& userFolder, const QString& caseId);
// Absent when nothing is at the path; Unreadable for anything that is not a
// journal of that case (a link, another kind, bad content).
Entry read(const QString& path, const QString& caseId);
// Through a checked file, synced with its folder; false with the reason in *error.
bool write(const QString& path, const Entry& entry, QString* error);
bool remove(const QString& path);

} // namespace CaseClosureJournal

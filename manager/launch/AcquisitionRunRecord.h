#pragma once

#include "manager/casefiles/CaseFolders.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

class Acquisition;

// The record of an acquisition whose browser runs or whose sealing has begun:
// "<acquisition id>-run.json" in the case folder, beside the acquisition's
// folder. The case manager writes it once the browser's start-up is accepted
// (the acquisition exists from then on), again whenever it learns what the
// sealing says of the run (the packet capture's late start or failure) and
// when the browser has ended, and removes it once the acquisition is sealed or
// listed as corrupted. A record that a start of the case manager finds names
// an acquisition that an ended case manager (a crash, a kill, the loss of its
// display) left unsealed: it holds what the sealing needs that the
// acquisition's own files do not (its name, start, options, the browser's
// process, what the case manager knew of its capture), and the start seals it
// as interrupted. An acquisition sealed with warnings as the case manager
// ended (asked to end while it ran) keeps its record, sealed, until the next
// start has shown them.
namespace AcquisitionRunRecord {

inline constexpr const char* Suffix = CaseFolders::RunRecordSuffix;

enum class Stage {
    Running, // the browser runs
    Sealing, // the browser has ended; the case manager seals the acquisition
    Sealed   // sealed as the case manager ended; its warnings wait to be shown
};

// The completion of a sealing that nobody saw, as the next start shows it.
struct Completion
{
    // The acquisition's archive and the name of its errors file (empty when
    // that file held nothing).
    QString archive;
    QString errorsFile;
    // Whether the archive holds the packaging's error report.
    bool packagingReport = false;
    // The warnings, one a line, as stored (English).
    QString warnings;
    bool operator==(const Completion&) const = default;
};

struct Entry
{
    // Unreadable: something that cannot be read as a file of this user (a link,
    // a folder, another user's file, a read error); Invalid: a file whose
    // content is not a record of this acquisition.
    enum class State { Absent, Present, Invalid, Unreadable };
    State state = State::Absent;
    QString problem; // Invalid, Unreadable: why
    QString caseId;
    QString acquisitionId;
    Stage stage = Stage::Running;
    // The browser's process and when it started (SessionProcesses::Leader).
    qint64 browserPid = 0;
    quint64 browserStartTicks = 0;
    // The session's public address, which the rows the case manager adds carry.
    QString publicAddress;
    // When the acquisition started (milliseconds since the epoch, UTC).
    qint64 startedAtMs = 0;
    // The acquisition's options and texts, by property name (recordedProperties),
    // and its meta facts.
    QVariantMap properties;
    QMap<QString, QString> meta;
    // What the case manager knew of the packet capture: the notes of a late
    // start, as the errors file holds them, and its failure (an invalid time
    // when none is known).
    QStringList captureNotes;
    AcquisitionStartupProtocol::CaptureFailure captureFailure;
    // Sealed: what its completion showed.
    Completion completion;
};

QString path(const QString& caseFolder, const QString& acquisitionId);
// The records in the case folders ("C-…") of the user folder, by path.
QStringList find(const QString& userFolder);
// The names of the acquisition's properties that a record holds: its texts,
// switches and numbers, never a secret nor what the sealing sets.
QStringList recordedProperties();

// What the record says of the running acquisition.
Entry describe(const Acquisition& acquisition, const QString& caseId, Stage stage, qint64 browserPid,
               quint64 browserStartTicks, const QString& publicAddress);
// Gives the acquisition what the record holds: its properties, start and meta.
void applyTo(const Entry& entry, Acquisition* acquisition);

// Absent when nothing is at the path; Invalid unless it names that case and
// acquisition.
Entry read(const QString& path, const QString& caseId, const QString& acquisitionId);
// Through a checked file, synced with its folder; false with the reason in *error.
bool write(const QString& path, const Entry& entry, QString* error);
bool remove(const QString& path);

} // namespace AcquisitionRunRecord

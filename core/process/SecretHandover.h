#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <span>

class QProcessEnvironment;
struct ChildProcessStart;

// Secrets that a process hands to a child it starts (the case manager's session
// secrets to the browser, the browser's channel secret to the recorder). Not in
// the child's environment, which /proc/<pid>/environ shows from the exec on,
// but in a pipe whose read end the child inherits: the environment names only
// the descriptor (SessionVariables::SecretsDescriptor). The parent writes the
// whole and closes its write end before the child starts; the child reads the
// pipe to its end once, at its start, and closes it.
//
// The bytes in the pipe: the line "QXVSECRETS/1"; then for each secret, in any
// order, its name (1 to 64 capital letters, digits and "_"), one blank, the
// length of its value in bytes as decimal digits (no leading zero but in "0"),
// a line feed, the value's bytes and a line feed. Nothing follows the last
// secret. No name twice; at most MaximumBytes in all.
namespace SecretHandover {

inline constexpr char Header[] = "QXVSECRETS/1\n";
inline constexpr qsizetype MaximumBytes = 16 * 1024;
inline constexpr qsizetype MaximumNameLength = 64;
// The longest wait for the end of the pipe (its last writer closes it before
// the child starts; a process forked meanwhile holds it until its own exec).
inline constexpr int EndTimeoutMs = 10000;

// Secret values by name.
using Secrets = QMap<QByteArray, QByteArray>;

// Empty when a name is not one of the form or the whole exceeds MaximumBytes.
VELMO_LIB_EXPORT QByteArray encode(const Secrets& secrets);
// The secrets of a whole hand-over; nothing when the bytes are not one.
VELMO_LIB_EXPORT std::optional<Secrets> decode(const QByteArray& bytes);
// Overwrites every value, then empties the map.
VELMO_LIB_EXPORT void wipe(Secrets& secrets);

// The parent's side: a pipe that holds the secrets until the child reads them.
class VELMO_LIB_EXPORT Pipe
{
public:
    Pipe() = default;
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // Writes the secrets into a new pipe and closes its write end; false with
    // the reason when that cannot be done whole.
    bool open(const Secrets& secrets, QString* error);
    // Names the read end in the child's environment and keeps it open in the
    // child. Before the process starts.
    void handTo(QProcessEnvironment& environment, ChildProcessStart& start) const;
    // Our read end, once the child has started (or could not): the child holds
    // its own copy.
    void close();

private:
    int m_read = -1;
};

// The child's side.
struct Received
{
    bool present = false; // the environment named a hand-over
    Secrets secrets;
    QString error; // not empty when a named hand-over could not be read whole
};

// Reads, once, the hand-over the environment names, closes its descriptor and
// removes the name from the environment. Only the given names may come; a
// hand-over that holds another, or is malformed, gives an error and no
// secrets. Without a name in the environment: nothing, no error. Call at the
// start, before any child is started.
VELMO_LIB_EXPORT Received receive(std::span<const char* const> names);

} // namespace SecretHandover

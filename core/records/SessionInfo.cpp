/*
 * Keeps the identity of a browser session: the user, the case and acquisition ids, the token and
 * what a screen capture was aimed at. The values arrive through setters, from a
 * SessionEnvironment, or, in a cloud session, from a launch document read in the constructor.
 * Capture details are held as properties on the object and go through one function that keeps only
 * those fitting the capture mode. That function must run after the acquisition id is set, because
 * a changed id empties the details. identifierError() then tells whether the ids are usable, and
 * screenCaptureDescription() turns the details into text for the records.
 */
#include "core/records/SessionInfo.h"

#include "core/library/SessionVariables.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Hash.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString SessionInfo::CaptureModeEnvironment = QLatin1String(SessionVariables::CaptureInfoMode);
const QString SessionInfo::CaptureProcessEnvironment = QLatin1String(SessionVariables::CaptureInfoProcessName);
const QString SessionInfo::CaptureTitleEnvironment = QLatin1String(SessionVariables::CaptureInfoWindowTitle);
const QString SessionInfo::CaptureMonitorEnvironment = QLatin1String(SessionVariables::CaptureInfoMonitorName);
const QString SessionInfo::CaptureResolutionEnvironment = QLatin1String(SessionVariables::CaptureInfoMonitorResolution);
// The address a new object starts with. It stays until a setter, a present environment variable or
// the cloud launch replaces it, so the address is not empty at first.
const QString SessionInfo::PlaceholderUserEmail = QStringLiteral("investigator@quorvex.local");
const QString SessionInfo::CloudUserEmail = QStringLiteral("cloud-workspace@quorvex.local");
// Not in the identifier form of a case id; identifierError() accepts it only in a cloud session.
const QString SessionInfo::CloudCaseId = QStringLiteral("Quorvex Cloud");

namespace {

// Property names shared by setScreenCaptureDetails() and the getters. Both sides must use the same
// constant: reading a property that was never set gives no error, only an empty string.
const char* const ProcessNameProperty = "screenCaptureProcessName";
const char* const WindowTitleProperty = "screenCaptureWindowTitle";
const char* const MonitorNameProperty = "screenCaptureMonitorName";
const char* const MonitorResolutionProperty = "screenCaptureMonitorResolution";
const char* const RegionProperty = "screenCaptureRegion";

// Keys of the cloud launch document that may appear in the log; secrets never do.
const QStringList LoggableKasmKeys = {QStringLiteral("acquisitionId"), QStringLiteral("acquisitionName"),
                                      QStringLiteral("comment"), QStringLiteral("investigator"),
                                      QStringLiteral("language")};

// Assigns before emitting, so a slot that reads the field back sees the new value. An unchanged
// value emits nothing, which also ends loops between two objects that set each other.
template <typename Signal> void store(SessionInfo* session, QString& field, const QString& value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(session->*changed)();
}

// Reads the launch document only when it is a regular file (not a link) owned by
// this user and writable by no one else: the temporary folder is shared.
QByteArray readPrivateFile(const QString& path)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The checks
    // below use the descriptor, not the path, so the file examined is the file read even if the
    // name is replaced meanwhile.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status
    {
    };
    // Only write access by group or others is refused, not read access: mode 0644 passes, while
    // 0664 fails on the group write bit.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(descriptor);
        qWarning().noquote() << "cloud launch document ignored: not a private regular file of this user:" << path;
        return {};
    }
    QFile file;
    // Once this succeeds the QFile owns the descriptor and closes it when it goes out of scope.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return file.readAll();
}

} // namespace

// m_isKasm has to be set before the body tests it. Signals emitted while the launch document is
// read here reach no one, since nothing can be connected yet; owners must read the values after
// construction.
SessionInfo::SessionInfo(const QString& version, const QString& releaseDate, QObject* parent)
    : QObject(parent), m_userEmail(PlaceholderUserEmail), m_version(version), m_releaseDate(releaseDate),
      m_sessionStart(TimeStamp::RawUTC()), m_isKasm(SystemVars::GetInstance()->isCloudSession)
{
    if (m_isKasm)
        readFromKasm();
}

void SessionInfo::setUserName(const QString& value)
{
    store(this, m_userName, value, &SessionInfo::userNameChanged);
}

void SessionInfo::setUserSurname(const QString& value)
{
    store(this, m_userSurname, value, &SessionInfo::userSurnameChanged);
}

void SessionInfo::setUserEmail(const QString& value)
{
    store(this, m_userEmail, value, &SessionInfo::userEmailChanged);
}

void SessionInfo::setEvidenceId(const QString& value)
{
    store(this, m_evidenceId, value, &SessionInfo::evidenceIdChanged);
}

void SessionInfo::setCaseId(const QString& value)
{
    store(this, m_caseId, value, &SessionInfo::caseIdChanged);
}

// Does not use store(), because the capture details belong to the previous acquisition and must be
// gone before listeners hear of the new id. Setting the same id again keeps the details.
void SessionInfo::setAcquisitionId(const QString& value)
{
    if (m_acquisitionId == value)
        return;
    clearScreenCaptureDetails();
    m_acquisitionId = value;
    emit acquisitionIdChanged();
}

void SessionInfo::setAcquisitionType(const QString& value)
{
    store(this, m_acquisitionType, value, &SessionInfo::acquisitionTypeChanged);
}

void SessionInfo::setAcquisitionName(const QString& value)
{
    store(this, m_acquisitionName, value, &SessionInfo::acquisitionNameChanged);
}

void SessionInfo::setAcquisitionComment(const QString& value)
{
    store(this, m_acquisitionComment, value, &SessionInfo::acquisitionCommentChanged);
}

void SessionInfo::setSessionEnd(const QString& value)
{
    store(this, m_sessionEnd, value, &SessionInfo::sessionEndChanged);
}

// Writes the three fields directly: no change signals are emitted and the capture details stay as
// they are, unlike with setCaseId() and setAcquisitionId().
void SessionInfo::setIsAcquisitionReview(bool review, const QString& caseId, const QString& acquisitionId)
{
    m_isAcquisitionReview = review;
    m_caseId = caseId;
    m_acquisitionId = acquisitionId;
}

void SessionInfo::readFromSession()
{
    readFromSession(SessionEnvironment::readFrom(QProcessEnvironment::systemEnvironment()));
}

// A variable that is absent leaves its field alone, so the placeholder address survives; one that
// is present but empty overwrites the field with an empty string. The capture details are the
// exception: they are set every time, and an absent mode clears them.
void SessionInfo::readFromSession(const SessionEnvironment& environment)
{
    namespace SV = SessionVariables;
    // Logs each value it applies, which is why the token must not go through it.
    const auto read = [&environment](const char* name, const QString& value, const auto& apply) {
        if (!environment.has(name))
            return;
        qDebug().noquote() << QLatin1String("Readed ") + QLatin1String(name) << value;
        apply(value);
    };
    // The text is only for the log; the field takes the parsed flag. A variable holding "yes" is
    // therefore logged and applied as 0.
    read(SV::IsReview, environment.isReview ? QStringLiteral("1") : QStringLiteral("0"),
         [this, &environment](const QString&) { m_isAcquisitionReview = environment.isReview; });
    read(SV::CaseId, environment.caseId, [this](const QString& value) { setCaseId(value); });
    read(SV::AcquisitionId, environment.acquisitionId, [this](const QString& value) { setAcquisitionId(value); });
    read(SV::AcquisitionType, environment.acquisitionType, [this](const QString& value) { setAcquisitionType(value); });
    // After the acquisition id, whose setter clears the details.
    setScreenCaptureDetails(environment.captureMode, environment.captureProcessName, environment.captureWindowTitle,
                            environment.captureMonitorName, environment.captureMonitorResolution,
                            environment.captureRegion);
    // Has no setter here, so no signal tells of this change.
    read(SV::AcquisitionStartedAt, environment.acquisitionStartedAt,
         [this](const QString& value) { m_acquisitionStart = value; });
    read(SV::AcquisitionName, environment.acquisitionName, [this](const QString& value) { setAcquisitionName(value); });
    read(SV::UserName, environment.userName, [this](const QString& value) { setUserName(value); });
    read(SV::UserSurname, environment.userSurname, [this](const QString& value) { setUserSurname(value); });
    read(SV::UserEmail, environment.userEmail, [this](const QString& value) { setUserEmail(value); });
    // Secrets: read without logging.
    if (environment.has(SV::Token))
        m_token = environment.token;
    if (environment.has(SV::TelemetrySessionId))
        m_telemetrySessionId = environment.telemetrySessionId;
}

// Takes only the user and the token, leaving ids, review flag and capture details untouched, and
// logs none of the values.
void SessionInfo::readIdentity(const SessionEnvironment& environment)
{
    namespace SV = SessionVariables;
    if (environment.has(SV::UserName))
        setUserName(environment.userName);
    if (environment.has(SV::UserSurname))
        setUserSurname(environment.userSurname);
    if (environment.has(SV::UserEmail))
        setUserEmail(environment.userEmail);
    // A secret: read without logging.
    if (environment.has(SV::Token))
        m_token = environment.token;
}

// An empty result means both ids are valid. The case id is checked first, so when both are wrong
// only the case id is reported.
QString SessionInfo::identifierError() const
{
    // The rejected text, shortened and without control characters, for the log.
    const auto shown = [](const QString& value) {
        // Cutting to 64 characters bounds the log line; with the quotes the shown text has at most
        // 66. A missing id shows as a pair of quotes.
        QString text = value.left(64);
        for (QChar& character : text) {
            // Control characters include line breaks, so a rejected id cannot spread over several
            // log lines. Format characters include the invisible ones that reverse the direction
            // of text.
            if (character.category() == QChar::Other_Control || character.category() == QChar::Other_Format)
                character = QChar::ReplacementCharacter;
        }
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    // Both conditions are needed: outside a cloud session the fixed cloud name is rejected like
    // any other malformed id.
    const bool cloudCase = m_isKasm && m_caseId == CloudCaseId;
    if (!cloudCase && !TimeStamp::IsIdentifier(Case::Prefix, m_caseId))
        return QStringLiteral("The case id is missing or not in the form C-yyyyMMdd-HHmmsszzzUTC: ") + shown(m_caseId);
    if (!TimeStamp::IsIdentifier(Acquisition::Prefix, m_acquisitionId))
        return QStringLiteral("The acquisition id is missing or not in the form A-yyyyMMdd-HHmmsszzzUTC: ") +
               shown(m_acquisitionId);
    return {};
}

// A file that is absent, refused, not JSON or not a JSON object at its top level gives an empty
// object, so callers cannot tell these cases apart.
QJsonObject SessionInfo::getKasmConfig()
{
    return QJsonDocument::fromJson(readPrivateFile(QDir::tempPath() + QLatin1String("/qz"))).object();
}

// Works with an empty document too: name, comment, user name and token become empty strings, while
// the case id and user address still get their fixed cloud values. The acquisition id is the only
// field checked, and a malformed one is dropped, leaving the id empty.
void SessionInfo::readFromKasm()
{
    const QJsonObject document = getKasmConfig();
    QJsonObject loggable;
    // Copies listed keys only, so a key added to the document stays out of the log until it is
    // listed.
    for (const QString& key : LoggableKasmKeys) {
        if (document.contains(key))
            loggable.insert(key, document.value(key));
    }
    qDebug().noquote() << "readFromKasm" << QJsonDocument(loggable).toJson(QJsonDocument::Compact);

    const QString acquisitionId = document.value(QLatin1String("acquisitionId")).toString();
    // The warning leaves out the rejected text, though the debug line above has already logged it.
    if (TimeStamp::IsIdentifier(Acquisition::Prefix, acquisitionId))
        setAcquisitionId(acquisitionId);
    else if (!acquisitionId.isEmpty())
        qWarning() << "cloud launch document: acquisition id ignored, not in the identifier form";
    SystemVars::GetInstance()->setLocale(document.value(QLatin1String("language")).toString());
    setAcquisitionComment(document.value(QLatin1String("comment")).toString());
    setAcquisitionName(document.value(QLatin1String("acquisitionName")).toString());
    setUserName(document.value(QLatin1String("investigator")).toString());
    setCaseId(CloudCaseId);
    m_token = document.value(QLatin1String("token")).toString();
    setUserEmail(CloudUserEmail);
}

// Writes all five properties on each call, so nothing of an earlier mode lingers. Mode "region"
// with "10,20,300,200" keeps the monitor name, resolution and region and empties process and
// title. An empty or unknown mode empties everything.
void SessionInfo::setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle,
                                          const QString& monitorName, const QString& monitorResolution,
                                          const QString& region)
{
    const bool window = mode == QLatin1String("window");
    setProperty(ProcessNameProperty, window ? processName : QString());
    setProperty(WindowTitleProperty, window ? windowTitle : QString());
    const bool monitor = mode == QLatin1String("screen") || mode == QLatin1String("region");
    setProperty(MonitorNameProperty, monitor ? monitorName : QString());
    setProperty(MonitorResolutionProperty, monitor ? monitorResolution : QString());
    // Only a region that reads as one: the records name its place and size.
    const bool regionShown = mode == QLatin1String("region") && !regionOfText(region).isEmpty();
    // Keeps the text as given, spaces included; screenCaptureRegion() parses it again on each
    // call.
    setProperty(RegionProperty, regionShown ? region : QString());
}

// Carries no monitor data, so it is of use for mode "window"; with "screen" the monitor fields end
// up empty.
void SessionInfo::setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle)
{
    setScreenCaptureDetails(mode, processName, windowTitle, QString(), QString());
}

QString SessionInfo::detail(const char* name) const
{
    return property(name).toString();
}

// The empty mode matches no case, which empties every detail.
void SessionInfo::clearScreenCaptureDetails()
{
    setScreenCaptureDetails(QString(), QString(), QString());
}

QString SessionInfo::screenCaptureProcessName() const
{
    return detail(ProcessNameProperty);
}

QString SessionInfo::screenCaptureWindowTitle() const
{
    return detail(WindowTitleProperty);
}

QString SessionInfo::screenCaptureMonitorName() const
{
    return detail(MonitorNameProperty);
}

QString SessionInfo::screenCaptureMonitorResolution() const
{
    return detail(MonitorResolutionProperty);
}

QString SessionInfo::screenCaptureRegionText() const
{
    return detail(RegionProperty);
}

QRect SessionInfo::screenCaptureRegion() const
{
    return regionOfText(screenCaptureRegionText());
}

// The inverse of regionOfText(): position first, then size. A position may be negative, as in
// "-1920,0,800,600" for a monitor left of the primary one.
QString SessionInfo::regionText(const QRect& region)
{
    return QStringLiteral("%1,%2,%3,%4").arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height());
}

// Needs exactly four decimal integers. "1,2,3" and "1,2,3,4,5" fail on the count; "1,2,3," has
// four parts but the last is empty and does not convert. A number too large for int fails as well.
// Each failure gives an empty rectangle, which callers test with isEmpty().
QRect SessionInfo::regionOfText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int values[4] = {};
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        values[index] = parts.at(index).trimmed().toInt(&ok, 10);
        if (!ok)
            return {};
    }
    const QRect region(values[0], values[1], values[2], values[3]);
    // Width and height must be positive, while x and y may have any value: "0,0,0,10" gives an
    // empty rectangle.
    return values[2] > 0 && values[3] > 0 ? region : QRect();
}

bool SessionInfo::hasAppWindowCapture() const
{
    return !screenCaptureProcessName().isEmpty() || !screenCaptureWindowTitle().isEmpty();
}

// Also true for a region capture, since that mode fills the monitor fields too.
bool SessionInfo::hasMonitorCapture() const
{
    return !screenCaptureMonitorName().isEmpty() || !screenCaptureMonitorResolution().isEmpty();
}

// The order of the tests matters: a region capture also counts as a monitor capture, so the region
// has to be tried first or its place and size would be lost. With no details the result is empty.
QString SessionInfo::screenCaptureDescription() const
{
    // Both texts are filled in by one arg() call, so a window title that itself contains "%1" is
    // left intact.
    if (hasAppWindowCapture())
        return QString::fromLatin1(CustodyText::ScreenWindow)
            .arg(screenCaptureProcessName(), screenCaptureWindowTitle());
    // The size goes in before the position, the reverse of the stored text: "10,20,300,200"
    // supplies 300, 200, 10, 20 after the two monitor texts.
    if (const QRect region = screenCaptureRegion(); !region.isEmpty())
        return QString::fromLatin1(CustodyText::ScreenRegion)
            .arg(screenCaptureMonitorName(), screenCaptureMonitorResolution())
            .arg(region.width())
            .arg(region.height())
            .arg(region.x())
            .arg(region.y());
    if (hasMonitorCapture())
        return QString::fromLatin1(CustodyText::ScreenMonitor)
            .arg(screenCaptureMonitorName(), screenCaptureMonitorResolution());
    return {};
}

// Computed from the current address on each call, so the result changes after setUserEmail();
// before that it is the checksum of the placeholder.
QString SessionInfo::userEmailForFile() const
{
    return Hash::crc(m_userEmail);
}

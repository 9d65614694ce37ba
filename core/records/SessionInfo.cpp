#include "core/records/SessionInfo.h"

#include "core/records/Hash.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString SessionInfo::CaptureModeEnvironment = QStringLiteral("VELMO_CAPTURE_INFO_MODE");
const QString SessionInfo::CaptureProcessEnvironment = QStringLiteral("VELMO_CAPTURE_INFO_PROCESS_NAME");
const QString SessionInfo::CaptureTitleEnvironment = QStringLiteral("VELMO_CAPTURE_INFO_WINDOW_TITLE");
const QString SessionInfo::CaptureMonitorEnvironment = QStringLiteral("VELMO_CAPTURE_INFO_MONITOR_NAME");
const QString SessionInfo::CaptureResolutionEnvironment = QStringLiteral("VELMO_CAPTURE_INFO_MONITOR_RESOLUTION");
const QString SessionInfo::PlaceholderUserEmail = QStringLiteral("investigator@quorvex.local");
const QString SessionInfo::CloudUserEmail = QStringLiteral("cloud-workspace@quorvex.local");
const QString SessionInfo::CloudCaseId = QStringLiteral("Quorvex Cloud");

namespace {

const char* const ProcessNameProperty = "screenCaptureProcessName";
const char* const WindowTitleProperty = "screenCaptureWindowTitle";
const char* const MonitorNameProperty = "screenCaptureMonitorName";
const char* const MonitorResolutionProperty = "screenCaptureMonitorResolution";

// Keys of the cloud launch document that may appear in the log; secrets never do.
const QStringList LoggableKasmKeys = {QStringLiteral("acquisitionId"), QStringLiteral("acquisitionName"),
                                      QStringLiteral("comment"), QStringLiteral("investigator"),
                                      QStringLiteral("language")};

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
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(descriptor);
        qWarning().noquote() << "cloud launch document ignored: not a private regular file of this user:" << path;
        return {};
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return file.readAll();
}

} // namespace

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

void SessionInfo::setIsAcquisitionReview(bool review, const QString& caseId, const QString& acquisitionId)
{
    m_isAcquisitionReview = review;
    m_caseId = caseId;
    m_acquisitionId = acquisitionId;
}

void SessionInfo::readFromSession()
{
    const SystemVars::KeysStruct& keys = SystemVars::GetInstance()->keys;
    const auto read = [](const QString& name, const auto& apply) {
        if (!qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
            return;
        const QString value = qEnvironmentVariable(name.toLocal8Bit().constData());
        qDebug().noquote() << "Readed " + name << value;
        apply(value);
    };
    read(keys.VELMO_ISREVIEW, [this](const QString& value) { m_isAcquisitionReview = value == QLatin1String("1"); });
    read(keys.VELMO_CASEID, [this](const QString& value) { setCaseId(value); });
    read(keys.VELMO_ACQID, [this](const QString& value) { setAcquisitionId(value); });
    read(keys.VELMO_ACQTYPE, [this](const QString& value) { setAcquisitionType(value); });
    // After the acquisition id, whose setter clears the details.
    setScreenCaptureDetails(qEnvironmentVariable(CaptureModeEnvironment.toLatin1().constData()),
                            qEnvironmentVariable(CaptureProcessEnvironment.toLatin1().constData()),
                            qEnvironmentVariable(CaptureTitleEnvironment.toLatin1().constData()),
                            qEnvironmentVariable(CaptureMonitorEnvironment.toLatin1().constData()),
                            qEnvironmentVariable(CaptureResolutionEnvironment.toLatin1().constData()));
    read(keys.VELMO_ACQSTARTEDAT, [this](const QString& value) { m_acquisitionStart = value; });
    read(keys.VELMO_ACQNAME, [this](const QString& value) { setAcquisitionName(value); });
    read(keys.VELMO_USERNAME, [this](const QString& value) { setUserName(value); });
    read(keys.VELMO_USERSURNAME, [this](const QString& value) { setUserSurname(value); });
    read(keys.VELMO_USEREMAIL, [this](const QString& value) { setUserEmail(value); });
    // Secrets: read without logging.
    if (qEnvironmentVariableIsSet(keys.VELMO_TOKEN.toLatin1().constData()))
        m_token = qEnvironmentVariable(keys.VELMO_TOKEN.toLatin1().constData());
    if (qEnvironmentVariableIsSet(keys.VELMO_TELEMETRY_SESSIONID.toLatin1().constData()))
        m_telemetrySessionId = qEnvironmentVariable(keys.VELMO_TELEMETRY_SESSIONID.toLatin1().constData());
}

QJsonObject SessionInfo::getKasmConfig()
{
    return QJsonDocument::fromJson(readPrivateFile(QDir::tempPath() + QLatin1String("/qz"))).object();
}

void SessionInfo::readFromKasm()
{
    const QJsonObject document = getKasmConfig();
    QJsonObject loggable;
    for (const QString& key : LoggableKasmKeys) {
        if (document.contains(key))
            loggable.insert(key, document.value(key));
    }
    qDebug().noquote() << "readFromKasm" << QJsonDocument(loggable).toJson(QJsonDocument::Compact);

    const QString acquisitionId = document.value(QLatin1String("acquisitionId")).toString();
    if (TimeStamp::IsIdentifier(QStringLiteral("A-"), acquisitionId))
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

void SessionInfo::setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle,
                                          const QString& monitorName, const QString& monitorResolution)
{
    const bool window = mode == QLatin1String("window");
    setProperty(ProcessNameProperty, window ? processName : QString());
    setProperty(WindowTitleProperty, window ? windowTitle : QString());
    const bool monitor = mode == QLatin1String("screen") || mode == QLatin1String("region");
    setProperty(MonitorNameProperty, monitor ? monitorName : QString());
    setProperty(MonitorResolutionProperty, monitor ? monitorResolution : QString());
}

void SessionInfo::setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle)
{
    setScreenCaptureDetails(mode, processName, windowTitle, QString(), QString());
}

QString SessionInfo::detail(const char* name) const
{
    return property(name).toString();
}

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

bool SessionInfo::hasAppWindowCapture() const
{
    return !screenCaptureProcessName().isEmpty() || !screenCaptureWindowTitle().isEmpty();
}

bool SessionInfo::hasMonitorCapture() const
{
    return !screenCaptureMonitorName().isEmpty() || !screenCaptureMonitorResolution().isEmpty();
}

QString SessionInfo::screenCaptureDescription() const
{
    if (hasAppWindowCapture())
        return QStringLiteral("Process: %1; Window title: %2")
            .arg(screenCaptureProcessName(), screenCaptureWindowTitle());
    if (hasMonitorCapture())
        return QStringLiteral("Monitor: %1; Resolution: %2 px")
            .arg(screenCaptureMonitorName(), screenCaptureMonitorResolution());
    return {};
}

QString SessionInfo::userEmailForFile() const
{
    return Hash::crc(m_userEmail);
}

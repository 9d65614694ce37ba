#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QObject>
#include <QRect>
#include <QString>

struct SessionEnvironment;

// The context of one program run: who works, on which case, acquisition and
// evidence, since when, in which role, and which screen source is captured.
class VELMO_LIB_EXPORT SessionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString userSurname READ userSurname WRITE setUserSurname NOTIFY userSurnameChanged)
    Q_PROPERTY(QString userEmail READ userEmail WRITE setUserEmail NOTIFY userEmailChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString releaseDate READ releaseDate CONSTANT)
    Q_PROPERTY(bool isWin READ isWin CONSTANT)
    Q_PROPERTY(QString evidenceId READ evidenceId WRITE setEvidenceId NOTIFY evidenceIdChanged)
    Q_PROPERTY(QString caseId READ caseId WRITE setCaseId NOTIFY caseIdChanged)
    Q_PROPERTY(QString acquisitionId READ acquisitionId WRITE setAcquisitionId NOTIFY acquisitionIdChanged)
    Q_PROPERTY(QString acquisitionType READ acquisitionType WRITE setAcquisitionType NOTIFY acquisitionTypeChanged)
    Q_PROPERTY(QString acquisitionName READ acquisitionName WRITE setAcquisitionName NOTIFY acquisitionNameChanged)
    Q_PROPERTY(
        QString acquisitionComment READ acquisitionComment WRITE setAcquisitionComment NOTIFY acquisitionCommentChanged)
    Q_PROPERTY(QString sessionStart READ sessionStart CONSTANT)
    Q_PROPERTY(bool isKasm READ isKasm CONSTANT)
    Q_PROPERTY(QString sessionEnd READ sessionEnd WRITE setSessionEnd NOTIFY sessionEndChanged)

public:
    // Names of the capture-information variables of a browser session.
    static const QString CaptureModeEnvironment;
    static const QString CaptureProcessEnvironment;
    static const QString CaptureTitleEnvironment;
    static const QString CaptureMonitorEnvironment;
    static const QString CaptureResolutionEnvironment;
    // The placeholder e-mails that name the user folder before a login and in
    // cloud workspace sessions; fixed, since they name folders.
    static const QString PlaceholderUserEmail;
    static const QString CloudUserEmail;
    static const QString CloudCaseId; // "Quorvex Cloud"

    SessionInfo(const QString& version, const QString& releaseDate, QObject* parent = nullptr);

    QString userName() const { return m_userName; }
    QString userSurname() const { return m_userSurname; }
    QString userEmail() const { return m_userEmail; }
    QString version() const { return m_version; }
    QString releaseDate() const { return m_releaseDate; }
    bool isWin() const { return false; }
    QString evidenceId() const { return m_evidenceId; }
    QString caseId() const { return m_caseId; }
    QString acquisitionId() const { return m_acquisitionId; }
    QString acquisitionType() const { return m_acquisitionType; }
    QString acquisitionName() const { return m_acquisitionName; }
    QString acquisitionComment() const { return m_acquisitionComment; }
    QString sessionStart() const { return m_sessionStart; }
    bool isKasm() const { return m_isKasm; }
    QString sessionEnd() const { return m_sessionEnd; }

    void setUserName(const QString& value);
    void setUserSurname(const QString& value);
    void setUserEmail(const QString& value);
    void setEvidenceId(const QString& value);
    void setCaseId(const QString& value);
    // A different id clears the screen-capture details first.
    void setAcquisitionId(const QString& value);
    void setAcquisitionType(const QString& value);
    void setAcquisitionName(const QString& value);
    void setAcquisitionComment(const QString& value);
    void setSessionEnd(const QString& value);

    QString token() const { return m_token; }
    void setToken(const QString& value) { m_token = value; }
    QString telemetrySessionId() const { return m_telemetrySessionId; }
    void setTelemetrySessionId(const QString& value) { m_telemetrySessionId = value; }
    QString acquisitionStart() const { return m_acquisitionStart; }
    Enums::EvidenceType evidenceType() const { return m_evidenceType; }
    void setEvidenceType(Enums::EvidenceType value) { m_evidenceType = value; }
    bool isAcquisitionReview() const { return m_isAcquisitionReview; }
    void setIsAcquisitionReview(bool review, const QString& caseId, const QString& acquisitionId);

    // Fills the session from the process environment (the browser program): each
    // field only when its variable is present.
    void readFromSession();
    void readFromSession(const SessionEnvironment& environment);
    // The investigator's name, surname, e-mail address and token alone, from the
    // same variables (the case manager, started by the workspace); each only when
    // present.
    void readIdentity(const SessionEnvironment& environment);
    // Why the case or acquisition id cannot name a folder (missing, or not in the
    // identifier form "C-"/"A-" + "yyyyMMdd-HHmmsszzz" + "UTC"; in a cloud session
    // the case may be the fixed cloud case); empty when both can.
    QString identifierError() const;
    // The cloud launch document "qz" of the system temporary folder; empty unless
    // it is a regular file of this user that no one else may write.
    static QJsonObject getKasmConfig();
    void readFromKasm();

    // A region ("left,top,width,height" in the monitor's pixels, regionText)
    // is kept for the mode "region" only.
    void setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle,
                                 const QString& monitorName, const QString& monitorResolution,
                                 const QString& region = QString());
    void setScreenCaptureDetails(const QString& mode, const QString& processName, const QString& windowTitle);
    QString screenCaptureProcessName() const;
    QString screenCaptureWindowTitle() const;
    QString screenCaptureMonitorName() const;
    QString screenCaptureMonitorResolution() const;
    // The recorded region of the monitor, as stored and as read; empty for any
    // other target.
    QString screenCaptureRegionText() const;
    QRect screenCaptureRegion() const;
    static QString regionText(const QRect& region);
    // A region of that text with a width and a height; empty for any other text.
    static QRect regionOfText(const QString& text);
    bool hasAppWindowCapture() const;
    bool hasMonitorCapture() const;
    QString screenCaptureDescription() const;

    // CRC-32 text of the e-mail as stored: the name of the user's folder.
    QString userEmailForFile() const;

signals:
    void userNameChanged();
    void userSurnameChanged();
    void userEmailChanged();
    void evidenceIdChanged();
    void caseIdChanged();
    void acquisitionIdChanged();
    void acquisitionTypeChanged();
    void acquisitionNameChanged();
    void acquisitionCommentChanged();
    void sessionEndChanged();

private:
    QString detail(const char* name) const;
    void clearScreenCaptureDetails();

    QString m_userName;
    QString m_userSurname;
    QString m_userEmail;
    QString m_version;
    QString m_releaseDate;
    QString m_evidenceId;
    // No placeholder ids: an id that was never set can name no folder.
    QString m_caseId;
    QString m_acquisitionId;
    QString m_acquisitionType;
    QString m_acquisitionName;
    QString m_acquisitionComment;
    QString m_sessionStart;
    bool m_isKasm = false;
    QString m_sessionEnd;
    QString m_token;
    QString m_telemetrySessionId;
    QString m_acquisitionStart;
    Enums::EvidenceType m_evidenceType = Enums::EvidenceType::Unknown;
    bool m_isAcquisitionReview = false;
};

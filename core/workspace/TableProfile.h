#pragma once

#include "core/workspace/WorkspaceRecordTable.h"
#include "velmo_lib_export.h"

// A person profile kept with a workspace: eleven free texts in the single row
// of the table "Profile".
class VELMO_LIB_EXPORT TableProfile : public WorkspaceRecordTable
{
    Q_OBJECT
    Q_PROPERTY(QString gender READ gender WRITE setGender NOTIFY genderChanged)
    Q_PROPERTY(QString race READ race WRITE setRace NOTIFY raceChanged)
    Q_PROPERTY(QString birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY streetChanged)
    Q_PROPERTY(QString cityStateZip READ cityStateZip WRITE setCityStateZip NOTIFY cityStateZipChanged)
    Q_PROPERTY(QString mobile READ mobile WRITE setMobile NOTIFY mobileChanged)
    Q_PROPERTY(QString telephone READ telephone WRITE setTelephone NOTIFY telephoneChanged)
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(QString other READ other WRITE setOther NOTIFY otherChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString surname READ surname WRITE setSurname NOTIFY surnameChanged)

public:
    explicit TableProfile(QObject* parent);

    QString gender() const { return text(0); }
    QString race() const { return text(1); }
    QString birthday() const { return text(2); }
    QString street() const { return text(3); }
    QString cityStateZip() const { return text(4); }
    QString mobile() const { return text(5); }
    QString telephone() const { return text(6); }
    QString timeZone() const { return text(7); }
    QString other() const { return text(8); }
    QString name() const { return text(9); }
    QString surname() const { return text(10); }

    void setGender(const QString& value);
    void setRace(const QString& value);
    void setBirthday(const QString& value);
    void setStreet(const QString& value);
    void setCityStateZip(const QString& value);
    void setMobile(const QString& value);
    void setTelephone(const QString& value);
    void setTimeZone(const QString& value);
    void setOther(const QString& value);
    void setName(const QString& value);
    void setSurname(const QString& value);

signals:
    void genderChanged();
    void raceChanged();
    void birthdayChanged();
    void streetChanged();
    void cityStateZipChanged();
    void mobileChanged();
    void telephoneChanged();
    void timeZoneChanged();
    void otherChanged();
    void nameChanged();
    void surnameChanged();
};

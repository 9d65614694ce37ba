#include "core/workspace/TableProfile.h"

#include "core/workspace/WorkspaceDatabase.h"

namespace {

WorkspaceRecordTable::Layout profileLayout()
{
    WorkspaceRecordTable::Layout layout;
    layout.table = QStringLiteral("Profile");
    layout.className = QStringLiteral("TableProfile");
    layout.columns = {QStringLiteral("Gender"),        QStringLiteral("Race"),         QStringLiteral("Birthday"),
                      QStringLiteral("Street"),        QStringLiteral("CityStateZip"), QStringLiteral("Mobile"),
                      QStringLiteral("Telephone"),     QStringLiteral("TimeZone"),     QStringLiteral("Other"),
                      WorkspaceDatabase::DBField_Name, QStringLiteral("Surname")};
    layout.firstColumn = WorkspaceDatabase::DBField_Name;
    layout.missingIdIsCritical = true;
    return layout;
}

} // namespace

TableProfile::TableProfile(QObject* parent) : WorkspaceRecordTable(profileLayout(), parent) {}

void TableProfile::setGender(const QString& value)
{
    if (storeText(0, value))
        emit genderChanged();
}

void TableProfile::setRace(const QString& value)
{
    if (storeText(1, value))
        emit raceChanged();
}

void TableProfile::setBirthday(const QString& value)
{
    if (storeText(2, value))
        emit birthdayChanged();
}

void TableProfile::setStreet(const QString& value)
{
    if (storeText(3, value))
        emit streetChanged();
}

void TableProfile::setCityStateZip(const QString& value)
{
    if (storeText(4, value))
        emit cityStateZipChanged();
}

void TableProfile::setMobile(const QString& value)
{
    if (storeText(5, value))
        emit mobileChanged();
}

void TableProfile::setTelephone(const QString& value)
{
    if (storeText(6, value))
        emit telephoneChanged();
}

void TableProfile::setTimeZone(const QString& value)
{
    if (storeText(7, value))
        emit timeZoneChanged();
}

void TableProfile::setOther(const QString& value)
{
    if (storeText(8, value))
        emit otherChanged();
}

void TableProfile::setName(const QString& value)
{
    if (storeText(9, value))
        emit nameChanged();
}

void TableProfile::setSurname(const QString& value)
{
    if (storeText(10, value))
        emit surnameChanged();
}

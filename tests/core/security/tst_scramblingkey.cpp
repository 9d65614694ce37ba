// The scrambling key can be replaced through the service settings file.

#include "core/security/Password.h"
#include "core/security/ScramblingKey.h"
#include "core/security/SimpleCrypt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestScramblingKey : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath(QStringLiteral("services.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"scramblingKey": "0x1122334455667788"})");
        file.close();
        qputenv("QUORVEX_SERVICES_FILE", path.toLocal8Bit());
    }

    void overriddenKey()
    {
        QCOMPARE(ScramblingKey::value(), Q_UINT64_C(0x1122334455667788));
        Password password;
        password.setPlainPassword(QStringLiteral("pw"));
        QCOMPARE(SimpleCrypt(Q_UINT64_C(0x1122334455667788)).decryptToString(password.encryptedPassword()),
                 QStringLiteral("pw"));
        SimpleCrypt builtIn(ScramblingKey::BuiltIn);
        QVERIFY(builtIn.decryptToString(password.encryptedPassword()) != QStringLiteral("pw"));
    }
};

QTEST_GUILESS_MAIN(TestScramblingKey)
#include "tst_scramblingkey.moc"

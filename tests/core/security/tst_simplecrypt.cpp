// Reversible scrambling and the password record.

#include "core/security/Password.h"
#include "core/security/ScramblingKey.h"
#include "core/security/SimpleCrypt.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("text");

        const QList<QPair<QString, QString>> texts = {
            {"empty", QString()},
            {"1 byte", "a"},
            {"8 bytes", "abcdefgh"},
            {"non-ASCII", QStringLiteral("pässwörd ✓")},
            {"10 KB varied",
             [] {
                 QString text;
                 for (int i = 0; text.size() < 10240; ++i)
                     text += QString::number(i * 7919, 36);
                 return text;
             }()},
            {"10 KB repetitive", QString(10240, QLatin1Char('x'))},
        };
        for (int compression = 0; compression < 3; ++compression) {
            for (int protection = 0; protection < 3; ++protection) {
                for (const auto& [label, text] : texts) {
                    QTest::addRow("c%d p%d %s", compression, protection, qPrintable(label))
                        << compression << protection << text;
                }
            }
        }
    }

    void roundTrip()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QString, text);

        SimpleCrypt crypt;
        crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        const QString scrambled = crypt.encryptToString(text);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        QVERIFY(scrambled != text || text.isEmpty());
        QCOMPARE(crypt.decryptToString(scrambled), text);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);

        const QByteArray block = QByteArray::fromBase64(scrambled.toLatin1());
        QCOMPARE(block.at(0), char(3));
        const int flags = quint8(block.at(1));
        QCOMPARE(bool(flags & SimpleCrypt::CryptoFlagChecksum), protection == SimpleCrypt::ProtectionChecksum);
        QCOMPARE(bool(flags & SimpleCrypt::CryptoFlagHash), protection == SimpleCrypt::ProtectionHash);
        if (compression == SimpleCrypt::CompressionAlways)
            QVERIFY(flags & SimpleCrypt::CryptoFlagCompression);
        if (compression == SimpleCrypt::CompressionNever)
            QVERIFY(!(flags & SimpleCrypt::CryptoFlagCompression));

        // The byte form decrypts the same way, and another key does not.
        QCOMPARE(crypt.decryptToString(block), text);
        if (protection != SimpleCrypt::ProtectionNone && !text.isEmpty()) {
            SimpleCrypt other(ScramblingKey::BuiltIn ^ 0x5A5A);
            other.setCompressionMode(SimpleCrypt::CompressionMode(compression));
            QVERIFY(other.decryptToString(scrambled) != text);
        }
    }

    void automaticCompressionOnlyWhenShorter()
    {
        SimpleCrypt crypt;
        const QByteArray shortBlock = crypt.encryptToByteArray(QStringLiteral("short"));
        QVERIFY(!(shortBlock.at(1) & SimpleCrypt::CryptoFlagCompression));
        const QByteArray longBlock = crypt.encryptToByteArray(QString(2000, QLatin1Char('a')));
        QVERIFY(longBlock.at(1) & SimpleCrypt::CryptoFlagCompression);
        QVERIFY(longBlock.size() < 200);
    }

    void randomFirstByteVariesTheForm()
    {
        SimpleCrypt crypt;
        QSet<QString> forms;
        for (int i = 0; i < 20; ++i) {
            const QString form = crypt.encryptToString(QStringLiteral("secret"));
            QCOMPARE(crypt.decryptToString(form), QStringLiteral("secret"));
            forms.insert(form);
        }
        QVERIFY(forms.size() > 1);
    }

    void flippedByteFailsIntegrity_data()
    {
        QTest::addColumn<int>("protection");
        QTest::newRow("checksum") << int(SimpleCrypt::ProtectionChecksum);
        QTest::newRow("hash") << int(SimpleCrypt::ProtectionHash);
    }

    void flippedByteFailsIntegrity()
    {
        QFETCH(int, protection);
        SimpleCrypt crypt;
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        const QByteArray block = crypt.encryptToByteArray(QStringLiteral("the password of the proxy"));
        // Flipping one bit of a body byte changes that byte and every later one after
        // unscrambling; the integrity value no longer matches.
        for (int position = 2; position < block.size(); ++position) {
            QByteArray damaged = block;
            damaged[position] = char(damaged.at(position) ^ 0x01);
            const QByteArray result = crypt.decryptToByteArray(damaged);
            QVERIFY2(result.isEmpty(), qPrintable(QString::number(position)));
            QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        }
    }

    void wrongVersion()
    {
        SimpleCrypt crypt;
        QByteArray block = crypt.encryptToByteArray(QStringLiteral("secret"));
        block[0] = 2;
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QCOMPARE(crypt.decryptToString(QString::fromLatin1(block.toBase64())), QString());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void tooShortLeavesLastError()
    {
        SimpleCrypt crypt;
        QByteArray block = crypt.encryptToByteArray(QStringLiteral("x"));
        block[0] = 9;
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        crypt.decryptToByteArray(block);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
        QCOMPARE(crypt.decryptToString(QString::fromLatin1(QByteArray("\x03\x02").toBase64())), QString());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void keyZeroStillScrambles()
    {
        SimpleCrypt crypt(0);
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        const QByteArray block = crypt.encryptToByteArray(QByteArray("abcdef"));
        QVERIFY(!block.contains("abcdef"));
        QCOMPARE(crypt.decryptToByteArray(block), QByteArray("abcdef"));
    }

    void knownBlockOfBuiltInKey()
    {
        // A block scrambled by hand with the built-in key: stored passwords must keep
        // unscrambling whatever changes in the code.
        const quint64 key = ScramblingKey::BuiltIn;
        QByteArray body = QByteArray(1, char(0x42)) + QByteArray("\x00\x00", 2) + QByteArray("hunter2");
        const quint16 sum = qChecksum(QByteArrayView(QByteArray("hunter2")), Qt::ChecksumIso3309);
        body[1] = char(sum >> 8);
        body[2] = char(sum & 0xFF);
        char previous = 0;
        for (int i = 0; i < body.size(); ++i) {
            body[i] = char(body.at(i) ^ char((key >> (8 * (i % 8))) & 0xFF) ^ previous);
            previous = body.at(i);
        }
        const QByteArray block = QByteArray("\x03\x02", 2) + body;
        QCOMPARE(SimpleCrypt().decryptToString(block), QStringLiteral("hunter2"));
        QCOMPARE(ScramblingKey::value(), ScramblingKey::BuiltIn); // no override in the test's settings
    }

    void files()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath("plain.bin");
        const QString scrambled = dir.filePath("scrambled.bin");
        const QString back = dir.filePath("back.bin");
        QByteArray content;
        for (int i = 0; i < 5000; ++i)
            content.append(char(i * 31));
        {
            QFile file(plain);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        SimpleCrypt crypt = SimpleCrypt::CreateForBinary();
        crypt.encryptFile(plain, scrambled);
        crypt.decryptFile(scrambled, back);
        QFile result(back);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), content);

        // A damaged block leaves an existing target untouched.
        QFile damaged(scrambled);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.seek(10);
        damaged.write("zz");
        damaged.close();
        crypt.decryptFile(scrambled, back);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        result.close();
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), content);
    }

    void password()
    {
        Password empty(QString{});
        QCOMPARE(empty.plainPassword(), QString());

        Password password;
        QSignalSpy changed(&password, &Password::plainPasswordChanged);
        password.setPlainPassword(QStringLiteral("s3cret"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(password.plainPassword(), QStringLiteral("s3cret"));
        QVERIFY(!password.encryptedPassword().contains(QStringLiteral("s3cret")));

        Password restored(password.encryptedPassword());
        QCOMPARE(restored.plainPassword(), QStringLiteral("s3cret"));
        QCOMPARE(restored.encryptedPassword(), password.encryptedPassword());

        QSignalSpy restoredChanged(&restored, &Password::plainPasswordChanged);
        restored.setEncryptedPassword(SimpleCrypt().encryptToString(QStringLiteral("other")));
        QCOMPARE(restored.plainPassword(), QStringLiteral("other"));
        QCOMPARE(restoredChanged.count(), 0);

        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        restored.setEncryptedPassword(QString::fromLatin1(QByteArray("\x07"
                                                                     "abcdef")
                                                              .toBase64()));
        QCOMPARE(restored.plainPassword(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"

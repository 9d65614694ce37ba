// Key names of the shared enumerations: stored in files and read back.

#include "core/records/Enums.h"

#include <QDataStream>
#include <QTest>

class TestEnums : public QObject
{
    Q_OBJECT

private slots:
    void keyNames()
    {
        QCOMPARE(Enums::keyName(Enums::EvidenceType(1)), "Pageshot");
        QCOMPARE(Enums::fromKeyName<Enums::EvidenceType>("Pageshot"), Enums::EvidenceType::Pageshot);
        QCOMPARE(Enums::keyName(Enums::EvidenceType::Regionshot), "Regionshot");
        QCOMPARE(int(Enums::EvidenceType::Regionshot), 19);
        QCOMPARE(Enums::keyName(Enums::EventType::Enviromental), "Enviromental");
        QCOMPARE(Enums::keyName(Enums::AppTypes::Quorvex), "Quorvex");
        QCOMPARE(Enums::keyName(Enums::RegexTypes(99)), QString()); // no key
        bool ok = true;
        Enums::fromKeyName<Enums::EventType>("Nothing", &ok);
        QVERIFY(!ok);
        QCOMPARE(int(Enums::Unknown), -1);
        QCOMPARE(int(Enums::TelemetryActionTypes::AppCrash), 5);
    }

    // Declaration order, not value order, for the lists the views build.
    void declarationOrder()
    {
        const QMetaEnum evidence = QMetaEnum::fromType<Enums::EvidenceType>();
        QCOMPARE(evidence.keyCount(), 24);
        QCOMPARE(evidence.key(0), "UA");
        QCOMPARE(evidence.key(3), "Regionshot");
        QCOMPARE(evidence.key(23), "Mail");
        const QMetaObject& meta = Enums::staticMetaObject;
        QStringList names;
        for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i)
            names << meta.enumerator(i).name();
        QCOMPARE(names, QStringList({"ContentTypes", "BookmarkletTypes", "MSHTMLRequestTypes", "SideTypes", "AppTypes",
                                     "RegexTypes", "TelemetryActionTypes", "EventType", "EvidenceType", "DataType"}));
    }

    void travelsInVariantsAndStreams()
    {
        QCOMPARE(QMetaType::fromType<Enums::EventType>().name(), "Enums::EventType");
        const QVariant value = QVariant::fromValue(Enums::EvidenceType::Mail);
        QCOMPARE(value.value<Enums::EvidenceType>(), Enums::EvidenceType::Mail);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << Enums::SideTypes::Right;
        }
        QDataStream in(bytes);
        Enums::SideTypes side = Enums::SideTypes::NoSide;
        in >> side;
        QCOMPARE(side, Enums::SideTypes::Right);
    }
};

QTEST_GUILESS_MAIN(TestEnums)
#include "tst_enums.moc"

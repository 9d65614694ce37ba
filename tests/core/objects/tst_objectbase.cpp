// Named objects: ids, setters and signals, images, JSON forms, derived records.

#include "core/objects/ObjectBase.h"
#include "core/objects/Regex.h"
#include "core/objects/Resource.h"
#include "core/objects/Target.h"
#include "core/objects/WorkspaceBase.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray pictureBytes(const char* format)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray decodedImage(const QString& dataAddress)
{
    return QByteArray::fromBase64(dataAddress.mid(int(strlen(ObjectBase::ImageDataPrefix))).toLatin1());
}

} // namespace

class TestObjectBase : public QObject
{
    Q_OBJECT

private slots:
    void ids()
    {
        ObjectBase first;
        ObjectBase second;
        static const QRegularExpression form(
            QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
        QVERIFY(form.match(first.id()).hasMatch());
        QVERIFY(first.id() != second.id());

        QSignalSpy idChanged(&first, &ObjectBase::idChanged);
        const QString old = first.id();
        first.resetId();
        QCOMPARE(idChanged.count(), 1);
        QVERIFY(first.id() != old);
        QVERIFY(form.match(first.id()).hasMatch());

        ObjectBase full(QStringLiteral("n"), QStringLiteral("v"), QDateTime(), QStringLiteral("img"));
        QCOMPARE(full.id(), QString());
        QVERIFY(!full.checked());
        full.resetId();
        QCOMPARE(full.id(), QString());
        QCOMPARE(full.image(), QStringLiteral("img"));
    }

    void crcOfId()
    {
        ObjectBase object;
        object.setId(QStringLiteral("abc"));
        QCOMPARE(object.crc(), QStringLiteral("352441c2"));
        object.setId(QString());
        QCOMPARE(object.crc(), QStringLiteral("0"));

        Resource resource;
        resource.setId(QStringLiteral("a"));
        QCOMPARE(resource.crc(), QStringLiteral("Re8b7be43"));
        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("a"));
        QCOMPARE(workspace.crc(), QStringLiteral("We8b7be43"));
    }

    void settersSignalOnlyOnChange()
    {
        ObjectBase object;
        QSignalSpy name(&object, &ObjectBase::nameChanged);
        QSignalSpy values(&object, &ObjectBase::valuesChanged);
        QSignalSpy checked(&object, &ObjectBase::checkedChanged);
        object.setName(QStringLiteral("a"));
        object.setName(QStringLiteral("a"));
        QCOMPARE(name.count(), 1);
        object.setValues({QStringLiteral("x"), QStringLiteral("y")});
        object.setValues({QStringLiteral("x"), QStringLiteral("y")});
        QCOMPARE(values.count(), 1);
        object.setValues({QStringLiteral("y"), QStringLiteral("x")});
        QCOMPARE(values.count(), 2);
        object.setChecked(false);
        QCOMPARE(checked.count(), 0);
        object.setChecked(true);
        QCOMPARE(checked.count(), 1);
    }

    void timeStamp()
    {
        ObjectBase object;
        QSignalSpy changed(&object, &ObjectBase::timeStampChanged);
        QCOMPARE(object.property("timeStamp").toString(), QString());
        QVERIFY(object.setProperty("timeStamp", QStringLiteral("2020-01-01")));
        QCOMPARE(object.property("timeStamp").toString(), QString());
        QCOMPARE(changed.count(), 0);

        const QDateTime when(QDate(2024, 3, 5), QTime(6, 7, 8, 9), Qt::UTC);
        object.setTimeStampFromDateTime(when);
        object.setTimeStampFromDateTime(when);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(object.timeStamp(), QStringLiteral("2024-03-05 06:07:08.009"));
        QCOMPARE(object.timeStampLocal(), when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    }

    void imageBase64()
    {
        ObjectBase object;
        QCOMPARE(object.imageBase64(), QString());

        QSignalSpy base64Changed(&object, &ObjectBase::imageBase64Changed);
        object.setImageByteArray(pictureBytes("JPG"));
        QCOMPARE(base64Changed.count(), 1);
        const QString address = object.imageBase64();
        QVERIFY(address.startsWith(QLatin1String("data:image/png;base64,")));
        QVERIFY(decodedImage(address).startsWith("\x89PNG"));
        QCOMPARE(object.imageByteArray(), pictureBytes("JPG"));

        ObjectBase lazy;
        QSignalSpy lazyChanged(&lazy, &ObjectBase::imageBase64Changed);
        lazy.setImageByteArrayLazy(pictureBytes("BMP"));
        const QString first = lazy.imageBase64();
        QVERIFY(decodedImage(first).startsWith("\x89PNG"));
        QCOMPARE(lazy.imageBase64(), first);
        QCOMPARE(lazyChanged.count(), 0);

        ObjectBase garbage;
        garbage.setImageByteArray("not a picture");
        QCOMPARE(garbage.imageByteArray(), QByteArray("not a picture"));
        QCOMPARE(garbage.imageBase64(), QString());
    }

    void setImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pictureBytes("PNG"));
        }
        ObjectBase object;
        QSignalSpy imageChanged(&object, &ObjectBase::imageChanged);
        object.setImage(QLatin1String("file:///") + path.mid(1));
        QCOMPARE(object.image(), path);
        QCOMPARE(object.imageByteArray(), pictureBytes("PNG"));
        QCOMPARE(imageChanged.count(), 1);

        object.setImage(QLatin1String("file:///") + dir.filePath(QStringLiteral("missing.png")).mid(1));
        QCOMPARE(object.image(), dir.filePath(QStringLiteral("missing.png")));
        QCOMPARE(object.imageByteArray(), pictureBytes("PNG"));
        QCOMPARE(imageChanged.count(), 2);

        // A plain absolute path gets a second leading slash and names the same file.
        ObjectBase plain;
        plain.setImage(path);
        QCOMPARE(plain.image(), QLatin1Char('/') + path);
        QCOMPARE(plain.imageByteArray(), pictureBytes("PNG"));

        object.setImage(QString());
        QCOMPARE(object.image(), QString());
        QCOMPARE(object.imageByteArray(), QByteArray());
        QCOMPARE(object.imageBase64(), QString());
        QCOMPARE(imageChanged.count(), 3);
    }

    void saveAndLoad()
    {
        ObjectBase object;
        object.setName(QStringLiteral("n"));
        object.setValue(QStringLiteral("v"));
        const QJsonObject saved = object.Save();
        QCOMPARE(saved.keys(), (QStringList{"id", "name", "value"}));
        QCOMPARE(saved.value("id").toString(), object.id());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("objects.json"));
        QJsonArray data;
        data.append(QJsonObject{{"id", "1"}, {"name", "first"}, {"value", "a"}});
        data.append(QJsonObject{{"name", "second"}, {"value", 5}});
        data.append(QStringLiteral("not an object"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(QJsonObject{{"data", data}}).toJson());
        }
        QVariantList loaded = ObjectBase::load(path);
        QCOMPARE(loaded.size(), 3);
        auto* first = loaded.at(0).value<ObjectBase*>();
        auto* second = loaded.at(1).value<ObjectBase*>();
        QCOMPARE(first->id(), QStringLiteral("1"));
        QCOMPARE(first->name(), QStringLiteral("first"));
        QCOMPARE(second->id(), QString());
        QCOMPARE(second->value(), QString());
        QVERIFY(ObjectBase::find(loaded, QStringLiteral("1")).isValid());
        QVERIFY(!ObjectBase::find(loaded, QString()).isValid());
        qDeleteAll(QList<ObjectBase*>{first, second, loaded.at(2).value<ObjectBase*>()});

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn.t find file"));
        QVERIFY(ObjectBase::load(dir.filePath(QStringLiteral("missing.json"))).isEmpty());
    }

    void derivedRecords()
    {
        WorkspaceBase workspace;
        QSignalSpy resources(&workspace, &WorkspaceBase::resourcesChanged);
        auto* group = new Resource(&workspace);
        group->setIsGroup(true);
        workspace.addResource(group);
        QCOMPARE(resources.count(), 1);
        // "Ungrouped" and the new group.
        QCOMPARE(workspace.resourceGroups().size(), 2);
        QCOMPARE(group->workspace(), &workspace);

        workspace.freeResources();
        QCOMPARE(workspace.resources().size(), 1);
        auto* ungrouped = workspace.resources().first().value<ObjectBase*>();
        QCOMPARE(ungrouped->id(), QString());
        QVERIFY(qobject_cast<Resource*>(ungrouped)->isGroup());
        QCOMPARE(ungrouped->parent(), &workspace);

        workspace.setRating(3);
        QVERIFY(workspace.hasRating());
        workspace.setNotificationCount(2);
        QCOMPARE(workspace.property("notificationCount").toInt(), 2);

        Regex regex;
        regex.setBuildIn(true);
        QVERIFY(regex.buildIn());
        Target target;
        target.setSuffix(QStringLiteral("s"));
        QCOMPARE(target.suffix(), QStringLiteral("s"));
    }
};

QTEST_MAIN(TestObjectBase)
#include "tst_objectbase.moc"

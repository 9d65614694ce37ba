// The workspace and resource objects as QML binds to them: the initial state,
// the setter and importing rules, the fingerprint seed's short hash, groups,
// and the resource's headers.

#include "core/objects/Proxy.h"
#include "core/objects/Resource.h"
#include "core/objects/WorkspaceBase.h"

#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

QList<Resource*> resourcesOf(const QVariantList& list)
{
    QList<Resource*> found;
    for (const QVariant& entry : list)
        found.append(qobject_cast<Resource*>(entry.value<QObject*>()));
    return found;
}

Resource* newResource(QObject* parent, const QString& id, bool group = false)
{
    auto* resource = new Resource(parent);
    resource->setId(id);
    resource->setIsGroup(group);
    return resource;
}

} // namespace

class TestWorkspaceModel : public QObject
{
    Q_OBJECT

private slots:
    void newWorkspaceHasOnlyUngrouped()
    {
        WorkspaceBase workspace;
        const QList<Resource*> resources = resourcesOf(workspace.resources());
        QCOMPARE(resources.size(), 1);
        QCOMPARE(resourcesOf(workspace.resourceGroups()), resources);
        Resource* ungrouped = resources.first();
        QCOMPARE(ungrouped->id(), QString());
        QCOMPARE(ungrouped->name(), QStringLiteral("Ungrouped"));
        QVERIFY(ungrouped->isGroup());
        QCOMPARE(ungrouped->parent(), &workspace);
        QCOMPARE(ungrouped->workspace(), &workspace);
        QVERIFY(workspace.collectNonGroupResources().isEmpty());
        QVERIFY(!workspace.isLocalPasswordManager() && !workspace.canCopy() && !workspace.canPaste() &&
                !workspace.canCapture());
        QCOMPARE(workspace.overrideLat(), 51.1739726374);
        QCOMPARE(workspace.overrideLon(), -1.82237671048);
        QVERIFY(workspace.zipDownloadPassword());
    }

    void seedGivesTheShortHash()
    {
        WorkspaceBase workspace;
        QSignalSpy seed(&workspace, &WorkspaceBase::overrideFingerprintSeedChanged);
        QSignalSpy hash(&workspace, &WorkspaceBase::overrideFingerprintSeedHashTruncatedChanged);
        workspace.setOverrideFingerprintSeed(0.0);
        QCOMPARE(seed.count(), 0);
        QCOMPARE(workspace.overrideFingerprintSeedHashTruncated(), QString());

        QProcess md5;
        md5.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf 0.5 | md5sum")});
        QVERIFY(md5.waitForFinished(10000));
        const QString digest = QString::fromLatin1(md5.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
        QCOMPARE(digest.size(), 32);
        workspace.setOverrideFingerprintSeed(0.5);
        QCOMPARE(workspace.overrideFingerprintSeedHashTruncated(),
                 digest.left(3) + QStringLiteral("...") + digest.right(3));
        QCOMPARE(seed.count(), 1);
        QCOMPARE(hash.count(), 1);
        workspace.setOverrideFingerprintSeed(0.5);
        QCOMPARE(seed.count(), 1);
        // NaN always counts as a change.
        workspace.setOverrideFingerprintSeed(std::nan(""));
        workspace.setOverrideFingerprintSeed(std::nan(""));
        QCOMPARE(seed.count(), 3);
        workspace.resetOverrideFingerprintSeed();
        QVERIFY(workspace.overrideFingerprintSeed() >= 0.0 && workspace.overrideFingerprintSeed() < 1.0);
        QCOMPARE(workspace.overrideFingerprintSeedHashTruncated().size(), 9);
    }

    void importingStoresSilently()
    {
        WorkspaceBase workspace;
        QSignalSpy userAgent(&workspace, &WorkspaceBase::userAgentChanged);
        QSignalSpy resources(&workspace, &WorkspaceBase::resourcesChanged);
        QSignalSpy groups(&workspace, &WorkspaceBase::resourceGroupsChanged);
        workspace.setIsImporting(true);
        workspace.setUserAgent(QStringLiteral("UA"));
        workspace.addResource(newResource(&workspace, QStringLiteral("G"), true));
        QCOMPARE(workspace.userAgent(), QStringLiteral("UA"));
        QCOMPARE(userAgent.count() + resources.count() + groups.count(), 0);
        workspace.setIsImporting(false);
        QCOMPARE(resources.count(), 1);
        QCOMPARE(groups.count(), 1);
        QCOMPARE(userAgent.count(), 0);
        workspace.setIsImporting(false);
        QCOMPARE(resources.count(), 2);

        Proxy proxy(QJsonObject(), nullptr);
        QSignalSpy proxyChanged(&workspace, &WorkspaceBase::proxyChanged);
        workspace.setProxy(&proxy);
        workspace.setProxy(&proxy);
        QCOMPARE(proxyChanged.count(), 2);
        workspace.setProxy(nullptr);
    }

    void groupsOwnTheResourcesAfterThem()
    {
        WorkspaceBase workspace;
        Resource* r1 = newResource(&workspace, QStringLiteral("r1"));
        Resource* r2 = newResource(&workspace, QStringLiteral("r2"));
        Resource* group = newResource(&workspace, QStringLiteral("G"), true);
        Resource* r3 = newResource(&workspace, QStringLiteral("r3"));
        for (Resource* resource : {r1, r2, group, r3})
            workspace.addResource(resource);
        Resource* ungrouped = resourcesOf(workspace.resources()).first();
        QCOMPARE(workspace.collectResourcesOfGroup(group), QList<Resource*>({r3}));
        QCOMPARE(workspace.collectResourcesOfGroup(ungrouped), QList<Resource*>({r1, r2}));
        Resource stranger;
        stranger.setIsGroup(true);
        // Not in the list: from the start, which is a group.
        QVERIFY(workspace.collectResourcesOfGroup(&stranger).isEmpty());
        QCOMPARE(workspace.collectNonGroupResources().size(), 3);

        Resource* inserted = newResource(&workspace, QStringLiteral("H"), true);
        workspace.insertResource(2, inserted);
        QCOMPARE(resourcesOf(workspace.resourceGroups()), QList<Resource*>({ungrouped, inserted, group}));
        QCOMPARE(workspace.collectResourcesOfGroup(ungrouped), QList<Resource*>({r1}));
        QSignalSpy resources(&workspace, &WorkspaceBase::resourcesChanged);
        workspace.removeResource(&stranger);
        QCOMPARE(resources.count(), 0);
        workspace.removeResource(inserted);
        QCOMPARE(resourcesOf(workspace.resourceGroups()), QList<Resource*>({ungrouped, group}));
        QCOMPARE(resources.count(), 1);

        workspace.freeResources();
        QCOMPARE(workspace.resources().size(), 1);
    }

    void objectIndexById()
    {
        WorkspaceBase workspace;
        Proxy a(QJsonObject(), nullptr);
        Proxy b(QJsonObject(), nullptr);
        a.setId(QStringLiteral("A"));
        b.setId(QStringLiteral("B"));
        Proxy sameAsB(QJsonObject(), nullptr);
        sameAsB.setId(QStringLiteral("B"));
        const QVariantList list{QVariant(5), QVariant::fromValue<ObjectBase*>(&a), QVariant(),
                                QVariant::fromValue<ObjectBase*>(&b)};
        QCOMPARE(workspace.getObjectIndex(list, QVariant::fromValue<ObjectBase*>(&sameAsB)), 3);
        QCOMPARE(workspace.getObjectIndex(list, QVariant(QStringLiteral("B"))), -1);
    }

    void ratingSignalsOnlyForOne()
    {
        BrowserInstanceBase instance;
        QSignalSpy hasRating(&instance, &BrowserInstanceBase::hasRatingChanged);
        instance.setRating(2);
        QVERIFY(instance.hasRating());
        QCOMPARE(hasRating.count(), 0);
        instance.setRating(1);
        QCOMPARE(hasRating.count(), 1);
        instance.setRating(2147483647);
        QVERIFY(!instance.hasRating());
    }

    void resourceHeaders()
    {
        Resource resource;
        QVERIFY(!resource.proxy() && !resource.target() && !resource.workspace() && resource.headers().isEmpty());
        QSignalSpy headers(&resource, &Resource::headersChanged);
        resource.addHeader();
        QCOMPARE(headers.count(), 0);
        QVERIFY(headers.wait(5000));
        auto* header = resource.headers().first().value<ObjectBase*>();
        header->setName(QStringLiteral("X-Case"));
        QCOMPARE(resource.getHeaderByName(QStringLiteral("X-Case")).value<ObjectBase*>(), header);
        QVERIFY(!resource.getHeaderByName(QStringLiteral("x-case")).isValid());

        QObject notTheSettings;
        QTest::ignoreMessage(QtWarningMsg, "Resource::removeHeader ignored an invalid entry or database");
        resource.removeHeader(resource.headers().first(), &notTheSettings, true);
        QCOMPARE(resource.headers().size(), 1);
        resource.setProperty("headers", QVariantList());
        QCOMPARE(resource.headers().size(), 1);

        QSignalSpy tabCount(&resource, &Resource::tabCountChanged);
        resource.setTabCount(4);
        QCOMPARE(resource.tabCount(), 4);
        QCOMPARE(tabCount.count(), 0);

        QSignalSpy connection(&resource, &Resource::connectionChanged);
        auto* proxy = new Proxy(QJsonObject(), nullptr);
        resource.setProxy(proxy);
        QCOMPARE(connection.count(), 1);
        delete proxy;
        QVERIFY(!resource.proxy());
        resource.setProxy(nullptr);
        QCOMPARE(connection.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceModel)

#include "tst_workspace_model.moc"

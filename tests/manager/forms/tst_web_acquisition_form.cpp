// The web acquisition form and its DNS-over-HTTPS selector in the main window
// with the real controller: the secure-download rule of the start button, the
// confirmation before a network capture, the batch name, the route written to
// the configuration file and the exit address of a chosen saved proxy, the route
// rules between Tor, I2P and the options, the choices that reach the
// configuration and the record, the options list with its whole title, and
// that the open form lets no pointer through to the window behind it.

#include "tests/manager/forms/FormTestHost.h"

#include "core/library/Catalogues.h"
#include "core/records/Acquisition.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWheelEvent>

#include <optional>

namespace {

QJsonObject configuredProxyInFile()
{
    QFile file(Configuration::getConfigDir() + QStringLiteral("/config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("configuration").toObject().value("proxy").toObject();
}

// The interface in the language (none: English) and its direction while it lives.
class ShownLanguage
{
public:
    ShownLanguage(QQmlEngine* engine, const QString& language, Qt::LayoutDirection direction)
    {
        QGuiApplication::setLayoutDirection(direction);
        if (!language.isEmpty())
            m_language.emplace(engine, language);
    }
    ~ShownLanguage() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
    bool loaded() const { return !m_language || m_language->loaded(); }

private:
    std::optional<ManagerTestHost::InterfaceLanguage> m_language;
};

} // namespace

class TestWebAcquisitionForm : public QObject
{
    Q_OBJECT

    FormTestHost m_host;
    QPointer<QObject> m_form;

    Acquisition* record() const
    {
        QVariant result;
        QMetaObject::invokeMethod(m_form, "getAcquisition", Q_RETURN_ARG(QVariant, result));
        return qobject_cast<Acquisition*>(result.value<QObject*>());
    }
    // The record, kept beyond the form as the controller keeps a started one.
    QPointer<Acquisition> takeRecord()
    {
        Acquisition* acquisition = record();
        acquisition->setParent(this);
        return acquisition;
    }
    QQuickItem* item(const QString& name) const { return m_host.item(name); }
    bool checked(const QString& name) const { return item(name) && item(name)->property("checked").toBool(); }
    bool enabled(const QString& name) const { return item(name) && item(name)->isEnabled(); }

    void openForm(bool batch)
    {
        m_form = m_host.open(QStringLiteral("AcquisitionForm.qml"), {{QStringLiteral("isBatch"), batch}});
        QVERIFY(m_form);
        QTRY_VERIFY(m_form->property("opened").toBool());
    }

    void chooseRoute(int index)
    {
        QQuickItem* box = item(QStringLiteral("acquisitionProxyCombo"));
        QVERIFY(box);
        box->setProperty("currentIndex", index);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_host.start(QStringLiteral("forms.test")));
        // The configuration's record as an earlier route left it.
        m_host.configuration()->proxy->setCountry(QStringLiteral("XX"));
        m_host.configuration()->proxy->setPublicIP(QStringLiteral("198.51.100.1"));
    }

    void cleanupTestCase() { m_host.stop(); }

    void cleanup()
    {
        if (m_form) {
            QMetaObject::invokeMethod(m_form, "close");
            QTRY_VERIFY(!m_form);
        }
    }

    void videoRecordingFollowsTheSession_data()
    {
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("available");
        // A plain X server (this test's) leaves the session type unset.
        QTest::newRow("unset") << QByteArray() << true;
        QTest::newRow("x11") << QByteArray("x11") << true;
        QTest::newRow("wayland") << QByteArray("wayland") << false;
    }

    void videoRecordingFollowsTheSession()
    {
        QFETCH(QByteArray, session);
        QFETCH(bool, available);
        session.isNull() ? qunsetenv("XDG_SESSION_TYPE") : qputenv("XDG_SESSION_TYPE", session);
        const auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
        openForm(false);
        QCOMPARE(enabled("acquisitionVideoCheck"), available);
        QCOMPARE(checked("acquisitionVideoCheck"), available);
        QCOMPARE(record()->doVideoRecording(), available);
        // Outside X11 the cell that tells how to switch to Xorg.
        QCOMPARE(item("acquisitionWaylandInfo") != nullptr, !available);
        if (!available) {
            QVERIFY(m_host.click(item("acquisitionWaylandInfo")));
            QTRY_VERIFY(m_host.popup(QStringLiteral("acquisitionWaylandInfoPopup")));
            QVERIFY(m_host.click(item("acquisitionCopyWaylandCommand")));
            QCOMPARE(m_host.controller()->clipboardText(),
                     QStringLiteral("sudo sed -i 's/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/' "
                                    "/etc/gdm3/custom.conf && sudo reboot"));
        }
    }

    void secureDownloadNeedsAPassword()
    {
        openForm(false);
        QVERIFY(enabled("acquisitionFormStart"));
        QVERIFY(!enabled("acquisitionSecureDownloadPassword"));
        QVERIFY(m_host.click(item("acquisitionSecureDownloadCheck")));
        QVERIFY(record()->secureDownload());
        QVERIFY(!enabled("acquisitionFormStart"));
        // The hover over the disabled button shows why.
        m_host.hover(item("acquisitionFormStart"));
        QTRY_VERIFY(m_host.popup(QStringLiteral("acquisitionStartSecurePasswordToolTip")));
        m_host.type(item("acquisitionSecureDownloadPassword"), QStringLiteral("k"));
        QVERIFY(enabled("acquisitionFormStart"));
        QCOMPARE(record()->secureDownloadPassword(), QStringLiteral("k"));

        // The visibility button unmasks the text; unchecking the option masks
        // it again and keeps the password.
        QQuickItem* field = item("acquisitionSecureDownloadPassword");
        QCOMPARE(field->property("echoMode").toInt(), 2); // password
        QVERIFY(m_host.click(item("acquisitionSecureDownloadPasswordVisibility")));
        QCOMPARE(field->property("echoMode").toInt(), 0);
        QVERIFY(m_host.click(item("acquisitionSecureDownloadCheck")));
        QCOMPARE(field->property("echoMode").toInt(), 2);
        QCOMPARE(record()->secureDownloadPassword(), QStringLiteral("k"));
    }

    void batchModeHidesSecureDownload()
    {
        openForm(true);
        QVERIFY(!item("acquisitionSecureDownloadCheck"));
        QVERIFY(!item("acquisitionSecureDownloadPassword"));
        record()->setSecureDownload(true);
        QVERIFY(enabled("acquisitionFormStart"));
        // No saved proxies: "Use All" cannot be chosen; the routes are the two fixed ones.
        QVERIFY(!enabled("acquisitionUseAllCheck"));
        QCOMPARE(item("acquisitionProxyCombo")->property("count").toInt(), 2);
    }

    // One pop-up at a time: the question takes the form's place; CANCEL shows
    // the form again as it was left, OK starts with the form closed.
    void networkCaptureIsConfirmedFirst()
    {
        openForm(false);
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        record()->setDoNetworkTraffic(true);
        record()->setDoVideoRecording(false);
        m_host.type(item("acquisitionNameField"), QStringLiteral("kept"));
        QFile::remove(Configuration::getConfigDir() + QStringLiteral("/config.json"));
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QObject* confirmation = nullptr;
        QTRY_VERIFY((confirmation = m_host.popup(QStringLiteral("confirmation2"))));
        QCOMPARE(confirmation->property("height").toInt(), 340);
        QCOMPARE(confirmation->property("width").toInt(), 700);
        QCOMPARE(confirmation->property("confirmationTitle").toString(), QStringLiteral("ATTENTION"));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("confirmation2")});
        // The route was saved before the question.
        QCOMPARE(configuredProxyInFile().value("enabled").toBool(true), false);

        QVERIFY(m_host.click(item("confirmation2Cancel")));
        QTRY_VERIFY(!m_host.popup(QStringLiteral("confirmation2")));
        QVERIFY(m_form->property("opened").toBool());
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("acquisitionForm")});
        QCOMPARE(item("acquisitionNameField")->property("text").toString(), QStringLiteral("kept"));
        QCOMPARE(ok.count(), 0);

        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_VERIFY(m_host.popup(QStringLiteral("confirmation2")));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("confirmation2")});
        QVERIFY(m_host.click(item("confirmation2Ok")));
        QTRY_COMPARE(ok.count(), 1);
        QTRY_VERIFY(!m_form || !m_form->property("visible").toBool());
        QCOMPARE(m_host.seenPopups(), QStringList());
    }

    // The question answers the keyboard as its buttons: OK has it when the
    // question opens (Return, the keypad's Enter and Space start), Shift+Tab
    // gives it to CANCEL (which they then press), Escape leaves as CANCEL does.
    void captureQuestionAnswersItsKeys_data()
    {
        QTest::addColumn<bool>("toCancel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("started");
        QTest::newRow("Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << false << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("CANCEL, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("CANCEL, Space") << true << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Escape") << false << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }

    void captureQuestionAnswersItsKeys()
    {
        QFETCH(bool, toCancel);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, started);
        openForm(false);
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        record()->setDoNetworkTraffic(true);
        record()->setDoVideoRecording(false);
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_VERIFY(m_host.popup(QStringLiteral("confirmation2")));
        QTRY_VERIFY(item("confirmation2Ok")->hasActiveFocus());
        if (toCancel) {
            QTest::keyClick(m_host.window(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY(item("confirmation2Cancel")->hasActiveFocus());
        }
        QTest::keyClick(m_host.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!m_host.popup(QStringLiteral("confirmation2")));
        if (started) {
            QTRY_COMPARE(ok.count(), 1);
            QTRY_VERIFY(!m_form || !m_form->property("visible").toBool());
        } else {
            QTRY_COMPARE(m_host.seenPopups(), QStringList{QStringLiteral("acquisitionForm")});
            QCOMPARE(ok.count(), 0);
        }
    }

    // The question before a network capture keeps its lines at their start
    // edge, unjustified: Qt justifies by widening the gaps between words (wide
    // holes beside long German words), and right to left gives a line's spare
    // room to its left-to-right words ("Quorvex" far from the Arabic word after it).
    void captureQuestionKeepsItsWordsTogether_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("alignment");
        QTest::newRow("English") << QString() << int(Qt::LeftToRight) << int(Qt::AlignLeft);
        QTest::newRow("German") << QStringLiteral("de") << int(Qt::LeftToRight) << int(Qt::AlignLeft);
        QTest::newRow("Arabic") << QStringLiteral("ar") << int(Qt::RightToLeft) << int(Qt::AlignRight);
    }

    void captureQuestionKeepsItsWordsTogether()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        QFETCH(int, alignment);
        const ShownLanguage shown(m_host.engine(), language, Qt::LayoutDirection(direction));
        QVERIFY(shown.loaded());
        openForm(false);
        record()->setDoNetworkTraffic(true);
        record()->setDoVideoRecording(false);
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_VERIFY(m_host.popup(QStringLiteral("confirmation2")));
        QQuickItem* text = item(QStringLiteral("confirmation2Text"));
        QVERIFY(text);
        QVERIFY2(text->property("text").toString().contains(QLatin1String("Quorvex")),
                 qPrintable(text->property("text").toString()));
        QCOMPARE(text->property("effectiveHorizontalAlignment").toInt(), alignment);
        QVERIFY(m_host.click(item("confirmation2Cancel")));
        QTRY_VERIFY(!m_host.popup(QStringLiteral("confirmation2")));
    }

    // While the form is open nothing of the window behind it takes the
    // pointer: the window's close button neither highlights nor shows its
    // tool tip; once the form is closed it does.
    void theFormLetsNoPointerThrough()
    {
        QQuickItem* close = item(QStringLiteral("windowCloseButton"));
        QVERIFY(close);
        const auto hoverClose = [&] {
            QTest::mouseMove(m_host.window(), m_host.centre(close) + QPoint(4, 0));
            m_host.hover(close);
        };
        openForm(false);
        hoverClose();
        QVERIFY(!close->property("visualHovered").toBool());
        QMetaObject::invokeMethod(m_form, "close");
        QTRY_VERIFY(!m_form);
        hoverClose();
        QTRY_VERIFY(close->property("visualHovered").toBool());
    }

    // Right to left every option stands at the list's right, as the others do
    // at its left: the network traffic option's holder left its box at the left.
    void mirroredOptionsStandAtTheStart()
    {
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QGuiApplication::setLayoutDirection(direction);
            openForm(false);
            QQuickItem* traffic = item("acquisitionNetworkTrafficCheck");
            QQuickItem* har = item("acquisitionHarCheck");
            QVERIFY(traffic && har);
            // The start edge of a box in the scene: its right, right to left.
            const auto start = [direction](QQuickItem* box) {
                const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
                return direction == Qt::RightToLeft ? area.right() : area.left();
            };
            QTRY_COMPARE(start(traffic), start(har));
            QMetaObject::invokeMethod(m_form, "close");
            QTRY_VERIFY(!m_form);
        }
    }

    // In German, whose placeholder and options are longer, the secure download
    // password and the cookie consent choice keep within the options' frame, and
    // the long names of the network options stand whole on their lines.
    void germanFieldsStayInTheOptionsFrame()
    {
        const ManagerTestHost::InterfaceLanguage german(m_host.engine(), QStringLiteral("de"));
        QVERIFY(german.loaded());
        openForm(false);
        QQuickItem* options = item("acquisitionOptions");
        QVERIFY(options);
        const QRectF frame = options->mapRectToScene(QRectF(0, 0, options->width(), options->height()));
        for (const char* name : {"acquisitionSecureDownloadPassword", "acquisitionCookieConsentAction"}) {
            QQuickItem* field = item(QLatin1String(name));
            QVERIFY2(field, name);
            const auto box = [field] { return field->mapRectToScene(QRectF(0, 0, field->width(), field->height())); };
            QTRY_VERIFY2(box().left() >= frame.left() && box().right() <= frame.right(),
                         qPrintable(QStringLiteral("%1 %2..%3 in %4..%5")
                                        .arg(QLatin1String(name))
                                        .arg(box().left())
                                        .arg(box().right())
                                        .arg(frame.left())
                                        .arg(frame.right())));
        }
        QCOMPARE(item("acquisitionSecureDownloadPassword")->property("placeholderText").toString(),
                 QStringLiteral("Passwort für sicheren Download"));
        for (const char* name : {"acquisitionNetworkTrafficCheck", "acquisitionHarCheck"}) {
            QQuickItem* box = item(QLatin1String(name));
            QVERIFY2(box, name);
            const auto* label = box->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            QTRY_VERIFY2(area.left() >= frame.left() && area.right() <= frame.right(), name);
            const qreal room =
                label->width() - label->property("leftPadding").toReal() - label->property("rightPadding").toReal();
            QTRY_VERIFY2(label->property("contentWidth").toReal() <= room + 1,
                         qPrintable(QStringLiteral("%1: %2 in %3")
                                        .arg(QLatin1String(name))
                                        .arg(label->property("contentWidth").toReal())
                                        .arg(room)));
            QVERIFY2(label->property("lineCount").toInt() >= 1 && label->height() <= box->height() + 1, name);
        }
    }

    void batchFormShowsEveryLabelWhole_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::newRow("English") << QString() << int(Qt::LeftToRight);
        QTest::newRow("German") << QStringLiteral("de") << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << QStringLiteral("ar") << int(Qt::RightToLeft);
    }

    // Each label of the batch form's rows stands whole, and nothing of a row
    // overlaps another part of it or leaves the form's column: in German "Use
    // All" ("Alle verwenden") was cut and ran under the route box.
    void batchFormShowsEveryLabelWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        const ShownLanguage shown(m_host.engine(), language, Qt::LayoutDirection(direction));
        QVERIFY(shown.loaded());
        openForm(true);
        QQuickItem* column = item(QStringLiteral("acquisitionFormColumn"));
        QVERIFY(column && item(QStringLiteral("acquisitionUseAllCheck")));
        const auto sceneRect = [](QQuickItem* part) {
            return part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        };
        const auto faults = [&] {
            QStringList found;
            const QRectF columnArea = sceneRect(column);
            for (QQuickItem* row : column->childItems()) {
                if (!row->isVisible())
                    continue;
                // A row of a label and its fields, or one control.
                QList<QQuickItem*> parts;
                if (row->inherits("QQuickRowLayout")) {
                    for (QQuickItem* part : row->childItems())
                        if (part->isVisible() && part->width() > 0)
                            parts << part;
                } else {
                    parts << row;
                }
                const auto nameOf = [](QQuickItem* part) {
                    return part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className())
                                                        : part->objectName();
                };
                for (int i = 0; i < parts.size(); ++i) {
                    QQuickItem* part = parts[i];
                    const QString name = nameOf(part);
                    const QRectF area = sceneRect(part);
                    if (area.left() < columnArea.left() - 1 || area.right() > columnArea.right() + 1)
                        found << QStringLiteral("%1 leaves the column").arg(name);
                    for (int j = i + 1; j < parts.size(); ++j)
                        if (area.intersected(sceneRect(parts[j])).width() > 0.5)
                            found << QStringLiteral("%1 overlaps %2 (%3..%4, %5..%6)")
                                         .arg(name, nameOf(parts[j]))
                                         .arg(area.left())
                                         .arg(area.right())
                                         .arg(sceneRect(parts[j]).left())
                                         .arg(sceneRect(parts[j]).right());
                    if (part->property("truncated").toBool())
                        found << QStringLiteral("%1 cut: %2").arg(name, part->property("text").toString());
                    // A check box's label within the box.
                    auto* label = part->property("contentItem").value<QQuickItem*>();
                    if (label && part->property("checkable").toBool()) {
                        const qreal room = label->width() - label->property("leftPadding").toReal() -
                                           label->property("rightPadding").toReal();
                        if (label->property("contentWidth").toReal() > room + 1 ||
                            sceneRect(label).right() > area.right() + 1 || sceneRect(label).left() < area.left() - 1)
                            found << QStringLiteral("%1 cut: %2").arg(name, part->property("text").toString());
                    }
                }
            }
            return found.join(QStringLiteral("; "));
        };
        QTRY_VERIFY2(faults().isEmpty(), qPrintable(faults()));
    }

    // The start button stands whole in every language (French "DÉMARRER UNE
    // NOUVELLE ACQUIS…" was cut), within the form's width, apart from CANCEL.
    void startButtonStandsWhole_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("direction");
        QTest::newRow("English") << QString() << int(Qt::LeftToRight);
        QTest::newRow("German") << QStringLiteral("de") << int(Qt::LeftToRight);
        QTest::newRow("French") << QStringLiteral("fr") << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << QStringLiteral("ar") << int(Qt::RightToLeft);
    }

    void startButtonStandsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        const ShownLanguage shown(m_host.engine(), language, Qt::LayoutDirection(direction));
        QVERIFY(shown.loaded());
        openForm(false);
        QQuickItem* start = item(QStringLiteral("acquisitionFormStart"));
        QQuickItem* cancel = item(QStringLiteral("acquisitionFormCancel"));
        QVERIFY(start && cancel);
        auto* label = start->property("contentItem").value<QQuickItem*>();
        QVERIFY(label);
        QTRY_VERIFY2(!label->property("truncated").toBool() &&
                         label->property("contentWidth").toReal() <= label->width() + 0.5,
                     qPrintable(start->property("text").toString()));
        const auto sceneRect = [](QQuickItem* part) {
            return part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        };
        const QRectF form = sceneRect(m_form->property("background").value<QQuickItem*>());
        const QRectF button = sceneRect(start);
        QVERIFY2(button.left() >= form.left() && button.right() <= form.right(),
                 qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                .arg(button.left())
                                .arg(button.right())
                                .arg(form.left())
                                .arg(form.right())));
        QVERIFY(!sceneRect(start).intersects(sceneRect(cancel)));
    }

    void optionsReadAsTheirCustodyRows_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "ar"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // One name for an option: each of the form's options reads as the chain of
    // custody names it in its sealed row, shown in the window's language, and so
    // as the details and the report name it.
    void optionsReadAsTheirCustodyRows()
    {
        QFETCH(QString, language);
        const ManagerTestHost::InterfaceLanguage shown(m_host.engine(), language);
        const InterfaceTranslators library(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(library.missing().isEmpty());
        openForm(false);
        const QList<QPair<const char*, const char*>> options = {
            {"acquisitionNetworkTrafficCheck", CustodyText::SystemTraffic},
            {"acquisitionHarCheck", CustodyText::ApplicationTraffic},
            {"acquisitionNetLogCheck", CustodyText::NetLog},
            {"acquisitionOnlineReportsCheck", CustodyText::ReportsOnline},
            {"acquisitionRealtimeTimestampCheck", CustodyText::RealtimeTimestamp}};
        for (const auto& [box, row] : options) {
            QVERIFY2(item(QLatin1String(box)), box);
            // The row's name without its value: "Name: %1", "Name : %1".
            QString name = QCoreApplication::translate(CustodyText::Context, row);
            name = name.remove(QStringLiteral("%1")).trimmed();
            name.chop(1);
            QTRY_COMPARE(item(QLatin1String(box))->property("text").toString().toLower(), name.trimmed().toLower());
        }
        QMetaObject::invokeMethod(m_form, "close");
        QTRY_VERIFY(!m_form);
    }

    void batchStartPrefixesTheName()
    {
        openForm(true);
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        record()->setDoNetworkTraffic(false);
        record()->setDoVideoRecording(false);
        m_host.type(item("acquisitionNameField"), QStringLiteral("Shop"));
        QPointer<Acquisition> started = takeRecord();
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(started->name(), QStringLiteral("[bulk] Shop"));
        QVERIFY(!m_host.controller()->useAllProxies());
    }

    void chosenSavedProxyNamesItsOwnExit()
    {
        m_host.controller()->addProxy(QStringLiteral("Office"), QStringLiteral("127.0.0.1"), QStringLiteral("3128"),
                                      QStringLiteral("ada"), QStringLiteral("pw"), QStringLiteral("HTTP"),
                                      QStringLiteral("DE"), QStringLiteral("203.0.113.7"));
        QTRY_COMPARE(m_host.controller()->proxies().size(), 1);
        openForm(false);
        QTRY_COMPARE(item("acquisitionProxyCombo")->property("count").toInt(), 3);
        chooseRoute(1);
        QCOMPARE(item("acquisitionProxyCombo")->property("displayText").toString(),
                 QStringLiteral("Office (DE : 203.0.113.7)"));
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        QPointer<Acquisition> started = takeRecord();
        started->setDoNetworkTraffic(false);
        started->setDoVideoRecording(false);
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(started->ip(), QStringLiteral("DE : 203.0.113.7"));
        const QJsonObject saved = configuredProxyInFile();
        QCOMPARE(saved.value("enabled").toBool(), true);
        QCOMPARE(saved.value("ip").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(saved.value("port").toString(), QStringLiteral("3128"));
        QCOMPARE(saved.value("username").toString(), QStringLiteral("ada"));
        QCOMPARE(m_host.configuration()->proxy->password()->plainPassword(), QStringLiteral("pw"));

        // With Tor checked the box is out of play: the record is saved disabled.
        openForm(false);
        chooseRoute(1);
        QVERIFY(m_host.click(item("acquisitionTorCheck")));
        QVERIFY(!enabled("acquisitionProxyCombo"));
        record()->setDoNetworkTraffic(false);
        record()->setDoVideoRecording(false);
        started = takeRecord();
        QVERIFY(started->isTorEnabled());
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_VERIFY(!m_form);
        QCOMPARE(configuredProxyInFile().value("enabled").toBool(true), false);

        // "Use All" in batch mode: every saved proxy in turn, chosen by the controller.
        openForm(true);
        chooseRoute(1);
        QVERIFY(enabled("acquisitionUseAllCheck"));
        QVERIFY(m_host.click(item("acquisitionUseAllCheck")));
        QVERIFY(!enabled("acquisitionProxyCombo"));
        QVERIFY(!enabled("acquisitionTorCheck"));
        record()->setDoNetworkTraffic(false);
        record()->setDoVideoRecording(false);
        started = takeRecord();
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_VERIFY(!m_form);
        QVERIFY(m_host.controller()->useAllProxies());
        QCOMPARE(configuredProxyInFile().value("enabled").toBool(true), false);
        m_host.controller()->setUseAllProxies(false);
    }

    void i2pAndTorRules()
    {
        openForm(false);
        QVERIFY(m_host.click(item("acquisitionAutomaticTestsCheck")));
        QVERIFY(m_host.click(item("acquisitionWhoisCheck")));
        QVERIFY(record()->doWhois());
        QVERIFY(!item("acquisitionI2pOutproxy"));
        const int last = item("acquisitionProxyCombo")->property("count").toInt() - 1;
        chooseRoute(last);
        QTRY_VERIFY(item("acquisitionI2pOutproxy"));
        QCOMPARE(item("acquisitionI2pOutproxy")->property("text").toString(),
                 m_host.controller()->defaultI2pOutproxy());
        QVERIFY(!checked("acquisitionAutomaticTestsCheck") && !enabled("acquisitionAutomaticTestsCheck"));
        QVERIFY(!checked("acquisitionWhoisCheck") && !enabled("acquisitionWhoisCheck"));
        QVERIFY(!record()->doWhois());
        QVERIFY(!record()->doAutomaticTests());

        // Tor hides the outproxy row while it is checked.
        QVERIFY(m_host.click(item("acquisitionTorCheck")));
        QTRY_VERIFY(!item("acquisitionI2pOutproxy"));
        QVERIFY(enabled("acquisitionWhoisCheck"));
        QVERIFY(m_host.click(item("acquisitionTorCheck")));
        QTRY_VERIFY(item("acquisitionI2pOutproxy"));

        // The trimmed outproxy, no exit address.
        item("acquisitionI2pOutproxy")->setProperty("text", QStringLiteral("  http://outproxy.i2p  "));
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        QPointer<Acquisition> started = takeRecord();
        started->setDoNetworkTraffic(false);
        started->setDoVideoRecording(false);
        QVERIFY(m_host.click(item("acquisitionFormStart")));
        QTRY_COMPARE(ok.count(), 1);
        QVERIFY(started->i2pEnabled());
        QCOMPARE(started->i2pOutproxy(), QStringLiteral("http://outproxy.i2p"));
        QCOMPARE(started->ip(), QString());
    }

    void languageAgentAndCookieConsent()
    {
        m_host.configuration()->setAgents({QStringLiteral("First/1"), QStringLiteral("Second/2")});
        m_host.configuration()->setDefaultAgent(QStringLiteral("Second/2"));
        openForm(false);
        // The agent the box shows is the one the session gets, also untouched.
        QQuickItem* agents = item("acquisitionAgentCombo");
        QCOMPARE(agents->property("currentText").toString(), QStringLiteral("First/1"));
        QCOMPARE(m_host.configuration()->defaultAgent(), QStringLiteral("First/1"));
        agents->setProperty("currentIndex", 1);
        QCOMPARE(m_host.configuration()->defaultAgent(), QStringLiteral("Second/2"));

        QQuickItem* language = item("acquisitionContentLanguageField");
        QCOMPARE(language->property("text").toString(), QStringLiteral("en-US"));
        language->setProperty("text", QString());
        m_host.type(language, QStringLiteral("pt-BR"));
        QCOMPARE(record()->contentLanguage(), QStringLiteral("pt-BR"));

        QCOMPARE(record()->cookieConsentAction(), 0);
        QVERIFY(m_host.click(item("acquisitionCookieConsentCheck")));
        QCOMPARE(record()->cookieConsentAction(), 2);
        QMetaObject::invokeMethod(item("acquisitionCookieConsentAction"), "activated", Q_ARG(int, 1));
        QCOMPARE(record()->cookieConsentAction(), 1);
        QVERIFY(m_host.click(item("acquisitionCookieConsentCheck")));
        QCOMPARE(record()->cookieConsentAction(), 0);
        QMetaObject::invokeMethod(item("acquisitionCookieConsentAction"), "activated", Q_ARG(int, 0));
        QCOMPARE(record()->cookieConsentAction(), 0);
    }

    void dnsOverHttpsChoice()
    {
        m_host.configuration()->setDohServers(QStringLiteral("https://dns.example/dns-query"));
        openForm(false);
        QVERIFY(m_host.click(item("acquisitionDoHButton")));
        QTRY_VERIFY(m_host.popup(QStringLiteral("dohSelector")));
        // Each pop-up takes the place of the one it opens from.
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("dohSelector")});
        QVERIFY(!enabled("dohServers"));
        QVERIFY(m_host.click(item("dohSecureOnly")));
        QVERIFY(enabled("dohServers"));
        // The controller accepts no server list: a message, nothing stored.
        QVERIFY(m_host.click(item("dohOk")));
        QTRY_VERIFY(m_host.popup(QStringLiteral("confirmation")));
        QVERIFY(m_host.popup(QStringLiteral("dohSelector")));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("confirmation")});
        QCOMPARE(record()->dnsOverHttps(), 0);
        QCOMPARE(record()->dnsOverHttpsServers(), QString());
        QMetaObject::invokeMethod(m_host.popup(QStringLiteral("confirmation")), "close");
        QTRY_VERIFY(!m_host.popup(QStringLiteral("confirmation")));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("dohSelector")});

        QVERIFY(m_host.click(item("dohSystem")));
        QVERIFY(!enabled("dohServers"));
        QVERIFY(m_host.click(item("dohOk")));
        QTRY_VERIFY(!m_host.popup(QStringLiteral("dohSelector")));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("acquisitionForm")});
        QCOMPARE(record()->dnsOverHttps(), 0);
        QCOMPARE(record()->dnsOverHttpsServers(), QStringLiteral("https://dns.example/dns-query"));
        QCOMPARE(m_host.configuration()->dohType(), 0);
    }

    // A wheel turn over the options list moves the list, never the form: the
    // fields stay under the pointer that left them; the list shows the options'
    // title whole.
    void wheelOverTheOptionsMovesTheListOnly_data() { ManagerTestHost::addWindowSizeRows(); }

    void wheelOverTheOptionsMovesTheListOnly()
    {
        QFETCH(QSize, size);
        QQuickWindow* window = m_host.window();
        const ManagerTestHost::WindowSize sized(window, size);
        QVERIFY(sized.resized());
        openForm(false);
        QQuickItem* form = item("acquisitionFormViewport");
        QQuickItem* list = item("acquisitionOptionsViewport");
        QQuickItem* name = item("acquisitionNameField");
        QVERIFY(form && list && name);
        // The form has taken its place in the resized window.
        QTRY_COMPARE(m_form->property("height").toReal(),
                     qMin(m_form->property("implicitHeight").toReal(), qreal(size.height() - 48)));
        QTRY_VERIFY(list->height() > 0);
        // The options' title lies wholly inside the list, which clips.
        QQuickItem* title = item("acquisitionOptionsTitle");
        QVERIFY(title);
        QVERIFY(list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                    .contains(title->mapRectToScene(QRectF(0, 0, title->width(), title->height()))));
        const QPointF nameAt = name->mapToScene(QPointF(0, 0));
        const qreal listRoom = list->property("contentHeight").toReal() - list->height();
        // At this size the whole form fits: only the list has more than it shows.
        QVERIFY2(form->property("contentHeight").toReal() <= form->height(),
                 qPrintable(QStringLiteral("%1 > %2, list %3 of %4")
                                .arg(form->property("contentHeight").toReal())
                                .arg(form->height())
                                .arg(list->height())
                                .arg(list->property("contentHeight").toReal())));

        const QPointF point = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        for (int turn = 0; turn < 3; ++turn) {
            QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window, &wheel);
        }
        if (listRoom > 0)
            QTRY_VERIFY(list->property("contentY").toReal() > 0);
        else
            QCOMPARE(list->property("contentY").toReal(), 0.0);
        // Once nothing moves any more (a wheel turn flicks), the form is where it was.
        QTRY_VERIFY(!list->property("moving").toBool() && !form->property("moving").toBool());
        QCOMPARE(form->property("contentY").toReal(), 0.0);
        QCOMPARE(name->mapToScene(QPointF(0, 0)), nameAt);
        // The next click lands in the field that was under the pointer.
        QVERIFY(m_host.click(name));
        QTRY_VERIFY(name->hasActiveFocus());
    }
};

QTEST_MAIN(TestWebAcquisitionForm)
#include "tst_web_acquisition_form.moc"

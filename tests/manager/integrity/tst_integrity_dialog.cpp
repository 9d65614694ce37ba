// Qt Quick Test cases of the integrity dialog (tst_integrity_dialog.qml) with
// the real verifier over a closed case made by 7zz and coreutils. The stand-in
// controller builds the request as the case manager's controller does for a
// closed case and can be told to refuse.

#include "tests/core/integrity/IntegrityFixture.h"
#include "tests/support/ClipboardHelper.h"

#include "manager/controls/ControlTypes.h"
#include "manager/integrity/IntegrityVerifier.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

// Serves the dialog's QML cases from one sealed case on disk and a real verifier over it.
// DialogSetup makes the controller once the QML engine exists and publishes it with a clipboard
// helper as context properties. QML then calls verifyIntegrity, which fills a request and starts
// the verifier, and follows the run through the integrity property.
class DialogController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(IntegrityVerifier* integrity READ integrity CONSTANT)
    Q_PROPERTY(bool refuse MEMBER m_refuse)
    Q_PROPERTY(bool fixtureReady READ fixtureReady CONSTANT)
    Q_PROPERTY(QString lastPassword MEMBER m_lastPassword)

public:
    DialogController() : m_verifier(m_folder.filePath(QStringLiteral("integrity-status.json")))
    {
        // A constructor cannot fail a test, so the outcome of the sealing is kept for QML to read
        // as fixtureReady.
        m_ready = IntegrityFixture::makeSealedCase(m_folder.path(), QStringLiteral("C-1"), {"A-1", "A-2", "A-3"},
                                                   &m_sealed, QStringLiteral("pw"));
    }

    IntegrityVerifier* integrity() { return &m_verifier; }
    bool fixtureReady() const { return m_ready; }

    Q_INVOKABLE bool verifyIntegrity(bool wholeCase, const QString& password)
    {
        // Kept before the refusal is looked at, so a test can read what was entered after a
        // refused call too.
        m_lastPassword = password;
        if (m_refuse)
            return false;
        IntegrityCheck::Request request;
        request.caseId = QStringLiteral("C-1");
        request.caseDirectory = m_sealed.caseDirectory;
        request.workRoot = m_folder.filePath(QStringLiteral("temp"));
        request.password = password;
        request.wholeCase = wholeCase;
        request.verifyCasePackage = true;
        request.verifyCaseHashList = wholeCase;
        request.casePackage = m_sealed.casePackage;
        // Without wholeCase the request holds the first acquisition, A-1, and leaves out the
        // case's hash list; the case package is asked for either way.
        request.acquisitions = wholeCase ? m_sealed.acquisitions : m_sealed.acquisitions.mid(0, 1);
        return m_verifier.start(request);
    }

private:
    // Declared before the verifier, whose state path is built from it, and destroyed after it, so
    // the folder is still there when the verifier ends.
    QTemporaryDir m_folder;
    IntegrityVerifier m_verifier;
    IntegrityFixture::SealedCase m_sealed;
    bool m_ready = false;
    bool m_refuse = false;
    QString m_lastPassword;
};

class DialogSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        ControlTypes::registerTypes();
        m_controller = std::make_unique<DialogController>();
        engine->rootContext()->setContextProperty(QStringLiteral("testController"), m_controller.get());
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), &m_clipboard);
    }

private:
    std::unique_ptr<DialogController> m_controller;
    ClipboardHelper m_clipboard;
};

QUICK_TEST_MAIN_WITH_SETUP(integrity_dialog, DialogSetup)
#include "tst_integrity_dialog.moc"

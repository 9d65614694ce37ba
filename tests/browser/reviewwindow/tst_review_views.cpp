// Qt Quick Test cases of the review window's views (views/tst_*.qml): their
// logic libraries, the file menu, the password dialog, the zoomable image view
// and the evidence browser panel, from the program's resources at "qrc:/".

#include "ReviewFixtures.h"
#include "shared/tables/TableModel.h"
#include "shared/tables/TableViewModel.h"
#include "tests/browser/qml/ControllerStandIn.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest/quicktest.h>

namespace {

// The mail window's list in small: a check-box column that marks a row and
// five text columns, the first a moment with shorter forms.
class MailListStandIn : public TableModel
{
public:
    explicit MailListStandIn(QObject* parent) : TableModel(&m_list, parent)
    {
        addColumn(QStringLiteral("Mark"), Enums::DataType::Bool, 100);
        for (const char* header : {"TimeStamp", "Sender", "Receiver", "Folder", "Subject"})
            addColumn(QString::fromLatin1(header), Enums::DataType::String, 150);
        for (int i = 0; i < 4; ++i) {
            auto* row = new QObject(parent);
            row->setProperty("mark", i == 1);
            row->setProperty("subject", QStringLiteral("Subject %1").arg(i));
            m_list.append(row);
        }
    }

    QString GetData(const int& column, QObject* row) const override
    {
        if (column == 0)
            return row->property("mark").toBool() ? QStringLiteral("1") : QStringLiteral("0");
        if (column == 1)
            return QStringLiteral("18 December 2026 - 10:00:00.123 UTC");
        // A sender longer than its column.
        if (column == 2 && row == rowAt(0))
            return QStringLiteral("Hans-Joachim Müller-Lüdenscheidt <hans-joachim.mueller@example.org>");
        return column == 5 ? row->property("subject").toString() : QStringLiteral("cell %1").arg(column);
    }

    // The time stamp's shorter forms, as a moment's.
    QStringList GetShorterForms(const int& column, QObject*) const override
    {
        return column == 1 ? QStringList{QStringLiteral("18 Dec 2026 10:00:00 UTC"), QStringLiteral("10:00 UTC")}
                           : QStringList();
    }

    bool SetData(const QModelIndex& index, const QVariant& value) override
    {
        QObject* row = rowAt(index.row());
        if (!row || index.column() != 0)
            return false;
        row->setProperty("mark", value.toBool());
        return true;
    }

private:
    QList<QObject*> m_list;
};

} // namespace

// The mail controller as the table reaches it: its list model.
class MailControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)

public:
    explicit MailControllerStandIn(QObject* model) : m_model(model) {}
    QObject* model() const { return m_model; }

private:
    QObject* m_model;
};

class ReviewViewsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        const QString large = m_images.filePath(QStringLiteral("large.png"));
        const QString small = m_images.filePath(QStringLiteral("small.png"));
        const QString damaged = m_images.filePath(QStringLiteral("damaged.png"));
        ReviewFixtures::writeFile(large, ReviewFixtures::png(1568, 1168));
        ReviewFixtures::writeFile(small, ReviewFixtures::png(100, 50));
        ReviewFixtures::writeFile(damaged, ReviewFixtures::png(100, 50).left(60));
        QQmlContext* context = engine->rootContext();
        m_controller.setMailController(&m_mailController);
        context->setContextProperty(QStringLiteral("kalvent"), &m_controller);
        context->setContextProperty(QStringLiteral("mailTable"), &m_mailTable);
        context->setContextProperty(QStringLiteral("fixtureImages"),
                                    QVariantMap{{QStringLiteral("large"), QUrl::fromLocalFile(large)},
                                                {QStringLiteral("small"), QUrl::fromLocalFile(small)},
                                                {QStringLiteral("damaged"), QUrl::fromLocalFile(damaged)}});
    }

private:
    ControllerStandIn m_controller;
    QObject m_owner;
    MailListStandIn m_mailList{&m_owner};
    TableViewModel m_mailTable{&m_mailList, &m_owner};
    MailControllerStandIn m_mailController{&m_mailTable};
    QTemporaryDir m_images;
};

QUICK_TEST_MAIN_WITH_SETUP(review_views, ReviewViewsSetup)
#include "tst_review_views.moc"

#pragma once

// The answers of a test to the modal dialogs of its own process, polled on
// the interface thread.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the next modal dialogs of this process: one save dialog with the
// path (empty: cancelled), an overwrite question with Yes, a message box by
// keeping its text and title. The save dialog's proposed name and the folder it
// opened in are kept, and `onSaveDialog` runs when it is first seen;
// `onMessage` sees each message box as it is shown.
class DialogAnswer : public QObject
{
public:
    explicit DialogAnswer(const QString& path) : m_path(path)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswer::poll);
        m_timer.start(50);
    }
    QString proposed;
    QString folder;
    QStringList messages;
    QStringList titles;
    bool saveDialogSeen = false;
    std::function<void()> onSaveDialog;
    // Runs with each message box it answers, before the answer.
    std::function<void(QMessageBox*)> onMessage;
    // The button taken in a question that offers it.
    QMessageBox::StandardButton choice = QMessageBox::NoButton;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // One save dialog per answer, tried again while it stays open.
            if (saveDialogSeen && dialog != m_dialog)
                return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!saveDialogSeen) {
                saveDialogSeen = true;
                m_dialog = dialog;
                if (name)
                    proposed = name->text();
                folder = dialog->directory().absolutePath();
                if (onSaveDialog)
                    onSaveDialog();
            }
            if (m_path.isEmpty()) {
                dialog->reject();
                return;
            }
            if (name)
                name->setText(m_path);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (onMessage)
                onMessage(box);
            if (choice != QMessageBox::NoButton && (box->standardButtons() & choice)) {
                messages.append(box->text());
                titles.append(box->windowTitle());
                box->button(choice)->click();
                return;
            }
            if (box->standardButtons() & QMessageBox::Yes) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            messages.append(box->text());
            titles.append(box->windowTitle());
            box->accept();
        }
    }
    QString m_path;
    QPointer<QFileDialog> m_dialog;
    QTimer m_timer;
};

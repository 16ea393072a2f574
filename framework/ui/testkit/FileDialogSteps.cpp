/*
 * Drives a QFileDialog from a test while the dialog's own modal loop is running. InTheFileDialog
 * queues a step before the dialog is opened, and ListFolder, called from such a step, pumps events
 * until the folder model knows the files.
 */
#include "framework/ui/testkit/FileDialogSteps.h"

#include "framework/platform/tests/support/CaseObject.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The folder model lists and types its entries on a thread of its own.
constexpr int kListingLimitMs = 10000;
constexpr int kEventSliceMs = 50;

} // namespace

void InTheFileDialog(const std::function<void(QFileDialog*)>& step)
{
    // The zero timer fires once an event loop runs, which is the dialog's own when the caller
    // opens it next.
    QTimer::singleShot(0, CaseObject(), [step] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        step(dialog);
    });
}

QStringList ListFolder(QFileDialog* dialog, const QString& folder, const QStringList& names)
{
    const QString everything = QStringLiteral("Všechny soubory (*)");
    dialog->setNameFilters(dialog->nameFilters() << everything);
    dialog->selectNameFilter(everything);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setDirectory(folder);
    const auto* model = dialog->findChild<QFileSystemModel*>();
    // Without a model the failure is recorded, the loop is passed over and the list comes back
    // empty.
    EXPECT_TRUE(model);
    QStringList types;
    QElapsedTimer waited;
    waited.start();
    while (model && waited.elapsed() < kListingLimitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        // The list is built anew on each pass, so it never holds a type twice.
        types.clear();
        for (const QString& name : names) {
            const QModelIndex index = model->index(QDir(folder).filePath(name));
            if (index.isValid() && !model->type(index).isEmpty())
                types << model->type(index);
        }
        if (types.size() == names.size())
            break;
    }
    return types;
}

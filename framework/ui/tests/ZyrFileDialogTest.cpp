#include "framework/ui/ZyrFileDialog.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrDialogTemplate.h"
#include "framework/ui/ZyrRecordView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the step inside the dialog that the next DoModal opens.
void InTheDialog(const std::function<void(QFileDialog*)>& step)
{
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        step(dialog);
    });
}

TEST(FileDialogTest, AMultiSelectionReturnsManyFiles)
{
    QTemporaryDir folder;
    QStringList names;
    // More than a 260-character buffer could hold.
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("protokol-kontroly-skladu-%1.rtf").arg(i, 2, 10, QLatin1Char('0'));
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        names << u'"' + name + u'"';
    }
    CZyrFileDialog dialog(true, QStringLiteral("rtf"), QString(), true,
                          QStringLiteral("Protokoly (*.rtf)|*.rtf|Vše|*.*||"));
    InTheDialog([&](QFileDialog* fileDialog) {
        EXPECT_EQ(fileDialog->nameFilters(),
                  QStringList({QStringLiteral("Protokoly (*.rtf)"), QStringLiteral("Vše (*.*)")}));
        fileDialog->setDirectory(folder.path());
        fileDialog->findChild<QLineEdit*>()->setText(names.join(u' '));
        static_cast<QDialog*>(fileDialog)->accept();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathNames().size(), 30);
    EXPECT_GT(dialog.GetPathNames().join(QString()).size(), 260);
}

TEST(FileDialogTest, TheFolderBrowserStartsAtItsFolderAndCancelKeepsThePath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Mapy/SJTSK")));
    const QString initial = QDir(folder.path()).filePath(QStringLiteral("Mapy"));
    CZyrFolderDialog browser(QStringLiteral("Složka map"), initial);
    InTheDialog([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->selectedFiles().value(0), initial);
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_EQ(browser.DoModal(), IDOK);
    EXPECT_EQ(browser.GetPath(), initial);

    browser.SetInitialFolder(QDir(initial).filePath(QStringLiteral("SJTSK")));
    InTheDialog([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    EXPECT_EQ(browser.GetPath(), initial);
}

QWidget* MakeEdit(const CZyrControlDecl&)
{
    return new QLineEdit;
}

TEST(FileDialogTest, TheTemplateReaderGivesADeclaredFormsDesignSize)
{
    static constexpr int kDialog = 1999;
    CZyrDialogTemplate::Register(kDialog, [] {
        auto* form = new CZyrRecordView(kDialog);
        form->SetLayout({{.id = 1, .field = MakeEdit, .label = QStringLiteral("Název:")},
                         {.id = 2, .field = MakeEdit, .label = QStringLiteral("Kód:")}});
        return form;
    });
    CZyrRecordView same(kDialog);
    same.SetLayout({{.id = 1, .field = MakeEdit, .label = QStringLiteral("Název:")},
                    {.id = 2, .field = MakeEdit, .label = QStringLiteral("Kód:")}});
    const CZyrDialogTemplate reader(kDialog);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(reader.GetSize(), same.sizeHint());
    EXPECT_FALSE(CZyrDialogTemplate(1998).IsLoaded());
}

} // namespace

/*
 * Runs the file dialog, the folder browser and the dialog template reader against real temporary
 * folders and small forms. Each step that acts on the open dialog is handed to InTheFileDialog
 * before DoModal, because DoModal returns only once that step has accepted or rejected the dialog.
 * The results are then read from the dialog object. The listing test wraps the whole modal run in
 * an inotify watch, so that it can tell which files were opened meanwhile.
 */
#include "framework/ui/dialogs/ZyrFileDialog.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/dialogs/ZyrDialogTemplate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/FileDialogSteps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(FileDialogTest, AMultiSelectionReturnsManyFiles)
{
    QTemporaryDir folder;
    QStringList names;
    // More than a 260-character buffer could hold.
    for (int i = 0; i < 30; ++i) {
        // Padded to two digits, so 7 gives "07" and each name has 31 characters: thirty names make
        // 930 even without their folder.
        const QString name = QStringLiteral("protokol-kontroly-skladu-%1.rtf").arg(i, 2, 10, QLatin1Char('0'));
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // QFileDialog takes several names from its edit only when each one is quoted.
        names << u'"' + name + u'"';
    }
    CZyrFileDialog dialog(true, QStringLiteral("rtf"), QString(), true,
                          QStringLiteral("Protokoly (*.rtf)|*.rtf|Vše|*.*||"));
    InTheFileDialog([&](QFileDialog* fileDialog) {
        // A filter name without its pattern gets it appended, "Vše" becoming "Vše (*.*)"; one that
        // already shows it stays as it is.
        EXPECT_EQ(fileDialog->nameFilters(),
                  QStringList({QStringLiteral("Protokoly (*.rtf)"), QStringLiteral("Vše (*.*)")}));
        fileDialog->setDirectory(folder.path());
        fileDialog->findChild<QLineEdit*>()->setText(names.join(u' '));
        // QFileDialog redeclares accept() as protected, so the call goes through QDialog, where it
        // is public; being virtual, it still runs the file dialog's own.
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
    InTheFileDialog([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->selectedFiles().value(0), initial);
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_EQ(browser.DoModal(), IDOK);
    EXPECT_EQ(browser.GetPath(), initial);

    // The new start folder differs from the accepted path, so a cancelled run that took over its
    // start folder would show here as Mapy/SJTSK.
    browser.SetInitialFolder(QDir(initial).filePath(QStringLiteral("SJTSK")));
    InTheFileDialog([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    EXPECT_EQ(browser.GetPath(), initial);
}

// The names of the folder's files that anything in the process or beside it opened while the step
// ran, as the kernel reports them.
QStringList FilesOpenedDuring(const QString& folder, const std::function<void()>& step)
{
    // Non-blocking, so that read() fails once the queue is empty and ends the loop below; a
    // blocking read would wait there forever.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // ASSERT_GE returns without a value and so cannot stand in a function that returns a list.
    EXPECT_GE(watch, 0);
    EXPECT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    step();
    QStringList opened;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Opening the watched folder itself, as a listing must, is reported without a name and
            // is not counted.
            if (event->len > 0)
                opened << QFile::decodeName(event->name);
            // Events vary in length: len counts the name with its padding, so the next event
            // starts right behind it.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return opened;
}

TEST(FileDialogTest, ListingAFolderOpensNoneOfItsFiles)
{
    // A folder as the program's own: the embedded database with its journal files beside it.
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const std::vector<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("QelZyr.sqlite"), QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0')},
        {QStringLiteral("QelZyr.sqlite-wal"), QByteArray("\x37\x7f\x06\x82", 4) + QByteArray(28, '\0')},
        {QStringLiteral("QelZyr.sqlite-shm"), QByteArray(32768, '\0')},
        {QStringLiteral("smlouva.pdf"), QByteArrayLiteral("%PDF-1.4\n")},
        {QStringLiteral("poznamky"), QByteArrayLiteral("text bez přípony\n")},
    };
    QStringList names;
    for (const auto& [name, bytes] : files) {
        // Closed at the end of each pass, before the watch starts, so these opens are not
        // reported.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        names << name;
    }
    CZyrFileDialog dialog(true, QStringLiteral("pdf"), QString(), false, QStringLiteral("PDF soubor (*.pdf)|*.pdf||"));
    QStringList types;
    const QStringList opened = FilesOpenedDuring(folder.path(), [&] {
        InTheFileDialog([&](QFileDialog* fileDialog) {
            types = ListFolder(fileDialog, folder.path(), names);
            fileDialog->reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    });
    // An empty listing would open nothing either, so each file must have got its type before the
    // next check means anything.
    EXPECT_EQ(types.size(), names.size()) << types.join(u',').toStdString();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u',').toStdString();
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
    // The expected size comes from a second form with the same declaration, not from fixed pixels,
    // which would change with font and style.
    EXPECT_EQ(reader.GetSize(), same.sizeHint());
    EXPECT_FALSE(CZyrDialogTemplate(1998).IsLoaded());
}

} // namespace ZYR_UNITY_ID
} // namespace

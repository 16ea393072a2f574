/*
 * Answers the installer's questions with modal Qt windows, each living only for its call, except
 * the progress window, which the caller owns. RunWizard passes this prompt into the wizard, so the
 * folder page's browse button comes back to ChooseFolder here.
 */
#include "setup/view/ZyrSetWidgetPrompt.h"

#include "setup/view/ZyrSetProgress.h"
#include "setup/view/ZyrSetSheetEx.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace {

// A window system elides a caption wider than its window: the box is as wide as its caption in a bold title bar,
// with room beside it for the bar's icon and three buttons, each about as wide as two lines are high.
void FitCaption(QMessageBox& box)
{
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A caption 200 pixels wide in a font 16 high needs 200 + 4 * 2 * 16 = 328.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // The message box takes its size from its grid layout, so the width is forced by a spacer of
    // no height in a new row across all columns.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void CZyrSetWidgetPrompt::ShowBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    FitCaption(box);
    box.exec();
}

bool CZyrSetWidgetPrompt::Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool defaultYes)
{
    const bool yesNo = buttons == EZyrSetButtons::YesNo;
    const QMessageBox::StandardButton yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Warning, caption, text, yes | no);
    // Enter takes the default button. Esc gives No or Cancel, so leaving the box counts as a
    // refusal.
    box.setDefaultButton(defaultYes ? yes : no);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    FitCaption(box);
    return box.exec() == yes;
}

std::optional<QString> CZyrSetWidgetPrompt::RunWizard(const QString& defaultFolder, bool pathOnly)
{
    CZyrSetSheetEx sheet(*this, defaultFolder, CZyrSetSheetEx::HasHighColorDisplay());
    sheet.AddPages(pathOnly);
    // A wizard left early gives nullopt, which the caller can tell from a folder. The folder is
    // read while the sheet and its page still live.
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    return sheet.GetWizardFolder();
}

QString CZyrSetWidgetPrompt::ChooseFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(nullptr, title, QString(), QFileDialog::ShowDirsOnly);
}

std::unique_ptr<CZyrSetProgressView> CZyrSetWidgetPrompt::CreateProgress(int captionId)
{
    auto progress = std::make_unique<CZyrSetProgress>(captionId);
    progress->Create();
    return progress;
}

std::unique_ptr<QTranslator> CZyrSetWidgetPrompt::InstallQtTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    // installTranslator does not take ownership, so the caller has to keep the returned object. If
    // either step fails, the translator is destroyed here.
    if (!translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

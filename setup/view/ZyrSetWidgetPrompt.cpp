#include "setup/view/ZyrSetWidgetPrompt.h"

#include "setup/view/ZyrSetProgress.h"
#include "setup/view/ZyrSetSheetEx.h"

#include <QFileDialog>
#include <QMessageBox>

void CZyrSetWidgetPrompt::ShowBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool CZyrSetWidgetPrompt::Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool defaultYes)
{
    const bool yesNo = buttons == EZyrSetButtons::YesNo;
    const QMessageBox::StandardButton yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Warning, caption, text, yes | no);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == yes;
}

std::optional<QString> CZyrSetWidgetPrompt::RunWizard(const QString& defaultFolder, bool pathOnly)
{
    CZyrSetSheetEx sheet(*this, defaultFolder, CZyrSetSheetEx::HasHighColorDisplay());
    sheet.AddPages(pathOnly);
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

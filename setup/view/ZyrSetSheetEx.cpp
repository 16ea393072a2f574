/*
 * Builds the wizard in two stages: the constructor sets the buttons and loads the pictures, then
 * AddPages creates the pages. AddPages has to run before exec(), and GetWizardFolder gives an
 * empty string until it has. With the folder page alone, the pointers to the other two pages stay
 * null.
 */
#include "setup/view/ZyrSetSheetEx.h"

#include "setup/ZyrSetStrings.h"
#include "setup/view/ZyrSetPageExFinish.h"
#include "setup/view/ZyrSetPageExIntro.h"
#include "setup/view/ZyrSetPageExPath.h"

#include <QGuiApplication>
#include <QScreen>

CZyrSetSheetEx::CZyrSetSheetEx(CZyrSetPrompt& prompt, const QString& defaultFolder, bool highColour)
    : m_prompt(prompt), m_strDefaultFolder(defaultFolder)
{
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(ZyrSetString(kIdsSetAppTitle));
    setButtonText(QWizard::BackButton, QStringLiteral("< Zpět"));
    setButtonText(QWizard::NextButton, QStringLiteral("Další >"));
    setButtonText(QWizard::FinishButton, QStringLiteral("Dokončit"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Storno"));
    if (highColour) {
        m_watermark = QPixmap(QStringLiteral(":/setup/watermark256.png"));
        setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/setup/header256.png")));
    } else {
        m_watermark = QPixmap(QStringLiteral(":/setup/watermark16.png"));
        setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/setup/header16.png")));
    }
    // The caption follows the page shown. With no current page the last caption stays.
    connect(this, &QWizard::currentIdChanged, this, [this] {
        if (const QWizardPage* page = currentPage())
            setWindowTitle(page->windowTitle());
    });
}

bool CZyrSetSheetEx::HasHighColorDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Depth is in bits: 8 bits are 256 colours and still take the 16-colour pictures, 24 bits take
    // the others. No screen counts as few colours.
    return screen && screen->depth() > 8;
}

void CZyrSetSheetEx::AddPages(bool pathOnly)
{
    // The pages are bare pointers because addPage gives them to the wizard, which deletes them.
    m_pPath = new CZyrSetPageExPath(m_prompt, m_strDefaultFolder);
    if (pathOnly) {
        addPage(m_pPath);
        return;
    }
    m_pIntro = new CZyrSetPageExIntro;
    m_pFinish = new CZyrSetPageExFinish;
    // The first and the last page frame the wizard with the watermark; the folder page between them
    // keeps its width for the folder.
    m_pIntro->setPixmap(QWizard::WatermarkPixmap, m_watermark);
    m_pFinish->setPixmap(QWizard::WatermarkPixmap, m_watermark);
    addPage(m_pIntro);
    addPage(m_pPath);
    addPage(m_pFinish);
}

QString CZyrSetSheetEx::GetWizardFolder() const
{
    return m_pPath ? m_pPath->GetFolder() : QString();
}

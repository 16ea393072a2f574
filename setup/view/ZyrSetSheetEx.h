#pragma once

#include <QPixmap>
#include <QWizard>

class CZyrSetPageExFinish;
class CZyrSetPageExIntro;
class CZyrSetPageExPath;
class CZyrSetPrompt;

// The installer's wizard: the introduction, the target folder and the final page, or the folder
// page alone when the program's update started the installer.
class CZyrSetSheetEx : public QWizard
{
public:
    // highColour: the pictures of many colours, else those of 16.
    CZyrSetSheetEx(CZyrSetPrompt& prompt, const QString& defaultFolder, bool highColour);

    void AddPages(bool pathOnly);
    // The folder of the path page, normalised.
    QString GetWizardFolder() const;
    CZyrSetPageExPath* GetPathPage() const { return m_pPath; }

    // The screen shows more than 256 colours.
    static bool HasHighColorDisplay();

private:
    CZyrSetPrompt& m_prompt;
    QString m_strDefaultFolder;
    QPixmap m_watermark;
    CZyrSetPageExIntro* m_pIntro = nullptr;
    CZyrSetPageExPath* m_pPath = nullptr;
    CZyrSetPageExFinish* m_pFinish = nullptr;
};

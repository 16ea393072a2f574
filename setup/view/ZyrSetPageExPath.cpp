/*
 * Keeps the target folder in one line edit: the constructor fills it, the browse button may
 * replace it, and GetFolder normalises whatever stands there when the wizard asks for the result.
 */
#include "setup/view/ZyrSetPageExPath.h"

#include "setup/ZyrSetFolder.h"
#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetStrings.h"
#include "ui_ZyrSetPageExPath.h"

CZyrSetPageExPath::CZyrSetPageExPath(CZyrSetPrompt& prompt, const QString& folder)
    : CZyrSetPage(kIdsSetPathCaption), m_prompt(prompt), m_ui(std::make_unique<Ui::ZyrSetPageExPath>())
{
    m_ui->setupUi(this);
    m_ui->folder->setText(folder);
    connect(m_ui->browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
}

CZyrSetPageExPath::~CZyrSetPageExPath() = default;

QString CZyrSetPageExPath::GetFolder()
{
    const QString folder = ZyrSetFolder::Normalised(m_ui->folder->text());
    m_ui->folder->setText(folder);
    return folder;
}

void CZyrSetPageExPath::OnBrowse()
{
    // An empty answer means the chooser was cancelled, and the folder already in the page stays.
    if (const QString chosen = m_prompt.ChooseFolder(QStringLiteral("Vyberte adresář")); !chosen.isEmpty())
        m_ui->folder->setText(chosen);
}

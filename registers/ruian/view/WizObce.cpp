/*
 * Declares the folder page for the import of municipalities and ORPs, and a sheet holding that one
 * page. The base class supplies the behaviour: the download hint, browsing and the normalised
 * folder. What is set here is the texts, the list of files to prepare and the call that runs the
 * sheet and returns the folder.
 */
#include "registers/ruian/view/WizObce.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/ruian/view/RuianCaptionIds.h"
#include "registers/ruian/view/RuianControlIds.h"
#include "registers/ruian/view/RuianFolderField.h"

namespace {

// Five files are asked for, two more than for the address points, because each ORP is also linked
// to its district and region. The last label warns that the previous rows go, so it has to stay in
// step with what the import deletes.
const CZyrFormDecl kDeclaration{
    .templateId = CWizObceInfo::kTemplate,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Do databáze bude vložen seznam obcí a obcí s rozš. půs. z RÚIAN."},
            {.id = kRuianWebHint, .field = ZyrTextField},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Do vybraného adresáře uložte následující csv soubory číselníků ISÚI:"},
            {.id = kRuianFiles,
             .field = ZyrTextField,
             .label = "UI_OBEC.csv\nUI_POU.csv\nUI_ORP.csv\nUI_OKRES.csv\nUI_VUSC.csv"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Zadejte název vybraného adresáře/složky:"},
            {.id = kFileName, .field = RuianFolderField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Číselníky ISÚI budou vloženy do číselníků obcí a obcí s rozš. půs."},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Předchozí obce a obce s rozš. půs. budou odstraněny."},
        },
};

} // namespace

// The base constructor puts the web address in place of %1, so the hint must keep that mark.
CWizObceInfo::CWizObceInfo()
    : CWizRuianInfo(kDeclaration, kStrObceWizardTitle, kStrObceWizardSubtitle,
                    "Soubory csv číselníků ISÚI stáhněte z internetových stránek RÚIAN:\n%1\n"
                    "a uložte je do vybraného adresáře.")
{
    setWindowTitle(QStringLiteral("Obce a obce s rozš. půs. z RÚIAN"));
}

CWizObce::CWizObce(QWidget* parent) : CZyrPropertySheetEx(kStrObceWizardTitle, parent) {}

void CWizObce::AddPages()
{
    AddPage(&m_pageInfo);
}

bool CWizObce::Ask(QString& folder)
{
    return RuianAskFolder(*this, m_pageInfo, folder);
}

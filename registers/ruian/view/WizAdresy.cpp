/*
 * Describes the folder page of the address import as a table of controls and wraps it in a
 * one-page sheet. The shared base page works the controls by their ids. Ask hands sheet and page
 * to the shared runner, which adds the page, shows the sheet and reads the folder out once the
 * user has finished.
 */
#include "registers/ruian/view/WizAdresy.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/ruian/view/RuianCaptionIds.h"
#include "registers/ruian/view/RuianControlIds.h"
#include "registers/ruian/view/RuianFolderField.h"

namespace {

// The base page finds its controls by id: kRuianWebHint has no label because the base constructor
// writes its text, and kFileName must be a QLineEdit, as FolderEdit casts it to one.
const CZyrFormDecl kDeclaration{
    .templateId = CWizAdresyInfo::kTemplate,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Do databáze bude vložen seznam adresních míst z RÚIAN."},
            {.id = kRuianWebHint, .field = ZyrTextField},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Do vybraného adresáře uložte následující csv soubory číselníků ISÚI:"},
            {.id = kRuianFiles, .field = ZyrTextField, .label = "UI_OBEC.csv\nUI_POU.csv\nUI_ORP.csv"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Zadejte název vybraného adresáře/složky:"},
            {.id = kFileName, .field = RuianFolderField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Adresní místa budou vložena do budov a areálů a do mapových bodů."},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Adresní místa nesmí být již v databázi uložena."},
        },
};

} // namespace

CWizAdresyInfo::CWizAdresyInfo()
    : CWizRuianInfo(kDeclaration, kStrAdresyWizardTitle, kStrAdresyWizardSubtitle,
                    "Adresní místa celé České republiky stáhněte z internetových stránek RÚIAN:\n%1\n"
                    "Soubory csv obcí, jejichž adresní místa chcete vložit, uložte do vybraného adresáře.")
{
    setWindowTitle(QStringLiteral("Adresní místa z RÚIAN"));
}

CWizAdresy::CWizAdresy(QWidget* parent) : CZyrPropertySheetEx(kStrAdresyWizardTitle, parent) {}

void CWizAdresy::AddPages()
{
    AddPage(&m_pageInfo);
}

// The runner calls AddPages itself, so callers must not. After a cancel the folder stays as it was
// passed in.
bool CWizAdresy::Ask(QString& folder)
{
    return RuianAskFolder(*this, m_pageInfo, folder);
}

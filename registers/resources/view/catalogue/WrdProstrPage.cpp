/*
 * Keeps the catalogue choices as "A"/"N" strings and shows them as check boxes on a one-page
 * wizard. Code outside the page reads and sets a choice by control id, which is turned into an
 * array position through the id table; the data exchange walks the same table. Choices can
 * therefore be preset before the page is shown and read back after it closes.
 */
#include "registers/resources/view/catalogue/WrdProstrPage.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"

#include <algorithm>

namespace {

// The place in this table is the place in m_options: kWrdTextovyPopis stands fourth, so its value
// is m_options[3]. The table must hold kOptionCount ids, because DoDataExchange indexes both
// arrays with one counter.
constexpr std::array<int, 9> kOptionIds{
    kWrdZakladniIdentifikace, kWrdObecneParametry,  kWrdObsahSoupravy,    kWrdTextovyPopis, kWrdUcetniPolozky,
    kWrdParametryPolozky,     kWrdPolozkyVsechUzlu, kWrdNenuloveMnozstvi, kWrdNovaStranka,
};

// The accounting-item choices that a resource's caller fixes.
constexpr std::array<int, 3> kLockedIds{kWrdUcetniPolozky, kWrdPolozkyVsechUzlu, kWrdNenuloveMnozstvi};

const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");

const CZyrFormDecl kDeclaration{
    .templateId = CWrdProstrPage::kTemplate,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Zvolte, jaké části katalogu prostředků se budou generovat:",
             .fill = EZyrFill::Row},
            {.id = kWrdZakladniIdentifikace, .field = ZyrCheckField, .label = "Základní identifikace"},
            {.id = kWrdObecneParametry, .field = ZyrCheckField, .label = "Obecné parametry prostředku"},
            {.id = kWrdObsahSoupravy, .field = ZyrCheckField, .label = "Obsah soupravy"},
            {.id = kWrdTextovyPopis, .field = ZyrCheckField, .label = "Textový popis"},
            {.id = kWrdUcetniPolozky, .field = ZyrCheckField, .label = "Účetní položky prostředku"},
            {.id = kWrdParametryPolozky, .field = ZyrCheckField, .label = "Konkrétní parametry účetní položky"},
            {.id = kWrdPolozkyVsechUzlu, .field = ZyrCheckField, .label = "Účetní položky zobrazit ze všech uzlů"},
            {.id = kWrdNenuloveMnozstvi,
             .field = ZyrCheckField,
             .label = "Jen účetní položky s nenulovým účetním množ."},
            {.id = kWrdNovaStranka, .field = ZyrCheckField, .label = "Každý záznam katalogu začít na nové stránce"},
        },
};

// An id missing from the table gives 9, one past the last option, and the at() in IsOn and SetOn
// then throws std::out_of_range.
std::size_t OptionIndex(int controlId)
{
    return std::size_t(std::find(kOptionIds.begin(), kOptionIds.end(), controlId) - kOptionIds.begin());
}

} // namespace

CWrdProstrPage::CWrdProstrPage() : CZyrPropertyPageEx(kDeclaration, 0, kStrNastavitKatalog, kStrMoznostiKatalogu)
{
    setWindowTitle(QStringLiteral("Nastavit generování katalogu"));
    // The strings would otherwise start empty, which is neither of the two values exchanged with
    // the boxes.
    m_options.fill(kNo);
    SetOn(kWrdNenuloveMnozstvi, true);
}

bool CWrdProstrPage::IsOn(int controlId) const
{
    return m_options.at(OptionIndex(controlId)) == kYes;
}

void CWrdProstrPage::SetOn(int controlId, bool on)
{
    m_options.at(OptionIndex(controlId)) = on ? kYes : kNo;
}

bool CWrdProstrPage::OnInitDialog()
{
    const bool ok = CZyrPropertyPageEx::OnInitDialog();
    // Passing false copies from m_options to the boxes, so choices made earlier through SetOn
    // appear.
    UpdateData(false);
    return ok;
}

bool CWrdProstrPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWrdProstrPage::UpdateControls()
{
    // Locking hides the boxes but leaves their values alone, so IsOn still answers what SetOn
    // stored.
    for (const int id : kLockedIds)
        ZyrShowControl(GetControl(id), !m_bLocked);
    return CZyrPropertyPageEx::UpdateControls();
}

void CWrdProstrPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    for (std::size_t option = 0; option < kOptionCount; ++option)
        DDX_CheckAN(pDX, kOptionIds[option], m_options[option]);
}

CWrdProstrSheet::CWrdProstrSheet(QWidget* parent) : CZyrPropertySheetEx(kStrNastavitKatalog, parent) {}

void CWrdProstrSheet::AddPages()
{
    // The page is a member of the sheet, so its choices stay readable for as long as the sheet
    // exists.
    AddPage(&m_page);
}

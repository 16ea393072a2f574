/*
 * Builds the one-page wizard in which the user picks the TPKV checks to run, the node and the
 * dates of change. The sheet chooses a page variant by the node's designation, and each variant
 * hands its own form declaration and title to the shared page constructor. The choices live in the
 * page's members as "A" or "N"; DoDataExchange moves them to and from the controls, and Offers
 * decides which kinds take part. GetChoice and IsNothingSelected read the members alone, so the
 * controls must be transferred with UpdateData(true) before their answers reflect the screen.
 */
#include "stock/checks/view/TpkvCheckPage.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/checks/view/CheckPageParts.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

#include <initializer_list>
#include <vector>

namespace {

// Selection is tested by comparing with kYes, so a value other than "A" counts as not selected.
const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");

CZyrControlDecl Check(int id, const char* caption)
{
    return {.id = id, .field = ZyrCheckField, .label = QString::fromUtf8(caption), .fill = EZyrFill::Row};
}

// The kind is used as the index into kTpkvKinds, so the enum and the table must keep the same
// order. A variant that needs another caption passes the same checkId with its own text to the
// overload above.
CZyrControlDecl Check(ETpkvKind kind)
{
    return Check(kTpkvKinds[kind].checkId, kTpkvKinds[kind].caption);
}

void AddTexts(std::vector<CZyrControlDecl>& controls, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        controls.push_back(CheckText(line));
}

// The buttons, the node and the dates under the kinds.
void AddSelection(std::vector<CZyrControlDecl>& controls, bool tpkvOnly)
{
    // A page of all kinds puts the TPKV-only choice on the archiving's row and the buttons on the rows of the code
    // lists, so that it shows whole on the screen under a title bar; the short one puts the buttons under its kinds.
    if (tpkvOnly) {
        controls.push_back(
            Check(kTpkvCheckOnlyTpkv, "Pro kontrolu vybrat pouze záznamy zařazené do evidenčních skladů TPKV"));
        // A row that names another control's id places this control beside it. With tpkvOnly set,
        // the archiving, kTpkvNd and kTpkvUcelUziti check boxes must therefore be declared on the
        // page too; AddCommonKinds adds them before this function runs.
        controls.back().row = kTpkvKinds[kTpkvArchivace].checkId;
    }
    controls.push_back({.id = kVybratVse,
                        .field = ZyrCommandButtonField,
                        .label = "Vybrat všechny kontroly",
                        .row = tpkvOnly ? kTpkvKinds[kTpkvNd].checkId : 0});
    controls.push_back({.id = kZrusitVse,
                        .field = ZyrCommandButtonField,
                        .label = "Zrušit výběr všech kontrol",
                        .row = tpkvOnly ? kTpkvKinds[kTpkvUcelUziti].checkId : kVybratVse});
    controls.push_back({.id = kNodeControl, .field = CheckNodeField, .label = "Název uzlu:"});
    AddTexts(controls, {"Pro kontrolu dat můžete zadat časové rozmezí. Budou kontrolována pouze ta data, která byla ",
                        "v zadaném časovém rozmezí změněna."});
    controls.push_back({.id = kDatOd, .field = ZyrDateField, .label = "Datum změny záznamu od: "});
    // Naming kDatOd as the row keeps both ends of the range on one line.
    controls.push_back({.id = kDatDo, .field = ZyrDateField, .label = "do: ", .row = kDatOd});
}

// The kinds that the ordinary and the QMT page share after the resources.
void AddCommonKinds(std::vector<CZyrControlDecl>& controls, bool qmt)
{
    controls.push_back(Check(kTpkvUctPolozky));
    AddTexts(controls, {"- musí být vyplněna inventurní skupina, evidenční sklad, cena/mj a cenový index",
                        "- účetní množství nesmí být prázdné", "- nesmí být záporný stav"});
    controls.push_back(Check(kTpkvBudovy));
    AddTexts(controls,
             {"- musí být vyplněna zkratka budovy, adresa, obec s rozš. půs. a organizace zpracovatele",
              "- musí být vyplněn okres a kraj", "- musí být vyplněno příjmení kompetentní osoby zpracovatele"});
    controls.push_back(Check(kTpkvEvidSklady));
    if (!qmt)
        AddTexts(controls, {"- musí být vyplněn název evid. skladu a název budovy"});
    AddTexts(controls, {"- je-li druh zásob označen 'Je TPKV', musí být zvoleno 'Je TPKV'"});
    controls.push_back(Check(kTpkvInventSkup));
    AddTexts(controls,
             {"- inv. skupina musí mít správný název", "- v jedné účetní skupině smí být pouze jedna inv. skupina",
              "- v údaji 'Účetní skupina' nesmí být uvedena hodnota 'Nezařazeno'"});
    if (qmt) {
        // Only the caption differs from the other branch. The id is the same, so data exchange and
        // selection treat both variants alike.
        controls.push_back(Check(kTpkvKinds[kTpkvDoklady].checkId, "Kontrola evidenčních dokladů příjemka a výdejka"));
        AddTexts(controls, {"- všechny údaje povinné pro příjemku a výdejku"});
    } else {
        controls.push_back(Check(kTpkvDoklady));
        AddTexts(controls,
                 {"- všechny údaje povinné pro přenos výše uvedených evidenčních dokladů do systému ZEPO",
                  "- jestliže nebude vyplněno datum změny záznamu od, viz níže, půjde o kontrolu se změnou od 1.1. "
                  "předch. roku"});
    }
    controls.push_back(Check(kTpkvNd));
    controls.push_back(CheckText("- musí být všechny kódy platné"));
    // back() is the note just added, so this must directly follow its push_back. It sets the note
    // beside its check box instead of on a line below.
    controls.back().row = kTpkvKinds[kTpkvNd].checkId;
    controls.push_back(Check(kTpkvUcelUziti));
    controls.push_back(CheckText("- musí být všechny kódy platné"));
    controls.back().row = kTpkvKinds[kTpkvUcelUziti].checkId;
    controls.push_back(Check(kTpkvArchivace));
    controls.push_back(CheckText("- alespoň 1x ročně"));
    controls.back().row = kTpkvKinds[kTpkvArchivace].checkId;
}

CZyrFormDecl OrdinaryDecl()
{
    std::vector<CZyrControlDecl> controls;
    AddTexts(controls, {"Bude provedena kontrola dat pro TPKV podle zvolených typů kontrol:"});
    controls.push_back(Check(kTpkvProstr));
    AddTexts(controls, {"- musí být vyplněno SKP, JKPOV, kód CZ-CPA, kód CND a hlavní obrázek",
                        "- musí být vyplněn alespoň jeden parametr, alespoň nějaký popis",
                        "- pro SÚKL prostředek musí být vyplněny parametry Kód SÚKL, Registrovaný název SÚKL a "
                        "Doplněk názvu SÚKL"});
    controls.push_back(Check(kTpkvZdroje));
    AddTexts(controls, {"- musí být vyplněn kód PKW, název prostředku a název organizace",
                        "- musí být vyplněn alespoň jeden parametr v parametrech zdroje",
                        "- musí být vyplněn název fyzického skladu, název,adresa a obec s rozš. půs. pro budovu fyz. "
                        "skladu",
                        "- pro SÚKL zdroj musí být vyplněna šarže a parametry Doba expirace do dne a Nejmenší "
                        "vydatelné balení"});
    AddCommonKinds(controls, false);
    AddSelection(controls, true);
    return {.templateId = CTpkvCheckPage::kTemplate, .controls = controls};
}

CZyrFormDecl QmtDecl()
{
    std::vector<CZyrControlDecl> controls;
    AddTexts(controls, {"Bude provedena kontrola dat pro TPKV podle zvolených typů kontrol:"});
    controls.push_back(Check(kTpkvProstr));
    AddTexts(controls, {"- musí být vyplněno SKP, JKPOV, kód CZ-CPA a kód CND"});
    controls.push_back(Check(kTpkvZdroje));
    AddTexts(controls, {"- musí být vyplněn název prostředku, název organizace a partie"});
    AddCommonKinds(controls, true);
    AddSelection(controls, true);
    return {.templateId = CTpkvCheckQmtPage::kTemplate, .controls = controls};
}

// The kinds declared here must match those that CTpkvCheckZukaPage::Offers accepts, because
// DoDataExchange looks for a check box for each offered kind. AddCommonKinds is not used, as it
// would add kinds this page does not offer.
CZyrFormDecl ZukaDecl()
{
    std::vector<CZyrControlDecl> controls;
    AddTexts(controls, {"Bude provedena kontrola dat pro TPKV podle zvolených typů kontrol:"});
    controls.push_back(Check(kTpkvProstr));
    AddTexts(controls, {"- musí být vyplněna měrná jednotka"});
    controls.push_back(Check(kTpkvZdroje));
    AddTexts(controls, {"- musí být vyplněn název prostředku, název organizace a název organizační jednotky",
                        "- musí být vyplněn název fyzického skladu, název a adresa pro budovu fyz. skladu",
                        "(fyzický sklad nemusí být vyplněn pro uzel ústředi ZUKA)"});
    controls.push_back(
        Check(kTpkvKinds[kTpkvDoklady].checkId, "Kontrola evidenčních dokladů naskladnění a vyskladnění"));
    AddTexts(controls,
             {"- doklad musí být označen jako úplný", "- doklad musí mít datum a pdf dokument",
              "- musí být vyplněno č.j. ZUKA, ev.č. setu a č.j. OSS", "- musí být vyplněna OSS, OJ OSS a pobočka",
              "- množství na dokladu musí být zadané a musí mít hodnotu větší než 0",
              "- plocha skladu musí být zadaná a musí mít hodnotu větší než 0"});
    // With false there is no TPKV-only check box, and the two buttons share a row of their own
    // under the kinds.
    AddSelection(controls, false);
    return {.templateId = CTpkvCheckZukaPage::kTemplate, .controls = controls};
}

const CZyrFormDecl& Ordinary()
{
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // every page made from it.
    static const CZyrFormDecl decl = OrdinaryDecl();
    return decl;
}

const CZyrFormDecl& Qmt()
{
    static const CZyrFormDecl decl = QmtDecl();
    return decl;
}

const CZyrFormDecl& Zuka()
{
    static const CZyrFormDecl decl = ZukaDecl();
    return decl;
}

} // namespace

CTpkvCheckPage::CTpkvCheckPage() : CTpkvCheckPage(Ordinary(), kStrTpkvCheck) {}

CTpkvCheckPage::CTpkvCheckPage(const CZyrFormDecl& decl, int headerTitleId)
    : CZyrPropertyPageEx(decl, 0, headerTitleId, kStrTpkvCheckPar)
{
    setWindowTitle(ZyrUiString(headerTitleId));
    // Offers is not asked here: during this constructor a virtual call would reach the base
    // version, not a derived page's. A variant with fewer kinds has to correct the options in its
    // own constructor.
    m_options.fill(kYes);
}

// Defined here because the header only forward-declares CRsUzle, and the unique_ptr needs the
// complete type to delete it.
CTpkvCheckPage::~CTpkvCheckPage() = default;

bool CTpkvCheckPage::Offers(std::size_t) const
{
    return true;
}

bool CTpkvCheckPage::OnInitDialog()
{
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The empty start value leaves the page with no node chosen. Without a record the combo has
    // nothing to write to, so a failure here fails the whole initialization.
    m_pNode = CheckBindNodeRecord(*this, QString());
    if (!m_pNode)
        return false;
    // The node takes part in the exchange only once m_pNode exists, so the members are sent to the
    // controls again after binding.
    UpdateData(false);
    return true;
}

bool CTpkvCheckPage::OnSetActive()
{
    // The wizard has a single page, so only the finish button is set, with no back or next.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CTpkvCheckPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind) {
        // Kinds that the variant leaves out have no check box to exchange with, and their options
        // keep the value they hold.
        if (Offers(kind))
            DDX_CheckAN(pDX, kTpkvKinds[kind].checkId, m_options[kind]);
    }
    // The presence of the control decides, so a variant without this check box needs no override.
    if (GetControl(kTpkvCheckOnlyTpkv))
        DDX_CheckAN(pDX, kTpkvCheckOnlyTpkv, m_strTpkvOnly);
    CheckExchangeNode(*this, pDX, m_pNode.get());
    DDX_FieldDateTime(pDX, kDatOd, m_from, nullptr, 0, true, false);
    DDX_FieldDateTime(pDX, kDatDo, m_to, nullptr, 0, true, false);
}

bool CTpkvCheckPage::OnCommand(int nId, qintptr argument)
{
    if (nId != kVybratVse && nId != kZrusitVse)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    // Takes over the node, the dates and the other entries first. Otherwise the UpdateData(false)
    // below would overwrite what the user has just entered with older member values.
    UpdateData(true);
    if (nId == kVybratVse)
        SelectAllChecks();
    else
        ClearAllChecks();
    UpdateData(false);
    return true;
}

// The TPKV-only option does not count as a check: with it on and every offered kind at "N", the
// result is still true.
bool CTpkvCheckPage::IsNothingSelected() const
{
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind) {
        if (Offers(kind) && m_options[kind] == kYes)
            return false;
    }
    return true;
}

// Only the kinds change; the TPKV-only option keeps its value.
void CTpkvCheckPage::ClearAllChecks()
{
    m_options.fill(kNo);
}

void CTpkvCheckPage::SelectAllChecks()
{
    // Kinds that are not offered are set to "N" rather than skipped. On the ZUKA page this gives
    // "A" to kTpkvProstr, kTpkvZdroje and kTpkvDoklady and "N" to the rest.
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind)
        m_options[kind] = Offers(kind) ? kYes : kNo;
    if (GetControl(kTpkvCheckOnlyTpkv))
        m_strTpkvOnly = kYes;
}

STpkvCheckChoice CTpkvCheckPage::GetChoice() const
{
    STpkvCheckChoice choice;
    // Offers is checked again here, so a kind without a check box is never reported as chosen,
    // whatever its stored option.
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind)
        choice.kinds[kind] = Offers(kind) && m_options[kind] == kYes;
    choice.tpkvOnly = m_strTpkvOnly == kYes;
    // Before OnInitDialog has bound a record there is no node to report, and the identifier is
    // empty.
    choice.nodeGuid = m_pNode ? m_pNode->m_gUzlu : QString();
    choice.from = m_from;
    choice.to = m_to;
    return choice;
}

// Offers is inherited unchanged, so this page has all the kinds; it differs in its declaration and
// title.
CTpkvCheckQmtPage::CTpkvCheckQmtPage() : CTpkvCheckPage(Qmt(), kStrTpkvCheckQmt) {}

CTpkvCheckZukaPage::CTpkvCheckZukaPage() : CTpkvCheckPage(Zuka(), kStrTpkvCheckZuka)
{
    // The base constructor has set every kind to "A". In this body Offers already resolves to this
    // class, so the kinds it rejects can be turned off.
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind)
        m_options[kind] = Offers(kind) ? kYes : kNo;
    // The member starts as "A" and this page has no check box to change it. Set to "N", it makes
    // GetChoice report tpkvOnly as false.
    m_strTpkvOnly = kNo;
}

bool CTpkvCheckZukaPage::Offers(std::size_t kind) const
{
    return kind == kTpkvProstr || kind == kTpkvZdroje || kind == kTpkvDoklady;
}

namespace {

// QMT is tested before ZUKA, in the same order as in the sheet's constructor, so that the caption
// and the page belong to the same variant. Change both together.
int SheetCaption(const CTpkvCheckRules& node)
{
    return node.IsQmtNode() ? kStrTpkvCheckQmt : node.IsZukaNode() ? kStrTpkvCheckZuka : kStrTpkvCheck;
}

} // namespace

// The base class needs the caption before the body runs, so the rules are made once for it and
// again below to choose the page.
CTpkvCheckSheet::CTpkvCheckSheet(int designation, QWidget* parent)
    : CZyrPropertySheetEx(SheetCaption(CTpkvCheckRules(designation)), parent)
{
    const CTpkvCheckRules node(designation);
    // The page is created here rather than in AddPages, so GetPage can be used as soon as the
    // sheet is constructed.
    if (node.IsQmtNode())
        m_pPage = std::make_unique<CTpkvCheckQmtPage>();
    else if (node.IsZukaNode())
        m_pPage = std::make_unique<CTpkvCheckZukaPage>();
    else
        m_pPage = std::make_unique<CTpkvCheckPage>();
}

CTpkvCheckSheet::~CTpkvCheckSheet() = default;

void CTpkvCheckSheet::AddPages()
{
    // The sheet is given a plain pointer while m_pPage stays the owner, so the page must not be
    // replaced once it has been added.
    AddPage(m_pPage.get());
}

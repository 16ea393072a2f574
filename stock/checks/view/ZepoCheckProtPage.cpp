/*
 * Lets the user pick error groups, a node, single kinds of error and a target folder for the
 * protocols. Ticking a group refills the list from the database, and rows may then be taken out of
 * it by hand. OnWizardFinish turns the remaining rows into sets of kind numbers by group, which
 * the transaction reads through the sheet's page after the dialog has ended. The entries of
 * kZepoProtGroups, m_groups and m_kinds belong together by index.
 */
#include "stock/checks/view/ZepoCheckProtPage.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "stock/checks/view/CheckPageParts.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoKontSpar.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

// The order here is also the order of the sections in the protocol. A further group needs its
// check box in kDeclaration and its case in OnCommand as well. The tabs in the count texts line
// the numbers up under each other.
const std::array<SZepoProtGroup, 3> kZepoProtGroups{{
    {EZepoCheckArea::Stores, kChybyEvidSklady, "evidenční sklady", "Počet chyb v evidenčních skladech:\t\t\t",
     "evidenčních skladů"},
    {EZepoCheckArea::Means, kChybyKatalog, "katalog věcných prostředků", "Počet chyb v katalogu věcných prostředků:\t",
     "katalogu věcných prostředků"},
    {EZepoCheckArea::States, kChybyUctStavy, "účetních položek", "Počet chyb v účetních položkách:\t\t\t",
     "účetních položek"},
}};

namespace {

// The check boxes are exchanged as these letters, and FillRows compares with them.
const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");

// The groups with their buttons, the node, the kinds that grow with the page and the folder under them.
const CZyrFormDecl kDeclaration{
    .templateId = CZepoCheckProtPage::kTemplate,
    .controls =
        {
            CheckText("Budou vytvořeny protokoly pro vybrané chyby a ochraňovatele podle zvolených parametrů:"),
            {.id = kChybyEvidSklady, .field = ZyrCheckField, .label = "Chyby v evidenčních skladech"},
            {.id = kVybratVse, .field = ZyrCommandButtonField, .label = "Vybrat vše", .row = kChybyEvidSklady},
            {.id = kChybyKatalog, .field = ZyrCheckField, .label = "Chyby v katalogu prostředků"},
            {.id = kZrusitVse, .field = ZyrCommandButtonField, .label = "Zrušit vše", .row = kChybyKatalog},
            {.id = kChybyUctStavy, .field = ZyrCheckField, .label = "Chyby v účetních stavech"},
            {.id = kNodeControl, .field = CheckNodeField, .label = "Název uzlu:"},
            {.id = kListWizFtpUpdateSelFile, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight},
            {.id = kSmazatAdresata, .field = ZyrCommandButtonField, .label = "Odstranit vybrané typy chyb"},
            CheckText("Zadejte složku, do které se uloží protokoly:"),
            {.id = kSlozkaProtokolu, .field = CheckFolderField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kSlozkaProtokolu},
        },
};

// Without global parameters the answer is 0, and the list is then filtered for node 0.
long OwnNode()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return param ? param->GetOwnNode() : 0;
}

} // namespace

// All groups start ticked, set before the first exchange so that the first filling of the list
// covers them all.
CZepoCheckProtPage::CZepoCheckProtPage()
    : CZyrPropertyPageListEx(kDeclaration, kListWizFtpUpdateSelFile, 0, kStrZepoCheckProt, kStrZepoCheckProtPar),
      m_strFolder(CheckStartFolder())
{
    setWindowTitle(ZyrUiString(kStrZepoCheckProt));
    m_groups.fill(kYes);
}

CZepoCheckProtPage::~CZepoCheckProtPage() = default;

// The node record has to exist before UpdateData(false) exchanges it. The list's recordset must be
// handed over before the base class initialises; release() gives up ownership, so this method must
// not touch or free it afterwards.
bool CZepoCheckProtPage::OnInitDialog()
{
    m_pNode = CheckBindNodeRecord(*this, CNazUzluGidCb::kAllNodesValue);
    if (!m_pNode)
        return false;
    auto kinds = std::make_unique<CRsZepoKont>();
    kinds->Initialize();
    if (!EditRecordset(kinds.release()) || !CZyrPropertyPageListEx::OnInitDialog())
        return false;
    UpdateData(false);
    return true;
}

bool CZepoCheckProtPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageListEx::OnSetActive();
}

void CZepoCheckProtPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageListEx::DoDataExchange(pDX);
    for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group)
        DDX_CheckAN(pDX, kZepoProtGroups[group].checkId, m_groups[group]);
    CheckExchangeNode(*this, pDX, m_pNode.get());
    DDX_FieldText(pDX, kSlozkaProtokolu, m_strFolder, nullptr);
}

// The columns follow the field list in FillRows, and OnWizardFinish reads the kind number from
// column 1 and the group name from column 3. A column moved here must be moved in both.
void CZepoCheckProtPage::DefineColumns()
{
    InsertColumn(kCapPorZepoKont, kColumnCentre, 85);
    InsertColumn(kCapNazTypuKont, kColumnLeft, 360);
    InsertColumn(kCapNazSkupKont, kColumnLeft, 240);
    InsertColumn(kCapDatKont, kColumnLeft, 120);
    InsertColumn(kCapMnoChyb, kColumnCentre, 80);
}

// Lists the kinds of the ticked groups with their number of differences. It goes by m_groups, not
// by the controls, so the caller must have exchanged the data first.
void CZepoCheckProtPage::FillRows()
{
    QStringList groups;
    for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group) {
        if (m_groups[group] == kYes)
            groups << QStringLiteral("TypySkup.NazTypu = ") +
                          SqlTextLiteral(ZepoCheckAreaGroup(kZepoProtGroups[group].area));
    }
    CRsZepoKont kinds;
    kinds.Initialize();
    CRsZepoKontSpar& differences = ZepoCountCheckKindDifferences(kinds);
    // Joins the node a difference concerns, which the filter below needs for Uzle.NazUzlu.
    differences
        .AddTextLookup(&differences.m_gUzluSpar, QStringLiteral("gUzluSpar"),
                       std::make_unique<CRsUzle>(kinds.GetDatabase()))
        ->SetUsed();
    // Only the grouped columns and the count are selected.
    kinds.SetMultiFetch(100, QStringLiteral("ZepoKont.PorZepoKont, Typy.NazTypu, TypySkup.NazTypu, ZepoKont.w_datupd, "
                                            "count(*) AS MnoChyb"));
    // Differences without a named node are not counted, and a kind with no others is left out. The
    // brackets hold the OR together: without them the own-node condition would bind to the first
    // group only. With no group ticked, the IS NULL test stands in for the list, as empty brackets
    // would not be valid SQL.
    kinds.SetFilter(QStringLiteral("ZepoKont.nUzlu = ") + QString::number(OwnNode()) +
                    QStringLiteral(" AND Uzle.NazUzlu IS NOT NULL AND ") +
                    (groups.isEmpty() ? QStringLiteral("TypySkup.NazTypu IS NULL")
                                      : QStringLiteral("(") + groups.join(QStringLiteral(" OR ")) + QLatin1Char(')')));
    kinds.SetSort(QStringLiteral("ZepoKont.PorZepoKont"));
    if (!kinds.Open())
        return;
    for (; !kinds.IsEOF(); kinds.MoveNextRow()) {
        // Fetched columns count from 1, as the list's.
        for (int column = 1; column <= 5; ++column)
            SetCellText(column, kinds.GetFieldText(column));
    }
    kinds.Close();
}

// Carries the controls into the members and reads no record for the chosen row.
void CZepoCheckProtPage::LoadRow()
{
    UpdateData(true);
}

// Ticking any group box rebuilds the whole list, so rows removed by hand come back if their group
// is still ticked.
bool CZepoCheckProtPage::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kVybratVse:
        SetAllGroups(true);
        return true;
    case kZrusitVse:
        SetAllGroups(false);
        return true;
    case kChybyEvidSklady:
    case kChybyKatalog:
    case kChybyUctStavy:
        Refill();
        return true;
    case kSmazatAdresata:
        // Only the list's rows go; the page's record stays new and nothing is deleted.
        RemoveSelectedRows();
        return true;
    case kBrowseFile:
        BrowseFolder();
        return true;
    default:
        return CZyrPropertyPageListEx::OnCommand(nId, argument);
    }
}

// The order matters. The first exchange saves a folder or node just entered, and the second shows
// the new ticks; without it, Refill would read the old ticks back from the boxes and undo the
// change.
void CZepoCheckProtPage::SetAllGroups(bool on)
{
    UpdateData(true);
    m_groups.fill(on ? kYes : kNo);
    UpdateData(false);
    Refill();
}

// Takes the ticks over before FillRows reads them, and clears the list so that the new rows do not
// join the old ones.
void CZepoCheckProtPage::Refill()
{
    UpdateData(true);
    ClearRows();
    FillRows();
    UpdateData(false);
}

// The first exchange lets the browsing start from the folder as typed and keeps the other entries.
// The controls are rewritten only when a folder was chosen.
void CZepoCheckProtPage::BrowseFolder()
{
    UpdateData(true);
    if (CheckBrowseFolder(this, m_strFolder))
        UpdateData(false);
}

// Saves what the transaction asks for later: whether the list was empty, and the kinds left in it.
// A row with 12 in column 1 and the stores group in column 3 puts 12 into m_kinds[0].
bool CZepoCheckProtPage::OnWizardFinish()
{
    if (!CZyrPropertyPageListEx::OnWizardFinish())
        return false;
    m_bListEmpty = GetRowCount() == 0;
    // Finish can be pressed again if the dialog stays open, so kinds from an earlier press must
    // not remain.
    for (auto& kinds : m_kinds)
        kinds.clear();
    for (int row = 1; row <= GetRowCount(); ++row) {
        // A group name that belongs to no area gives an empty optional, which equals none of the
        // groups, so the row is passed over.
        const std::optional<EZepoCheckArea> area = ZepoCheckAreaOfGroup(GetCellText(row, 3));
        for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group) {
            if (area == kZepoProtGroups[group].area)
                m_kinds[group].insert(GetCellText(row, 1).toLong());
        }
    }
    return true;
}

// Answers all nodes as long as no node record is bound.
QString CZepoCheckProtPage::GetNodeGuid() const
{
    return m_pNode ? m_pNode->m_gUzlu : CNazUzluGidCb::kAllNodesValue;
}

// The file name is appended directly to this text, so the folder has to end with its separator.
QString CZepoCheckProtPage::GetFolder() const
{
    return CheckFolderWithSlash(m_strFolder);
}

CZepoCheckProtSheet::CZepoCheckProtSheet(QWidget* parent) : CZyrPropertySheetEx(kStrZepoCheckProt, parent) {}

// The page is a member of the sheet, so its choices can still be read once the dialog is closed.
void CZepoCheckProtSheet::AddPages()
{
    AddPage(&m_page);
}

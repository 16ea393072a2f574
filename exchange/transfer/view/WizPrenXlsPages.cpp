/*
 * Collects the sheets of an Excel export, the node they are for and the conditions that narrow
 * them. The first page offers the node and the register tables; by edition it leads to the threats
 * page or the stock page, which share CWizPrenXlsLastPage. On Finish the last page walks
 * kWorkbookSheets, asks the first page and itself for ticks and conditions, and stores node,
 * processor and sheets in the shared choice. The recordsets that the pages hold serve as edit
 * buffers for their bound controls.
 */
#include "exchange/transfer/view/WizPrenXlsPages.h"

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "plan/view/ChainCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using R = CWizPrenExpXls;
using T = CWizPrenExpXls2;
using S = CWizPrenExpXls3;

// One sheet of the workbook: the page and the check box that ask for it, and the number under
// which the workbook exchange knows the sheet. The table runs in the order in which the sheets
// are handed over.
struct CWorkbookSheet
{
    // Needed beside the box id because the pages reuse ids: 6851 means sheet 17 on the first page
    // and sheet 20 on the threats page.
    int page;
    int box;
    int sheet;
};

// The rows do not follow the sheet numbers: 4 is followed by 8, 9, 10 and 18 before 5 comes.
// OnWizardFinish keeps this order in the choice. A new check box needs a row here, or its tick has
// no effect.
constexpr CWorkbookSheet kWorkbookSheets[] = {
    {.page = R::kTemplate, .box = 6853, .sheet = 1},           {.page = R::kTemplate, .box = 6854, .sheet = 2},
    {.page = R::kTemplate, .box = 6857, .sheet = 3},           {.page = R::kTemplate, .box = 6858, .sheet = 4},
    {.page = R::kTemplate, .box = 6848, .sheet = 8},           {.page = R::kTemplate, .box = 6859, .sheet = 9},
    {.page = R::kTemplate, .box = 6860, .sheet = 10},          {.page = R::kTemplate, .box = 6863, .sheet = 18},
    {.page = R::kTemplate, .box = 6855, .sheet = 5},           {.page = R::kTemplate, .box = 6852, .sheet = 6},
    {.page = R::kTemplate, .box = 6856, .sheet = 7},           {.page = R::kTemplate, .box = 6861, .sheet = 11},
    {.page = R::kTemplate, .box = 6862, .sheet = 19},          {.page = R::kTemplate, .box = 6867, .sheet = 31},
    {.page = R::kTemplate, .box = 6864, .sheet = 12},          {.page = R::kTemplate, .box = 6865, .sheet = 13},
    {.page = R::kTemplate, .box = 6849, .sheet = 14},          {.page = R::kTemplate, .box = 6850, .sheet = 15},
    {.page = R::kTemplate, .box = 6091, .sheet = 1001},        {.page = R::kTemplate, .box = 6090, .sheet = 1002},
    {.page = R::kTemplate, .box = 6866, .sheet = 16},          {.page = R::kTemplate, .box = 6851, .sheet = 17},
    {.page = T::kTemplate, .box = 6851, .sheet = 20},          {.page = T::kTemplate, .box = 6852, .sheet = 21},
    {.page = T::kTemplate, .box = 6853, .sheet = 23},          {.page = T::kTemplate, .box = 6860, .sheet = 29},
    {.page = T::kTemplate, .box = 6854, .sheet = 22},          {.page = T::kTemplate, .box = 6861, .sheet = 30},
    {.page = T::kTemplate, .box = 6855, .sheet = 24},          {.page = T::kTemplate, .box = 6856, .sheet = 25},
    {.page = T::kTemplate, .box = 6857, .sheet = 26},          {.page = T::kTemplate, .box = 6858, .sheet = 27},
    {.page = T::kTemplate, .box = 6859, .sheet = 28},          {.page = S::kTemplate, .box = kDatSitDo, .sheet = 33},
    {.page = S::kTemplate, .box = kPickDatSitDo, .sheet = 34}, {.page = S::kTemplate, .box = kZepo, .sheet = 32},
};

// A box of a sheet, at the start of its row in its group.
CZyrControlDecl Box(int id, const char* text, int group)
{
    return {.id = id, .field = ZyrCheckField, .label = text, .group = group, .fill = EZyrFill::Row};
}

// A width in average characters, not a limit on the input: a longer identifier can still be typed.
constexpr int kIdentChars = 24;

QWidget* IdentField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kIdentChars);
    return edit;
}

// Copied into the declarations of both last pages. It must stay above them, since objects at
// namespace scope in one source file are initialised in the order of their definitions.
const CZyrControlDecl kNodeName{
    .id = kNodeNameWizPrenXlsLast, .field = ZyrReadOnlyField, .column = "NazUzlu", .label = "Název uzlu:"};

// The box ids have to agree with the rows of this page in kWorkbookSheets, and each group used by
// a box has to appear in both .groups and .columns.
const CZyrFormDecl kRegisterDeclaration{
    .templateId = R::kTemplate,
    .controls =
        {
            {.id = kNodeControl, .field = QelField<QS::NazUzlu>, .column = "nUzlu", .label = "Název uzlu:"},
            Box(6853, "Hlavní údaje o organizacích", kPopis),
            Box(6854, "Spojení na organizace", kPopis),
            Box(6855, "Organizační struktura", kPopis),
            Box(6852, "Funkce v organizačních jednotkách", kPopis),
            Box(6857, "Hlavní údaje o osobách", kDalsi),
            Box(6858, "Spojení na osoby", kDalsi),
            Box(6856, "Funkce osob", kDalsi),
            Box(6848, "Budovy", kSites),
            Box(6863, "Sklady", kSites),
            Box(6859, "Pracoviště", kSites),
            Box(6860, "Spojení na pracoviště", kSites),
            Box(6861, "Katalog věcných prostředků", kGroupPosk),
            Box(6862, "Parametry věcných prostředků", kGroupPosk),
            Box(6864, "Zdroje věcných prostředků", kGroupPosk),
            Box(6865, "Zdroje sil", kGroupPosk),
            Box(6867, "Skupiny krizového řízení", kGroupPosk),
            Box(6090, "Obce", kRizeni),
            Box(6091, "Obce s rozšířenou působností", kRizeni),
            Box(6849, "Mapové objekty", kMap),
            Box(6850, "Nebezpečné látky", kGroupPrij),
            Box(6851, "Opatření NSRK", kMeasures),
            Box(6866, "Zkratky", kMeasures),
        },
    .groups = {{.id = kPopis, .caption = "Organizace"},
               {.id = kDalsi, .caption = "Osoby"},
               {.id = kSites, .caption = "Prostory"},
               {.id = kGroupPosk, .caption = "Zdroje"},
               {.id = kRizeni, .caption = "ČSÚ"},
               {.id = kMap, .caption = "Mapa"},
               {.id = kGroupPrij, .caption = "Rizika"},
               {.id = kMeasures, .caption = "MO"}},
    .columns = {{kPopis, kDalsi}, {kSites, kGroupPosk}, {kRizeni, kMap, kGroupPrij, kMeasures}},
};

// An organisation and its processor narrow the threats; the processors are those of the organisation.
const CZyrFormDecl kThreatsDeclaration{
    .templateId = T::kTemplate,
    .controls =
        {
            kNodeName,
            Box(6851, "Místa vzniku mimořádných událostí", kCtrlPartsGroup),
            Box(6852, "Příčiny mimořádných událostí", kCtrlPartsGroup),
            Box(6853, "Důsledky mimořádných událostí", kCtrlPartsGroup),
            Box(6860, "Hodnocení rizik", kCtrlPartsGroup),
            Box(6854, "Skupiny důsledků", kCtrlPartsGroup),
            Box(6861, "Roční četnosti", kCtrlPartsGroup),
            Box(6855, "Koeficienty dopadů", kCtrlPartsGroup),
            Box(6856, "Skupiny ohrožení", kCtrlPartsGroup),
            {.id = kNazOrg,
             .field = QelField<QS::NazOrgZprFilterByRsUzelNull>,
             .column = "Org.NazOrg",
             .label = "Název organizace zprac.:",
             .group = kThreatsWizPrenXls},
            {.id = kNazZpr,
             .field = QelField<QS::NazZpr>,
             .column = "NazZpr",
             .label = "Název zpracovatele:",
             .group = kThreatsWizPrenXls,
             .follows = kNazOrg,
             .link = EZyrControlLink::Linked},
            Box(6857, "Ohrožení", kThreatsWizPrenXls),
            Box(6858, "Příčiny ohrožení", kThreatsWizPrenXls),
            Box(6859, "Důsledky ohrožení", kThreatsWizPrenXls),
        },
    .groups = {{.id = kCtrlPartsGroup, .caption = "Rizika"}, {.id = kThreatsWizPrenXls, .caption = "Ohrožení"}},
    .columns = {{kCtrlPartsGroup}, {kThreatsWizPrenXls}},
};

// The ZEPO states of a batch, on the nodes of the material reserves only.
const CZyrFormDecl kStockDeclaration{
    .templateId = S::kTemplate,
    .controls =
        {
            kNodeName,
            Box(kDatSitDo, "Příjemky", kZakladni),
            {.id = kReceiptIdent, .field = IdentField, .label = "Ident. příjmu:", .group = kZakladni},
            Box(kPickDatSitDo, "Výdejky", kZakladni),
            {.id = kIssueIdent, .field = IdentField, .label = "Ident. výdeje:", .group = kZakladni},
            Box(kZepo, "Stav ZEPO", kZakres),
            {.id = kPartie, .field = IdentField, .label = "Partie:", .group = kZakres},
        },
    .groups = {{.id = kZakladni, .caption = "Účetní doklady"}, {.id = kZakres, .caption = "ZEPO"}},
};

// The stock document kinds whose sheets the identifiers narrow.
constexpr long kKindReceipt = 0;
constexpr long kKindIssue = 1;

CZyrComboBox* Combo(const QWidget& page, int nId)
{
    // Null when the control is missing or of another class.
    return dynamic_cast<CZyrComboBox*>(ZyrFindControl(&page, nId));
}

bool Filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// A new empty row of the recordset, which the page's controls fill and nothing saves.
bool OpenBuffer(CZyrRecordset& buffer, const char* where)
{
    // Both failures end in false, on which the calling OnInitDialog gives up; an exception is
    // shown first.
    try {
        if (!buffer.OpenEmpty())
            return false;
        buffer.AddNew();
    } catch (const CDBException& e) {
        ZyrShowDbError(where, e);
        return false;
    }
    return true;
}

// The document kind's condition, narrowed to the document of the identifier when there is one.
QString DocumentFilter(long kind, const QString& ident)
{
    // Kind 1 with the identifier " A7 " asks for KodEvidDokl = 1 together with IdeEvidDokl equal
    // to A7. A blank identifier leaves the condition on the kind alone.
    const QString document = ident.trimmed();
    return SqlAnd(QStringLiteral("KodEvidDokl = ") + QString::number(kind),
                  document.isEmpty() ? QString() : QStringLiteral("IdeEvidDokl = ") + SqlTextLiteral(document));
}

} // namespace

bool CWizPrenXlsPage::IsTicked(int nBox) const
{
    // A control that is missing or is no check box gives null in the cast and counts as not
    // ticked.
    const auto* box = qobject_cast<const QCheckBox*>(ZyrFindControl(this, nBox));
    return box && box->isChecked();
}

QString CWizPrenXlsPage::SheetCondition(int) const
{
    // An empty condition means that the sheet is not narrowed. CWizPrenExpXls3 overrides this for
    // its three boxes.
    return QString();
}

CWizPrenExpXls::CWizPrenExpXls(CWizPren& sheet) : CWizPrenXlsPage(sheet, kRegisterDeclaration, kStrPrenExpXls) {}

// Defined here, where CRsUzle is a complete type, as deleting the page's recordset requires.
CWizPrenExpXls::~CWizPrenExpXls() = default;

bool CWizPrenExpXls::OnInitDialog()
{
    // The buffer must have its new row before BindFields ties the combo box to it;
    // UpdateData(false) at the end shows that empty row.
    m_pNodes = std::make_unique<CRsUzle>(ZyrAppDatabase());
    m_pNodes->InitializeWithoutLookups();
    if (!OpenBuffer(*m_pNodes, "CWizPrenExpXls"))
        return false;
    // The node is optional: with nothing chosen, GetNode gives -1.
    Combo(*this, kNodeControl)->SetAllowEmpty(true);
    if (!BindFields({kNodeControl}, m_pNodes.get()))
        return false;
    UpdateData(false);
    return CWizPrenXlsPage::OnInitDialog();
}

bool CWizPrenExpXls::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenXlsPage::OnSetActive();
}

void CWizPrenExpXls::DoDataExchange(CDataExchange* pDX)
{
    ExchangeField(pDX, kNodeControl);
}

int CWizPrenExpXls::NextTarget()
{
    // The stock page belongs to the TPKV edition and the threats page to the others; both lead
    // back to this page.
    return IsTpkvEdition() ? CWizPren::kPageXls3 : CWizPren::kPageXls2;
}

int CWizPrenExpXls::BackTarget()
{
    // Uses the same edition test by which CWizPrenSelBase chose the export page, so Back returns
    // to the page the user came from.
    return IsTpkvEdition() ? CWizPren::kPageSelExpTpkv : CWizPren::kPageSelExp;
}

long CWizPrenExpXls::GetNode() const
{
    // -1 covers two cases: the page has not been initialised yet, or no node is chosen in it.
    return m_pNodes && ZyrIsSetKey(m_pNodes->m_nUzlu) ? m_pNodes->m_nUzlu : -1;
}

QString CWizPrenExpXls::GetNodeName() const
{
    return GetNode() == -1 ? QString() : Combo(*this, kNodeControl)->currentText();
}

CWizPrenXlsLastPage::~CWizPrenXlsLastPage() = default;

bool CWizPrenXlsLastPage::OnInitDialog()
{
    m_pNode = std::make_unique<CRsUzle>(ZyrAppDatabase());
    m_pNode->InitializeWithoutLookups();
    // The buffer has to be open before TakeNode writes the key and the name into it.
    if (!OpenBuffer(*m_pNode, "CWizPrenXlsLastPage") || !BindFields({kNodeNameWizPrenXlsLast}, m_pNode.get()))
        return false;
    TakeNode();
    return CWizPrenXlsPage::OnInitDialog();
}

void CWizPrenXlsLastPage::TakeNode()
{
    const CWizPrenExpXls& first = Wizard().m_pageXls;
    const long node = first.GetNode();
    // Node 12 stays 12, while -1 becomes the recordset's own mark for no value, so that the
    // ZyrIsSetKey test in GetProcessor finds no key instead of a node numbered -1.
    m_pNode->m_nUzlu = node == -1 ? kPseudoNullLong : node;
    m_pNode->m_strNazUzlu = first.GetNodeName();
}

long CWizPrenXlsLastPage::NodeKey() const
{
    return m_pNode ? m_pNode->m_nUzlu : kPseudoNullLong;
}

bool CWizPrenXlsLastPage::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    // Taken again at each entry, because the user can go back and choose another node;
    // UpdateData(false) below then puts the new name in the read-only field.
    TakeNode();
    const bool active = CWizPrenXlsPage::OnSetActive();
    UpdateData(false);
    return active;
}

void CWizPrenXlsLastPage::DoDataExchange(CDataExchange* pDX)
{
    ExchangeField(pDX, kNodeNameWizPrenXlsLast);
}

int CWizPrenXlsLastPage::BackTarget()
{
    return CWizPren::kPageXls;
}

bool CWizPrenXlsLastPage::OnWizardFinish()
{
    if (!CWizPrenXlsPage::OnWizardFinish())
        return false;
    CTrWizPrenChoice& choice = Choice();
    try {
        // The processor comes first because its lookup can fail in the database: the error is
        // shown, Finish is refused, and the node and sheets in the choice are still untouched.
        choice.excelProcessor = GetProcessor();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenXlsLastPage", e);
        return false;
    }
    const CWizPrenExpXls& first = Wizard().m_pageXls;
    choice.excelNode = first.GetNode();
    // Emptied first, so a second Finish does not list the sheets twice.
    choice.excelSheets.clear();
    for (const CWorkbookSheet& row : kWorkbookSheets) {
        const CWizPrenXlsPage* page = nullptr;
        // Rows of the other last page match neither template and leave page null, so they are
        // skipped. When the threats page finishes, a tick in its box 6851 adds sheet 20, and one
        // in box 6851 of the first page adds sheet 17.
        if (row.page == first.GetTemplateId())
            page = &first;
        else if (row.page == GetTemplateId())
            page = this;
        if (page && page->IsTicked(row.box))
            choice.excelSheets.append({.number = row.sheet, .condition = page->SheetCondition(row.box)});
    }
    return true;
}

CWizPrenExpXls2::CWizPrenExpXls2(CWizPren& sheet) : CWizPrenXlsLastPage(sheet, kThreatsDeclaration, kStrPrenExpXls2) {}

CWizPrenExpXls2::~CWizPrenExpXls2() = default;

bool CWizPrenExpXls2::OnInitDialog()
{
    // Created before the base class runs, since the DoDataExchange of this page works on
    // m_pProcessors whenever data is exchanged.
    m_pProcessors = std::make_unique<CRsZpr>(ZyrAppDatabase());
    m_pProcessors->Initialize();
    m_pProcessors->m_pOrg->SetUsed();
    // The base class has to run before NodeKey is asked below, as it creates the node buffer and
    // fills in the key. The key in turn is set before BindFields ties the two combo boxes to the
    // recordset.
    if (!OpenBuffer(*m_pProcessors, "CWizPrenExpXls2") || !CWizPrenXlsLastPage::OnInitDialog())
        return false;
    // The organisations are those of the node's processors.
    m_pProcessors->m_pOrg->m_nUzlu = NodeKey();
    if (!BindFields({kNazOrg, kNazZpr}, m_pProcessors.get()))
        return false;
    UpdateData(false);
    return true;
}

bool CWizPrenExpXls2::OnSetActive()
{
    // The base class takes over the first page's node, so NodeKey is current below, while the
    // organisation still carries the node of the last visit. A change from node 5 to node 9 drops
    // the chosen organisation and processor; the same node keeps them.
    const bool active = CWizPrenXlsLastPage::OnSetActive();
    CRsOrg& organisation = *m_pProcessors->m_pOrg;
    if (organisation.m_nUzlu != NodeKey()) {
        // Another node's organisation and processor are not this node's.
        organisation.m_nUzlu = NodeKey();
        organisation.m_strNazOrg.clear();
        m_pProcessors->m_strNazZpr.clear();
        // The organisation is refilled before the processor, whose list follows it. The buffer is
        // emptied before this and shown after it, so both controls end up empty.
        for (const int id : {kNazOrg, kNazZpr})
            ZyrSendCommand(ZyrFindControl(this, id), kCmdRefill);
        UpdateData(false);
    }
    return active;
}

void CWizPrenExpXls2::DoDataExchange(CDataExchange* pDX)
{
    CWizPrenXlsLastPage::DoDataExchange(pDX);
    ExchangeField(pDX, kNazOrg);
    ExchangeField(pDX, kNazZpr);
    // Both or neither: an organisation alone fails the second Require, a processor alone fails the
    // first, and two blank fields pass both.
    const bool organisation = Filled(m_pProcessors->m_pOrg->m_strNazOrg);
    const bool processor = Filled(m_pProcessors->m_strNazZpr);
    // One narrows the threats only together with the other.
    Require(pDX, kNazOrg, organisation || !processor, "Název organizace zpracovatele");
    Require(pDX, kNazZpr, processor || !organisation, "Název zpracovatele");
}

long CWizPrenExpXls2::GetProcessor() const
{
    // The key is looked up by the names on display. The result is -1 when no name is given, the
    // query does not open or no row matches; a database exception passes to OnWizardFinish, which
    // shows it.
    const QString name = Combo(*this, kNazZpr) ? Combo(*this, kNazZpr)->currentText().trimmed() : QString();
    if (name.isEmpty())
        return -1;
    // The name alone may stand for processors of several organisations of the node.
    QString filter =
        SqlAnd(QStringLiteral("Zpr.NazZpr = ") + SqlTextLiteral(name),
               QStringLiteral("Org.NazOrg = ") + SqlTextLiteral(Combo(*this, kNazOrg)->currentText().trimmed()));
    // With no node chosen, the names of processor and organisation decide alone.
    if (ZyrIsSetKey(NodeKey()))
        filter = SqlAnd(QStringLiteral("Zpr.nUzlu = ") + QString::number(NodeKey()), filter);
    CRsZpr processors(ZyrAppDatabase());
    processors.Initialize();
    // The filter refers to Org.NazOrg, so the linked organisation recordset is put in use before
    // Open.
    processors.m_pOrg->SetUsed();
    processors.SetMultiFetch(5, QStringLiteral("NazZpr"));
    processors.SetFilter(filter);
    if (!processors.Open())
        return -1;
    // The first row decides; its first column is read as text and converted to the key.
    const long key = processors.IsEOF() ? -1 : CZyrRecordset::TextToLong(processors.GetFieldText(0, true, true));
    processors.Close();
    return key;
}

CWizPrenExpXls3::CWizPrenExpXls3(CWizPren& sheet) : CWizPrenXlsLastPage(sheet, kStockDeclaration, kStrPrenExpXls3) {}

QString CWizPrenExpXls3::Text(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

bool CWizPrenExpXls3::OnSetActive()
{
    // The ZEPO states are kept only by the nodes of the material reserves.
    const int designation = NodeDesignation();
    const bool qmt = designation == 2 || designation == 3;
    ZyrFindControl(this, kZakres)->setVisible(qmt);
    // IsTicked looks at the tick and not at visibility, so a box left ticked from an earlier
    // designation would still add sheet 32 after its group was hidden.
    if (!qmt) {
        qobject_cast<QCheckBox*>(ZyrFindControl(this, kZepo))->setChecked(false);
        ZyrSetWindowText(GetControl(kPartie), QString());
    }
    return CWizPrenXlsLastPage::OnSetActive();
}

QString CWizPrenExpXls3::GetReceiptFilter() const
{
    // Not empty even without an identifier: the document kind alone still separates receipts from
    // issues.
    return DocumentFilter(kKindReceipt, Text(kReceiptIdent));
}

QString CWizPrenExpXls3::GetIssueFilter() const
{
    return DocumentFilter(kKindIssue, Text(kIssueIdent));
}

QString CWizPrenExpXls3::GetBatchFilter() const
{
    // Unlike the two document filters, a blank field gives no condition at all, so the ZEPO sheet
    // is not narrowed.
    const QString batch = Text(kPartie).trimmed();
    return batch.isEmpty() ? QString() : QStringLiteral("Partie = ") + SqlTextLiteral(batch);
}

QString CWizPrenExpXls3::SheetCondition(int nBox) const
{
    // Takes the box id, not the sheet number: kPickDatSitDo brings the issue filter, which
    // OnWizardFinish stores with sheet 34.
    switch (nBox) {
    case kDatSitDo:
        return GetReceiptFilter();
    case kPickDatSitDo:
        return GetIssueFilter();
    case kZepo:
        return GetBatchFilter();
    default:
        return QString();
    }
}

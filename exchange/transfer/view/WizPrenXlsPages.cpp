#include "exchange/transfer/view/WizPrenXlsPages.h"

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrDbErrorBox.h"
#include "framework/ui/ZyrLinkedControls.h"
#include "plan/view/ChainCb.h"
#include "product/entity/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// One sheet of the workbook: the page and the check box that ask for it, the box's group and
// place there, and the number under which the workbook exchange knows the sheet. The table runs in
// the order in which the sheets are handed over.
struct CWorkbookSheet
{
    int page;
    int group;
    int place;
    int box;
    const char* text;
    int sheet;
};

constexpr int kRegister = CWizPrenExpXls::kTemplate;
constexpr int kThreats = CWizPrenExpXls2::kTemplate;
constexpr int kStock = CWizPrenExpXls3::kTemplate;

constexpr CWorkbookSheet kWorkbookSheets[] = {
    {.page = kRegister, .group = 0, .place = 0, .box = 6853, .text = "Hlavní údaje o organizacích", .sheet = 1},
    {.page = kRegister, .group = 0, .place = 1, .box = 6854, .text = "Spojení na organizace", .sheet = 2},
    {.page = kRegister, .group = 1, .place = 0, .box = 6857, .text = "Hlavní údaje o osobách", .sheet = 3},
    {.page = kRegister, .group = 1, .place = 1, .box = 6858, .text = "Spojení na osoby", .sheet = 4},
    {.page = kRegister, .group = 2, .place = 0, .box = 6848, .text = "Budovy", .sheet = 8},
    {.page = kRegister, .group = 2, .place = 2, .box = 6859, .text = "Pracoviště", .sheet = 9},
    {.page = kRegister, .group = 2, .place = 3, .box = 6860, .text = "Spojení na pracoviště", .sheet = 10},
    {.page = kRegister, .group = 2, .place = 1, .box = 6863, .text = "Sklady", .sheet = 18},
    {.page = kRegister, .group = 0, .place = 2, .box = 6855, .text = "Organizační struktura", .sheet = 5},
    {.page = kRegister, .group = 0, .place = 3, .box = 6852, .text = "Funkce v organizačních jednotkách", .sheet = 6},
    {.page = kRegister, .group = 1, .place = 2, .box = 6856, .text = "Funkce osob", .sheet = 7},
    {.page = kRegister, .group = 3, .place = 0, .box = 6861, .text = "Katalog věcných prostředků", .sheet = 11},
    {.page = kRegister, .group = 3, .place = 1, .box = 6862, .text = "Parametry věcných prostředků", .sheet = 19},
    {.page = kRegister, .group = 3, .place = 4, .box = 6867, .text = "Skupiny krizového řízení", .sheet = 31},
    {.page = kRegister, .group = 3, .place = 2, .box = 6864, .text = "Zdroje věcných prostředků", .sheet = 12},
    {.page = kRegister, .group = 3, .place = 3, .box = 6865, .text = "Zdroje sil", .sheet = 13},
    {.page = kRegister, .group = 5, .place = 0, .box = 6849, .text = "Mapové objekty", .sheet = 14},
    {.page = kRegister, .group = 6, .place = 0, .box = 6850, .text = "Nebezpečné látky", .sheet = 15},
    {.page = kRegister, .group = 4, .place = 1, .box = 6091, .text = "Obce s rozšířenou působností", .sheet = 1001},
    {.page = kRegister, .group = 4, .place = 0, .box = 6090, .text = "Obce", .sheet = 1002},
    {.page = kRegister, .group = 7, .place = 1, .box = 6866, .text = "Zkratky", .sheet = 16},
    {.page = kRegister, .group = 7, .place = 0, .box = 6851, .text = "Opatření NSRK", .sheet = 17},
    {.page = kThreats, .group = 0, .place = 0, .box = 6851, .text = "Místa vzniku mimořádných událostí", .sheet = 20},
    {.page = kThreats, .group = 0, .place = 1, .box = 6852, .text = "Příčiny mimořádných událostí", .sheet = 21},
    {.page = kThreats, .group = 0, .place = 2, .box = 6853, .text = "Důsledky mimořádných událostí", .sheet = 23},
    {.page = kThreats, .group = 0, .place = 3, .box = 6860, .text = "Hodnocení rizik", .sheet = 29},
    {.page = kThreats, .group = 0, .place = 4, .box = 6854, .text = "Skupiny důsledků", .sheet = 22},
    {.page = kThreats, .group = 0, .place = 5, .box = 6861, .text = "Roční četnosti", .sheet = 30},
    {.page = kThreats, .group = 0, .place = 6, .box = 6855, .text = "Koeficienty dopadů", .sheet = 24},
    {.page = kThreats, .group = 0, .place = 7, .box = 6856, .text = "Skupiny ohrožení", .sheet = 25},
    {.page = kThreats, .group = 1, .place = 0, .box = 6857, .text = "Ohrožení", .sheet = 26},
    {.page = kThreats, .group = 1, .place = 1, .box = 6858, .text = "Příčiny ohrožení", .sheet = 27},
    {.page = kThreats, .group = 1, .place = 2, .box = 6859, .text = "Důsledky ohrožení", .sheet = 28},
    {.page = kStock, .group = 0, .place = 0, .box = CWizPrenExpXls3::kReceipts, .text = "Příjemky", .sheet = 33},
    {.page = kStock, .group = 0, .place = 1, .box = CWizPrenExpXls3::kIssues, .text = "Výdejky", .sheet = 34},
    {.page = kStock, .group = 1, .place = 0, .box = CWizPrenExpXls3::kZepo, .text = "Stav ZEPO", .sheet = 32},
};

// The stock document kinds whose sheets the identifiers narrow.
constexpr long kKindReceipt = 0;
constexpr long kKindIssue = 1;

CZyrComboBox* Combo(const QWidget& page, int nId)
{
    return dynamic_cast<CZyrComboBox*>(ZyrFindControl(&page, nId));
}

bool Filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// A new empty row of the recordset, which the page's controls fill and nothing saves.
bool OpenBuffer(CZyrRecordset& buffer, const char* where)
{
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
    const QString document = ident.trimmed();
    return SqlAnd(QStringLiteral("KodEvidDokl = ") + QString::number(kind),
                  document.isEmpty() ? QString() : QStringLiteral("IdeEvidDokl = ") + SqlTextLiteral(document));
}

QLineEdit* IdentEdit(int nId)
{
    auto* edit = new QLineEdit;
    ZyrSetControlId(edit, nId);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 24);
    return edit;
}

} // namespace

CWizPrenXlsPage::CWizPrenXlsPage(CWizPren& sheet, int nTemplateId, int nSubtitleId,
                                 std::initializer_list<CGroup> groups)
    : CWizPrenPage(sheet, nTemplateId, nSubtitleId)
{
    auto* columns = new QHBoxLayout;
    std::vector<QVBoxLayout*> stacks;
    for (const CGroup& group : groups) {
        while (stacks.size() <= size_t(group.column)) {
            stacks.push_back(new QVBoxLayout);
            columns->addLayout(stacks.back(), 1);
        }
        auto* box = new QGroupBox(QString::fromUtf8(group.caption));
        auto* form = new QFormLayout(box);
        stacks[size_t(group.column)]->addWidget(box);
        m_groups.push_back(form);
    }
    for (QVBoxLayout* stack : stacks)
        stack->addStretch(1);
    std::vector<const CWorkbookSheet*> boxes;
    for (const CWorkbookSheet& row : kWorkbookSheets) {
        if (row.page == nTemplateId)
            boxes.push_back(&row);
    }
    std::ranges::sort(boxes, [](const CWorkbookSheet* a, const CWorkbookSheet* b) {
        return a->group != b->group ? a->group < b->group : a->place < b->place;
    });
    for (const CWorkbookSheet* row : boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(row->text));
        ZyrSetControlId(box, row->box);
        m_groups.at(size_t(row->group))->addRow(box);
    }
    m_pLayout->addLayout(columns);
    m_pLayout->addStretch(1);
}

bool CWizPrenXlsPage::IsTicked(int nBox) const
{
    const auto* box = qobject_cast<const QCheckBox*>(ZyrFindControl(this, nBox));
    return box && box->isChecked();
}

QString CWizPrenXlsPage::SheetCondition(int) const
{
    return QString();
}

CWizPrenExpXls::CWizPrenExpXls(CWizPren& sheet)
    : CWizPrenXlsPage(sheet, kTemplate, kStrPrenExpXls,
                      {{.caption = "Organizace", .column = 0},
                       {.caption = "Osoby", .column = 0},
                       {.caption = "Prostory", .column = 1},
                       {.caption = "Zdroje", .column = 1},
                       {.caption = "ČSÚ", .column = 2},
                       {.caption = "Mapa", .column = 2},
                       {.caption = "Rizika", .column = 2},
                       {.caption = "MO", .column = 2}})
{
    AddFields({{.id = kNode, .field = QelField<QS::NazUzlu>, .column = "nUzlu", .label = "Název uzlu:"}}, 0);
}

CWizPrenExpXls::~CWizPrenExpXls() = default;

bool CWizPrenExpXls::OnInitDialog()
{
    m_pNodes = std::make_unique<CRsUzle>(ZyrAppDatabase());
    m_pNodes->InitializeWithoutLookups();
    if (!OpenBuffer(*m_pNodes, "CWizPrenExpXls"))
        return false;
    Combo(*this, kNode)->SetAllowEmpty(true);
    if (!BindFields({kNode}, m_pNodes.get()))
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
    ExchangeField(pDX, kNode);
}

int CWizPrenExpXls::NextTarget()
{
    return IsTpkvEdition() ? CWizPren::kPageXls3 : CWizPren::kPageXls2;
}

int CWizPrenExpXls::BackTarget()
{
    return IsTpkvEdition() ? CWizPren::kPageSelExpTpkv : CWizPren::kPageSelExp;
}

long CWizPrenExpXls::GetNode() const
{
    return m_pNodes && ZyrIsSetKey(m_pNodes->m_nUzlu) ? m_pNodes->m_nUzlu : -1;
}

QString CWizPrenExpXls::GetNodeName() const
{
    return GetNode() == -1 ? QString() : Combo(*this, kNode)->currentText();
}

CWizPrenXlsLastPage::CWizPrenXlsLastPage(CWizPren& sheet, int nTemplateId, int nSubtitleId,
                                         std::initializer_list<CGroup> groups)
    : CWizPrenXlsPage(sheet, nTemplateId, nSubtitleId, groups)
{
    AddFields({{.id = kNodeName, .field = ZyrReadOnlyField, .column = "NazUzlu", .label = "Název uzlu:"}}, 0);
}

CWizPrenXlsLastPage::~CWizPrenXlsLastPage() = default;

bool CWizPrenXlsLastPage::OnInitDialog()
{
    m_pNode = std::make_unique<CRsUzle>(ZyrAppDatabase());
    m_pNode->InitializeWithoutLookups();
    if (!OpenBuffer(*m_pNode, "CWizPrenXlsLastPage") || !BindFields({kNodeName}, m_pNode.get()))
        return false;
    TakeNode();
    return CWizPrenXlsPage::OnInitDialog();
}

void CWizPrenXlsLastPage::TakeNode()
{
    const CWizPrenExpXls& first = Wizard().m_pageXls;
    const long node = first.GetNode();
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
    TakeNode();
    const bool active = CWizPrenXlsPage::OnSetActive();
    UpdateData(false);
    return active;
}

void CWizPrenXlsLastPage::DoDataExchange(CDataExchange* pDX)
{
    ExchangeField(pDX, kNodeName);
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
        choice.excelProcessor = GetProcessor();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenXlsLastPage", e);
        return false;
    }
    const CWizPrenExpXls& first = Wizard().m_pageXls;
    choice.excelNode = first.GetNode();
    choice.excelSheets.clear();
    for (const CWorkbookSheet& row : kWorkbookSheets) {
        const CWizPrenXlsPage* page = nullptr;
        if (row.page == first.GetTemplateId())
            page = &first;
        else if (row.page == GetTemplateId())
            page = this;
        if (page && page->IsTicked(row.box))
            choice.excelSheets.append({.number = row.sheet, .condition = page->SheetCondition(row.box)});
    }
    return true;
}

CWizPrenExpXls2::CWizPrenExpXls2(CWizPren& sheet)
    : CWizPrenXlsLastPage(sheet, kTemplate, kStrPrenExpXls2,
                          {{.caption = "Rizika", .column = 0}, {.caption = "Ohrožení", .column = 1}})
{
    auto* organisation = QelNewMember(QS::NazOrgZprFilterByRsUzelNull, QStringLiteral("Org.NazOrg"));
    auto* processor = QelNewMember(QS::NazZpr, QStringLiteral("NazZpr"));
    ZyrSetControlId(organisation, kOrganisation);
    ZyrSetControlId(processor, kProcessor);
    for (QComboBox* combo : {organisation, processor})
        combo->setMinimumContentsLength(28);
    QFormLayout* threats = GroupLayout(1);
    threats->insertRow(0, QStringLiteral("Název organizace zprac.:"), organisation);
    threats->insertRow(1, QStringLiteral("Název zpracovatele:"), processor);
}

CWizPrenExpXls2::~CWizPrenExpXls2() = default;

bool CWizPrenExpXls2::OnInitDialog()
{
    m_pProcessors = std::make_unique<CRsZpr>(ZyrAppDatabase());
    m_pProcessors->Initialize();
    m_pProcessors->m_pOrg->SetUsed();
    if (!OpenBuffer(*m_pProcessors, "CWizPrenExpXls2") || !CWizPrenXlsLastPage::OnInitDialog())
        return false;
    // The organisations are those of the node's processors.
    m_pProcessors->m_pOrg->m_nUzlu = NodeKey();
    if (!BindFields({kOrganisation, kProcessor}, m_pProcessors.get()))
        return false;
    ZyrLinkControls(ZyrFindControl(this, kOrganisation), ZyrFindControl(this, kProcessor), EZyrControlLink::Linked);
    UpdateData(false);
    return true;
}

bool CWizPrenExpXls2::OnSetActive()
{
    const bool active = CWizPrenXlsLastPage::OnSetActive();
    CRsOrg& organisation = *m_pProcessors->m_pOrg;
    if (organisation.m_nUzlu != NodeKey()) {
        // Another node's organisation and processor are not this node's.
        organisation.m_nUzlu = NodeKey();
        organisation.m_strNazOrg.clear();
        m_pProcessors->m_strNazZpr.clear();
        for (const int id : {kOrganisation, kProcessor})
            ZyrSendCommand(ZyrFindControl(this, id), kCmdRefill);
        UpdateData(false);
    }
    return active;
}

void CWizPrenExpXls2::DoDataExchange(CDataExchange* pDX)
{
    CWizPrenXlsLastPage::DoDataExchange(pDX);
    ExchangeField(pDX, kOrganisation);
    ExchangeField(pDX, kProcessor);
    const bool organisation = Filled(m_pProcessors->m_pOrg->m_strNazOrg);
    const bool processor = Filled(m_pProcessors->m_strNazZpr);
    // One narrows the threats only together with the other.
    Require(pDX, kOrganisation, organisation || !processor, "Název organizace zpracovatele");
    Require(pDX, kProcessor, processor || !organisation, "Název zpracovatele");
}

long CWizPrenExpXls2::GetProcessor() const
{
    const QString name = Combo(*this, kProcessor) ? Combo(*this, kProcessor)->currentText().trimmed() : QString();
    if (name.isEmpty())
        return -1;
    // The name alone may stand for processors of several organisations of the node.
    QString filter =
        SqlAnd(QStringLiteral("Zpr.NazZpr = ") + SqlTextLiteral(name),
               QStringLiteral("Org.NazOrg = ") + SqlTextLiteral(Combo(*this, kOrganisation)->currentText().trimmed()));
    if (ZyrIsSetKey(NodeKey()))
        filter = SqlAnd(QStringLiteral("Zpr.nUzlu = ") + QString::number(NodeKey()), filter);
    CRsZpr processors(ZyrAppDatabase());
    processors.Initialize();
    processors.m_pOrg->SetUsed();
    processors.SetMultiFetch(5, QStringLiteral("NazZpr"));
    processors.SetFilter(filter);
    if (!processors.Open())
        return -1;
    const long key = processors.IsEOF() ? -1 : CZyrRecordset::TextToLong(processors.GetFieldText(0, true, true));
    processors.Close();
    return key;
}

CWizPrenExpXls3::CWizPrenExpXls3(CWizPren& sheet)
    : CWizPrenXlsLastPage(sheet, kTemplate, kStrPrenExpXls3,
                          {{.caption = "Účetní doklady", .column = 0}, {.caption = "ZEPO", .column = 0}}),
      m_pReceiptIdent(IdentEdit(kReceiptIdent)), m_pIssueIdent(IdentEdit(kIssueIdent)), m_pBatch(IdentEdit(kBatch))
{
    QFormLayout* documents = GroupLayout(0);
    documents->insertRow(1, QStringLiteral("Ident. příjmu:"), m_pReceiptIdent);
    documents->addRow(QStringLiteral("Ident. výdeje:"), m_pIssueIdent);
    QFormLayout* zepo = GroupLayout(1);
    ZyrSetControlId(zepo->parentWidget(), kZepoGroup);
    auto* label = new QLabel(QStringLiteral("Partie:"));
    ZyrSetControlId(label, kBatchLabel);
    zepo->addRow(label, m_pBatch);
}

bool CWizPrenExpXls3::OnSetActive()
{
    // The ZEPO states are kept only by the nodes of the material reserves.
    const int designation = NodeDesignation();
    const bool qmt = designation == 2 || designation == 3;
    ZyrFindControl(this, kZepoGroup)->setVisible(qmt);
    if (!qmt) {
        qobject_cast<QCheckBox*>(ZyrFindControl(this, kZepo))->setChecked(false);
        m_pBatch->clear();
    }
    return CWizPrenXlsLastPage::OnSetActive();
}

QString CWizPrenExpXls3::GetReceiptFilter() const
{
    return DocumentFilter(kKindReceipt, m_pReceiptIdent->text());
}

QString CWizPrenExpXls3::GetIssueFilter() const
{
    return DocumentFilter(kKindIssue, m_pIssueIdent->text());
}

QString CWizPrenExpXls3::GetBatchFilter() const
{
    const QString batch = m_pBatch->text().trimmed();
    return batch.isEmpty() ? QString() : QStringLiteral("Partie = ") + SqlTextLiteral(batch);
}

QString CWizPrenExpXls3::SheetCondition(int nBox) const
{
    switch (nBox) {
    case kReceipts:
        return GetReceiptFilter();
    case kIssues:
        return GetIssueFilter();
    case kZepo:
        return GetBatchFilter();
    default:
        return QString();
    }
}

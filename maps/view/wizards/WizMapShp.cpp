#include "maps/view/wizards/WizMapShp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "maps/engine/objects/MapDataTypes.h"
#include "maps/engine/objects/RsShp.h"
#include "maps/engine/objects/RsShpSkup.h"
#include "maps/engine/view/MapEngineCaptionIds.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/objects/ShpList.h"
#include "product/core/QelParam.h"
#include "product/entity/QelParamCreate.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 50;

template <typename W> W* Named(W* widget, int id)
{
    ZyrSetControlId(widget, id);
    return widget;
}

// The kind shown and not changeable: the caller chose it with the drawing tool.
QComboBox* KindCombo(long kind)
{
    auto* combo = Named(new QComboBox, CWizMapShpQuery::kKodMapObj);
    for (long k : {kMapObjPoint, kMapObjSegment, kMapObjArea})
        combo->addItem(MapObjKindName(k), QVariant::fromValue(k));
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(kind)));
    combo->setEnabled(false);
    return combo;
}

QLineEdit* Edit(int id, int width)
{
    auto* edit = Named(new QLineEdit, id);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * width);
    return edit;
}

QString EditText(const QWidget* page, int id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(ZyrFindControl(page, id));
    return edit ? edit->text().trimmed() : QString();
}

void SetEditText(const QWidget* page, int id, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(page, id)))
        edit->setText(text);
}

long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

void SetButtons(CZyrPropertyPageEx& page, int buttons)
{
    if (CZyrPropertySheetEx* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

} // namespace

// ---- Selection of the mode.

CWizMapShpSel::CWizMapShpSel() : CZyrPropertyPageEx(kDialog, 0, kStrWizMapShpHeader, kStrWizMapShpSel)
{
    static const char16_t* const texts[kModeCount] = {
        u"Vytvořit nový mapový objekt",
        u"Vyhledat mapový objekt, který nemá souřadnice",
        u"Vyhledat mapový objekt a přepsat jeho souřadnice",
        u"Vyhledat mapový objekt a přidat k současným nové souřadnice",
    };
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < kModeCount; ++i) {
        m_modes[i] = Named(new QRadioButton(QString::fromUtf16(texts[i])), kFirstMode + i);
        layout->addWidget(m_modes[i]);
    }
    layout->addStretch(1);
    m_modes[0]->setChecked(true);
}

bool CWizMapShpSel::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizMapShpSel::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        m_modes[m_nMode]->setChecked(true);
        return;
    }
    for (int i = 0; i < kModeCount; ++i) {
        if (m_modes[i]->isChecked())
            m_nMode = i;
    }
}

int CWizMapShpSel::OnWizardNext()
{
    for (int i = 0; i < kModeCount; ++i) {
        if (m_modes[i]->isChecked())
            m_nMode = i;
    }
    return m_nMode == 0 ? CWizMapShpAdd::kDialog : CWizMapShpQuery::kDialog;
}

// ---- Search criteria.

CWizMapShpQuery::CWizMapShpQuery(long kind)
    : CZyrPropertyPageEx(kDialog, 0, kStrWizMapShpHeader, kStrWizMapShpQuery), m_nKind(kind), m_pKind(KindCombo(kind)),
      m_pGroup(Named(new QComboBox, kNazShpSkup))
{
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Typ mapového objektu:"), m_pKind);
    layout->addRow(QStringLiteral("Skupina mapových objektů:"), m_pGroup);
    layout->addRow(QStringLiteral("Název mapového objektu:"), Edit(kNazShp, kNameLength));
    layout->addRow(QStringLiteral("Identifikátor:"), Edit(kIdeShp, 20));
    layout->addRow(QStringLiteral("Poznámka:"), Edit(kPozn, kNameLength));
}

bool CWizMapShpQuery::OnInitDialog()
{
    // Any group, or one of this node's groups or of those without a node.
    m_pGroup->addItem(QString(), QVariant::fromValue(0L));
    CRsShpSkup groups;
    groups.InitializeWithoutLookups();
    groups.SetFilter(SqlKeyTerm(QStringLiteral("ShpSkup.nUzlu"), QLatin1StringView(" = "), OwnNode()) +
                     QStringLiteral(" OR ShpSkup.nUzlu IS NULL"));
    groups.SetSort(QStringLiteral("ShpSkup.NazShpSkup"));
    if (!groups.Open())
        return false;
    for (; !groups.IsEOF(); groups.MoveNext())
        m_pGroup->addItem(groups.m_strNazShpSkup, QVariant::fromValue(groups.m_nShpSkup));
    groups.Close();
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizMapShpQuery::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapShpQuery::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapShpSel::kDialog;
}

int CWizMapShpQuery::OnWizardNext()
{
    return CWizMapShpList::kDialog;
}

void CWizMapShpQuery::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    const std::pair<int, QString*> texts[] = {{kNazShp, &m_strNazShp}, {kIdeShp, &m_strIdeShp}, {kPozn, &m_strPozn}};
    if (!pDX->m_bSaveAndValidate) {
        for (const auto& [id, text] : texts)
            SetEditText(this, id, *text);
        m_pGroup->setCurrentIndex(std::max(0, m_pGroup->findData(QVariant::fromValue(m_nShpSkup))));
        return;
    }
    for (const auto& [id, text] : texts)
        *text = EditText(this, id);
    m_nShpSkup = m_pGroup->currentData().toLongLong();
}

void CWizMapShpQuery::BuildQueryCondition(CQelParamCreate& request) const
{
    QString& filter = request.m_strFilter;
    const auto add = [&filter](const QString& term) { filter = SqlAnd(filter, term); };
    if (m_pKind->currentIndex() >= 0)
        add(SqlKeyTerm(QStringLiteral("Shp.KodMapObj"), QLatin1StringView(" = "), m_nKind));
    if (m_nShpSkup > 0)
        add(SqlKeyTerm(QStringLiteral("ShpSkup.nShpSkup"), QLatin1StringView(" = "), m_nShpSkup));
    if (!m_strNazShp.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Shp.NazShp")), m_strNazShp.toUpper(), EZyrLike::Contains));
    if (!m_strIdeShp.isEmpty())
        add(SqlLike(QStringLiteral("Shp.IdeShp"), m_strIdeShp, EZyrLike::Prefix));
    if (!m_strPozn.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Shp.Pozn")), m_strPozn.toUpper(), EZyrLike::Contains));
}

// ---- A new object.

CWizMapShpAdd::CWizMapShpAdd(long kind)
    : CZyrPropertyPageEx(kDialog, 0, kStrWizMapShpHeader, kStrWizMapShpAdd), m_nKind(kind), m_pKind(KindCombo(kind))
{
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Typ mapového objektu:"), m_pKind);
    layout->addRow(QStringLiteral("Název mapového objektu:"), Edit(kNazShp, kNameLength));
}

bool CWizMapShpAdd::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapShpAdd::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapShpSel::kDialog;
}

void CWizMapShpAdd::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        SetEditText(this, kNazShp, m_strNazShp);
        return;
    }
    m_strNazShp = EditText(this, kNazShp);
    if (NeedsValidation())
        DDV_Required(pDX, m_strNazShp, kCapNazShp);
}

// ---- The list of found objects.

CWizMapShpList::CWizMapShpList(const CWizMapShpSel& selection, const CWizMapShpQuery& query)
    : CZyrPropertyPageEx(kDialog, 0, kStrWizMapShpHeader, kStrWizMapShpList), m_selection(selection), m_query(query),
      m_pShapes(std::make_unique<CRsShp>()), m_pList(new CShpList), m_nOwnNode(OwnNode())
{
    auto* layout = new QVBoxLayout(this);
    auto* place = new QWidget(this);
    ZyrSetControlId(place, kList);
    layout->addWidget(place, 1);
    m_pList->setParent(this);
    // Room for the list's columns.
    m_pList->setMinimumSize(720, 220);
    m_pList->SetRecordset(m_pShapes.get());
    m_pList->EmbedInForm(kList);
    ZyrReplaceControl(m_pList, this, kList);
}

CWizMapShpList::~CWizMapShpList()
{
    // The list goes before the rows it shows.
    delete m_pList;
}

QString CWizMapShpList::BuildFilter() const
{
    const QString source = m_pShapes->GetSourceName();
    QString filter;
    // Objects saved before any geometry, or written by other nodes, may hold no flag at all.
    if (m_selection.m_nMode == 1)
        filter = QStringLiteral("(%1.JeXY <> 'A' OR %1.JeXY IS NULL) AND ").arg(source);
    filter += SqlKeyTerm(source + QStringLiteral(".nUzlu"), QLatin1StringView("="), m_nOwnNode);
    CQelParamCreate criteria;
    m_query.BuildQueryCondition(criteria);
    if (!criteria.m_strFilter.isEmpty())
        filter += QStringLiteral(" AND ") + SqlAndOperand(criteria.m_strFilter);
    return filter;
}

bool CWizMapShpList::OnInitDialog()
{
    m_pList->OnInitialUpdate();
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizMapShpList::OnSetActive()
{
    if (m_pShapes->IsOpen())
        m_pShapes->Close();
    m_pShapes->SetFilter(BuildFilter());
    if (m_pShapes->Open())
        m_pList->Reload();
    // No row is chosen until the user chooses one.
    m_pList->DeselectCurrentRow();
    m_nChosen = 0;
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapShpList::OnWizardBack()
{
    m_nChosen = 0;
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapShpQuery::kDialog;
}

bool CWizMapShpList::OnWizardFinish()
{
    return m_nChosen > 0;
}

void CWizMapShpList::OnRowChanged()
{
    m_nChosen = m_pList->GetCurrentKey();
    SetButtons(*this, m_nChosen > 0 ? CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish
                                    : CZyrPropertySheetEx::kWizardBack);
}

bool CWizMapShpList::OnCommand(int nId, qintptr argument)
{
    if (nId == kNotifyRecordChanged) {
        OnRowChanged();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

// ---- The sheet.

CWizMapShp::CWizMapShp(long kind, QWidget* parent)
    : CZyrPropertySheetEx(kStrWizMapShp, parent), m_query(kind), m_add(kind), m_list(m_sel, m_query)
{
    AddPages();
}

CWizMapShp::~CWizMapShp() = default;

void CWizMapShp::AddPages()
{
    AddPage(&m_sel);
    AddPage(&m_query);
    AddPage(&m_add);
    AddPage(&m_list);
}

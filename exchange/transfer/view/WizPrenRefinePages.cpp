#include "exchange/transfer/view/WizPrenRefinePages.h"

#include "exchange/export/QelXmlExportSelection.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDbErrorBox.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <memory>

namespace {

constexpr int kRowset = 100;

// Fills the combo with the rows of the table by name: the column's text, the key as data. A
// table that cannot be opened fails the page's initialisation.
bool FillCombo(QComboBox& combo, const QString& table, const QString& column, const char* where)
{
    combo.clear();
    combo.addItem(QString(), 0);
    CZyrDatabase* database = ZyrAppDatabase();
    const CZyrRecordsetClass* rows = database ? database->FindRecordsetClass(table) : nullptr;
    if (!rows)
        return false;
    try {
        std::unique_ptr<CZyrRecordset> set = rows->CreateObject(database);
        set->SetMultiFetch(kRowset, column);
        set->SetSort(column);
        if (!set->Open())
            return false;
        for (; !set->IsEOF(); set->MoveNextRow())
            combo.addItem(set->GetFieldTextByName(column, true, true), set->GetFieldText(0, true, true).toLongLong());
        set->Close();
    } catch (const CDBException& e) {
        ZyrShowDbError(where, e);
        return false;
    }
    return true;
}

} // namespace

CWizPrenExpSkup::CWizPrenExpSkup(CWizPren& sheet) : CWizPrenPage(sheet, kTemplate, kStrPrenExpSkup)
{
    m_pGroup = AddOptions(
        m_pLayout,
        {{kFirstOption, "Nebezpečné látky"}, {kFirstOption + 1, "Organizace"}, {kFirstOption + 2, "Zdroje"}});
    m_pLayout->addStretch(1);
}

bool CWizPrenExpSkup::OnSetActive()
{
    if (QAbstractButton* option = m_pGroup->button(Choice().dataGroup))
        option->setChecked(true);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpSkup::NextTarget()
{
    Choice().dataGroup = m_pGroup->checkedId();
    return CWizPren::kPageExpPop;
}

int CWizPrenExpSkup::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenSelNode::CWizPrenSelNode(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenSelNode), m_pList(NodeList(kList, true))
{
    auto* hint = new QLabel(QStringLiteral(
        "Požadovaný uzel vyberete tím, že jej zvýrazníte pomoci myši. V případě výběru více uzlů stiskněte "
        "současně tlačítko CTRL nebo SHIFT a označte je myší."));
    hint->setWordWrap(true);
    m_pLayout->addWidget(hint);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Seznam uzlů")));
    m_pLayout->addWidget(m_pList, 1);
    QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { EnableNext(); });
}

bool CWizPrenSelNode::OnInitDialog()
{
    if (!CWizPrenPage::OnInitDialog())
        return false;
    CZyrDatabase* database = ZyrAppDatabase();
    if (!database)
        return true;
    try {
        CRsUzle nodes(database);
        nodes.SetSort(QStringLiteral("PorUzlu, nUzlu"));
        if (nodes.Open()) {
            for (; !nodes.IsEOF(); nodes.MoveNext())
                new QTreeWidgetItem(m_pList, {nodes.m_strNazUzlu, nodes.m_gUzlu});
            nodes.Close();
        }
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenSelNode", e);
    }
    return true;
}

void CWizPrenSelNode::EnableNext()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack |
               (m_pList->selectedItems().isEmpty() ? 0 : CZyrPropertySheetEx::kWizardNext));
}

bool CWizPrenSelNode::OnSetActive()
{
    const bool active = CWizPrenPage::OnSetActive();
    EnableNext();
    return active;
}

int CWizPrenSelNode::NextTarget()
{
    CTrWizPrenChoice& choice = Choice();
    choice.selectedNodes.clear();
    choice.ownNodeSelected = false;
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const long own = context ? context->GetOwnNode() : 0;
    try {
        CRsUzle node(ZyrAppDatabase());
        for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = m_pList->topLevelItem(row);
            if (!item->isSelected())
                continue;
            node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(item->text(1)));
            if (!node.Open())
                return kStay;
            if (!node.IsEOF()) {
                choice.selectedNodes.append(node.GetKey());
                choice.ownNodeSelected = choice.ownNodeSelected || node.GetKey() == own;
            }
            node.Close();
        }
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenSelNode", e);
        return kStay;
    }
    return CWizPren::kPageExpPop;
}

int CWizPrenSelNode::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenExpTpkv::CWizPrenExpTpkv(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpTpkv), m_pDepartmentLabel(new QLabel(QStringLiteral("Rezort:"))),
      m_pDepartment(new QComboBox)
{
    m_pKind = AddOptions(m_pLayout, {{kFirstOption, "Celý vlastní uzel bez osobních údajů"},
                                     {kFirstOption + 1, "Celá databáze bez osobních údajů"},
                                     {kFirstOption + 2, "Majetek TPKV bez osobních údajů z vlastního uzlu"},
                                     {kFirstOption + 3, "Majetek TPKV bez osobních údajů ze všech uzlů"},
                                     {kFirstOption + 4, "Majetek TPKV pro rezort bez osobních údajů z vlastního uzlu"},
                                     {kFirstOption + 5, "Majetek TPKV pro rezort bez osobních údajů ze všech uzlů"}});
    ZyrSetControlId(m_pDepartmentLabel, kDepartmentLabel);
    ZyrSetControlId(m_pDepartment, kDepartment);
    m_pDepartment->setMinimumWidth(m_pDepartment->fontMetrics().averageCharWidth() * 30);
    auto* department = new QHBoxLayout;
    department->addWidget(m_pDepartmentLabel);
    department->addWidget(m_pDepartment);
    department->addStretch(1);
    m_pLayout->addSpacing(8);
    m_pLayout->addLayout(department);
    m_pLayout->addStretch(1);
    QObject::connect(m_pKind, &QButtonGroup::idClicked, this, [this] { ShowDepartment(); });
}

bool CWizPrenExpTpkv::OnInitDialog()
{
    return FillCombo(*m_pDepartment, QStringLiteral("Rezorty"), QStringLiteral("IdeRezortu"), "CWizPrenExpTpkv") &&
           CWizPrenPage::OnInitDialog();
}

void CWizPrenExpTpkv::ShowDepartment()
{
    const int kind = m_pKind->checkedId();
    const bool departmental = kind == 4 || kind == 5;
    m_pDepartmentLabel->setVisible(departmental);
    m_pDepartment->setVisible(departmental);
}

bool CWizPrenExpTpkv::OnSetActive()
{
    // The kinds set by the TPKV type page and by the preset are not offered here.
    if (QAbstractButton* option = m_pKind->button(Choice().kind))
        option->setChecked(true);
    ShowDepartment();
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpTpkv::NextTarget()
{
    const int kind = m_pKind->checkedId();
    const QString department = m_pDepartment->currentText();
    if ((kind == 4 || kind == 5) && department.isEmpty()) {
        ZyrWarn(QStringLiteral("Není vyplněn rezort !"));
        return kStay;
    }
    Choice().kind = kind;
    Choice().department = department;
    return CWizPren::kPageExpPop;
}

int CWizPrenExpTpkv::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenExpEvidUct::CWizPrenExpEvidUct(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpEvidUct), m_pStore(new QComboBox)
{
    ZyrSetControlId(m_pStore, kStore);
    m_pStore->setMinimumWidth(m_pStore->fontMetrics().averageCharWidth() * 30);
    m_pLayout->addWidget(
        new QLabel(QStringLiteral("Zvolte evidenční sklad, na který se vyexportují vybrané záznamy:")));
    auto* store = new QHBoxLayout;
    store->addWidget(m_pStore);
    store->addStretch(1);
    m_pLayout->addLayout(store);
    m_pLayout->addSpacing(12);
    for (const char* text : {"Bude vytvořen exportní soubor, ve kterém bude nahrazen současný evidenční sklad",
                             "zadaným evidenčním skladem. Bude odstraněno účetní a aktuální množství.",
                             "Vytvořený exportní soubor bude moci být importován do jakéhokoliv vlastního uzlu."})
        m_pLayout->addWidget(new QLabel(QString::fromUtf8(text)));
    m_pLayout->addStretch(1);
}

bool CWizPrenExpEvidUct::OnInitDialog()
{
    return FillCombo(*m_pStore, QStringLiteral("EvidSklady"), QStringLiteral("IdeEvidSkladu"), "CWizPrenExpEvidUct") &&
           CWizPrenPage::OnInitDialog();
}

bool CWizPrenExpEvidUct::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpEvidUct::NextTarget()
{
    const QString store = m_pStore->currentText();
    if (store.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QStringLiteral("Ident. evid. skladu")));
        return kStay;
    }
    CTrWizPrenChoice& choice = Choice();
    choice.storeIdent = store;
    choice.storeKey = long(m_pStore->currentData().toLongLong());
    CQelXmlExportNoGidEvidUct profile;
    profile.SetStoreNode(choice.storeIdent, choice.storeKey);
    choice.note = profile.GetDescription();
    choice.profileCaption = profile.GetCaption();
    return CWizPren::kPageExpPop;
}

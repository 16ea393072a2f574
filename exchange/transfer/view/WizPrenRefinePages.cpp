/*
 * Four pages that each refine one kind of export: a data group, a set of nodes, a TPKV variant
 * with its department, or a replacement evidence store. Combos and the node list are filled from
 * the database when a page is initialised, and the option pages restore their button from the
 * wizard's choice on activation. The answers are written to the choice in NextTarget, which also
 * refuses incomplete input by staying on the page. All four lead on to the file page.
 */
#include "exchange/transfer/view/WizPrenRefinePages.h"

#include "exchange/export/QelXmlExportSelection.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelControlIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTreeWidget>
#include <memory>

namespace {

constexpr int kRowset = 100;

// Fills the combo with the rows of the table by name: the column's text, the key as data. A
// table that cannot be opened fails the page's initialisation.
bool FillCombo(QComboBox& combo, const QString& table, const QString& column, const char* where)
{
    combo.clear();
    // The blank first row with key 0 is what a fresh combo shows, and the pages recognise a
    // missing choice by its empty text.
    combo.addItem(QString(), 0);
    CZyrDatabase* database = ZyrAppDatabase();
    // Without a database, or for a table it does not know, the combo keeps just the blank row and
    // the caller gets false.
    const CZyrRecordsetClass* rows = database ? database->FindRecordsetClass(table) : nullptr;
    if (!rows)
        return false;
    try {
        std::unique_ptr<CZyrRecordset> set = rows->CreateObject(database);
        set->SetMultiFetch(kRowset, column);
        set->SetSort(column);
        if (!set->Open())
            return false;
        // Field 0 is taken as the key, so the table's first column must be its numeric key; a text
        // that is no number would give 0, the same as the blank row.
        for (; !set->IsEOF(); set->MoveNextRow())
            combo.addItem(set->GetFieldTextByName(column, true, true), set->GetFieldText(0, true, true).toLongLong());
        set->Close();
    } catch (const CDBException& e) {
        // The rows read before the error stay in the combo, but the false result still fails the
        // page's initialisation.
        ZyrShowDbError(where, e);
        return false;
    }
    return true;
}

constexpr int kNameChars = 30;

// The rows of a table by name, which FillCombo fills.
QWidget* NameComboField(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setMinimumWidth(combo->fontMetrics().averageCharWidth() * kNameChars);
    return combo;
}

const CZyrFormDecl kSkupDeclaration{
    .templateId = CWizPrenExpSkup::kTemplate,
    .controls = CWizPrenPage::Options({{kFirstOptionWizPrenExpSkup, "Nebezpečné látky"},
                                       {kFirstOptionWizPrenExpSkup + 1, "Organizace"},
                                       {kFirstOptionWizPrenExpSkup + 2, "Zdroje"}}),
};

// The list grows with the page.
const CZyrFormDecl kSelNodeDeclaration{
    .templateId = CWizPrenSelNode::kTemplate,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Požadovaný uzel vyberete tím, že jej zvýrazníte pomoci myši. V případě výběru více uzlů "
                      "stiskněte současně tlačítko CTRL nebo SHIFT a označte je myší."},
            {.id = kNodeList,
             .field = CWizPrenPage::NodesListField,
             .label = "Seznam uzlů",
             .resize = EZyrResize::BottomRight,
             .fill = EZyrFill::Row},
        },
};

// Built by a function because the department combo has to be appended to the list that Options
// returns.
CZyrFormDecl TpkvDeclaration()
{
    using P = CWizPrenExpTpkv;
    // The order is binding: GroupOptions numbers the buttons by position, and the page treats
    // numbers 4 and 5, the two department variants, as those that need a department. An option
    // inserted before them would shift these numbers.
    std::vector<CZyrControlDecl> controls = CWizPrenPage::Options({
        {kImportShp, "Celý vlastní uzel bez osobních údajů"},
        {kImportShp + 1, "Celá databáze bez osobních údajů"},
        {kImportShp + 2, "Majetek TPKV bez osobních údajů z vlastního uzlu"},
        {kImportShp + 3, "Majetek TPKV bez osobních údajů ze všech uzlů"},
        {kImportShp + 4, "Majetek TPKV pro rezort bez osobních údajů z vlastního uzlu"},
        {kImportShp + 5, "Majetek TPKV pro rezort bez osobních údajů ze všech uzlů"},
    });
    controls.push_back({.id = kIdeRezortu, .field = NameComboField, .label = "Rezort:"});
    return {.templateId = P::kTemplate, .controls = controls};
}

const CZyrFormDecl kEvidUctDeclaration{
    .templateId = CWizPrenExpEvidUct::kTemplate,
    .controls =
        {
            {.id = kEvidSklad,
             .field = NameComboField,
             .label = "Zvolte evidenční sklad, na který se vyexportují vybrané záznamy:",
             .fill = EZyrFill::Row},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Bude vytvořen exportní soubor, ve kterém bude nahrazen současný evidenční sklad"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "zadaným evidenčním skladem. Bude odstraněno účetní a aktuální množství."},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Vytvořený exportní soubor bude moci být importován do jakéhokoliv vlastního uzlu."},
        },
};

} // namespace

// The group can be made in the initialiser list because the base class, constructed first, has
// already created the option buttons.
CWizPrenExpSkup::CWizPrenExpSkup(CWizPren& sheet)
    : CWizPrenPage(sheet, kSkupDeclaration, kStrPrenExpSkup), m_pGroup(GroupOptions())
{
}

bool CWizPrenExpSkup::OnSetActive()
{
    // There is no button for a number outside the group; the present check mark then stays as it
    // is.
    if (QAbstractButton* option = m_pGroup->button(Choice().dataGroup))
        option->setChecked(true);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpSkup::NextTarget()
{
    // The group is exclusive and its first button was checked at the start, so there is always a
    // checked number from 0 to 2.
    Choice().dataGroup = m_pGroup->checkedId();
    return CWizPren::kPageExpPop;
}

int CWizPrenExpSkup::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenSelNode::CWizPrenSelNode(CWizPren& sheet) : CWizPrenPage(sheet, kSelNodeDeclaration, kStrPrenSelNode)
{
    // Keeps Next in step with the selection, whether it changes by mouse or by keyboard.
    QObject::connect(GetList(), &QTreeWidget::itemSelectionChanged, this, [this] { EnableNext(); });
}

QTreeWidget* CWizPrenSelNode::GetList() const
{
    return static_cast<QTreeWidget*>(GetControl(kNodeList));
}

// The list is filled once and not on activation, so the selected nodes survive going back and
// forth. A database that is missing or fails does not fail the page: the list stays short or
// empty, and without a selected row Next is off.
bool CWizPrenSelNode::OnInitDialog()
{
    if (!CWizPrenPage::OnInitDialog())
        return false;
    CZyrDatabase* database = ZyrAppDatabase();
    if (!database)
        return true;
    try {
        CRsUzle nodes(database);
        // No filter is set, so nodes without a public key are offered as well.
        nodes.SetSort(QStringLiteral("PorUzlu, nUzlu"));
        if (nodes.Open()) {
            for (; !nodes.IsEOF(); nodes.MoveNext())
                new QTreeWidgetItem(GetList(), {nodes.m_strNazUzlu, nodes.m_gUzlu});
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
               (GetList()->selectedItems().isEmpty() ? 0 : CZyrPropertySheetEx::kWizardNext));
}

// The buttons are set after the base activation, so that the state taken from the selection is the
// one that stands, also when the page is shown again with rows already selected.
bool CWizPrenSelNode::OnSetActive()
{
    const bool active = CWizPrenPage::OnSetActive();
    EnableNext();
    return active;
}

// Turns the selected rows into node keys. The rows carry no key, so each node is looked up again
// by the GUID in column 1.
int CWizPrenSelNode::NextTarget()
{
    CTrWizPrenChoice& choice = Choice();
    // The page can be left more than once, so the earlier result is dropped first; otherwise the
    // keys would be appended a second time.
    choice.selectedNodes.clear();
    choice.ownNodeSelected = false;
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    // 0 when there is no parameter context.
    const long own = context ? context->GetOwnNode() : 0;
    try {
        // One recordset serves all rows: each turn sets the filter, opens, reads and closes, and
        // the close is what lets the next turn open it with a new filter.
        CRsUzle node(ZyrAppDatabase());
        for (int row = 0; row < GetList()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = GetList()->topLevelItem(row);
            if (!item->isSelected())
                continue;
            node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(item->text(1)));
            if (!node.Open())
                return kStay;
            // A node deleted since the list was filled is left out without a message: of three
            // selected nodes with one gone, two keys are stored.
            if (!node.IsEOF()) {
                choice.selectedNodes.append(node.GetKey());
                // The flag is carried along, so a later node cannot clear it. Example: with own
                // node 5 and the selection 3, 5, 8 it goes false, true, true.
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
    : CWizPrenPage(sheet, TpkvDeclaration(), kStrPrenExpTpkv), m_pKind(GroupOptions())
{
    // This signal comes only from the user's clicks, not from setChecked, so OnSetActive has to
    // call ShowDepartment itself.
    QObject::connect(m_pKind, &QButtonGroup::idClicked, this, [this] { ShowDepartment(); });
}

QComboBox* CWizPrenExpTpkv::GetDepartment() const
{
    return static_cast<QComboBox*>(GetControl(kIdeRezortu));
}

bool CWizPrenExpTpkv::OnInitDialog()
{
    // When the departments cannot be read, the base initialisation is not run and the page fails.
    return FillCombo(*GetDepartment(), QStringLiteral("Rezorty"), QStringLiteral("IdeRezortu"), "CWizPrenExpTpkv") &&
           CWizPrenPage::OnInitDialog();
}

// The combo is only hidden, not cleared, so a department chosen earlier is there again when the
// user returns to kind 4 or 5.
void CWizPrenExpTpkv::ShowDepartment()
{
    const int kind = m_pKind->checkedId();
    ZyrShowControl(GetDepartment(), kind == 4 || kind == 5);
}

bool CWizPrenExpTpkv::OnSetActive()
{
    // The kinds set by the TPKV type page and by the preset are not offered here.
    if (QAbstractButton* option = m_pKind->button(Choice().kind))
        option->setChecked(true);
    // Must follow the restoring of the option above, since visibility is worked out from the
    // checked button.
    ShowDepartment();
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpTpkv::NextTarget()
{
    const int kind = m_pKind->checkedId();
    const QString department = GetDepartment()->currentText();
    // Example: kind 4 with the blank row warns and stays, while kind 1 with the blank row passes.
    // The choice is untouched until this test is passed.
    if ((kind == 4 || kind == 5) && department.isEmpty()) {
        ZyrWarn(QStringLiteral("Není vyplněn rezort !"));
        return kStay;
    }
    Choice().kind = kind;
    // Stored for every kind, even while the combo is hidden, so a department in the choice does
    // not by itself mean kind 4 or 5.
    Choice().department = department;
    return CWizPren::kPageExpPop;
}

int CWizPrenExpTpkv::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenExpEvidUct::CWizPrenExpEvidUct(CWizPren& sheet) : CWizPrenPage(sheet, kEvidUctDeclaration, kStrPrenExpEvidUct)
{
}

QComboBox* CWizPrenExpEvidUct::GetStore() const
{
    return static_cast<QComboBox*>(GetControl(kEvidSklad));
}

// As on the TPKV page, stores that cannot be read fail the initialisation.
bool CWizPrenExpEvidUct::OnInitDialog()
{
    return FillCombo(*GetStore(), QStringLiteral("EvidSklady"), QStringLiteral("IdeEvidSkladu"),
                     "CWizPrenExpEvidUct") &&
           CWizPrenPage::OnInitDialog();
}

bool CWizPrenExpEvidUct::OnSetActive()
{
    // Only Next is offered on this page.
    SetButtons(CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpEvidUct::NextTarget()
{
    const QString store = GetStore()->currentText();
    // The blank first row is the only way to have no text here, so this means that no store has
    // been chosen.
    if (store.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QStringLiteral("Ident. evid. skladu")));
        return kStay;
    }
    CTrWizPrenChoice& choice = Choice();
    choice.storeIdent = store;
    // The key comes from the same row as the text, where FillCombo put it as data.
    choice.storeKey = long(GetStore()->currentData().toLongLong());
    // The profile lives only in this method. It is given the store first and is then asked for its
    // description and caption, which go into the choice as the batch note and the caption.
    CQelXmlExportNoGidEvidUct profile;
    profile.SetStoreNode(choice.storeIdent, choice.storeKey);
    choice.note = profile.GetDescription();
    choice.profileCaption = profile.GetCaption();
    return CWizPren::kPageExpPop;
}

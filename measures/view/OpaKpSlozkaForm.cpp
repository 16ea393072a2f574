/*
 * Edits one procedure together with the delay stored on the edge that hangs it under its measure.
 * PrepareRecord joins that edge to the procedure's record as a read-only detail, then loads the
 * measure into a recordset of its own, from which OnInitialUpdate fills two display controls. A
 * delay typed in the form lands in the joined edge, so OnAfterSave carries it to the edge's own
 * row in a second write. The measure also decides whether the button to the catalogue sheet is
 * shown, and the calling tree has a say in editing and deleting.
 */
#include "measures/view/OpaKpSlozkaForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "measures/RsAnHrany.h"
#include "measures/tree/view/ZyrTreePrjView.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = COpaKpSlozkaForm;

// These numbers are positions in the tabs list at the end of Declaration, so a change to the order
// of that list has to be made here as well.
constexpr int kPopisTab = 0;
constexpr int kOdpovednostTab = 1;
constexpr int kRizeniTab = 2;

// The delay of a procedure after its measure, in days, hours, minutes and seconds.
QWidget* DelayField(const CZyrControlDecl& declaration)
{
    auto* delay = new CZyrEditTime(declaration.column);
    delay->SetCaptionId(kCapZpozdeni);
    return delay;
}

CZyrFormDecl Declaration()
{
    // Asked through a static call, because the declaration is built as the argument of the base
    // constructor, before the form has any members to ask.
    const bool solver = F::SolverModeOfContext();
    // The fields of the tab pages keep their size: the widening follows the frame above them.
    std::vector<CZyrControlDecl> controls = {
        F::OwnerRow(solver),
        {.id = kNazAnPrjHlv, .field = ZyrReadOnlyField, .label = F::MeasureLabel(solver), .resize = EZyrResize::Right},
        {.id = kIdeAnPrjHlv, .field = ZyrReadOnlyField, .label = "Ident.:", .row = kNazAnPrjHlv},
        {.id = kNazAnPrj,
         .field = QelField<QE::NazAnPrj>,
         .column = "NazAnPrj",
         .label = "Postup:",
         .required = kCapNazAnPrj,
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrj,
         .field = QelField<QE::IdeAnPrj>,
         .column = "IdeAnPrj",
         .label = "Ident.:",
         .required = kCapIdeAnPrj,
         .row = kNazAnPrj},
        {.id = kKatListVice, .field = ZyrCommandButtonField, .label = "O kat. listu více", .row = kNazAnPrj},
        {.id = kCasZpo, .field = DelayField, .column = "AnHranyHier.CasAkt", .label = "Doba zpoždění:"},
        {.id = kPoznAnPrj,
         .field = ZyrEditField,
         .column = "PoznAnPrj",
         .label = "Poznámka k postupu:",
         .resize = EZyrResize::Right},
        {.id = kPopisOpaKp, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .tab = kPopisTab},
    };
    for (const auto& rows : {F::ResponsibilityRows(kOdpovednostTab), F::ManagementRows(kRizeniTab)})
        controls.insert(controls.end(), rows.begin(), rows.end());
    return {.templateId = kTplOpaKpSlozkaForm,
            .focusId = kNazAnPrj,
            .controls = controls,
            .tabs = {{.captionId = kCapTabPopisPostupu, .caption = "Popis postupu"},
                     {.captionId = kCapTabOdpovednostOpa, .caption = "Odpovědnost"},
                     {.captionId = kCapTabRizeniOpa, .caption = "Řízení"}}};
}

} // namespace

COpaKpSlozkaForm::COpaKpSlozkaForm() : COpaKpFormBase(Declaration())
{
    ArrangeResponsibility();
}

COpaKpSlozkaForm::~COpaKpSlozkaForm() = default;

bool COpaKpSlozkaForm::PrepareRecord(CRsAnPrj& procedure)
{
    if (!COpaKpFormBase::PrepareRecord(procedure))
        return false;
    // On a record that is already open, the edge is not joined a second time and the measure is
    // not read again.
    if (procedure.IsOpen())
        return true;
    auto edge = std::make_unique<CRsAnHranyHier>(procedure.GetDatabase());
    edge->InitializeWithoutLookups();
    edge->SetSourceName(QStringLiteral("AnHranyHier"));
    // Joined, the edge reads only some of its columns; its delay is written on its own row.
    edge->SetReadOnly(true);
    // The hierarchy filter names the procedure's key, which the join does not know before the row
    // is read; only the hierarchy edge names a project as its lower one.
    edge->DisableBaseFilter();
    // The procedure is hung under its measure before its form opens; the form edits that edge's delay.
    m_pEdge = procedure.AddDetailEx(QStringLiteral("nAnPrj"), QStringLiteral("nAnPrjNiz"),
                                    QStringLiteral("AnHrany_nAnPrjNiz"), std::move(edge));
    // One key serves twice: it gives the edge its defaults and selects the measure shown above the
    // fields.
    const long measureKey = ReadCallingTree();
    FindParentMeasure(procedure.GetDatabase(), measureKey);
    m_pMeasure = std::make_unique<CRsAnPrj>(procedure.GetDatabase());
    m_pMeasure->InitializeWithoutLookups();
    m_pMeasure->SetKeyFilter(measureKey);
    // A key under which no measure is found makes the whole preparation fail, even though the edge
    // has been joined by then.
    return m_pMeasure->Open() && !m_pMeasure->IsEOF();
}

long COpaKpSlozkaForm::ReadCallingTree()
{
    CZyrTreePrjView* tree = m_caller.Read(GetDocument());
    return tree ? tree->GetProjectKeyOfItem(tree->GetCurrentCursor().GetParent()) : m_context.CurAnPrj;
}

void COpaKpSlozkaForm::FindParentMeasure(CZyrDatabase* pDatabase, long measureKey)
{
    CRsAnPrj measure(pDatabase);
    measure.InitializeWithoutLookups();
    measure.SetKeyFilter(measureKey);
    // A missing edge or measure leaves the defaults untouched and is not reported from here;
    // PrepareRecord learns of a missing measure from its own read of the same key.
    if (!m_pEdge || !measure.Open() || measure.IsEOF())
        return;
    m_pEdge->m_nDefaultAnPrj = measure.m_nAnPrj;
    m_pEdge->m_nDefaultAnUzluOd = measure.m_nAnUzluOd;
}

void COpaKpSlozkaForm::OnInitialUpdate()
{
    COpaKpFormBase::OnInitialUpdate();
    // The measure is read once and never edited here.
    if (m_pMeasure) {
        // Both controls are declared without a column, so the data exchange has nothing to put in
        // them and their text is set by hand.
        ZyrSetWindowText(GetControl(kNazAnPrjHlv), m_pMeasure->m_strNazAnPrj);
        ZyrSetWindowText(GetControl(kIdeAnPrjHlv), m_pMeasure->m_strIdeAnPrj);
    }
}

void COpaKpSlozkaForm::DoDataExchange(CDataExchange* pDX)
{
    // The typed texts have to be taken before the base exchange runs, so that
    // ValidateResponsibility gets them as they stood before it.
    const std::vector<QString> typed = TypedResponsibility();
    COpaKpFormBase::DoDataExchange(pDX);
    // Only a full save is checked; showing the record or exchanging a single control passes
    // through.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    ValidateResponsibility(pDX, typed);
}

// In solver mode the button stays as the base class left it. Otherwise its visibility follows the
// measure's flag and is set anew at each update.
void COpaKpSlozkaForm::UpdateControlStates()
{
    COpaKpFormBase::UpdateControlStates();
    // The sheet belongs to the measure's flag, not the procedure's.
    if (!IsSolverMode() && m_pMeasure)
        ZyrShowControl(GetControl(kKatListVice), m_pMeasure->m_strJeKatList == u"A");
}

void COpaKpSlozkaForm::OnAfterSave()
{
    COpaKpFormBase::OnAfterSave();
    // Without a stored edge there is no row to carry the delay to. The key must be both set and
    // positive.
    if (!m_pEdge || !ZyrIsSetKey(m_pEdge->m_nAnHrany) || m_pEdge->m_nAnHrany <= 0)
        return;
    CRsAnHrany edge(m_pEdge->GetDatabase());
    edge.InitializeWithoutLookups();
    edge.SetKeyFilter(m_pEdge->m_nAnHrany);
    // Equal delays end the method here, so saving a change to the note alone does not write to the
    // edge's row.
    if (!edge.Open() || edge.IsEOF() || edge.m_nCasAkt == m_pEdge->m_nCasAkt)
        return;
    edge.Edit();
    edge.m_nCasAkt = m_pEdge->m_nCasAkt;
    edge.Update();
}

bool COpaKpSlozkaForm::CanDelete()
{
    // The caller is asked only once the base class has agreed, and either of them can refuse.
    return COpaKpFormBase::CanDelete() && m_caller.MayDelete();
}

bool COpaKpSlozkaForm::IsEditable()
{
    return COpaKpFormBase::IsEditable() && m_caller.MayEdit();
}

bool COpaKpSlozkaForm::CanAddNew()
{
    return false;
}

bool COpaKpSlozkaForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kKatListVice)
        return COpaKpFormBase::OnCommand(nId, argument);
    OpenOnRecord(kTplOpaKpSlozkaKlForm);
    return true;
}

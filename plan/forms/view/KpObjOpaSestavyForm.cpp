/*
 * Edits a chapter that prints one report for one measure and, if wanted, one of its procedures.
 * The measure sits in a single KpData row that PrepareRecord hangs on the chapter as a detail,
 * while the report code and the procedure's name are columns of the chapter itself. m_pMeasureRow
 * points to that row and is null until PrepareRecord has added it, so the methods that use it test
 * it first. Picked values arrive in ExchangeSingleControl, which keeps the procedure and its
 * measure in step.
 */
#include "plan/forms/view/KpObjOpaSestavyForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnUzly.h"
#include "measures/RsAnVystPrj.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KodSestavy.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"

namespace {

using F = CKpObjDeclForm;
using S = CKpObjOpaSestavyForm;

// A separate factory is needed because the combo has to be given its group of reports. The column
// still comes from the declaration, so the binding is set in Reports().
QWidget* ReportKind(const CZyrControlDecl& declaration)
{
    auto* combo = new CKodSestavyCb(declaration.column);
    combo->SetGroup(kGroupMeasures);
    return combo;
}

F::CDecl Reports()
{
    constexpr int box = kCtrlListGroup;
    std::vector<CZyrControlDecl> rows{
        {.id = kCtrlId,
         .field = ReportKind,
         .column = QStringLiteral("KodSestavy"),
         .label = QStringLiteral("Sestava:"),
         .group = kCtrlPartsGroup},
        {.id = kNazAnPrj,
         .field = QelField<QE::NazOpa>,
         .column = QStringLiteral("AnPrj.NazAnPrj"),
         .label = QStringLiteral("Název opatření:"),
         .group = box},
        {.id = kCmdPickAnPrj,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .group = box,
         .picks = kNazAnPrj,
         .shown = F::ShownOutsideSolverPlan},
        {.id = kIdeAnPrj,
         .field = QelReadOnlyMember<QE::IdeAnPrj>,
         .column = QStringLiteral("AnPrj.IdeAnPrj"),
         .group = box,
         .follows = kNazAnPrj,
         .link = EZyrControlLink::Dependent},
        F::Button(kCmdAnPrjVice, "O opatření více ...", box),
        {.id = kNazSlozky,
         .field = QelField<QE::NazAnPrjSloChar001>,
         .column = QStringLiteral("Char001"),
         .label = QStringLiteral("Název postupu:"),
         .group = box,
         .follows = kNazAnPrj,
         .link = EZyrControlLink::Dependent},
        F::Picker(kCmdPickProcedure, kNazSlozky, box),
    };
    F::Resize(rows, EZyrResize::Right, {kCtrlId, kNazAnPrj, kNazSlozky});
    F::Resize(rows, EZyrResize::RightMove, {kIdeAnPrj, kCmdPickAnPrj, kCmdAnPrjVice, kCmdPickProcedure});
    F::JoinRow(rows, kNazAnPrj, {kCmdPickAnPrj, kCmdAnPrjVice});
    F::JoinRow(rows, kNazSlozky, {kCmdPickProcedure});
    // Only the measure is required; the procedure may stay empty.
    F::Require(rows, {{kNazAnPrj, kCapNazResOpatreni}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // No data entry is given, since the form has no list of rows. PrepareRecord adds the one row
    // instead.
    return {.dialogId = S::kDialog,
            .kind = 34,
            .controls = rows,
            .groups = {{.id = kCtrlPartsGroup, .caption = QStringLiteral("Výběr sestavy"), .resize = EZyrResize::Right},
                       {.id = box, .caption = QStringLiteral("Opatření"), .resize = EZyrResize::Right}},
            .codeListChecks = {kNazAnPrj},
            .snapshotOwners = true,
            .eventChapter = true};
}

// An unset, zero or negative node counts as own. A positive one must equal the own node of the
// parameters, and without parameters it is foreign: with own node 3, nodes 0 and 3 pass and 5 does
// not.
bool IsOwnOrNone(long node)
{
    CQelParam* param = QelGetParam();
    return !ZyrIsSetKey(node) || node <= 0 || (param && node == param->GetOwnNode());
}

} // namespace

CKpObjOpaSestavyForm::CKpObjOpaSestavyForm() : CKpObjDeclForm(Reports()) {}

bool CKpObjOpaSestavyForm::PrepareRecord(CRsKpObj& chapter)
{
    // Taken before the base call, so that it describes the chapter as it was handed in. A chapter
    // already open, or one whose row was already added, must not get a second detail.
    const bool opened = chapter.IsOpen();
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    if (opened || m_pMeasureRow)
        return true;
    // The chapter's one measure row is read and written with the chapter.
    auto row = std::make_unique<CRsKpData>(chapter.GetDatabase(), PlanMeasureClass());
    row->Initialize();
    CRsAnPrj* measure = row->m_pAnPrj;
    // The casts give the braced list a single element type.
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(measure), static_cast<CZyrRecordset*>(measure->m_pAnUzlyOd.get()),
          static_cast<CZyrRecordset*>(measure->m_pAnUzlyDo.get())}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    measure->m_nDefaultZpr = m_context.CurZpr;
    measure->m_nDefaultRes = m_context.CurRes;
    // Formed before the call, because row is moved from in the same argument list and could be
    // empty by the time its member is read. The record itself does not move, so the address stays
    // good; the chapter takes ownership and m_pMeasureRow only observes.
    long* owner = &row->m_nKpObj;
    m_pMeasureRow =
        chapter.AddDetailWithKeyMember(QStringLiteral("nKpObj"), QStringLiteral("KpObj_KpData"), std::move(row), owner);
    return true;
}

void CKpObjOpaSestavyForm::OnInitialUpdate()
{
    CKpObjDeclForm::OnInitialUpdate();
    auto* procedure = dynamic_cast<CNazAnPrjSloEd*>(GetControl(kNazSlozky));
    if (!procedure)
        return;
    procedure->m_pMeasureIdentEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kIdeAnPrj));
    procedure->m_pMeasureNameEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazAnPrj));
    // The procedures of a processor's measures, or of the solution kind of the solver's measure.
    procedure->m_nSolutionMode = kPseudoNullLong;
    if (IsSolverPlan()) {
        const long code = m_pMeasureRow && m_pMeasureRow->m_pAnPrj ? m_pMeasureRow->m_pAnPrj->m_nKodReseni : 2;
        // Any code but the simulated or the real event becomes 2, as does a missing row or
        // measure. This runs with the initial update, not with each record shown.
        procedure->m_nSolutionMode = code == CRsAnPrj::kSimulatedEvent || code == CRsAnPrj::kRealEvent ? code : 2;
    }
}

void CKpObjOpaSestavyForm::OnRecordShown()
{
    CKpObjDeclForm::OnRecordShown();
    // A false answer means that the chapter was re-pointed, so the values on screen are outdated
    // and the edit is dropped.
    if (IsSolverPlan() && !CRsKpObj::CheckPrj(GetCurKpObj(), GetRecordset() ? GetRecordset()->GetDatabase() : nullptr))
        CancelEdit(false);
}

void CKpObjOpaSestavyForm::UpdateControlStates()
{
    CKpObjDeclForm::UpdateControlStates();
    const CRsAnPrj* measure = m_pMeasureRow ? static_cast<CRsAnPrj*>(m_pMeasureRow->m_pAnPrj) : nullptr;
    // A form with no measure chosen counts as own, so that a new chapter can be filled in. A
    // foreign measure locks both the report and the name; in a solver's plan the name is locked
    // even for an own measure.
    const bool own =
        !measure || !ZyrIsSetKey(measure->m_nAnPrj) || measure->m_nAnPrj <= 0 || IsOwnOrNone(measure->m_nUzlu);
    if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(kCtrlId)))
        combo->setEnabled(own && IsEditable());
    ChangeControlEditable(kNazAnPrj, own && !IsSolverPlan());
}

bool CKpObjOpaSestavyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    CRsAnPrj* measure = m_pMeasureRow ? static_cast<CRsAnPrj*>(m_pMeasureRow->m_pAnPrj) : nullptr;
    // Saving, a null value and a form without its measure row take the base path. Below, only
    // picked values are loaded, and a control other than the two pickers gives false.
    if (!measure || bSave || !pValue)
        return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    if (nCtrlId == kCmdPickAnPrj) {
        // Calls CBaseKpForm directly, past CKpObjDeclForm, and passes the measure in place of
        // pSource, because the pick belongs to the detail row and not to the chapter.
        if (!CBaseKpForm::ExchangeSingleControl(nCtrlId, pValue, bSave, measure))
            return false;
        // Another measure: its name and identifier, and no procedure.
        for (const char* column : {"NazAnPrj", "IdeAnPrj"})
            QelSetRowText(measure, QString::fromLatin1(column), QelRowText(pValue, QString::fromLatin1(column)));
        return UpdateFormData(false);
    }
    if (nCtrlId == kCmdPickProcedure) {
        auto* step = dynamic_cast<CRsAnVystPrj*>(pValue);
        if (!step)
            return false;
        // The procedure's measure first: taking it clears the procedure.
        const QString procedure = step->m_pAnPrj ? step->m_pAnPrj->m_strNazAnPrj : QString();
        // With measure 12 in the form and a procedure of measure 15 picked, 15 is taken first, and
        // a refusal ends here with the name unwritten. For a procedure of 12 only the name is
        // written.
        if (step->m_nAnPrjHlv != measure->m_nAnPrj &&
            !TakeRowOfClass(kCmdPickAnPrj, measure, step->m_nAnPrjHlv, PlanMeasureClass()))
            return false;
        QelSetRowText(GetRecordset(), QStringLiteral("Char001"), procedure);
        return UpdateFormData(false);
    }
    return false;
}

bool CKpObjOpaSestavyForm::SaveRecord()
{
    // Read before the base call, since saving gives a new row its key. The first save finds the
    // key unset and reads the record back; the next one finds it set and does not.
    const bool added = m_pMeasureRow && !ZyrIsSetKey(m_pMeasureRow->m_nKpData);
    if (!CKpObjDeclForm::SaveRecord())
        return false;
    if (added && GetRecordset() && GetRecordset()->IsOpen()) {
        GetRecordset()->Requery();
        UpdateFormData(false);
    }
    return true;
}

// The base is asked first, so a lookup it refuses moves no typed values. If the values cannot be
// taken from the controls, the lookup is refused as well.
bool CKpObjOpaSestavyForm::PrepareLookup(int nPickerId)
{
    // The procedures offered are those of the measure the form holds now, typed or not yet saved.
    return CKpObjDeclForm::PrepareLookup(nPickerId) && (nPickerId != kCmdPickProcedure || UpdateFormData(true));
}

bool CKpObjOpaSestavyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdAnPrjVice:
        // Pending edits are saved before the measure opens. The command counts as handled even if
        // the save is refused or there is no row.
        if (SaveIfEditing() && m_pMeasureRow)
            OpenMeasure(m_pMeasureRow->m_pAnPrj);
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}

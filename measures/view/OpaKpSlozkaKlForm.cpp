/*
 * Edits the catalogue sheet of one procedure: four abbreviation fields and a note, shown below the
 * name and identifier of its measure. PrepareRecord marks the sheet and its note as used before it
 * drops the remaining lookups, then reads the measure into a separate recordset for
 * OnInitialUpdate to display. The state field also offers the codes gathered by
 * QelCrisisStateCodes, and a button shows the meaning of the abbreviations for the current record.
 */
#include "measures/view/OpaKpSlozkaKlForm.h"

#include "codelists/RsZkr.h"
#include "codelists/view/abbreviations/ZkrCb.h"
#include "framework/ui/controls/ZyrControls.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/forms/RsTxt.h"
#include "measures/view/Abbreviations.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpKlForm.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = COpaKpSlozkaKlForm;

CZyrFormDecl Declaration()
{
    const bool solver = F::SolverModeOfContext();
    // The prefixes AnPrjRoz and TxtPozn point to joined rows that PrepareRecord must keep in use,
    // while a bare name such as NazAnPrj is a column of the procedure itself.
    return {.templateId = kTplOpaKpSlozkaKlForm,
            .focusId = kNarizKatList,
            .controls =
                {
                    F::OwnerRow(solver),
                    {.id = kNazAnPrjHlv,
                     .field = ZyrReadOnlyField,
                     .label = F::MeasureLabel(solver),
                     .required = kCapNazAnPrjHlv,
                     .resize = EZyrResize::Right},
                    {.id = kIdeAnPrjHlv,
                     .field = ZyrReadOnlyField,
                     .label = "Ident.:",
                     .required = kCapIdeAnPrjHlv,
                     .row = kNazAnPrjHlv},
                    {.id = kNazAnPrj,
                     .field = QelField<QE::NazAnPrj>,
                     .column = "NazAnPrj",
                     .label = "Činnost:",
                     .resize = EZyrResize::Right},
                    {.id = kIdeAnPrj,
                     .field = QelField<QE::IdeAnPrj>,
                     .column = "IdeAnPrj",
                     .label = "Ident.:",
                     .row = kNazAnPrj},
                    {.id = kNarizKatList,
                     .field = QelField<QS::IdeZkr>,
                     .column = "AnPrjRoz.NarizKatList",
                     .label = "Nařizuje:",
                     .resize = EZyrResize::Right},
                    {.id = kProvadiKatList,
                     .field = QelField<QS::IdeZkr>,
                     .column = "AnPrjRoz.ProvadiKatList",
                     .label = "Provádí:",
                     .resize = EZyrResize::Right},
                    {.id = kSpolupKatList,
                     .field = QelField<QS::IdeZkr>,
                     .column = "AnPrjRoz.SpolupKatList",
                     .label = "Součinnost:",
                     .resize = EZyrResize::Right},
                    {.id = kStavKatList,
                     .field = QelField<QS::IdeZkr>,
                     .column = "AnPrjRoz.StavKatList",
                     .label = "Stav:",
                     .resize = EZyrResize::Right},
                    {.id = kZkratky, .field = ZyrCommandButtonField, .label = "Význam zkratek", .row = kStavKatList},
                    {.id = kTxtPozn, .field = ZyrLongTextField, .column = "TxtPozn.DataTxt", .group = kPopis},
                },
            .groups = {{.id = kPopis, .caption = "Poznámka k činnosti "}}};
}

} // namespace

QStringList QelCrisisStateCodes()
{
    // The list takes over the order in which the set is walked. Nothing is sorted here, so the
    // order promised to callers rests on the set.
    CRsZkr::CIdeSet codes;
    FillCrisisStateAbbreviations(codes);
    return QStringList(codes.begin(), codes.end());
}

COpaKpSlozkaKlForm::COpaKpSlozkaKlForm() : CAnPrjOwnerForm(Declaration())
{
    // A sheet need not name anybody.
    for (const int id : {kNarizKatList, kProvadiKatList, kSpolupKatList, kStavKatList}) {
        // The cast gives null for a control of another class, and such a control simply keeps its
        // setting.
        if (auto* combo = dynamic_cast<CIdeZkrCb*>(GetControl(id)))
            combo->SetAllowEmpty(true);
    }
    // The other three fields are of the same kind but get no extra texts, so the crisis states are
    // offered for the state alone.
    if (auto* state = dynamic_cast<CIdeZkrCb*>(GetControl(kStavKatList)))
        state->m_extraTexts = QelCrisisStateCodes();
}

COpaKpSlozkaKlForm::~COpaKpSlozkaKlForm() = default;

bool COpaKpSlozkaKlForm::PrepareRecord(CRsAnPrj& procedure)
{
    if (!CAnPrjOwnerForm::PrepareRecord(procedure))
        return false;
    // An open record has its lookups settled, so neither they nor the measure are touched again.
    if (procedure.IsOpen())
        return true;
    CRsAnPrjRoz* sheet = procedure.m_pAnPrjRoz;
    // The order matters: marking has to come before RemoveUnusedLookups, or the sheet and its note
    // would be dropped and the fields bound to them would have no source.
    QelUseLookups({sheet, sheet->m_pTxtPozn});
    // An unused lookup leaves its key a plain column, read and written with the row.
    procedure.RemoveUnusedLookups();
    m_pMeasure = std::make_unique<CRsAnPrj>(procedure.GetDatabase());
    m_pMeasure->InitializeWithoutLookups();
    // The measure comes from the context's current project, not from the procedure's record. If no
    // row is found under that key, the preparation fails.
    m_pMeasure->SetKeyFilter(m_context.CurAnPrj);
    return m_pMeasure->Open() && !m_pMeasure->IsEOF();
}

void COpaKpSlozkaKlForm::OnInitialUpdate()
{
    CAnPrjOwnerForm::OnInitialUpdate();
    // The measure is read once and never edited here.
    if (m_pMeasure) {
        // No column is declared for these two controls, so their text comes from here and not from
        // the data exchange.
        ZyrSetWindowText(GetControl(kNazAnPrjHlv), m_pMeasure->m_strNazAnPrj);
        ZyrSetWindowText(GetControl(kIdeAnPrjHlv), m_pMeasure->m_strIdeAnPrj);
    }
}

bool COpaKpSlozkaKlForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kZkratky)
        return CAnPrjOwnerForm::OnCommand(nId, argument);
    // Without a record nothing is shown, yet the command still counts as handled and does not go
    // on to the base class.
    if (GetRecordset())
        QelShowAbbreviations(*this, Record());
    return true;
}

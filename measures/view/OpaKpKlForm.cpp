/*
 * Two forms over one measure, a catalogue sheet and a shorter card, edit the joined AnPrjRoz row
 * and its long texts. Both show the measure's name and identifier above their own controls and,
 * before the recordset opens, join just the texts they have pages for. The card's three texts are
 * also on the sheet, so both forms edit the same content. The sheet can take over a typical
 * measure as well: a button opens the code list, and the chosen row returns through
 * ExchangeSingleControl, which fills the identifier and the description.
 */
#include "measures/view/OpaKpKlForm.h"

#include "codelists/RsTpOpa.h"
#include "codelists/RsZkr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/abbreviations/ZkrCb.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditTxt.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/forms/RsTxt.h"
#include "measures/view/Abbreviations.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"

#include <algorithm>

namespace {

using F = COpaKpKlForm;
using K = COpaKpKoForm;

// The measure's name and identifier above the sheet: shown, not edited, yet a sheet of a measure
// without them is not saved.
std::vector<CZyrControlDecl> MeasureRows(const CZyrControlDecl& owner, const QString& label)
{
    return {
        owner,
        {.id = kNazAnPrjHlv,
         .field = QelReadOnlyMember<QE::NazAnPrjHlv>,
         .column = "NazAnPrj",
         .label = label,
         .required = kCapNazAnPrjHlv,
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrjHlv,
         .field = QelReadOnlyMember<QE::IdeAnPrjHlv>,
         .column = "IdeAnPrj",
         .label = "Ident.:",
         .required = kCapIdeAnPrjHlv,
         .row = kNazAnPrjHlv},
    };
}

CZyrFormDecl SheetDeclaration()
{
    const bool solver = F::SolverModeOfContext();
    std::vector<CZyrControlDecl> controls = MeasureRows(F::OwnerRow(solver), F::MeasureLabel(solver));
    // Columns with the prefix AnPrjRoz lie in the sheet's row, while each long text has a joined
    // row of its own that PrepareRecord must mark as used. A text added here needs its lookup
    // there too. The title kNazKatList has no label because it stands in the row of the number,
    // whose label names both.
    const std::vector<CZyrControlDecl> sheet = {
        {.id = kIdeKatList, .field = ZyrEditField, .column = "AnPrjRoz.IdeKatList", .label = "Číslo a nadpis KL:"},
        {.id = kNazKatList,
         .field = ZyrEditField,
         .column = "AnPrjRoz.NazKatList",
         .row = kIdeKatList,
         .resize = EZyrResize::Right},
        {.id = kOblKatList,
         .field = QelField<QE::OblKatList>,
         .column = "AnPrjRoz.OblKatList",
         .label = "Číslo op. NSRK:"},
        {.id = kCmdPickTpOpa, .field = ZyrCommandButtonField, .label = "...", .row = kOblKatList},
        {.id = kZkratky, .field = ZyrCommandButtonField, .label = "Význam zkratek", .row = kOblKatList},
        {.id = kSchvalKatList,
         .field = QelField<QS::IdeZkr>,
         .column = "AnPrjRoz.SchvalKatList",
         .label = "Schvaluje:",
         .resize = EZyrResize::Right},
        {.id = kSuKatList,
         .field = QelField<QS::IdeZkr>,
         .column = "AnPrjRoz.SuKatList",
         .label = "Kód SÚ:",
         .row = kSchvalKatList},
        {.id = kNcrsKatList, .field = ZyrEditField, .column = "AnPrjRoz.NcrsKatList", .label = "NCRS:"},
        {.id = kTxtPopReal, .field = ZyrLongTextField, .column = "TxtPopReal.DataTxt", .tab = 0},
        {.id = kTxtNormy, .field = ZyrLongTextField, .column = "TxtNormy.DataTxt", .tab = 1},
        {.id = kTxtSilyProstr, .field = ZyrLongTextField, .column = "TxtSilyProstr.DataTxt", .tab = 2},
        {.id = kTxtNdMd, .field = ZyrLongTextField, .column = "TxtNdMd.DataTxt", .tab = 3},
        {.id = kTxtPozn, .field = ZyrLongTextField, .column = "TxtPozn.DataTxt", .tab = 4},
    };
    controls.insert(controls.end(), sheet.begin(), sheet.end());
    // The focus goes to the sheet's number, as the measure's name and identifier above it are
    // read-only. The tab numbers 0 to 4 used above are positions in this list.
    return {.templateId = kTplOpaKpKlForm,
            .focusId = kIdeKatList,
            .controls = controls,
            .tabs = {{.captionId = kCapTabPopisOpatreniKl, .caption = "Popis opatření KL"},
                     {.captionId = kCapTabPravniNormy, .caption = "Právní normy, předpisy"},
                     {.captionId = kCapTabPozSilyProstr, .caption = "Pož. síly a prostředky"},
                     {.captionId = kCapTabPozNdMd, .caption = "Pož. nezb.dod./mob.dod."},
                     {.captionId = kCapTabPoznamka, .caption = "Poznámka"}}};
}

CZyrFormDecl CardDeclaration()
{
    const bool solver = K::SolverModeOfContext();
    std::vector<CZyrControlDecl> controls = MeasureRows(K::OwnerRow(solver), K::MeasureLabel(solver));
    // The same columns as on the sheet, but with other captions and positions: TxtNormy is page 1
    // there and page 0 here.
    const std::vector<CZyrControlDecl> texts = {
        {.id = kTxtNormy, .field = ZyrLongTextField, .column = "TxtNormy.DataTxt", .tab = 0},
        {.id = kTxtSilyProstr, .field = ZyrLongTextField, .column = "TxtSilyProstr.DataTxt", .tab = 1},
        {.id = kTxtPozn, .field = ZyrLongTextField, .column = "TxtPozn.DataTxt", .tab = 2},
    };
    controls.insert(controls.end(), texts.begin(), texts.end());
    return {.templateId = kTplOpaKpKoForm,
            .focusId = kTxtNormy,
            .controls = controls,
            .tabs = {{.captionId = kCapTabSouvPredpisy, .caption = "Související právní předpisy"},
                     {.captionId = kCapTabVecneZdroje, .caption = "Věcné zdroje, dal. mim. zdroje, síly a prostř."},
                     {.captionId = kCapTabDalsiInfo, .caption = "Další potřebné informace"}}};
}

} // namespace

QStringList QelAuthorityCodes()
{
    CRsZkr::CIdeSet codes;
    // The set is filled anew at each call, and the list keeps the order in which the set gives its
    // codes.
    FillKnownAbbreviations(codes);
    return QStringList(codes.begin(), codes.end());
}

COpaKpKlForm::COpaKpKlForm() : CAnPrjOwnerForm(SheetDeclaration())
{
    // A sheet need not name anybody.
    for (const int id : {kSchvalKatList, kSuKatList}) {
        // A control that is missing or of another class gives null and is skipped without notice,
        // so a change of the field type in the declaration would also lose this setting.
        if (auto* combo = dynamic_cast<CIdeZkrCb*>(GetControl(id)))
            combo->SetAllowEmpty(true);
    }
    // The authority's code is one of the built-in codes, chosen alone.
    if (auto* authority = dynamic_cast<CIdeZkrCb*>(GetControl(kSuKatList))) {
        // Set for this combo only; kSchvalKatList has the same field type but keeps its default
        // separator.
        authority->SetAppendSeparator(QString());
        authority->m_extraTexts = QelAuthorityCodes();
    }
}

bool COpaKpKlForm::PrepareRecord(CRsAnPrj& sheetOwner)
{
    if (!CAnPrjOwnerForm::PrepareRecord(sheetOwner))
        return false;
    // Lookups can be chosen only before the query opens; an open recordset already has its joins.
    if (sheetOwner.IsOpen())
        return true;
    CRsAnPrjRoz* sheet = sheetOwner.m_pAnPrjRoz;
    // The sheet's row and five texts, one for each tab page. They must be marked before the unused
    // lookups are removed, or a page would lose the column it is bound to.
    QelUseLookups({sheet, sheet->m_pTxtPopReal, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtNdMd,
                   sheet->m_pTxtPozn});
    // An unused lookup leaves its key a plain column, read and written with the row.
    sheetOwner.RemoveUnusedLookups();
    return true;
}

void COpaKpKlForm::PickTypicalMeasure()
{
    // The button works for the edit beside it, and without that edit or a recordset it does
    // nothing.
    auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kOblKatList));
    if (!edit || !GetRecordset())
        return;
    QString filter;
    QString column;
    // The edit fills in both the filter and the column, so the list opens by the edit's own terms.
    edit->AppendFilter(filter, column);
    // The button's id goes along with the request, and ExchangeSingleControl recognises the
    // returning choice by it.
    OpenLookup(kTplTpOpaList, kCmdPickTpOpa, Record().m_pAnPrjRoz, filter, column);
}

bool COpaKpKlForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The cast gives null for a missing value as well as for a row of another class, so the one
    // test below covers both.
    auto* typical = dynamic_cast<CRsTpOpa*>(pValue);
    // The picked row is of another class than the sheet's row it fills, so it is copied by hand
    // below; all other exchanges go to the base.
    if (nCtrlId != kCmdPickTpOpa || bSave || !typical || !GetRecordset())
        return CAnPrjOwnerForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    CRsAnPrjRoz* sheet = Record().m_pAnPrjRoz;
    // The record and the control are set together. If only the record changed, the next save would
    // read the old text back from the control.
    sheet->m_strOblKatList = typical->m_strIdeTpOpa;
    ZyrSetWindowText(GetControl(kOblKatList), typical->m_strIdeTpOpa);
    // The catalogue's description runs on from its first part into the second.
    const QString description = typical->m_strNazTpOpa + typical->m_strNaz2TpOpa;
    // The parts are joined without a separator: "ABC" and "DEF" give "ABCDEF", so a space between
    // them must come from the parts themselves. The result replaces any description entered
    // before.
    SetLongBinaryFromString(description, sheet->m_pTxtPopReal->m_DataTxt, sheet->m_pTxtPopReal);
    ZyrSetWindowText(GetControl(kTxtPopReal), description);
    // Reports the pick as done; the base is not called, so no other column of the chosen row is
    // taken over.
    return true;
}

bool COpaKpKlForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdPickTpOpa:
        PickTypicalMeasure();
        return true;
    case kZkratky:
        // Record() needs a recordset. Without one the command still counts as handled and nothing
        // is shown.
        if (GetRecordset())
            QelShowAbbreviations(*this, Record());
        return true;
    default:
        return CAnPrjOwnerForm::OnCommand(nId, argument);
    }
}

// Unlike the sheet, the card has no abbreviation combos to set up.
COpaKpKoForm::COpaKpKoForm() : CAnPrjOwnerForm(CardDeclaration()) {}

bool COpaKpKoForm::PrepareRecord(CRsAnPrj& sheetOwner)
{
    if (!CAnPrjOwnerForm::PrepareRecord(sheetOwner))
        return false;
    // As on the sheet, the joins are left alone once the recordset is open.
    if (sheetOwner.IsOpen())
        return true;
    CRsAnPrjRoz* sheet = sheetOwner.m_pAnPrjRoz;
    // Only the texts of the card's three pages are joined. TxtPopReal and TxtNdMd are left out
    // because the card has no controls for them; a new page would need its text added here.
    QelUseLookups({sheet, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtPozn});
    // An unused lookup leaves its key a plain column, read and written with the row.
    sheetOwner.RemoveUnusedLookups();
    return true;
}

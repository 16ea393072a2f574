#include "measures/view/OpaKpKlForm.h"

#include "app/entity/QelField.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEditTxt.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/forms/RsTxt.h"
#include "measures/view/Abbreviations.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/RsZkr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/ZkrCb.h"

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
        {.id = F::kNazAnPrj,
         .field = QelReadOnlyMember<QE::NazAnPrjHlv>,
         .column = "NazAnPrj",
         .label = label,
         .resize = EZyrResize::Right},
        {.id = F::kIdeAnPrj,
         .field = QelReadOnlyMember<QE::IdeAnPrjHlv>,
         .column = "IdeAnPrj",
         .label = "Ident.:",
         .row = F::kNazAnPrj},
    };
}

void ValidateMeasure(CDataExchange* pDX, const CRsAnPrj& measure)
{
    DDV_Required(pDX, measure.m_strNazAnPrj, kCapNazAnPrjHlv);
    DDV_Required(pDX, measure.m_strIdeAnPrj, kCapIdeAnPrjHlv);
}

} // namespace

QStringList QelAuthorityCodes()
{
    CRsZkr::CIdeSet codes;
    FillKnownAbbreviations(codes);
    return QStringList(codes.begin(), codes.end());
}

COpaKpKlForm::COpaKpKlForm() : CAnPrjOwnerForm(kTplOpaKpKlForm, kIdeKatList)
{
    std::vector<CZyrControlDecl> controls = MeasureRows(OwnerRow(), MeasureLabel());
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
        {.id = kPickOblKatList, .field = ZyrCommandButtonField, .label = "...", .row = kOblKatList},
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
    SetLayout(controls, {},
              {{.captionId = 3047, .caption = "Popis opatření KL"},
               {.captionId = 3031, .caption = "Právní normy, předpisy"},
               {.captionId = 3056, .caption = "Pož. síly a prostředky"},
               {.captionId = 3029, .caption = "Pož. nezb.dod./mob.dod."},
               {.captionId = 3048, .caption = "Poznámka"}});
    // A sheet need not name anybody.
    for (const int id : {kSchvalKatList, kSuKatList}) {
        if (auto* combo = dynamic_cast<CIdeZkrCb*>(GetControl(id)))
            combo->SetAllowEmpty(true);
    }
    // The authority's code is one of the built-in codes, chosen alone.
    if (auto* authority = dynamic_cast<CIdeZkrCb*>(GetControl(kSuKatList))) {
        authority->SetAppendSeparator(QString());
        authority->m_extraTexts = QelAuthorityCodes();
    }
}

bool COpaKpKlForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CAnPrjOwnerForm::PrepareRecordset(pSet))
        return false;
    if (pSet->IsOpen())
        return true;
    CRsAnPrjRoz* sheet = static_cast<CRsAnPrj&>(*pSet).m_pAnPrjRoz;
    QelUseLookups({sheet, sheet->m_pTxtPopReal, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtNdMd,
                   sheet->m_pTxtPozn});
    // An unused lookup leaves its key a plain column, read and written with the row.
    static_cast<CRsAnPrj&>(*pSet).RemoveUnusedLookups();
    return true;
}

void COpaKpKlForm::DoDataExchange(CDataExchange* pDX)
{
    CAnPrjOwnerForm::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && GetRecordset())
        ValidateMeasure(pDX, Record());
}

void COpaKpKlForm::PickTypicalMeasure()
{
    auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kOblKatList));
    if (!edit || !GetRecordset())
        return;
    QString filter;
    QString column;
    edit->AppendFilter(filter, column);
    OpenLookup(kTplTpOpaList, kPickOblKatList, Record().m_pAnPrjRoz, filter, column);
}

bool COpaKpKlForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    auto* typical = dynamic_cast<CRsTpOpa*>(pValue);
    if (nCtrlId != kPickOblKatList || bSave || !typical || !GetRecordset())
        return CAnPrjOwnerForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    CRsAnPrjRoz* sheet = Record().m_pAnPrjRoz;
    sheet->m_strOblKatList = typical->m_strIdeTpOpa;
    ZyrSetWindowText(GetControl(kOblKatList), typical->m_strIdeTpOpa);
    // The catalogue's description runs on from its first part into the second.
    const QString description = typical->m_strNazTpOpa + typical->m_strNaz2TpOpa;
    SetLongBinaryFromString(description, sheet->m_pTxtPopReal->m_DataTxt, sheet->m_pTxtPopReal);
    ZyrSetWindowText(GetControl(kTxtPopReal), description);
    return true;
}

bool COpaKpKlForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPickOblKatList:
        PickTypicalMeasure();
        return true;
    case kZkratky:
        if (GetRecordset())
            QelShowAbbreviations(*this, Record());
        return true;
    default:
        return CAnPrjOwnerForm::OnCommand(nId, argument);
    }
}

COpaKpKoForm::COpaKpKoForm() : CAnPrjOwnerForm(kTplOpaKpKoForm, kTxtNormy)
{
    std::vector<CZyrControlDecl> controls = MeasureRows(OwnerRow(), MeasureLabel());
    const std::vector<CZyrControlDecl> texts = {
        {.id = kTxtNormy, .field = ZyrLongTextField, .column = "TxtNormy.DataTxt", .tab = 0},
        {.id = kTxtSilyProstr, .field = ZyrLongTextField, .column = "TxtSilyProstr.DataTxt", .tab = 1},
        {.id = kTxtPozn, .field = ZyrLongTextField, .column = "TxtPozn.DataTxt", .tab = 2},
    };
    controls.insert(controls.end(), texts.begin(), texts.end());
    SetLayout(controls, {},
              {{.captionId = 3301, .caption = "Související právní předpisy"},
               {.captionId = 3302, .caption = "Věcné zdroje, dal. mim. zdroje, síly a prostř."},
               {.captionId = 3303, .caption = "Další potřebné informace"}});
}

bool COpaKpKoForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CAnPrjOwnerForm::PrepareRecordset(pSet))
        return false;
    if (pSet->IsOpen())
        return true;
    CRsAnPrjRoz* sheet = static_cast<CRsAnPrj&>(*pSet).m_pAnPrjRoz;
    QelUseLookups({sheet, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtPozn});
    // An unused lookup leaves its key a plain column, read and written with the row.
    static_cast<CRsAnPrj&>(*pSet).RemoveUnusedLookups();
    return true;
}

/*
 * Edits a report template on two tabs, one for the template's own data and one for its parts with
 * the parameters of the selected part. The constructor declares the controls, and PrepareRecord
 * attaches the parts and parameters together with the lists that show them. OnInitialUpdate,
 * NeedsCodeListCheck and ExchangeSingleControl work together to tie a parameter's name to a
 * definition in the register. New parts and parameters are not made by the form itself: its two
 * buttons pass the New command on to the list concerned.
 */
#include "notify/reports/view/HlasSablForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasCastCtrlList.h"
#include "notify/reports/view/HlasEd.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/entity/fields/QelField.h"

// Columns without a table belong to the template, while HlasCast, HlasPar and SitPar name the
// part, the parameter and its definition that PrepareRecord attaches. Two ids need care: kPorHlas
// holds the part's comment, and kGroupHlaseni is the button for a new parameter, not a group,
// which OnCommand relies on. The name of the template is the one field declared as required. The
// comment on the parameter is read-only because it belongs to the definition, which is edited in
// its own form behind kSitParMore.
CHlasSablForm::CHlasSablForm()
    : CHlasForm({
          .templateId = kTplHlasSablForm,
          .newTemplateId = kTplHlasSablFormAdd,
          .focusId = kNazHlas,
          .controls =
              {
                  {.id = kNazHlas,
                   .field = ZyrEditField,
                   .column = "NazHlas",
                   .label = "Název hlášení:",
                   .required = kCapNazHlas,
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kIdeHlas,
                   .field = ZyrEditField,
                   .column = "IdeHlas",
                   .label = "Ident. šabl.:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKomVypln,
                   .field = ZyrEditField,
                   .column = "KomVypln",
                   .label = "Komentář k vyplnění:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKomTermin,
                   .field = ZyrEditField,
                   .column = "KomTermin",
                   .label = "Komentář k termínu:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKomPredl,
                   .field = ZyrEditField,
                   .column = "KomPredl",
                   .label = "Komentář k předložení:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKdoPredkl,
                   .field = ZyrEditField,
                   .column = "KdoPredkl",
                   .label = "Kdo předkládá:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKdoPrebir,
                   .field = ZyrEditField,
                   .column = "KdoPrebir",
                   .label = "Kdo přebírá:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kKdoNavedomi,
                   .field = ZyrEditField,
                   .column = "KdoNavedomi",
                   .label = "Komu na vědomí:",
                   .group = kGroupHlavni,
                   .tab = 0},
                  {.id = kPartList, .field = ZyrListPlaceField, .group = kGroupCasti, .tab = 1},
                  {.id = kNazHlasCast,
                   .field = ZyrEditField,
                   .column = "HlasCast.NazHlasCast",
                   .label = "Název části hlášení:",
                   .group = kGroupCasti,
                   .tab = 1},
                  {.id = kPorHlasCast,
                   .field = ZyrLongField,
                   .column = "HlasCast.PorHlasCast",
                   .label = "Č. části hláš.:",
                   .group = kGroupCasti,
                   .tab = 1},
                  {.id = kPorHlas,
                   .field = ZyrEditField,
                   .column = "HlasCast.KomHlasCast",
                   .label = "Komentář k části hlášení:",
                   .group = kGroupCasti,
                   .tab = 1},
                  {.id = kNewPart,
                   .field = ZyrCommandButtonField,
                   .label = "Nová část hlášení",
                   .group = kGroupCasti,
                   .tab = 1},
                  {.id = kParList, .field = ZyrListPlaceField, .group = kGroupParametry, .tab = 1},
                  {.id = kNazSitPar,
                   .field = QelField<QE::NazSitPar>,
                   .column = "SitPar.NazSitPar",
                   .label = "Název situač. parametru:",
                   .group = kGroupParametry,
                   .tab = 1},
                  {.id = kPickNazSitPar,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kGroupParametry,
                   .tab = 1,
                   .picks = kNazSitPar},
                  {.id = kSitParMore,
                   .field = ZyrCommandButtonField,
                   .label = "O parametru více",
                   .group = kGroupParametry,
                   .tab = 1,
                   .more = {.templateId = kTplSitParForm, .field = kNazSitPar, .itsNode = true}},
                  {.id = kPorHlasPar,
                   .field = ZyrLongField,
                   .column = "HlasPar.PorHlasPar",
                   .label = "Poř. sit. par.:",
                   .group = kGroupParametry,
                   .tab = 1},
                  {.id = kKomSitPar,
                   .field = ZyrReadOnlyField,
                   .column = "SitPar.KomSitPar",
                   .label = "Komentář k sit. parametru:",
                   .group = kGroupParametry,
                   .tab = 1},
                  {.id = kGroupHlaseni,
                   .field = ZyrCommandButtonField,
                   .label = "Nový situační parametr",
                   .group = kGroupParametry,
                   .tab = 1},
              },
          .groups = {{.id = kGroupHlavni, .caption = "Hlavní údaje situační šablony"},
                     {.id = kGroupCasti, .caption = "Části hlášení"},
                     {.id = kGroupParametry, .caption = "Situační parametry k vybrané části hlášení"}},
          .tabs = {{.caption = "Situační šablona"}, {.caption = "Části hlášení"}},
      })
{
}

CHlasSablFormAdd::CHlasSablFormAdd()
{
    // The base constructor has already declared the controls and both templates, so adding differs
    // from editing by this flag alone.
    SetAddForm(true);
}

bool CHlasSablForm::PrepareRecord(CRsHlas& row)
{
    // A recordset that is already open has been prepared before; going on would initialise it
    // again and attach its parts and parameters a second time.
    if (row.IsOpen())
        return true;
    row.InitializeWithoutLookups();
    // The list types chosen here decide what the user sees: the template's parameter list has the
    // definition's name and comment but no filled values, which only a report has.
    AddPartsAndParameters<CHlasSablCastCtrlList, CHlasSablParCtrlList>(row);
    return true;
}

void CHlasSablForm::OnInitialUpdate()
{
    // A parameter names a definition of the register: a name outside it is refused.
    if (auto* name = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazSitPar)))
        name->SetCodeListOnly(true);
    // Called after the name field has been restricted, so the rule is already in force during the
    // base class's first update. A control that is missing or of another type is passed over
    // without an error.
    CHlasForm::OnInitialUpdate();
}

bool CHlasSablForm::NeedsCodeListCheck(int nCtrlId)
{
    // An empty name is not looked up, so a template whose selected part has no parameter yet is
    // not held up by this field. As soon as there is text in it, the check is asked for.
    if (nCtrlId == kNazSitPar)
        return !ControlText(kNazSitPar).isEmpty();
    return CHlasForm::NeedsCodeListCheck(nCtrlId);
}

bool CHlasSablForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The definition's own form gives its row back as the name's picker does.
    if (nCtrlId == kSitParMore)
        nCtrlId = kPickNazSitPar;
    // The base class works with the id as changed above, so a row from the definition's form takes
    // the same path as a picked one. Its answer is returned in any case; refreshing the comment
    // below does not alter it.
    const bool exchanged = CHlasForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // The comment is renewed only when a definition is brought into the form, not when values are
    // saved or another control is exchanged.
    if (bSave || nCtrlId != kPickNazSitPar)
        return exchanged;
    // The source row is preferred, and the value row serves when there is no source. If the chosen
    // one is null or not a definition, the comment keeps its text. Setting it here keeps the
    // comment in step with the name just picked.
    if (const auto* definition = dynamic_cast<CRsSitPar*>(pSource ? pSource : pValue))
        ZyrSetWindowText(GetControl(kKomSitPar), definition->m_strKomSitPar);
    return exchanged;
}

bool CHlasSablForm::OnCommand(int nId, qintptr argument)
{
    // Both buttons count as handled even when their list does not exist, so the command never
    // travels on to the base class.
    switch (nId) {
    case kNewPart:
        if (m_pPartList)
            ZyrSendCommand(m_pPartList, kCmdNew);
        return true;
    case kGroupHlaseni:
        // Sent to the parameter list, not the part list: a new parameter belongs under a part,
        // whereas kNewPart adds a part to the template.
        if (m_pParList)
            ZyrSendCommand(m_pParList, kCmdNew);
        return true;
    default:
        return CHlasForm::OnCommand(nId, argument);
    }
}

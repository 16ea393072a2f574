/*
 * Builds the form's control list at construction from the mode of the context: solver mode gets a
 * start date and time, the other mode the group, the flags and the buttons of the two sheets.
 * COpaKpFormBase supplies the rows of the second and third tab page and the rules of
 * responsibility. On a save the typed responsibility texts are captured first, then the base
 * exchange runs, and last the rules are checked on the captured texts. The sheet buttons follow
 * the flags of the record and open their forms on that same record.
 */
#include "measures/view/OpaKpForm.h"

#include "codelists/view/measures/AnPrjSkupCb.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = COpaKpForm;

// Tab numbers are positions in the tabs list at the end of Declaration, so that list and these
// constants must change together.
constexpr int kPopisTab = 0;
constexpr int kOdpovednostTab = 1;
constexpr int kRizeniTab = 2;

CZyrFormDecl Declaration()
{
    // The declaration is an argument of the base constructor, so the form cannot be asked for its
    // mode yet; the static question about the context answers instead.
    const bool solver = F::SolverModeOfContext();
    // The fields of the tab pages keep their size: the widening follows the frame above them.
    std::vector<CZyrControlDecl> controls = {
        F::OwnerRow(solver),
        {.id = kNazAnPrjHlv,
         .field = QelField<QE::NazAnPrjHlv>,
         .column = "NazAnPrj",
         .label = F::MeasureLabel(solver),
         .required = kCapNazAnPrjHlv,
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrjHlv,
         .field = QelField<QE::IdeAnPrjHlv>,
         .column = "IdeAnPrj",
         .label = "Ident.:",
         .required = kCapIdeAnPrjHlv,
         .row = kNazAnPrjHlv},
        {.id = kPoznAnPrjOpaKp,
         .field = ZyrEditField,
         .column = "PoznAnPrj",
         .label = "Poznámka k opatření:",
         .resize = EZyrResize::Right},
    };
    const auto append = [&controls](std::vector<CZyrControlDecl> more) {
        controls.insert(controls.end(), more.begin(), more.end());
    };
    if (solver) {
        // Two controls share the one column DatZac, the first for its date and the second for its
        // time, which is why DoDataExchange asks for both.
        append({{.id = kDatZac, .field = QelField<QE::DatZac>, .column = "DatZac", .label = "Datum začátku:"},
                {.id = kDatZacHod,
                 .field = QelField<QE::DatZacHod>,
                 .column = "DatZac",
                 .label = "Čas začátku:",
                 .row = kDatZac}});
    } else {
        // In solver mode the sheet flags and the NCRS designation are not kept, so they are not shown.
        append({
            {.id = kNazAnPrjSkup,
             .field = QelField<QS::NazAnPrjSkup>,
             .column = "nAnPrjSkup",
             .label = "Skupina opatření:"},
            {.id = kJeKatList,
             .field = ZyrCheckField,
             .column = "JeKatList",
             .label = "Katalogový list?",
             .row = kNazAnPrjSkup},
            {.id = kKatListVice, .field = ZyrCommandButtonField, .label = "O kat. listu více", .row = kNazAnPrjSkup},
            {.id = kJeKartaOpatr,
             .field = ZyrCheckField,
             .column = "JeKartaOpatr",
             .label = "Karta opatření?",
             .row = kNazAnPrjSkup},
            {.id = kKartaVice, .field = ZyrCommandButtonField, .label = "O kartě opatř. více", .row = kNazAnPrjSkup},
            {.id = kJeKartaNsrk, .field = ZyrCheckField, .column = "JeKartaNsrk", .label = "Karta opatření NSRK?"},
            {.id = kIdeNcrs, .field = ZyrEditField, .column = "IdeNcrs", .label = "NCRS:", .row = kJeKartaNsrk},
        });
    }
    // Tasks sent from the activation exist only in the editions that activate plans.
    if (AppHasActivationFeatures())
        append({{.id = kCasUkolMax,
                 .field = ZyrFieldOf<CZyrEditTime>,
                 .column = "CasUkolMax",
                 .label = "Po aktivaci zasílat úkoly s časem začátku od zahájení max.:"}});
    // The text lies in a joined document, not in the measure's own row, so it depends on
    // PrepareRecord of the base marking the document lookup as used.
    append({{.id = kPopisOpaKp, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .tab = kPopisTab}});
    append(F::ResponsibilityRows(kOdpovednostTab));
    append(F::ManagementRows(kRizeniTab));
    return {.templateId = kTplOpaKpForm,
            .focusId = kNazAnPrjHlv,
            .controls = controls,
            .tabs = {{.captionId = kCapTabPopisOpatreni, .caption = "Popis opatření"},
                     {.captionId = kCapTabOdpovednostOpa, .caption = "Odpovědnost"},
                     {.captionId = kCapTabRizeniOpa, .caption = "Řízení"}}};
}

} // namespace

COpaKpForm::COpaKpForm() : COpaKpFormBase(Declaration())
{
    ArrangeResponsibility();
}

void COpaKpForm::DoDataExchange(CDataExchange* pDX)
{
    // Must come before the base call: the exchange may rewrite these controls, and the rules would
    // then judge filled-in texts instead of typed ones.
    const std::vector<QString> typed = TypedResponsibility();
    COpaKpFormBase::DoDataExchange(pDX);
    // Only a full save is checked. Loading the controls or exchanging a single one, as a picker
    // does, must pass while the form is still half filled.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    if (IsSolverMode()) {
        DDV_Required(pDX, ControlText(kDatZac), kCapDatumZacatku, GetControl(kDatZac));
        DDV_Required(pDX, ControlText(kDatZacHod), kCapCasZacatku, GetControl(kDatZacHod));
    }
    ValidateResponsibility(pDX, typed);
}

void COpaKpForm::UpdateControlStates()
{
    COpaKpFormBase::UpdateControlStates();
    // In solver mode neither button is declared, and without a recordset there are no flags to
    // read.
    if (IsSolverMode() || !GetRecordset())
        return;
    const CRsAnPrj& measure = Record();
    // Flags are kept as text: "A" means yes, and everything else, an empty text included, means
    // no.
    const auto yes = [](const QString& flag) { return flag == u"A"; };
    ZyrShowControl(GetControl(kKatListVice), yes(measure.m_strJeKatList));
    // One button serves two flags: with JeKartaOpatr empty and JeKartaNsrk "A" it is still shown.
    ZyrShowControl(GetControl(kKartaVice), yes(measure.m_strJeKartaOpatr) || yes(measure.m_strJeKartaNsrk));
}

bool COpaKpForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kKatListVice:
        OpenOnRecord(kTplOpaKpKlForm);
        return true;
    case kKartaVice:
        OpenOnRecord(kTplOpaKpKoForm);
        return true;
    default:
        // The structure button of the responsibility block is handled there.
        return COpaKpFormBase::OnCommand(nId, argument);
    }
}

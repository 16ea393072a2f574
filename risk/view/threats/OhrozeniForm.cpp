/*
 * Edits one threat together with its causes and consequences, which are child rows embedded in the
 * same form, each with a list on its own tab. Controls() declares the fields and binds them by
 * column text to the threat, its joined lookups or the current child row; PrepareThreat() sets up
 * the joins and aliases those texts rely on. Commits and combo choices then refresh the computed
 * risk values and the visibility of the measure fields. Commands open related documents, start an
 * evaluation or add a child row through its list.
 */
#include "risk/view/threats/OhrozeniForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/evaluation/TrRizHodn.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/OhrozDetailLists.h"
#include "risk/view/threats/QelEditMemberCodes.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

using F = COhrozeniForm;
using L = EZyrControlLink;

// The measures sit in their own tables' aliases, apart from the threat's rescue measure.
const QString kPrevOpaAlias = QStringLiteral("AnPrjPrev");
// The alias is also the column prefix in Controls(), as in "AnPrjLikv.NazAnPrj" and
// "AnPrjPrev.NazAnPrj". Alias and column texts have to change together, or the measure fields no
// longer match the joined table.
const QString kLikvOpaAlias = QStringLiteral("AnPrjLikv");

// The inputs of the risk computation and its ten outputs.
constexpr int kRiskInputs[] = {kNazMnoRok,       kMnoRok,          kKoefSkupNas,  kKoefSkupDel,
                               kKoefSkupNasDusl, kKoefSkupDelDusl, kKoefDopadNas, kCmdThreats,
                               kRescueMeasures,  kKodKoefDopad,    kNazDusledku,  kDopad};
// Five of these belong to the current consequence (columns of OhrozDusl and RizHodnOhrozDusl) and
// five are the threat's totals on the kTabHodnoceni page. Go by the column bound in Controls(),
// not by the id: kTextRizRizMista, for one, shows OhrozDusl.UrovRizDen.
constexpr int kRiskOutputs[] = {kUrovRizRokSum, kUrovRizDenSum, kDopadSum, kUrovRizRok, kTextRizRizMista,
                                kDopadVyp,      kTextRiz,       kIndexRiz, kTextRizSum, kIndexRizSum};

// The measure fields with their label-less buttons, shown with their check box.
constexpr int kZachOpaControls[] = {kNazZachOpa, kIdeZachOpa, kPickNazZachOpa, kPickIdeZachOpa, kZachOpaMore};
// kNazAnPrj and kIdeAnPrj are the measure of the cause here, bound to AnPrjPrev; the threat's own
// measure uses kNazZachOpa and kIdeZachOpa, bound to AnPrj.
constexpr int kPrevOpaControls[] = {kNazAnPrj, kIdeAnPrj, kCmdPickAnPrj, kPickIdeAnPrj, kCmdAnPrjVice};
constexpr int kLikvOpaControls[] = {kNazLikvOpa, kIdeLikvOpa, kPickNazLikvOpa, kPickIdeLikvOpa, kLikvOpaMore};

// Each picker button and the field it fills.
QWidget* DisabledCheckField(const CZyrControlDecl& declaration)
{
    // Still an ordinary check field bound to its column, so it shows the stored value; being
    // disabled, it cannot be changed by the user.
    QWidget* check = ZyrCheckField(declaration);
    check->setEnabled(false);
    return check;
}

// The column prefix decides which record a field belongs to: no prefix is the threat itself,
// "OhrozPric." and "OhrozDusl." are the embedded child rows, and the others are lookups joined in
// PrepareThreat(). A field with "follows" names the control that leads it, for instance
// kIdeZachOpa after kNazZachOpa. Some ids are reused for unrelated fields, such as kCmdThreats for
// the combo on nKoefDopadDel, so read the column before relying on a name.
std::vector<CZyrControlDecl> Controls()
{
    // Every button stands in the row of the field it serves.
    const auto button = [](int id, const char* label, int row, int tab = -1) {
        // The row is given as the id of a control and not as a number. A button beside a field on
        // a tab is passed that tab too, as kCmdAnPrjVice is with kTabPriciny.
        return CZyrControlDecl{.id = id, .field = ZyrCommandButtonField, .label = label, .tab = tab, .row = row};
    };
    const auto picker = [](int id, int edit, int row, int tab = -1) {
        // The field filled and the row are separate, because both pickers of a measure stand in
        // the row of its name: kPickIdeZachOpa fills kIdeZachOpa but sits in the row of
        // kNazZachOpa.
        return CZyrControlDecl{
            .id = id, .field = ZyrCommandButtonField, .label = "...", .tab = tab, .row = row, .picks = edit};
    };
    const auto shown = [](int id, const char* column, const char* label, int tab, int row = 0) {
        return CZyrControlDecl{
            .id = id, .field = ZyrReadOnlyField, .column = column, .label = label, .tab = tab, .row = row};
    };
    return {
        {.id = kNazZpr, .field = ZyrReadOnlyField, .label = "Název zpracovatele:", .resize = EZyrResize::Right},
        {.id = kTypOhrozeni,
         .field = QelField<QS::NazTypuOhrozeni>,
         .column = "nTypuOhrozeni",
         .label = "Typový plán:",
         .required = kCapTypOhrozeni,
         .resize = EZyrResize::Right},
        {.id = kIdeOhrozeni, .field = QelField<QE::IdeOhrozeni>, .column = "IdeOhrozeni", .label = "Ident. ohrožení:"},
        {.id = kNazOhrozeni,
         .field = QelField<QE::NazOhrozeni>,
         .column = "NazOhrozeni",
         .label = "Název ohrožení:",
         .required = kCapNazOhrozeni,
         .resize = EZyrResize::Right},
        {.id = kNazRizMista,
         .field = QelField<QE::NazRizMista>,
         .column = "RizMista.NazRizMista",
         .label = "Místo ohrožení:",
         .resize = EZyrResize::Right},
        picker(kPickRizMista, kNazRizMista, kNazRizMista),
        {.id = kCmdRizMistaVice,
         .field = ZyrCommandButtonField,
         .label = "O místu více ...",
         .row = kNazRizMista,
         .more = {.templateId = kTplRizMistaForm, .field = kNazRizMista, .saveFirst = true}},
        {.id = kNazOhrozSkup,
         .field = QelField<QS::NazOhrozSkup>,
         .column = "nOhrozSkup",
         .label = "Skupina ohrožení:",
         .resize = EZyrResize::Right},
        button(kEvaluate, "Vyhodnotit", kNazOhrozSkup),
        {.id = kNazMnoRok,
         .field = QelField<QS::NazMnoRok>,
         .column = "nMnoRok",
         .label = "Odhadnutá roční četnost výskytu:",
         .resize = EZyrResize::Right},
        {.id = kMnoRok,
         .field = QelField<QE::MnoRok>,
         .column = "MnoRok",
         .label = "Roční četnost:",
         .follows = kNazMnoRok,
         .link = L::Linked,
         .row = kNazMnoRok},
        {.id = kKoefSkupNas,
         .field = QelField<QS::NazKoefSkup>,
         .column = "KoefDopadNas.nKoefSkup",
         .label = "Násobící koef. odhadu dopadu ohr.:"},
        {.id = kKoefDopadNas,
         .field = QelField<QS::NazKoefDopadNasobici>,
         .column = "nKoefDopadNas",
         .follows = kKoefSkupNas,
         .link = L::Dependent,
         .row = kKoefSkupNas,
         .resize = EZyrResize::Right},
        {.id = kKoefSkupDel,
         .field = QelField<QS::NazKoefSkup>,
         .column = "KoefDopadDel.nKoefSkup",
         .label = "Dělící koef. odhadu dopadu ohr.:"},
        {.id = kCmdThreats,
         .field = QelField<QS::NazKoefDopadDelici>,
         .column = "nKoefDopadDel",
         .follows = kKoefSkupDel,
         .link = L::Dependent,
         .row = kKoefSkupDel,
         .resize = EZyrResize::Right},
        {.id = kNazZachOpa,
         .field = QelField<QE::NazZachOpa>,
         .column = "AnPrj.NazAnPrj",
         .label = "Název záchr. opatř.:",
         .resize = EZyrResize::Right},
        picker(kPickNazZachOpa, kNazZachOpa, kNazZachOpa),
        {.id = kIdeZachOpa,
         .field = QelField<QE::IdeZachOpa>,
         .column = "AnPrj.IdeAnPrj",
         .follows = kNazZachOpa,
         .link = L::Dependent,
         .row = kNazZachOpa},
        picker(kPickIdeZachOpa, kIdeZachOpa, kNazZachOpa),
        button(kZachOpaMore, "O opatření více ...", kNazZachOpa),
        {.id = kJeZachOpa, .field = ZyrCheckField, .column = "JeZachOpa", .label = "Přijímat záchr. op.?"},
        button(kRemoveDoc, "Ohrožená oblast a budovy", kJeZachOpa),

        {.id = kPopisOhrozeni,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = "Doc.DataDoc",
         .label = "Popis:",
         .tab = F::kTabPopis,
         .fill = EZyrFill::Page},

        {.id = kNazPriciny,
         .field = QelField<QE::NazPriciny>,
         .column = "Priciny.NazPriciny",
         .label = "Název příčiny:",
         .tab = F::kTabPriciny,
         .resize = EZyrResize::Right},
        picker(kCmdPickPriciny, kNazPriciny, kNazPriciny, F::kTabPriciny),
        {.id = kPricinyMore,
         .field = ZyrCommandButtonField,
         .label = "O příčině více ...",
         .tab = F::kTabPriciny,
         .row = kNazPriciny,
         .more = {.templateId = kTplPricinyForm, .field = kNazPriciny}},
        {.id = kJePrevOpa,
         .field = ZyrCheckField,
         .column = "OhrozPric.JePrevOpa",
         .label = "Přijímat prev. op.?",
         .tab = F::kTabPriciny},
        {.id = kNazAnPrj,
         .field = QelField<QE::NazPrevOpa>,
         .column = "AnPrjPrev.NazAnPrj",
         .label = "Název prev. opatř.:",
         .tab = F::kTabPriciny},
        picker(kCmdPickAnPrj, kNazAnPrj, kNazAnPrj, F::kTabPriciny),
        {.id = kIdeAnPrj,
         .field = QelField<QE::IdePrevOpa>,
         .column = "AnPrjPrev.IdeAnPrj",
         .tab = F::kTabPriciny,
         .follows = kNazAnPrj,
         .link = L::Dependent,
         .row = kNazAnPrj},
        picker(kPickIdeAnPrj, kIdeAnPrj, kNazAnPrj, F::kTabPriciny),
        button(kCmdAnPrjVice, "O opatření více ...", kNazAnPrj, F::kTabPriciny),
        {.id = kPravdPriciny,
         .field = QelField<QE::PravdPriciny>,
         .column = "OhrozPric.PravdPriciny",
         .label = "Pravděpodobnost, že ohrožení bude způsobeno příčinou:",
         .tab = F::kTabPriciny},
        button(kNewCause, "Nová příčina", kPravdPriciny, F::kTabPriciny),
        {.id = kPricinyList, .field = ZyrListPlaceField, .tab = F::kTabPriciny},

        {.id = kNazDusledku,
         .field = QelField<QE::NazDusledku>,
         .column = "Dusledky.NazDusledku",
         .label = "Název důsledku:",
         .tab = F::kTabDusledky},
        picker(kCmdPickDusledky, kNazDusledku, kNazDusledku, F::kTabDusledky),
        {.id = kCmdDusledkyVice,
         .field = ZyrCommandButtonField,
         .label = "O důsledku více ...",
         .tab = F::kTabDusledky,
         .row = kNazDusledku,
         .more = {.templateId = kTplDusledkyForm, .field = kNazDusledku}},
        {.id = kDopad,
         .field = QelField<QE::Dopad>,
         .column = "OhrozDusl.Dopad",
         .label = "Zadaná velikost dopadu:",
         .tab = F::kTabDusledky,
         .follows = kNazDusledku,
         .link = L::Dependent},
        {.id = kJeDopadPrum,
         .field = DisabledCheckField,
         .column = "OhrozDusl.JeDopadPrum",
         .label = "Prům. dopad?",
         .tab = F::kTabDusledky,
         .row = kDopad},
        {.id = kDopadVyp,
         .field = QelReadOnlyMember<QE::DopadVyp>,
         .column = "OhrozDusl.DopadVyp",
         .label = "Vypočítaná velikost dopadu:",
         .tab = F::kTabDusledky,
         .row = kDopad},
        {.id = kKoefSkupNasDusl,
         .field = QelField<QS::NazKoefSkup>,
         .column = "KoefDopadNasDusl.nKoefSkup",
         .label = "Násobící koef. odhadu dopadu důsl.:",
         .tab = F::kTabDusledky},
        {.id = kRescueMeasures,
         .field = QelField<QS::NazKoefDopadNasobici>,
         .column = "OhrozDusl.nKoefDopadNas",
         .tab = F::kTabDusledky,
         .follows = kKoefSkupNasDusl,
         .link = L::Dependent,
         .row = kKoefSkupNasDusl},
        {.id = kKoefSkupDelDusl,
         .field = QelField<QS::NazKoefSkup>,
         .column = "KoefDopadDelDusl.nKoefSkup",
         .label = "Dělící koef. odhadu dopadu důsl.:",
         .tab = F::kTabDusledky},
        {.id = kKodKoefDopad,
         .field = QelField<QS::NazKoefDopadDelici>,
         .column = "OhrozDusl.nKoefDopadDel",
         .tab = F::kTabDusledky,
         .follows = kKoefSkupDelDusl,
         .link = L::Dependent,
         .row = kKoefSkupDelDusl},
        {.id = kJeCalcDuslNasl,
         .field = ZyrCheckField,
         .column = "OhrozDusl.JeCalcDuslNasl",
         .label = "Zadat dopad z následn. ohrož.?",
         .tab = F::kTabDusledky},
        {.id = kJeOpatreni,
         .field = ZyrCheckField,
         .column = "OhrozDusl.JeOpatreni",
         .label = "Přijímat likv. op.?",
         .tab = F::kTabDusledky,
         .row = kJeCalcDuslNasl},
        {.id = kNazLikvOpa,
         .field = QelField<QE::NazLikvOpa>,
         .column = "AnPrjLikv.NazAnPrj",
         .label = "Název likv. opatř.:",
         .tab = F::kTabDusledky},
        picker(kPickNazLikvOpa, kNazLikvOpa, kNazLikvOpa, F::kTabDusledky),
        {.id = kIdeLikvOpa,
         .field = QelField<QE::IdeLikvOpa>,
         .column = "AnPrjLikv.IdeAnPrj",
         .tab = F::kTabDusledky,
         .follows = kNazLikvOpa,
         .link = L::Dependent,
         .row = kNazLikvOpa},
        picker(kPickIdeLikvOpa, kIdeLikvOpa, kNazLikvOpa, F::kTabDusledky),
        button(kLikvOpaMore, "O opatření více ...", kNazLikvOpa, F::kTabDusledky),
        {.id = kUrovRizRok,
         .field = QelReadOnlyMember<QE::UrovRizRok>,
         .column = "OhrozDusl.UrovRizRok",
         .label = "Úroveň rizika roční:",
         .tab = F::kTabDusledky},
        {.id = kTextRizRizMista,
         .field = QelReadOnlyMember<QE::UrovRizDen>,
         .column = "OhrozDusl.UrovRizDen",
         .label = "Úroveň rizika denní:",
         .tab = F::kTabDusledky,
         .row = kUrovRizRok},
        {.id = kIndexRiz,
         .field = ZyrReadOnlyLongField,
         .column = "RizHodnOhrozDusl.IndexRiz",
         .label = "Index rizika:",
         .tab = F::kTabDusledky},
        shown(kTextRiz, "RizHodnOhrozDusl.TextRizOhrozDusl", "Hodnocení rizika:", F::kTabDusledky, kIndexRiz),
        button(kNewConsequence, "Nový důsledek", kIndexRiz, F::kTabDusledky),
        {.id = kDusledkyList, .field = ZyrListPlaceField, .tab = F::kTabDusledky},

        shown(kUrovRizRokSum, "UrovRizRokSum", "Úroveň rizika roční celková:", F::kTabHodnoceni),
        shown(kUrovRizDenSum, "UrovRizDenSum", "Úroveň rizika denní celková:", F::kTabHodnoceni),
        {.id = kIndexRizSum,
         .field = ZyrReadOnlyLongField,
         .column = "RizHodnSumOhrozeni.IndexRiz",
         .label = "Index rizika celkový:",
         .tab = F::kTabHodnoceni},
        shown(kTextRizSum, "RizHodnSumOhrozeni.TextRizOhrozeni", "Hodnocení rizika celkové:", F::kTabHodnoceni),
        shown(kDopadSum, "DopadSum", "Odhadnutá velikost dopadu celková:", F::kTabHodnoceni),

        {.id = kPrijmeni,
         .field = QelField<QE::Prijmeni>,
         .column = "Osoby.Prijmeni",
         .label = "Příjmení:",
         .tab = F::kTabOdpovednost},
        picker(kPickOsoby, kPrijmeni, kPrijmeni, F::kTabOdpovednost),
        {.id = kOsobaVice,
         .field = ZyrCommandButtonField,
         .label = "O osobě více",
         .tab = F::kTabOdpovednost,
         .row = kPrijmeni,
         .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .saveFirst = true}},
        {.id = kJmeno,
         .field = QelField<QE::Jmeno>,
         .column = "Osoby.Jmeno",
         .label = "Jméno:",
         .tab = F::kTabOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent},
        {.id = kIdeOsoby,
         .field = QelReadOnlyMember<QE::IdeOsoby>,
         .column = "Osoby.IdeOsoby",
         .label = "Ident.os.:",
         .tab = F::kTabOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent},
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .tab = F::kTabOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent,
         .shown = ZyrNeverShown},
    };
}

// A lookup of the sub-record under its own alias, so that its fields do not bind to the threat's
// lookup of the same table.
void JoinAs(CZyrRecordset* lookup, const QString& alias)
{
    if (!lookup)
        return;
    // The alias is set before the join so that the lookup is joined under it. The threat and the
    // cause both look up a measure; with the cause's one renamed to AnPrjPrev, "AnPrj.NazAnPrj"
    // and "AnPrjPrev.NazAnPrj" stay two different columns.
    lookup->SetSourceName(alias);
    JoinLookups({lookup});
}

} // namespace

// The order of the pages matters: UpdateControlStates() compares the tab widget's current index
// with kTabPriciny and kTabDusledky, so a page inserted or moved here has to agree with the kTab
// constants. The template for a new threat shares this one set of controls and tabs.
COhrozeniForm::COhrozeniForm()
    : COhrozeniFormBase({.templateId = kTplOhrozeniForm,
                         .newTemplateId = kTplOhrozeniFormAdd,
                         .controls = Controls(),
                         .tabs = {{.captionId = kCapTabPopisOhrozeni, .caption = "Popis"},
                                  {.captionId = kCapTabPriciny, .caption = "Příčiny"},
                                  {.captionId = kCapTabDusledky, .caption = "Důsledky"},
                                  {.captionId = kCapTabCelkoveHodnoceni, .caption = "Celkové hodnocení"},
                                  {.captionId = kCapTabOdpovednost, .caption = "Odpovědnost"}}})
{
}

// Joins the threat's lookups first, then builds the cause and consequence recordsets, joins theirs
// and embeds them as child rows. The threat has to arrive with its database and its lookups
// created, since m_pOsoby is dereferenced without a check. The members set here, m_pCauseRow and
// m_pConsequenceRow, are what the visibility rules and the measure buttons read later.
void COhrozeniForm::PrepareThreat(CRsOhrozeni& threat)
{
    CZyrDatabase* database = threat.GetDatabase();
    JoinLookups({threat.m_pRizMista.get(), threat.m_pTypyOhrozeni.get(), threat.m_pDocPopOhrozeni.get(),
                 threat.m_pKoefDopadNas.get(), threat.m_pKoefDopadDel.get(), threat.m_pRizHodnSum.get(),
                 threat.m_pOsoby.get(), threat.m_pAnPrj.get()});
    // The person's organisation is joined once the person is.
    JoinLookups({threat.m_pOsoby->m_pOrg.get()});
    // These lookups are only displayed or chosen from. It matters for the coefficients, whose
    // group combos bind to KoefDopadNas.nKoefSkup and KoefDopadDel.nKoefSkup, columns of the code
    // list's row and not of the threat. The place, the description, the person and the measure are
    // left out of the loop because their fields are typed into on this form.
    for (CZyrRecordset* shown : std::initializer_list<CZyrRecordset*>{
             threat.m_pTypyOhrozeni.get(), threat.m_pKoefDopadNas.get(), threat.m_pKoefDopadDel.get(),
             threat.m_pRizHodnSum.get(), threat.m_pOsoby->m_pOrg.get()})
        shown->SetReadOnly(true);
    // The kTabHodnoceni page binds to UrovRizRokSum, UrovRizDenSum and DopadSum, which are sums
    // over the threat and belong to no single consequence.
    threat.SetComputeSums(true);

    // The row is configured completely while this function still owns it. The std::move into
    // EmbedRows() gives it away, so "cause" must not be used afterwards; later code goes through
    // m_pCauseRow.
    auto cause = std::make_unique<CRsOhrozPric>(database);
    cause->Initialize();
    JoinLookups({cause->m_pPriciny.get()});
    JoinAs(cause->m_pAnPrj, kPrevOpaAlias);
    // Ties the rows to the threat by the named relation, with kNazPriciny as their naming field
    // and kPricinyList as the place of the list. The list itself ends up in m_pCausesList, which
    // DoDataExchange() fits into the form and the "Nová příčina" button sends its command to.
    m_pCauseRow =
        EmbedRows(threat, "OhrozPric_nOhrozeni_Mf", std::move(cause), kNazPriciny, kPricinyList, m_pCausesList);

    // Built like the cause, but with more aliases: the threat already joins the same two
    // coefficient lookups and a measure, so the consequence's ones are renamed to
    // KoefDopadNasDusl, KoefDopadDelDusl and AnPrjLikv. The rating needs no new name, as its
    // columns are bound under RizHodnOhrozDusl while the threat's total is under
    // RizHodnSumOhrozeni.
    auto consequence = std::make_unique<CRsOhrozDusl>(database);
    consequence->Initialize();
    JoinLookups({consequence->m_pDusledky.get()});
    JoinAs(consequence->m_pKoefDopadNas, QStringLiteral("KoefDopadNasDusl"));
    JoinAs(consequence->m_pKoefDopadDel, QStringLiteral("KoefDopadDelDusl"));
    JoinAs(consequence->m_pAnPrj, kLikvOpaAlias);
    JoinLookups({consequence->m_pRizHodn.get()});
    // As with the threat, the coefficients and the rating are shown but not edited; the chosen
    // coefficients are stored in OhrozDusl.nKoefDopadNas and OhrozDusl.nKoefDopadDel.
    for (CZyrRecordset* shown : std::initializer_list<CZyrRecordset*>{
             consequence->m_pKoefDopadNas.get(), consequence->m_pKoefDopadDel.get(), consequence->m_pRizHodn.get()})
        shown->SetReadOnly(true);
    m_pConsequenceRow = EmbedRows(threat, "OhrozDusl_nOhrozeni_Mf", std::move(consequence), kNazDusledku, kDusledkyList,
                                  m_pConsequencesList);
}

// Completes the wiring between controls before the base does its first update, so the editors
// already know their processor and signals raised during that update reach the handlers. The
// handlers must therefore cope with a form that has no record yet. A control that is absent or of
// another class fails its dynamic_cast and is passed over.
void COhrozeniForm::OnInitialUpdate()
{
    // The editors receive the processor that is current in the context at this moment; this method
    // does not pass on a later change.
    for (const int id : {kNazZachOpa, kIdeZachOpa, kNazAnPrj, kIdeAnPrj, kNazLikvOpa, kIdeLikvOpa}) {
        if (auto* measure = dynamic_cast<CProcessorMeasureEd*>(GetControl(id)))
            measure->m_nProcessor = m_context.CurZpr;
    }
    // kNazOrg is declared as never shown, yet it has to stay in Controls(): the surname editor is
    // given it here as its field for the organisation's name.
    if (auto* person = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni)))
        person->m_pOrgNameEdit = dynamic_cast<CZyrEdit*>(GetControl(kNazOrg));
    // A combo's choice reaches the record on selection, before any commit.
    for (const int id : kRiskInputs) {
        // QComboBox::activated is emitted for a user's choice and not when code sets the index, so
        // refreshing values cannot trigger itself through it. Inputs that are no combo are skipped
        // here and handled by OnControlCommitted(). Passing "this" as the context ends the
        // connection with the form.
        if (auto* combo = dynamic_cast<QComboBox*>(GetControl(id)))
            QObject::connect(combo, &QComboBox::activated, this, [this] { RefreshRiskOutputs(); });
    }
    // UpdateControlStates() handles the measure fields of the current page alone, so a page has to
    // be brought up to date when it is opened.
    if (QTabWidget* tabs = GetTabs())
        QObject::connect(tabs, &QTabWidget::currentChanged, this, [this] { UpdateControlStates(); });
    COhrozeniFormBase::OnInitialUpdate();
}

// After the base exchange, a full save also checks fields that depend on each other. The rule
// throughout is that a detail may not stand without what it belongs to: an identifier needs its
// name, a measure needs its cause or consequence, and a first name needs a surname.
void COhrozeniForm::DoDataExchange(CDataExchange* pDX)
{
    COhrozeniFormBase::DoDataExchange(pDX);
    // The lists take their places in the first exchange.
    FitListToForm(m_pCausesList);
    FitListToForm(m_pConsequencesList);
    // While a single control is being committed, a half-filled pair is normal, for instance an
    // identifier typed before its name. The checks wait for the exchange that saves the whole
    // form.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    if (!ControlText(kIdeZachOpa).isEmpty())
        DDV_Required(pDX, ControlText(kNazZachOpa), kCapNazZachOpatreni, GetControl(kNazZachOpa));
    // The two checks for the cause form a chain. With only an identifier typed, this one asks for
    // the measure's name and the next is skipped, as the name is empty; once the name is there,
    // the next asks for the cause if that is missing.
    if (!ControlText(kIdeAnPrj).isEmpty())
        DDV_Required(pDX, ControlText(kNazAnPrj), kCapNazPrevOpatreni, GetControl(kNazAnPrj));
    if (!ControlText(kNazAnPrj).isEmpty())
        DDV_Required(pDX, ControlText(kNazPriciny), kCapNazPriciny, GetControl(kNazPriciny));
    if (!ControlText(kIdeLikvOpa).isEmpty())
        DDV_Required(pDX, ControlText(kNazLikvOpa), kCapNazLikvOpatreni, GetControl(kNazLikvOpa));
    // A measure is stored through the consequence row, whose key m_nAnPrj OpenMeasure() later
    // reads, so it cannot stand without a named consequence.
    if (!ControlText(kNazLikvOpa).isEmpty())
        DDV_Required(pDX, ControlText(kNazDusledku), kCapNazDusledku, GetControl(kNazDusledku));
    if (!ControlText(kJmeno).isEmpty())
        DDV_Required(pDX, ControlText(kPrijmeni), kCapPrijmeni, GetControl(kPrijmeni));
}

// Shows or hides each group of measure fields by its check box. The base goes first, so the
// visibility set here has the last word.
void COhrozeniForm::UpdateControlStates()
{
    COhrozeniFormBase::UpdateControlStates();
    const QTabWidget* tabs = GetTabs();
    const int page = tabs ? tabs->currentIndex() : -1;
    const auto show = [this](const auto& controls, bool visible) {
        for (const int id : controls)
            ZyrShowControl(GetControl(id), visible);
    };
    const bool record = GetRecordset() != nullptr;
    // "A" is the value of a ticked box; with another value, or without a record, the group is
    // hidden. This group stands outside the tabs and is therefore updated whatever page is open.
    show(kZachOpaControls, record && Record().m_strJeZachOpa == u"A");
    // The other page's group is left as it is and catches up on the next change of tab. Without a
    // current cause row the fields are hidden too.
    if (page == kTabPriciny)
        show(kPrevOpaControls, m_pCauseRow && m_pCauseRow->m_strJePrevOpa == u"A");
    if (page == kTabDusledky)
        show(kLikvOpaControls, m_pConsequenceRow && m_pConsequenceRow->m_strJeOpatreni == u"A");
}

// The cases are the ten fields that have a "..." picker in Controls(), so a new picker field
// belongs here as well. An empty field is not looked up, which lets the user clear a link.
bool COhrozeniForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazRizMista:
    case kNazPriciny:
    case kNazDusledku:
    case kNazZachOpa:
    case kIdeZachOpa:
    case kNazAnPrj:
    case kIdeAnPrj:
    case kNazLikvOpa:
    case kIdeLikvOpa:
    case kPrijmeni:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

// Reacts to a finished edit in dependency order: the base commits the value, the frequency class
// follows the typed number, and then the outputs and visibility are refreshed. If the base refuses
// the commit, nothing further happens.
bool COhrozeniForm::OnControlCommitted(int nCtrlId)
{
    if (!COhrozeniFormBase::OnControlCommitted(nCtrlId))
        return false;
    // A typed frequency selects its class, or none.
    if (nCtrlId == kMnoRok)
        if (auto* classes = dynamic_cast<CZyrComboBox*>(GetControl(kNazMnoRok)))
            classes->UpdateValue(false);
    // kMnoRok is itself a risk input, so a typed frequency goes through both steps: first its
    // class is selected, then the ten outputs are shown anew.
    if (std::find(std::begin(kRiskInputs), std::end(kRiskInputs), nCtrlId) != std::end(kRiskInputs))
        RefreshRiskOutputs();
    // The visibility is decided from the record's fields and not from the check boxes, so it can
    // be updated only after the commit above.
    if (nCtrlId == kJeZachOpa || nCtrlId == kJePrevOpa || nCtrlId == kJeOpatreni)
        UpdateControlStates();
    return true;
}

// Calculates nothing itself: it puts the record's present values into the output controls, so the
// inputs must have reached the record before the call.
void COhrozeniForm::RefreshRiskOutputs()
{
    for (const int id : kRiskOutputs)
        ShowRecordValue(id);
}

// Takes the address of the key because SaveFirst() may change it. If a measure's name has just
// been typed, the key can be unset at the click and set after the save; a copy made by the caller
// would miss that. The pointer must stay valid across the save.
void COhrozeniForm::OpenMeasure(const long* pAnPrj)
{
    // The key is read after the save, which finds a measure typed by name.
    if (!SaveFirst() || !ZyrIsSetKey(*pAnPrj))
        return;
    // The tree is opened with no argument of its own, so the measure is handed over through the
    // shared parameters, which have to be set before the call.
    QelGetParam()->SetCurAnPrj(*pAnPrj);
    OpenDocument(kTplOpaKpTreeZpr, nullptr);
}

// The form's own commands return true even when there is no record, row or list to act on; the
// click then does nothing and is not passed to the base.
bool COhrozeniForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kEvaluate:
        RunAndReload<CTrRizHodnOhrozeni>("Ohrožení bylo vyhodnoceno !");
        return true;
    case kRemoveDoc:
        if (GetRecordset())
            OpenLinkedWithOwnSet(kTplOhrozeniBudForm);
        return true;
    case kNewCause:
        // The button holds no insertion logic; it sends the list the same command as "new" there,
        // so both ways of adding a cause behave alike.
        if (m_pCausesList)
            ZyrSendCommand(m_pCausesList, kCmdNew);
        return true;
    case kNewConsequence:
        if (m_pConsequencesList)
            ZyrSendCommand(m_pConsequencesList, kCmdNew);
        return true;
    case kZachOpaMore:
        // The three measure buttons differ only in whose key they pass: the threat's, the current
        // cause's or the current consequence's.
        if (GetRecordset())
            OpenMeasure(&Record().m_nAnPrj);
        return true;
    case kCmdAnPrjVice:
        if (m_pCauseRow)
            OpenMeasure(&m_pCauseRow->m_nAnPrj);
        return true;
    case kLikvOpaMore:
        if (m_pConsequenceRow)
            OpenMeasure(&m_pConsequenceRow->m_nAnPrj);
        return true;
    default:
        // Pickers and the buttons declared with ".more" have no case above, so they go to the base
        // with the remaining commands.
        return COhrozeniFormBase::OnCommand(nId, argument);
    }
}

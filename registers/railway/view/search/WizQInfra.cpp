/*
 * Describes the railway search pages as data and enters them into the search sheet. Each
 * declaration in the unnamed namespace ties together a page's controls, the criteria that turn
 * their contents into conditions, and the list template for the results; a small page class hands
 * its declaration to CWizQPage, which does the common work. Only CWizQInfraDopravny adds
 * behaviour, because its line choice changes both the condition and the template. Control ids link
 * the parts, so the id in a criterion has to match one among the same page's controls.
 */
#include "registers/railway/view/search/WizQInfra.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/TrateCb.h"
#include "registers/railway/view/infra/VleckyCb.h"

namespace {

using F = EWizQForm;

// Builds the node criterion that opens each page's criteria. The column text already ends in the
// comparison, as in "Vlaky.nUzlu = ", whereas the other criteria give a bare column name and leave
// the comparison to their form.
SWizQCriterion Node(const char* column)
{
    return {.control = kNodeControl, .form = F::Node, .column = column};
}

// The line combo has no criterion here. A point can match a line through two different joined
// tables, which one criterion with one column cannot express, so
// CWizQInfraDopravny::BuildQueryCondition adds that term itself.
const SWizQPageDecl kDopravny{
    .dialogId = 8475,
    .subtitleId = 1082,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeDopravny, "Evid číslo:"),
                 CWizQPage::EditControl(kNazDopravny, "Název dopravny:"),
                 CWizQPage::EditControl(kNazTarifni, "Tarifní název:"), CWizQPage::EditControl(kPozn, "Poznámka:"),
                 CWizQPage::NodeLinked(kIdeTrate, QelField<QS::IdeTrate>, "IdeTrate", "Trať:")},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsInfraTrate>, .controls = {kIdeTrate}, .nodeOwned = false}},
    .criteria = {Node("InfraDopravny.nUzlu = "),
                 {.control = kIdeDopravny, .form = F::PrefixTyped, .column = "InfraDopravny.IdeDopravny"},
                 {.control = kNazDopravny, .form = F::Contains, .column = "InfraDopravny.NazDopravny"},
                 {.control = kNazTarifni, .form = F::Contains, .column = "InfraDopravny.NazTarifni"},
                 {.control = kPozn, .form = F::Contains, .column = "InfraDopravny.Pozn"}},
    .listTemplate = kTplInfraDopravnyList,
    .mapCapable = true,
};

// Line and siding are picked from combos, so they are compared exactly, while the typed section
// number uses PrefixTyped. Each combo has its own buffer, tied to it by control id. DopravnyZ and
// DopravnyDo are separate names for the section's two end points, so each end is searched on its
// own.
const SWizQPageDecl kUseky{
    .dialogId = 8478,
    .subtitleId = 1102,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kPartie, "Číslo:"),
                 CWizQPage::EditControl(kNazDopravnyZ, "Z dopravny:"),
                 CWizQPage::EditControl(kNazDopravnyDo, "Do dopravny:"),
                 CWizQPage::NodeLinked(kIdeTrate, QelField<QS::IdeTrate>, "IdeTrate", "Trať:"),
                 CWizQPage::NodeLinked(kIdeVlecky, QelField<QS::IdeVlecky>, "IdeVlecky", "Vlečka:"),
                 CWizQPage::EditControl(kPoznUseku, "Poznámka k úseku:")},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsInfraTrate>, .controls = {kIdeTrate}, .nodeOwned = false},
                {.create = QelListOf<CRsInfraVlecky>, .controls = {kIdeVlecky}, .nodeOwned = false}},
    .criteria = {Node("InfraUseky.nUzlu = "),
                 {.control = kPartie, .form = F::PrefixTyped, .column = "InfraUseky.IdeUseku"},
                 {.control = kNazDopravnyZ, .form = F::Contains, .column = "DopravnyZ.NazDopravny"},
                 {.control = kNazDopravnyDo, .form = F::Contains, .column = "DopravnyDo.NazDopravny"},
                 {.control = kIdeTrate, .form = F::Exact, .column = "InfraTrate.IdeTrate"},
                 {.control = kIdeVlecky, .form = F::Exact, .column = "InfraVlecky.IdeVlecky"},
                 {.control = kPoznUseku, .form = F::Contains, .column = "InfraUseky.Pozn"}},
    .listTemplate = kTplInfraUsekyList,
    .mapCapable = true,
};

// kPartie holds the number of the section the bridge lies on, so its criterion reads InfraUseky
// and not InfraMosty. That works only with a list that joins InfraUseky, as CInfraMostyList does
// through QelJoinInfraUsekyAndShp.
const SWizQPageDecl kMosty{
    .dialogId = 8476,
    .subtitleId = 1088,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeMostu, "Číslo mostu:"),
                 CWizQPage::EditControl(kNazMostu, "Název mostu:"), CWizQPage::EditControl(kPartie, "Číslo úseku:"),
                 CWizQPage::EditControl(kPozn, "Poznámka:")},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {Node("InfraMosty.nUzlu = "),
                 {.control = kIdeMostu, .form = F::PrefixTyped, .column = "InfraMosty.IdeMostu"},
                 {.control = kNazMostu, .form = F::PrefixTyped, .column = "InfraMosty.NazMostu"},
                 {.control = kPartie, .form = F::PrefixTyped, .column = "InfraUseky.IdeUseku"},
                 {.control = kPozn, .form = F::Contains, .column = "InfraMosty.Pozn"}},
    .listTemplate = kTplInfraMostyList,
    .mapCapable = true,
};

const SWizQPageDecl kTunely{
    .dialogId = 8477,
    .subtitleId = 1097,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeTunelu, "Číslo tunelu:"),
                 CWizQPage::EditControl(kNazTunelu, "Název tunelu:"), CWizQPage::EditControl(kPartie, "Číslo úseku:"),
                 CWizQPage::EditControl(kPozn, "Poznámka:")},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {Node("InfraTunely.nUzlu = "),
                 {.control = kIdeTunelu, .form = F::PrefixTyped, .column = "InfraTunely.IdeTunelu"},
                 {.control = kNazTunelu, .form = F::PrefixTyped, .column = "InfraTunely.NazTunelu"},
                 {.control = kPartie, .form = F::PrefixTyped, .column = "InfraUseky.IdeUseku"},
                 {.control = kPozn, .form = F::Contains, .column = "InfraTunely.Pozn"}},
    .listTemplate = kTplInfraTunelyList,
    .mapCapable = true,
};

const SWizQPageDecl kVlaky{
    .dialogId = 8512,
    .subtitleId = 1479,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeVlaku, "Ident. vlaku QELKD:"),
                 CWizQPage::EditControl(kNazVlaku, "Název vlaku:"),
                 CWizQPage::EditControl(kPoznVlaku, "Poznámka k vlaku:")},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {Node("Vlaky.nUzlu = "),
                 {.control = kIdeVlaku, .form = F::PrefixTyped, .column = "Vlaky.IdeVlaku"},
                 {.control = kNazVlaku, .form = F::Contains, .column = "Vlaky.NazVlaku"},
                 {.control = kPoznVlaku, .form = F::Contains, .column = "Vlaky.Pozn"}},
    .listTemplate = kTplVlakyList,
    .mapCapable = true,
};

// The name is typed into the control kPoznSoub, and the criterion has to use that same id to find
// it. The line number is typed here and so matched with PrefixTyped, unlike the combo choice in
// kUseky, which is compared exactly.
const SWizQPageDecl kTrate{
    .dialogId = 8715,
    .subtitleId = 1755,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeTrate, "Číslo tratě:"),
                 CWizQPage::EditControl(kPoznSoub, "Název tratě:")},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {Node("InfraTrate.nUzlu = "),
                 {.control = kIdeTrate, .form = F::PrefixTyped, .column = "InfraTrate.IdeTrate"},
                 {.control = kPoznSoub, .form = F::Contains, .column = "InfraTrate.NazTrate", .orList = true}},
    .listTemplate = kTplInfraTrateList,
    .mapCapable = true,
};

const SWizQPageDecl kVlecky{
    .dialogId = 8716,
    .subtitleId = 1756,
    .controls = {CWizQPage::NodeControl(), CWizQPage::EditControl(kIdeVlecky, "Číslo vlečky:"),
                 CWizQPage::EditControl(kNazVlecky, "Název vlečky:"), CWizQPage::EditControl(kPozn, "Poznámka:")},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {Node("InfraVlecky.nUzlu = "),
                 {.control = kIdeVlecky, .form = F::PrefixTyped, .column = "InfraVlecky.IdeVlecky"},
                 {.control = kNazVlecky, .form = F::Contains, .column = "InfraVlecky.NazVlecky", .orList = true},
                 {.control = kPozn, .form = F::Contains, .column = "InfraVlecky.Pozn", .orList = true}},
    .listTemplate = kTplInfraVleckyList,
    .mapCapable = true,
};

} // namespace

CWizQInfraDopravny::CWizQInfraDopravny() : CWizQPage(kDopravny) {}

void CWizQInfraDopravny::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // The base class writes the conditions for the declared criteria first; the line term is then
    // appended to the same m_strFilter.
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    const QString line = ComboText(kIdeTrate);
    // With no line chosen the filter stays as the base class left it. ChooseTemplate tests the
    // same text, so the plain template goes with a filter that names no line table.
    if (line.isEmpty())
        return;
    CWizQTerms::Append(pParam->m_strFilter,
                       QLatin1Char('(') + CWizQTerms::Term(F::Exact, "InfraTrateZ.IdeTrate", line) +
                           QStringLiteral(" OR ") + CWizQTerms::Term(F::Exact, "InfraTrateDo.IdeTrate", line) +
                           QLatin1Char(')'));
}

int CWizQInfraDopravny::ChooseTemplate() const
{
    // A filter on InfraTrateZ and InfraTrateDo needs a list that joins both, so this test must
    // stay the same as the one in BuildQueryCondition. If they drifted apart, the query could name
    // tables that the chosen template does not have.
    return ComboText(kIdeTrate).isEmpty() ? kTplInfraDopravnyList : kTplInfraDopravnyTrateList;
}

CWizQInfraUseky::CWizQInfraUseky() : CWizQPage(kUseky) {}
CWizQInfraMosty::CWizQInfraMosty() : CWizQPage(kMosty) {}
CWizQInfraTunely::CWizQInfraTunely() : CWizQPage(kTunely) {}
CWizQVlaky::CWizQVlaky() : CWizQPage(kVlaky) {}
CWizQInfraTrate::CWizQInfraTrate() : CWizQPage(kTrate) {}
CWizQInfraVlecky::CWizQInfraVlecky() : CWizQPage(kVlecky) {}

void QelRegisterRailwaySearchPages()
{
    // Each query id is paired with a factory rather than a finished page. CInfraMostyList sets
    // kQryInfraMosty as its search template, so that id leads from the bridge list to the page
    // registered here.
    CWizQOpen::RegisterPage(kQryInfraDopravny, WizQPageOf<CWizQInfraDopravny>);
    CWizQOpen::RegisterPage(kQryInfraUseky, WizQPageOf<CWizQInfraUseky>);
    CWizQOpen::RegisterPage(kQryInfraMosty, WizQPageOf<CWizQInfraMosty>);
    CWizQOpen::RegisterPage(kQryInfraTunely, WizQPageOf<CWizQInfraTunely>);
    CWizQOpen::RegisterPage(kQryVlaky, WizQPageOf<CWizQVlaky>);
    CWizQOpen::RegisterPage(kQryInfraTrate, WizQPageOf<CWizQInfraTrate>);
    CWizQOpen::RegisterPage(kQryInfraVlecky, WizQPageOf<CWizQInfraVlecky>);
}

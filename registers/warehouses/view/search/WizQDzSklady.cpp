#include "registers/warehouses/view/search/WizQDzSklady.h"

#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/NazUzluQueryCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/PracovList.h"
#include "registers/warehouses/view/SkladyList.h"
#include "registers/warehouses/view/SkladyQueryList.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

namespace {

using F = EWizQForm;

const SWizQPageDecl kSklady{
    .dialogId = 8469,
    .subtitleId = 3186,
    .controls =
        {{.id = kNodeControl, .field = QelField<QS::NazUzluQuery>, .column = "nUzlu", .label = "Název uzlu:"},
         {.id = kCiziUzle, .field = ZyrCheckField, .label = "Jen cizí uzle ?"},
         {.id = kNazSkladu, .field = ZyrEditField, .label = "Název skladu (; = nebo):"},
         {.id = kKodSkladu, .field = QelField<QL::KodSkladu>, .column = "KodSkladu", .label = "Typ skladu:"},
         {.id = kJeZdroje, .field = ZyrCheckField, .label = "Zdroje věcných prostředků ?"},
         {.id = kMobRez, .field = ZyrCheckField, .label = "Mobilizační rezervy ?"},
         {.id = kNebLatky, .field = ZyrCheckField, .label = "Nebezpečné látky ?"},
         {.id = kPohotZas, .field = ZyrCheckField, .label = "Pohotovostní zásoby ?"},
         {.id = kHumanPomoc, .field = ZyrCheckField, .label = "Zasoby pro humanitární pomoc ?"},
         {.id = kTypProstr, .field = QelField<QS::NazTypuProstrQuery>, .column = "nTypu", .label = "Typ prostředku:"},
         {.id = kNazProstr, .field = ZyrEditField, .label = "Název prostředku (; = nebo):"},
         {.id = kPickProstr, .field = QelPushButtonField, .label = "..."}},
    // The node combo starts without a node.
    .buffers = {{.create = QelListOf<CRsSklady>, .controls = {kNodeControl, kKodSkladu}, .nodeOwned = false},
                {.create = QelListOf<CRsTypyProstr>, .controls = {kTypProstr}}},
    .criteria = {{.control = kNazSkladu, .form = F::Contains, .column = "Sklady.NazSkladu", .orList = true},
                 {.control = kKodSkladu, .form = F::Key, .column = "Sklady.KodSkladu = "},
                 {.control = kMobRez, .form = F::Flag, .column = "Sklady.JeMobRez = 'A'"},
                 {.control = kPohotZas, .form = F::Flag, .column = "Sklady.JePohotZas = 'A'"},
                 {.control = kHumanPomoc, .form = F::Flag, .column = "Sklady.JeHumanPomoc = 'A'"},
                 {.control = kNebLatky, .form = F::Flag, .column = "Sklady.JeNebLatky = 'A'"},
                 {.control = kJeZdroje, .form = F::Flag, .column = "Sklady.JeZdroje = 'A'"},
                 {.control = kTypProstr, .form = F::Key, .column = "Typy.nTypu = "},
                 {.control = kNazProstr, .form = F::Contains, .column = "Prostr.NazProstr", .orList = true}},
    .pickers = {{.command = kPickProstr,
                 .templateId = kTplProstrList,
                 .edit = kNazProstr,
                 .sort = "Prostr.NazProstr",
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "Prostr.nUzlu = "},
                           {.control = kTypProstr, .form = F::Exact, .column = "Typy.NazTypu"},
                           {.control = kNazProstr, .form = F::Contains, .column = "Prostr.NazProstr"}},
                 .copies = {{kTypProstr, "nTypuProstr"}, {kNazProstr, "NazProstr"}}}},
    .dependents = {{kTypProstr, kNazProstr}},
    .links = {{kNodeControl, kTypProstr}},
    .initial =
        {{kCiziUzle, "N"}, {kJeZdroje, "N"}, {kMobRez, "N"}, {kNebLatky, "N"}, {kPohotZas, "N"}, {kHumanPomoc, "N"}},
    .listTemplate = kTplSkladyList,
    .mapCapable = true,
};

const SWizQPageDecl kPracov{
    .dialogId = 8465,
    .subtitleId = 3204,
    .controls = WizQJoined<CZyrControlDecl>(
        {{CWizQPage::NodeControl(), {.id = kNazPracov, .field = ZyrEditField, .label = "Název pracoviště:"}},
         CWizQPage::RegionControls(),
         {{.id = kKrizRiz, .field = ZyrCheckField, .label = "Je pro krizové řízení ?"},
          {.id = kObnova, .field = ZyrCheckField, .label = "Je pro obnovu ?"}}}),
    .buffers = {CWizQPage::NodeBuffer(), CWizQPage::RegionBuffer()},
    .criteria =
        WizQJoined<SWizQCriterion>({{{.control = kNodeControl, .form = F::Node, .column = "Pracov.nUzlu = "},
                                     {.control = kNazPracov, .form = F::Contains, .column = "Pracov.NazPracov"}},
                                    CWizQPage::RegionCriteria(),
                                    {{.control = kKrizRiz, .form = F::Flag, .column = "Pracov.JeKrizRiz = 'A'"},
                                     {.control = kObnova, .form = F::Flag, .column = "Pracov.JeObnova = 'A'"}}}),
    .links = CWizQPage::RegionLinks(),
    .initial = {{kKrizRiz, "N"}, {kObnova, "N"}},
    .listTemplate = kTplPracovList,
    .mapCapable = true,
};

} // namespace

CWizQDzSklady::CWizQDzSklady() : CWizQPage(kSklady) {}

void CWizQDzSklady::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // Only foreign nodes: every node but this installation's, whatever node is chosen.
    CQelParam* context = QelGetParam();
    if (GetValue(kCiziUzle) == QLatin1String("A") && context)
        CWizQTerms::Append(pParam->m_strFilter,
                           CWizQTerms::KeyTerm(QStringLiteral("Sklady.nUzlu <> "), context->GetOwnNode()));
    else
        CWizQTerms::Append(
            pParam->m_strFilter,
            CriterionTerm({.control = kNodeControl, .form = F::Node, .column = "Sklady.nUzlu = "}, bWithNode));
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
}

int CWizQDzSklady::ChooseTemplate() const
{
    // The means criteria need the list that joins the means kept.
    return GetValue(kTypProstr).isEmpty() && GetValue(kNazProstr).isEmpty() ? kTplSkladyList
                                                                            : kTplSkladyQueryZdrojeList;
}

void CWizQDzSklady::PrepareListRecordset(CZyrRecordset* pSet)
{
    if (GetTargetTemplateId() == kTplSkladyQueryZdrojeList) {
        CSkladyQueryZdrojeList list;
        list.AcceptRecordset(pSet);
        return;
    }
    CSkladyList list;
    list.AcceptRecordset(pSet);
}

CWizQDzPracov::CWizQDzPracov() : CWizQPage(kPracov) {}

void CWizQDzPracov::PrepareListRecordset(CZyrRecordset* pSet)
{
    CPracovList list;
    list.AcceptRecordset(pSet);
}

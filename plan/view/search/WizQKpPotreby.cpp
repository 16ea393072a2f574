#include "plan/view/search/WizQKpPotreby.h"

#include "plan/view/ChainCb.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQProcessor.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"
#include "registers/services/view/SluzbyQueryCb.h"

namespace {

using F = EWizQForm;
using P = CWizQProcessor;

// What sets the means pages apart from the services page: the kind and the item with its picker.
struct SItem
{
    int kind;
    int name;
    int pick;
    CZyrFieldFactory kindField;
    const char* kindLabel;
    const char* nameLabel;
    CQelListFactory kinds;
    const char* table; // the item's table, its name column and its kind column
    const char* nameColumn;
    const char* kindColumn;
    int catalogue;
};

const SItem kMeans{kTypProstr,
                   kNazProstr,
                   kPickProstr,
                   QelField<QS::NazTypuProstrQuery>,
                   "Typ prostředku:",
                   "Název prostředku:",
                   QelListOf<CRsTypyProstr>,
                   "Prostr",
                   "NazProstr",
                   "nTypuProstr",
                   kTplProstrList};
const SItem kServices{kTypSluzby,
                      kNazSluzby,
                      kPickSluzby,
                      QelField<QS::NazTypuSluzbyQuery>,
                      "Typ služby:",
                      "Název služby:",
                      QelListOf<CRsTypySluzby>,
                      "Sluzby",
                      "NazSluzby",
                      "nTypuSluzby",
                      kTplSluzbyList};

QString Column(const SItem& item, const char* column)
{
    return QString::fromLatin1(item.table) + QLatin1Char('.') + QString::fromLatin1(column);
}

SWizQPageDecl Decl(int dialogId, int subtitleId, const SItem& item, int listTemplate)
{
    return {
        .dialogId = dialogId,
        .subtitleId = subtitleId,
        .controls = WizQJoined<CZyrControlDecl>(
            {P::Controls("Název organizace zprac.:", QelField<QS::NazOrgZprFilterByRsUzel>),
             {{.id = item.kind, .field = item.kindField, .column = "nTypu", .label = item.kindLabel},
              {.id = item.name, .field = ZyrEditField, .label = item.nameLabel},
              {.id = item.pick, .field = QelPushButtonField, .label = "..."},
              {.id = kNazOrgDodWizQPotreby, .field = ZyrEditField, .label = "Název dodavatele: "},
              {.id = kPickOrg, .field = QelPushButtonField, .label = "..."}}}),
        .buffers = {P::Buffer(), {.create = item.kinds, .controls = {item.kind}}},
        .criteria = WizQJoined<SWizQCriterion>(
            {{P::NodeCriterion("Org.nUzlu = ")},
             P::Criteria(),
             {{.control = item.kind, .form = F::Key, .column = "Typy.nTypu = "},
              {.control = item.name, .form = F::Contains, .column = Column(item, item.nameColumn)},
              // The supplier of the listed rows.
              {.control = kNazOrgDodWizQPotreby, .form = F::Contains, .column = "OrgDod.NazOrg"}}}),
        .pickers = {{.command = kPickOrg,
                     .templateId = kTplOrgExtList,
                     .edit = kNazOrgDodWizQPotreby,
                     .sort = "Org.NazOrg",
                     .terms = {P::NodeCriterion("Org.nUzlu = "),
                               {.control = kNazOrgDodWizQPotreby, .form = F::Contains, .column = "Org.NazOrg"}},
                     .copies = {{kNazOrgDodWizQPotreby, "NazOrg"}}},
                    // The catalogue by the kind's text; the condition takes the kind by its key.
                    {.command = item.pick,
                     .templateId = item.catalogue,
                     .edit = item.name,
                     .sort = Column(item, item.nameColumn),
                     .terms = {{.control = kNodeControl, .form = F::Node, .column = Column(item, "nUzlu = ")},
                               {.control = item.kind, .form = F::Exact, .column = "Typy.NazTypu"},
                               {.control = item.name, .form = F::Contains, .column = Column(item, item.nameColumn)}},
                     .copies = {{item.kind, item.kindColumn}, {item.name, item.nameColumn}}}},
        .dependents = {{item.kind, item.name}},
        .links = WizQJoined<SWizQLink>({P::Links(), {{kNodeControl, item.kind}}}),
        .listTemplate = listTemplate,
    };
}

const SWizQPageDecl kPotreby = Decl(8486, 3198, kMeans, kTplPotrebyList);
const SWizQPageDecl kZasoby = Decl(8494, 3201, kMeans, kTplZasobyList);
const SWizQPageDecl kSluzbyStav = Decl(8492, 3199, kServices, kTplSluzbyStavList);

} // namespace

CWizQKpPotreby::CWizQKpPotreby() : CWizQPage(kPotreby) {}

CWizQKpPotreby::CWizQKpPotreby(const SWizQPageDecl& decl) : CWizQPage(decl) {}

CWizQKpZasoby::CWizQKpZasoby() : CWizQKpPotreby(kZasoby) {}

CWizQKpSluzbyStav::CWizQKpSluzbyStav() : CWizQPage(kSluzbyStav) {}

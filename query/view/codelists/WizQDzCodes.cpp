#include "query/view/codelists/WizQDzCodes.h"

#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/departments/RezortyCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = EWizQForm;

const SWizQPageDecl kNd{
    .dialogId = 8742,
    .subtitleId = 3334,
    .controls =
        {{.id = kNazRezortu, .field = QelField<QS::NazRezortu>, .column = "nRezortu", .label = "Odpovědnost za CND:"},
         {.id = kIdeNd, .field = ZyrEditField, .label = "Kód CND (; = nebo):"},
         {.id = kNazNd, .field = ZyrEditField, .label = "Název CND (; = nebo):"}},
    .buffers = {{.create = QelListOf<CRsRezorty>, .controls = {kNazRezortu}}},
    .criteria = {{.control = kNazRezortu, .form = F::Key, .column = "Rezorty.nRezortu = "},
                 {.control = kIdeNd, .form = F::PrefixUpper, .column = "Nd.IdeNd", .orList = true},
                 {.control = kNazNd, .form = F::Contains, .column = "Nd.NazNd", .orList = true}},
    .listTemplate = kTplNdFormList,
    .allNodes = false,
};

const SWizQPageDecl kCzCpa{
    .dialogId = 8743,
    .subtitleId = 3335,
    .controls = {{.id = kIdeCzCpa, .field = ZyrEditField, .label = "Kód CZ-CPA (; = nebo):"},
                 {.id = kNazCzCpa, .field = ZyrEditField, .label = "Název CZ-CPA (; = nebo):"}},
    .criteria = {{.control = kIdeCzCpa, .form = F::PrefixUpper, .column = "CzCpa.IdeCzCpa", .orList = true},
                 {.control = kNazCzCpa, .form = F::Contains, .column = "CzCpa.NazCzCpa", .orList = true}},
    .listTemplate = kTplCzCpaFormList,
    .allNodes = false,
};

const SWizQPageDecl kMJ{
    .dialogId = 8459,
    .subtitleId = 3158,
    .controls = {CWizQPage::NodeControl()},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "MJ.nUzlu = "}},
    .listTemplate = kTplMjList,
};

const SWizQPageDecl kObr{
    .dialogId = 8461,
    .subtitleId = 3160,
    .controls = {CWizQPage::NodeControl(), {.id = kNazObr, .field = ZyrEditField, .label = "Název obrázku:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Obr.nUzlu = "},
                 {.control = kNazObr, .form = F::Contains, .column = "Obr.NazObr"}},
    .listTemplate = kTplObrList,
};

} // namespace

CWizQDzNd::CWizQDzNd() : CWizQPage(kNd) {}
CWizQDzCzCpa::CWizQDzCzCpa() : CWizQPage(kCzCpa) {}
CWizQDzMJ::CWizQDzMJ() : CWizQPage(kMJ) {}
CWizQDzObr::CWizQDzObr() : CWizQPage(kObr) {}

#include "plan/forms/view/KpObjZprForms.h"

#include "product/core/QelTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

using F = CKpObjDeclForm;

// The processor box with the big button that opens the list for the processor or for its organisation.
F::CDecl ProcessorButton(int dialog, long kind, int button, const char* caption, int listTemplate, EKpOpenFor openFor)
{
    std::vector<CZyrControlDecl> rows = F::ProcessorBox();
    rows.push_back(F::Button(button, caption, F::kCtrlRegisterGroup));
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {
        .dialogId = dialog,
        .kind = kind,
        .controls = rows,
        .groups = {{.id = F::kCtrlRegisterGroup,
                    .caption = QStringLiteral("Zpracovatel"),
                    .resize = EZyrResize::BottomRight}},
        .lookups = kKpLookupZprOrg,
        .overviews = {{.button = button, .templateId = listTemplate, .openFor = openFor}},
        .moreAbouts = {{.button = F::kCmdZprVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}}};
}

} // namespace

CKpObjSmlAllForm::CKpObjSmlAllForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 16, kCmdList, "Všechny smlouvy organizace zpracovatele ...",
                                     kTplSmlouvyList, EKpOpenFor::Organisation))
{
}

CKpObjZprBudovyForm::CKpObjZprBudovyForm()
    : CKpObjDeclForm(
          ProcessorButton(kDialog, 7, kCmdList, "Budovy zpracovatele ...", kTplBudovyList, EKpOpenFor::Organisation))
{
}

CKpObjZprNebLatkyForm::CKpObjZprNebLatkyForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 8, kCmdList, "Nebezpečné látky zpracovatele ...", kTplUlozeniNLListOrg,
                                     EKpOpenFor::Organisation))
{
}

CKpObjZprSluzbyForm::CKpObjZprSluzbyForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 11, kCmdList, "Služby zpracovatele ...", kTplSluzbyStavListZpr,
                                     EKpOpenFor::Processor))
{
}

CKpObjZprTechnikaForm::CKpObjZprTechnikaForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 10, kCmdList, "Disponibilní prostředky zpracovatele ...",
                                     kTplZasobyListZpr, EKpOpenFor::Processor))
{
}

CKpObjZprZdrojeForm::CKpObjZprZdrojeForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 9, kCmdList, "Základní potřeba zdrojů zpracovatele ...",
                                     kTplPotrebyListZpr, EKpOpenFor::Processor))
{
}

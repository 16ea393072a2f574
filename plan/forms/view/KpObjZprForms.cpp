/*
 * Six chapter forms share one layout here: each constructor hands its dialog id, chapter kind,
 * button, caption, list template and scope to ProcessorButton, and the declaration that comes back
 * is all that the base class CKpObjDeclForm is given. The forms add no behaviour of their own, so
 * whatever differs between two of them lies in those six arguments. The kind passed must be the
 * one under which the chapter kinds name the form's class.
 */
#include "plan/forms/view/KpObjZprForms.h"

#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

using F = CKpObjDeclForm;

// The processor box with the big button that opens the list for the processor or for its organisation.
F::CDecl ProcessorButton(int dialog, long kind, int button, const char* caption, int listTemplate, EKpOpenFor openFor)
{
    std::vector<CZyrControlDecl> rows = F::ProcessorBox();
    // The same button id goes into the overviews entry below, which ties the button to its list
    // template; change one without the other and the button no longer matches its list.
    rows.push_back(F::Button(button, caption, kCtrlRegisterGroup));
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = dialog,
            .kind = kind,
            .controls = rows,
            .groups = {{.id = kCtrlRegisterGroup,
                        .caption = QStringLiteral("Zpracovatel"),
                        .resize = EZyrResize::BottomRight}},
            .lookups = kKpLookupZprOrg,
            .overviews = {{.button = button, .templateId = listTemplate, .openFor = openFor}},
            .moreAbouts = {{.button = kOrgVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}}};
}

} // namespace

CKpObjSmlAllForm::CKpObjSmlAllForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 16, kCmdList, "Všechny smlouvy organizace zpracovatele ...",
                                     kTplSmlouvyList, EKpOpenFor::Organisation))
{
}

CKpObjZprBudovyForm::CKpObjZprBudovyForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 7, kCmdListKpObjZprBudovy, "Budovy zpracovatele ...", kTplBudovyList,
                                     EKpOpenFor::Organisation))
{
}

CKpObjZprNebLatkyForm::CKpObjZprNebLatkyForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 8, kCmdListKpObjZprNebLatky, "Nebezpečné látky zpracovatele ...",
                                     kTplUlozeniNLListOrg, EKpOpenFor::Organisation))
{
}

// This form and the next two open their lists for the processor itself, while contracts, buildings
// and dangerous substances are listed for the processor's organisation.
CKpObjZprSluzbyForm::CKpObjZprSluzbyForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 11, kCmdListKpObjZprSluzby, "Služby zpracovatele ...",
                                     kTplSluzbyStavListZpr, EKpOpenFor::Processor))
{
}

CKpObjZprTechnikaForm::CKpObjZprTechnikaForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 10, kCmdListKpObjZprTechnika, "Disponibilní prostředky zpracovatele ...",
                                     kTplZasobyListZpr, EKpOpenFor::Processor))
{
}

CKpObjZprZdrojeForm::CKpObjZprZdrojeForm()
    : CKpObjDeclForm(ProcessorButton(kDialog, 9, kCmdListKpObjZprZdroje, "Základní potřeba zdrojů zpracovatele ...",
                                     kTplPotrebyListZpr, EKpOpenFor::Processor))
{
}

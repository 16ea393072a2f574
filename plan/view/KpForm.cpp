/*
 * Edits a plan document together with its processor and that processor's organisation, two linked
 * rows that are found or added by name. PrepareRecord sets these links up before the recordset is
 * open. SaveRecord first detaches each row whose name was typed over and then lets the base form
 * save. After a successful save or delete the main window is sent a command, so that its tree can
 * follow the change.
 */
#include "plan/view/KpForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/view/KpEd.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ZprEd.h"

namespace {

// A name typed over a linked row lets go of that row (its key is gone): nothing of the old row but the typed name may
// identify it, nor may the reference keep it, so that the save finds the row of that name or adds one instead of
// reading the old row back.
void LetGoOfRow(CZyrRecordset& lookup, long key, QString& guid, QString& name, long& reference)
{
    // With an unset key and a reference of 12 the row is let go; with the key still set, or with
    // no reference to drop, nothing changes.
    if (ZyrIsSetKey(key) || !ZyrIsSetKey(reference))
        return;
    // The name is a member of the lookup itself, so it is copied before the row's texts are
    // cleared and put back afterwards.
    const QString typed = name;
    QelClearRowTexts(&lookup);
    guid.clear();
    name = typed;
    reference = kPseudoNullLong;
}

} // namespace

void QelSendToMainWindow(int nCommand)
{
    const CQelShellApp* app = QelGetShellApp();
    if (QWidget* main = app ? app->GetMainWindow() : nullptr)
        ZyrSendCommand(main, nCommand);
}

CKpForm::CKpForm()
    : CEntityForm({
          .templateId = kTplKpForm,
          .newTemplateId = kCmdInsertPlanDocument,
          .focusId = kNazOrg,
          .controls =
              {
                  {.id = kNazOrg,
                   .field = QelField<QE::NazOrg>,
                   .column = "Org.NazOrg",
                   .label = "Název organizace zpracovatele dokumentu:",
                   .required = QE::NazOrg.captionId},
                  {.id = kNazZpr,
                   .field = QelField<QE::NazZpr>,
                   .column = "Zpr.NazZpr",
                   .label = "Název organizačního oddělení\nodpovědného za zpracování dokumentu:"},
                  {.id = kNazKp,
                   .field = QelField<QE::NazKp>,
                   .column = "NazKp",
                   .label = "Název dokumentu krizového plánování:",
                   .required = QE::NazKp.captionId},
                  {.id = kIdeVerKp,
                   .field = QelField<QE::IdeVerKp>,
                   .column = "IdeVerKp",
                   .label = "Verze dokumentu krizového plánování:",
                   .required = QE::IdeVerKp.captionId},
              },
      })
{
    SetRight(CZyrUser::kProcessor, -1);
}

CKpFormAdd::CKpFormAdd()
{
    SetAddForm(true);
}

bool CKpForm::PrepareRecord(CRsKp& document)
{
    // A recordset that is already open keeps the setup it was opened with.
    if (document.IsOpen())
        return true;
    document.Initialize();
    // Linked and written back, found by name or added, but never deleted with the document nor when another is
    // chosen.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{document.m_pZpr, document.m_pZpr->m_pOrg}) {
        lookup->Initialize();
        lookup->SetUsed();
        lookup->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    }
    return true;
}

bool CKpForm::SaveRecord()
{
    // The state is noted before the base saves, so the command sent below does not depend on the
    // state the save leaves behind.
    const bool edited = GetState() == kEdit;
    if (GetRecordset()) {
        CRsKp& document = Record();
        LetGoOfRow(*document.m_pZpr, document.m_pZpr->m_nZpr, document.m_pZpr->m_gZpr, document.m_pZpr->m_strNazZpr,
                   document.m_nZpr);
        CRsOrg& organisation = *document.m_pZpr->m_pOrg;
        // The reference to the organisation lives in the processor's row, so a newly typed
        // organisation changes the processor's link and not a field of the document.
        LetGoOfRow(organisation, organisation.m_nOrg, organisation.m_gOrg, organisation.m_strNazOrg,
                   document.m_pZpr->m_nOrg);
    }
    if (!CEntityForm::SaveRecord())
        return false;
    // A changed document asks for a refresh; one saved in another state asks for a reload, as a
    // deletion does.
    QelSendToMainWindow(edited ? kCmdRefresh : kCmdReload);
    return true;
}

bool CKpForm::DeleteRecord()
{
    if (!CEntityForm::DeleteRecord())
        return false;
    QelSendToMainWindow(kCmdReload);
    return true;
}

bool CKpForm::NeedsCodeListCheck(int nCtrlId)
{
    // A name of spaces alone counts as empty and is not looked up.
    return nCtrlId == kNazOrg && !ZyrGetWindowText(GetControl(kNazOrg)).trimmed().isEmpty();
}

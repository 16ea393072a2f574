/*
 * Edits one group of mobile resources together with its members. The constructor declares the
 * controls, and PrepareRecord attaches two recordsets to the group: the rows for the embedded list
 * and one separate row for the member in the fields. The remaining methods steer that member:
 * which name is looked up, where a picked resource goes and how a new member is started. The
 * member pointers are null until PrepareRecord has run.
 */
#include "notify/mobile/view/ZdrojeSkupMobilForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/ZdrojeMobilCtrlList.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeSkupPol.h"
#include "registers/sites/view/QelEditMemberSites.h"

namespace {

// The member edited in the fields, apart from the rows of the list, which join the same tables.
constexpr char kMemberRow[] = "AnZdrojeSkupPolClen";
// The resource joined to the edited member. The controls are bound through these two names, so
// they must be the same ones PrepareRecord gives to the recordsets.
constexpr char kMemberResource[] = "AnZdrojeClen";

// Builds a qualified name: "AnZdrojeClen" and "NazAnZdroje" give "AnZdrojeClen.NazAnZdroje".
QString Column(const char* alias, const char* column)
{
    return QString::fromLatin1(alias) + QLatin1Char('.') + QString::fromLatin1(column);
}

} // namespace

// The group's name is a plain column of the main record; the name and order of the member carry an
// alias, as they come from the separate row. The pick button and the "more" button both refer to
// the field with the resource's name, the first to fill it and the second to open the resource it
// names.
CZdrojeSkupMobilForm::CZdrojeSkupMobilForm()
    : CEntityForm({
          .templateId = kTplZdrojeSkupMobilForm,
          .newTemplateId = kTplZdrojeSkupMobilFormAdd,
          .focusId = kNazAnZdrojeSkup,
          .controls =
              {
                  {.id = kNazAnZdrojeSkup,
                   .field = ZyrEditField,
                   .column = "NazAnZdrojeSkup",
                   .label = "Název skupiny mobilních zdrojů:",
                   .required = kCapNazAnZdrojeSkup,
                   .resize = EZyrResize::Right},
                  {.id = kNazAnZdroje,
                   .field = QelField<QE::NazAnZdrojeMob>,
                   .column = Column(kMemberResource, "NazAnZdroje"),
                   .label = "Název mob. zdroje:",
                   .group = kDodavatel,
                   .resize = EZyrResize::Right},
                  {.id = kPickAnZdroje,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kDodavatel,
                   .row = kNazAnZdroje,
                   .resize = EZyrResize::RightMove,
                   .picks = kNazAnZdroje},
                  {.id = kZdrojVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zdroji více",
                   .group = kDodavatel,
                   .row = kNazAnZdroje,
                   .resize = EZyrResize::RightMove,
                   .more = {.templateId = kTplZdrojeMobilForm, .field = kNazAnZdroje}},
                  {.id = kPorZdrojeSkupPol,
                   .field = ZyrLongField,
                   .column = Column(kMemberRow, "PorZdrojeSkupPol"),
                   .label = "Pořadí:",
                   .group = kDodavatel},
                  {.id = kNovyClen,
                   .field = ZyrCommandButtonField,
                   .label = "Nový mobilní zdroj do skupiny",
                   .group = kDodavatel,
                   .row = kPorZdrojeSkupPol,
                   .resize = EZyrResize::RightMove},
                  {.id = kClenoveList,
                   .field = ZyrListPlaceField,
                   .group = kDodavatel,
                   .resize = EZyrResize::BottomRight},
              },
          .groups = {{.id = kDodavatel, .caption = "Mobilní zdroje ve skupině", .resize = EZyrResize::BottomRight}},
      })
{
}

bool CZdrojeSkupMobilForm::PrepareRecord(CRsAnZdrojeSkupMobily& group)
{
    // The document may prepare the recordset more than once; the rows and the list are attached once.
    if (group.IsOpen() || m_pMemberRow)
        return true;
    CZyrDatabase* database = group.GetDatabase();
    // These rows feed only the list. The group takes ownership and the returned pointer is just a
    // view of them.
    auto* members = group.AddChild(QStringLiteral("nAnZdrojeSkup"), QStringLiteral("AnZdrojeSkupPol_nAnZdrojeSkup_Mf"),
                                   std::make_unique<CRsAnZdrojeSkupPol>(database));
    auto row = std::make_unique<CRsAnZdrojeSkupPol>(database);
    // Both recordsets read the same tables as the list rows, so each gets a name of its own;
    // without it the columns of the fields and of the list could not be told apart.
    row->SetSourceName(QString::fromLatin1(kMemberRow));
    row->Initialize();
    CRsAnZdroje* resource = row->m_pAnZdroje;
    resource->SetUsed();
    resource->Initialize();
    // Only resources of the mobile kind are meant here, the same kind the groups themselves hold.
    resource->SetKodTypu(CRsAnZdroje::kMobileUnits);
    resource->SetSourceName(QString::fromLatin1(kMemberResource));
    // A member is a resource kept in its own form: the group only points at it.
    resource->SetLookupPolicy(EZyrLookupPolicy::Find);
    // Taken before the call, because the order in which arguments are evaluated isn't fixed and
    // the pointer may already have been moved from. The object itself stays in place, so the
    // address remains valid.
    long* owner = &row->m_nAnZdrojeSkup;
    m_pMemberRow = group.AddSubRecord(members, std::move(row), owner, kNazAnZdroje);
    m_pMemberList = new CZdrojeMobilCtrlList(members);
    // The list stands in the place reserved by the kClenoveList control and shows the child rows,
    // not the edited row.
    AddDetailList(m_pMemberList)->EmbedInForm(kClenoveList);
    return true;
}

// Only a filled-in name of the member is checked against the register. An empty one isn't looked
// up, and for the other controls the answer is no.
bool CZdrojeSkupMobilForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kNazAnZdroje && !ZyrGetWindowText(GetControl(kNazAnZdroje)).isEmpty();
}

bool CZdrojeSkupMobilForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A picked resource, or the one its form hands back, names the member; the order stays as typed.
    if ((nCtrlId == kPickAnZdroje || nCtrlId == kZdrojVice) && m_pMemberRow)
        return CEntityForm::ExchangeSingleControl(kPickAnZdroje, pValue, bSave,
                                                  pSource ? pSource : m_pMemberRow->m_pAnZdroje.get());
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// The button for a new member is turned into the list's own New command. It counts as handled even
// while there is no list yet, so it doesn't reach the base class.
bool CZdrojeSkupMobilForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNovyClen:
        if (m_pMemberList)
            ZyrSendCommand(m_pMemberList, kCmdNew);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

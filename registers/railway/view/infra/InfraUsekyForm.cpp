/*
 * Edits one line section together with its end points, line, siding, map object and tracks.
 * Preparing the record switches on the lookups behind the controls and, the first time, attaches
 * the tracks both as list rows and as an entry record for the current track. Commands are offered
 * to the map object helper first and then to the form's own switch, and the rest go to the base
 * class. The linked forms receive a lookup recordset, while the bridge and tunnel lists receive
 * the section through the shared parameters.
 */
#include "registers/railway/view/infra/InfraUsekyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyEd.h"
#include "registers/railway/view/infra/InfraKolejeList.h"
#include "registers/railway/view/infra/InfraMapObject.h"
#include "registers/railway/view/infra/InfraTrackEntry.h"
#include "registers/railway/view/infra/InfraUsekyEd.h"
#include "registers/railway/view/infra/TrateCb.h"
#include "registers/railway/view/infra/VleckyCb.h"

#include <QComboBox>

namespace {

using L = EZyrControlLink;

// The section's fields, then the group of its tracks.
std::vector<CZyrControlDecl> Controls()
{
    // Name and identifier of an end point follow each other, so either can be entered and the
    // other is filled from the same station. The column prefixes DopravnyZ and DopravnyDo are the
    // source names set in PrepareRecord and have to be spelled alike in both places.
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeUseku,
         .field = QelField<QE::IdeUseku>,
         .column = "IdeUseku",
         .label = "Číslo:",
         .required = kCapIdeUseku},
        {.id = kPorUseku, .field = ZyrLongField, .column = "PorUseku", .label = "Pořadí na trati:", .row = kIdeUseku},
        {.id = kDelkaUseku,
         .field = ZyrLongField,
         .column = "DelkaUseku",
         .label = "Délka úseku [m]:",
         .row = kIdeUseku},
        {.id = kKodGvd, .field = ZyrEditField, .column = "KodGvd", .label = "GVD:", .row = kIdeUseku},
        // Each end point's name and identifier follow each other.
        {.id = kNazDopravnyZ,
         .field = QelField<QE::NazDopravnyZ>,
         .column = "DopravnyZ.NazDopravny",
         .label = "Z dopravny:",
         .required = kCapNazDopravnyZ,
         .follows = kIdeDopravnyZ,
         .link = L::Dependent,
         .resize = EZyrResize::Right},
        {.id = kPickNazDopravnyZ,
         .field = ZyrCommandButtonField,
         .label = "...",
         .row = kNazDopravnyZ,
         .picks = kNazDopravnyZ},
        {.id = kIdeDopravnyZ,
         .field = QelField<QE::IdeDopravnyZ>,
         .column = "DopravnyZ.IdeDopravny",
         .label = "Ident. Z:",
         .required = kCapIdeDopravnyZ,
         .follows = kNazDopravnyZ,
         .link = L::Dependent,
         .row = kNazDopravnyZ},
        {.id = kDopravnyZVice,
         .field = ZyrCommandButtonField,
         .label = "O dopravně Z více",
         .row = kNazDopravnyZ,
         .more = {.templateId = kTplInfraDopravnyForm, .field = kNazDopravnyZ}},
        {.id = kNazDopravnyDo,
         .field = QelField<QE::NazDopravnyDo>,
         .column = "DopravnyDo.NazDopravny",
         .label = "Do dopravny:",
         .required = kCapNazDopravnyDo,
         .follows = kIdeDopravnyDo,
         .link = L::Dependent,
         .resize = EZyrResize::Right},
        {.id = kPickNazDopravnyDo,
         .field = ZyrCommandButtonField,
         .label = "...",
         .row = kNazDopravnyDo,
         .picks = kNazDopravnyDo},
        {.id = kIdeDopravnyDo,
         .field = QelField<QE::IdeDopravnyDo>,
         .column = "DopravnyDo.IdeDopravny",
         .label = "Ident. Do:",
         .required = kCapIdeDopravnyDo,
         .follows = kNazDopravnyDo,
         .link = L::Dependent,
         .row = kNazDopravnyDo},
        {.id = kDopravnyDoVice,
         .field = ZyrCommandButtonField,
         .label = "O dopravně DO více",
         .row = kNazDopravnyDo,
         .more = {.templateId = kTplInfraDopravnyForm, .field = kNazDopravnyDo}},
        {.id = kIdeTrate, .field = QelField<QS::IdeTrate>, .column = "InfraTrate.IdeTrate", .label = "Trať:"},
        {.id = kTrateVice, .field = ZyrCommandButtonField, .label = "O trati více", .row = kIdeTrate},
        {.id = kIdeVlecky,
         .field = QelField<QS::IdeVlecky>,
         .column = "InfraVlecky.IdeVlecky",
         .label = "Vlečka:",
         .row = kIdeTrate},
        {.id = kVleckyVice, .field = ZyrCommandButtonField, .label = "O vlečce více", .row = kIdeTrate},
        {.id = kMnoKoleji, .field = ZyrLongField, .column = "MnoKoleji", .label = "Počet kolejí:"},
        {.id = kJeZakaz, .field = ZyrCheckField, .column = "JeZakaz", .label = "Je zakázán ?", .row = kMnoKoleji},
        {.id = kJeZakazZrusen,
         .field = ZyrCheckField,
         .column = "JeZakazZrusen",
         .label = "Je zákaz zrušen ?",
         .row = kMnoKoleji},
        {.id = kPoznUseku,
         .field = ZyrEditField,
         .column = "Pozn",
         .label = "Poznámka k úseku:",
         .resize = EZyrResize::Right},
    };
    // The shared map controls are asked for without their risk places button, because this form
    // declares that button itself in the row with the bridges and tunnels.
    const std::vector<CZyrControlDecl> mapObject = QelInfraMapObjectControls(false);
    controls.insert(controls.end(), mapObject.begin(), mapObject.end());
    // The tracks go into a group box here and not on a tab page. The group id has to be the one
    // declared in the constructor's groups.
    const std::vector<CZyrControlDecl> tracks = QelInfraTrackControls(-1, kTratoveKoleje);
    controls.insert(controls.end(), tracks.begin(), tracks.end());
    controls.insert(controls.end(),
                    {
                        {.id = kMostyUseku, .field = ZyrCommandButtonField, .label = "Mosty"},
                        {.id = kTunelyUseku, .field = ZyrCommandButtonField, .label = "Tunely", .row = kMostyUseku},
                        {.id = kRizikovaMista,
                         .field = ZyrCommandButtonField,
                         .label = "Seznam rizikových míst",
                         .row = kMostyUseku},
                    });
    return controls;
}

} // namespace

CInfraUsekyForm::CInfraUsekyForm()
    : CEntityForm({
          .templateId = kTplInfraUsekyForm,
          .newTemplateId = kTplInfraUsekyFormAdd,
          .focusId = kIdeUseku,
          .controls = Controls(),
          .groups = {{.id = kTratoveKoleje, .caption = "Traťové koleje", .resize = EZyrResize::Right}},
      })
{
}

// The lookups are set up on each call, the tracks only on the first.
bool CInfraUsekyForm::PrepareRecord(CRsInfraUseky& section)
{
    section.Initialize();
    section.m_pShp->SetUsed();
    section.m_pShp->Initialize();
    // The default kind comes from the section's map data type, so a map object entered through
    // this form starts as the kind that belongs to sections.
    section.m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(kMapDataUseky));
    // The four lookups have different types; the casts give the braced list the single element
    // type that the loop needs.
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(section.m_pDopravnyZ), static_cast<CZyrRecordset*>(section.m_pDopravnyDo),
          static_cast<CZyrRecordset*>(section.m_pInfraTrate), static_cast<CZyrRecordset*>(section.m_pInfraVlecky)}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Both ends offer the same column names, such as NazDopravny. Separate source names keep them
    // apart, so that DopravnyZ.NazDopravny and DopravnyDo.NazDopravny can stand in one query.
    section.m_pDopravnyZ->SetSourceName(QStringLiteral("DopravnyZ"));
    section.m_pDopravnyDo->SetSourceName(QStringLiteral("DopravnyDo"));
    // A section runs between stations of the register: a station is no name alone, so a typed one of no station is
    // refused by its field.
    section.m_pDopravnyZ->SetLookupPolicy(EZyrLookupPolicy::Find);
    section.m_pDopravnyDo->SetLookupPolicy(EZyrLookupPolicy::Find);
    // A second call stops here, as the tracks are already attached and their list is already in
    // the form.
    if (m_pTracksList)
        return true;
    // The call below fills this pointer with the rows for the list. The entry record it returns is
    // not needed here.
    CRsInfraKoleje* tracks = nullptr;
    // The track's fields are written after the section itself, with the section's key put into
    // m_nInfraUseku. This order matters for a new section, which has no key until it is saved.
    // InfraKolejeNove is the source name under which the track controls find their columns.
    QelAttachInfraEntry(section, QStringLiteral("nInfraUseku"), QStringLiteral("InfraKoleje_nInfraUseky_Mf"),
                        QStringLiteral("InfraKolejeNove"), &CRsInfraKoleje::m_nInfraUseku, kPorKoleje, tracks);
    m_pTracksList = new CInfraKolejeList(tracks);
    AddDetailList(m_pTracksList)->EmbedInForm(kKolejeList);
    return true;
}

// Names the fields whose typed text must match a row of a lookup: both forms of each end point and
// the map object's name.
bool CInfraUsekyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazDopravnyZ:
    case kNazDopravnyDo:
    case kIdeDopravnyZ:
    case kIdeDopravnyDo:
    case kNazShp: {
        // An empty field is passed over here. For the end points the missing value is covered by
        // their required captions instead, while the map object's name may stay empty. A control
        // that is no bound edit also gives false.
        auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nCtrlId));
        return edit && !edit->GetText().isEmpty();
    }
    default:
        return false;
    }
}

void CInfraUsekyForm::OpenOfCombo(int nComboId, int nTemplateId, int nButtonId, CZyrRecordset* pLookup)
{
    // The combos show the line's and siding's numbers: a combo that shows none opens nothing.
    const auto* combo = dynamic_cast<const QComboBox*>(GetControl(nComboId));
    // The visible text decides, not the lookup alone, so a cleared combo opens nothing. A null
    // lookup, which the caller passes when the form has no recordset, ends the same way.
    if (combo && !combo->currentText().isEmpty() && pLookup)
        OpenLinkedWithSet(nTemplateId, nButtonId, pLookup);
}

void CInfraUsekyForm::OpenOfSection(int nTemplateId)
{
    // A new section has no key before its first save, and a list of its bridges or tunnels would
    // have nothing to go by.
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nInfraUseku))
        return;
    // The document below is opened without a recordset, so the section's key travels through the
    // shared parameters. It must be stored before the opening, and each call replaces the section
    // stored earlier.
    QelGetParam()->SetCurInfraUseky(Record().m_nInfraUseku);
    OpenDocument(nTemplateId, nullptr);
}

bool CInfraUsekyForm::OnCommand(int nId, qintptr argument)
{
    // The helper needs the record's map object and key, so it is asked only when there is a
    // recordset. It returns false for a command that is not its own, and the switch below then
    // takes over.
    if (GetRecordset() && QelInfraMapObjectCommand(*this, nId, Record().m_pShp, Record().m_nShp, kMapDataUseky,
                                                   QStringLiteral("InfraUseky")))
        return true;
    switch (nId) {
    // A new track is started by the list's own new command, as if it had been given in the list
    // itself.
    case kNovaKolej:
        return ZyrSendCommand(m_pTracksList, kCmdNew);
    case kTrateVice:
        // The null pointer stands in for the lookup when there is no recordset, so Record() is
        // never read without one. The command still counts as handled when nothing opens.
        OpenOfCombo(kIdeTrate, kTplInfraTrateForm, nId, GetRecordset() ? Record().m_pInfraTrate : nullptr);
        return true;
    case kVleckyVice:
        OpenOfCombo(kIdeVlecky, kTplInfraVleckyForm, nId, GetRecordset() ? Record().m_pInfraVlecky : nullptr);
        return true;
    case kMostyUseku:
        OpenOfSection(kTplInfraMostyList);
        return true;
    case kTunelyUseku:
        OpenOfSection(kTplInfraTunelyList);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

/*
 * Builds the edit form of a traffic point from one list of control declarations and places three
 * detail lists in it. The constructor hands the declarations, templates and page captions to
 * CEntityForm. PrepareRecord sets up the point with its map object and, on its first run, attaches
 * the contacts, tracks and ramps that the lists show. Column prefixes such as InfraRampyNove in
 * the declarations have to equal the source names given there. OnCommand passes map commands to a
 * shared helper and turns the three buttons for new rows into a command to the matching list.
 */
#include "registers/railway/view/infra/InfraDopravnyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/view/addressbook/SpojeDopravnyList.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraRampy.h"
#include "registers/railway/view/KodKvalifCb.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyEd.h"
#include "registers/railway/view/infra/InfraKolejeList.h"
#include "registers/railway/view/infra/InfraMapObject.h"
#include "registers/railway/view/infra/InfraRampyList.h"
#include "registers/railway/view/infra/InfraTrackEntry.h"

namespace {

using L = EZyrControlLink;

// These numbers are positions in the tabs list of the constructor, counted from 0: kRampsTab = 2
// is the third entry, "Rampy". Reordering the captions there without changing the numbers here
// would put fields under the wrong caption.
constexpr int kQualificationTab = 0;
constexpr int kTracksTab = 1;
constexpr int kRampsTab = 2;
constexpr int kContactsTab = 3;

// Adapts the qualifier's combo box to the field slot of a declaration, which calls for a function
// that returns a widget. The declaration itself is not needed, so the parameter has no name.
QWidget* KodKvalifField(const CZyrControlDecl&)
{
    return new CKodKvalifCb;
}

// The qualification's type flags: set by the save from the qualifier, never by hand.
CZyrControlDecl Flag(int id, const char* column, const char* label)
{
    // Labels are decoded as UTF-8 because they hold Czech letters: "Výhybna" read as Latin-1 would
    // show garbled. Column names are plain ASCII, for which Latin-1 gives the same text. Each flag
    // names the qualifier as the control it follows, so the pair has to stay in the same form.
    return {.id = id,
            .field = ZyrDisabledCheckField,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .tab = kQualificationTab,
            .follows = kKvalifikator,
            .link = L::Linked};
}

// The point's fields, then its four pages.
std::vector<CZyrControlDecl> Controls()
{
    // These first fields name no page. A row entry places a control beside the one it names, apart
    // from its place in the list: the district is declared after the name yet stands in the row of
    // the number. That lets the list keep the order of the required checks while the layout
    // differs.
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeDopravny,
         .field = QelField<QE::IdeDopravny>,
         .column = "IdeDopravny",
         .label = "Evid číslo:",
         .required = kCapIdeDopravny},
        {.id = kNazDopravny,
         .field = QelField<QE::NazDopravny>,
         .column = "NazDopravny",
         .label = "Název dopravny:",
         .required = kCapNazDopravny,
         .resize = EZyrResize::Right},
        // The required fields are checked in this order: number, name, district,
        // administration.
        {.id = kKodObvodu,
         .field = ZyrEditField,
         .column = "KodObvodu",
         .label = "Obvod:",
         .required = kCapKodObvodu,
         .row = kIdeDopravny},
        {.id = kKodSpravy,
         .field = ZyrEditField,
         .column = "KodSpravy",
         .label = "Správa:",
         .required = kCapKodSpravy,
         .row = kIdeDopravny},
        {.id = kKodOpr, .field = QelField<QF::KodOpr>, .column = "KodOpr", .label = "Oblast sítě:"},
        {.id = kNazTarifni,
         .field = ZyrEditField,
         .column = "NazTarifni",
         .label = "Tarifní název:",
         .resize = EZyrResize::Right},
        {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .resize = EZyrResize::Right},
        {.id = kJeTarifMisto, .field = ZyrCheckField, .column = "JeTarifMisto", .label = "Je tarifní místo ?"},
        {.id = kJeZakaz, .field = ZyrCheckField, .column = "JeZakaz", .label = "Je zakázána ?", .row = kJeTarifMisto},
        {.id = kJeZakazZrusen,
         .field = ZyrCheckField,
         .column = "JeZakazZrusen",
         .label = "Je zákaz zrušen ?",
         .row = kJeTarifMisto},
    };
    // The argument true adds the button for the list of risk places, which OnCommand answers
    // through QelInfraMapObjectCommand. The map controls name no page either, so they are inserted
    // before the declarations of the pages.
    const std::vector<CZyrControlDecl> mapObject = QelInfraMapObjectControls(true);
    controls.insert(controls.end(), mapObject.begin(), mapObject.end());
    // The qualifier leads its page, and the eight flags after it refer to it by kKvalifikator. A
    // new flag needs its own control id and a column of the point, and it takes the page and the
    // link from Flag.
    controls.insert(controls.end(), {

                                        {.id = kKvalifikator,
                                         .field = KodKvalifField,
                                         .column = "KodKvalif",
                                         .label = "Kvalifikátor:",
                                         .tab = kQualificationTab,
                                         .resize = EZyrResize::Right},
                                        Flag(kJeVyhybna, "JeVyhybna", "Výhybna"),
                                        Flag(kJeZastavka, "JeZastavka", "Zastávka"),
                                        Flag(kJeOdbocka, "JeOdbocka", "Odbočka"),
                                        Flag(kJeNakladiste, "JeNakladiste", "Nákladiště"),
                                        Flag(kJeHradlo, "JeHradlo", "Hradlo"),
                                        Flag(kJeHlaska, "JeHlaska", "Hláska"),
                                        Flag(kJeOdbVlecky, "JeOdbVlecky", "Odbočení vlečky"),
                                        Flag(kJeBodVlecky, "JeBodVlecky", "Bod vlečky"),

                                    });
    // The track fields come from a shared builder, which is told the page to put them on. Their
    // recordset is the one PrepareRecord attaches under the name InfraKolejeNove.
    const std::vector<CZyrControlDecl> tracks = QelInfraTrackControls(kTracksTab, 0);
    controls.insert(controls.end(), tracks.begin(), tracks.end());
    // The ramp fields read from InfraRampyNove, and the track number beside them from
    // InfraKolejeRampy, the names set in PrepareRecord. Of the four ramp type radios the first
    // alone names the column KodRampy; the other three carry just a label and its row. Units
    // differ by field: length is in metres, width and height in centimetres, so a ramp 50 m long
    // and 3 m wide is entered as 50 and 300. kRampyList and kSpojeList reserve the places where
    // PrepareRecord embeds the lists.
    controls.insert(controls.end(), {
                                        {.id = kPorRampy,
                                         .field = ZyrLongField,
                                         .column = "InfraRampyNove.PorRampy",
                                         .label = "Číslo rampy:",
                                         .tab = kRampsTab},
                                        {.id = kPorKolejeRampy,
                                         .field = ZyrEditField,
                                         .column = "InfraKolejeRampy.PorKoleje",
                                         .label = "Číslo koleje:",
                                         .tab = kRampsTab,
                                         .row = kPorRampy},
                                        {.id = kNovaRampa,
                                         .field = ZyrCommandButtonField,
                                         .label = "Nová rampa",
                                         .tab = kRampsTab,
                                         .row = kPorRampy},
                                        {.id = kRampaNeuvedena,
                                         .field = ZyrFieldOf<CZyrRadio>,
                                         .column = "InfraRampyNove.KodRampy",
                                         .label = "Typ neuveden",
                                         .tab = kRampsTab},
                                        {.id = kRampaCelni,
                                         .field = ZyrFieldOf<CZyrRadio>,
                                         .label = "Čelní",
                                         .tab = kRampsTab,
                                         .row = kRampaNeuvedena},
                                        {.id = kRampaBocni,
                                         .field = ZyrFieldOf<CZyrRadio>,
                                         .label = "Boční",
                                         .tab = kRampsTab,
                                         .row = kRampaNeuvedena},
                                        {.id = kRampaKombinovana,
                                         .field = ZyrFieldOf<CZyrRadio>,
                                         .label = "Kombinovaná",
                                         .tab = kRampsTab,
                                         .row = kRampaNeuvedena},
                                        {.id = kDelkaRampy,
                                         .field = ZyrLongField,
                                         .column = "InfraRampyNove.DelkaRampy",
                                         .label = "Délka rampy [m]:",
                                         .tab = kRampsTab},
                                        {.id = kSirkaRampy,
                                         .field = ZyrLongField,
                                         .column = "InfraRampyNove.SirkaRampy",
                                         .label = "Šířka rampy [cm]:",
                                         .tab = kRampsTab,
                                         .row = kDelkaRampy},
                                        {.id = kVyskaRampy,
                                         .field = ZyrLongField,
                                         .column = "InfraRampyNove.VyskaRampy",
                                         .label = "Výška rampy [cm]:",
                                         .tab = kRampsTab,
                                         .row = kDelkaRampy},
                                        {.id = kPoznRampy,
                                         .field = ZyrEditField,
                                         .column = "InfraRampyNove.Pozn",
                                         .label = "Poznámka k rampě:",
                                         .tab = kRampsTab,
                                         .resize = EZyrResize::Right},
                                        {.id = kRampyList, .field = ZyrListPlaceField, .tab = kRampsTab},

                                        {.id = kTypSpoje,
                                         .field = QelField<QS::NazTypuSpoje>,
                                         .column = "SpojeNove.nTypuSpoje",
                                         .label = "Typ spojení",
                                         .tab = kContactsTab},
                                        {.id = kKodSpoje,
                                         .field = QelField<QE::KodSpoje>,
                                         .column = "SpojeNove.KodSpoje",
                                         .label = "Spojení",
                                         .tab = kContactsTab,
                                         .resize = EZyrResize::Right},
                                        {.id = kNoveSpojeni,
                                         .field = ZyrCommandButtonField,
                                         .label = "Nové spojení",
                                         .tab = kContactsTab,
                                         .row = kKodSpoje},
                                        {.id = kPopisSpoje,
                                         .field = QelField<QE::PopisSpoje>,
                                         .column = "SpojeNove.PopisSpoje",
                                         .label = "Název/pozn.",
                                         .tab = kContactsTab,
                                         .resize = EZyrResize::Right},
                                        {.id = kJePrednosta,
                                         .field = ZyrCheckField,
                                         .column = "SpojeNove.JePrednosta",
                                         .label = "Je na přednostu ?",
                                         .tab = kContactsTab},
                                        {.id = kJeVypravci,
                                         .field = ZyrCheckField,
                                         .column = "SpojeNove.JeVypravci",
                                         .label = "Je na výpravčího ?",
                                         .tab = kContactsTab,
                                         .row = kJePrednosta},
                                        {.id = kPorCisSpoje,
                                         .field = ZyrLongField,
                                         .column = "SpojeNove.PorCisSpoje",
                                         .label = "Poř.spoje",
                                         .tab = kContactsTab,
                                         .row = kJePrednosta},
                                        {.id = kSpojeList, .field = ZyrListPlaceField, .tab = kContactsTab},
                                    });
    return controls;
}

} // namespace

// A new point uses a template of its own but the same controls and pages, since
// CInfraDopravnyFormAdd derives from this form and just sets the add flag. A change in Controls()
// therefore reaches both forms. The order of the tabs has to match the page constants above.
CInfraDopravnyForm::CInfraDopravnyForm()
    : CEntityForm({
          .templateId = kTplInfraDopravnyForm,
          .newTemplateId = kTplInfraDopravnyFormAdd,
          .focusId = kIdeDopravny,
          .controls = Controls(),
          .tabs = {{.captionId = kCapTabKvalifikace, .caption = "Kvalifikace"},
                   {.captionId = kCapTabKoleje, .caption = "Koleje"},
                   {.captionId = kCapTabRampy, .caption = "Rampy"},
                   {.captionId = kCapTabSpojeni, .caption = "Spojení"}},
          .tabsId = kTabsInfraDopravny,
      })
{
}

// Works in two parts: the setup of the point and its map object runs at each call, while the
// details and lists are built once. Both ways out return true, so this step never refuses a
// record.
bool CInfraDopravnyForm::PrepareRecord(CRsInfraDopravny& point)
{
    point.Initialize();
    // The map object is joined because the declarations bind Shp.NazShp and Shp.IdeShp; without it
    // those two fields would have no source.
    point.m_pShp->SetUsed();
    point.m_pShp->Initialize();
    // The default kind is converted from the data type of traffic points, 10. OnCommand passes the
    // same constant unconverted, as the map data type.
    point.m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(kMapDataDopravny));
    // The contacts pointer doubles as the mark that the details exist. On the first call it is
    // null and everything below runs; on a later call it is set and the method stops here. Without
    // this test a second call would attach the details again and create three more lists.
    if (m_contacts.contacts)
        return true;
    // The result is kept in a member for two reasons: its contacts pointer is the mark tested
    // above, and OnBeginEdit needs it to show the contact type. The member pointer names the field
    // of a contact that refers back to the point.
    m_contacts =
        QelAttachContactEntry(point, QStringLiteral("nInfraDopravny"), QStringLiteral("Spoje_nInfraDopravny_Mf"),
                              &CRsSpoje::m_nInfraDopravny, kKodSpoje);
    // The list works on the attached contacts, so it has to be created after the call above. The
    // pointer is also kept in the form, because the button for a new contact sends its command
    // there.
    m_pContactsList = new CSpojeDopravnyList(m_contacts.contacts);
    AddDetailList(m_pContactsList)->EmbedInForm(kSpojeList);
    // The call fills this pointer with the recordset for the list, so it must come before the list
    // is constructed. The recordset for the entry fields is the return value, which is not needed
    // here because the tracks take no further setup.
    CRsInfraKoleje* tracks = nullptr;
    QelAttachInfraEntry(point, QStringLiteral("nInfraDopravny"), QStringLiteral("InfraKoleje_nInfraDopravny_Mf"),
                        QStringLiteral("InfraKolejeNove"), &CRsInfraKoleje::m_nInfraDopravny, kPorKoleje, tracks);
    m_pTracksList = new CInfraKolejeList(tracks);
    AddDetailList(m_pTracksList)->EmbedInForm(kKolejeList);
    CRsInfraRampy* ramps = nullptr;
    // Here the returned entry recordset is kept, since its link to a track still has to be set up.
    // The two are not interchangeable: rampEntry stands behind the fields under the name
    // InfraRampyNove, while ramps goes to the list.
    CRsInfraRampy* rampEntry =
        QelAttachInfraEntry(point, QStringLiteral("nInfraDopravny"), QStringLiteral("InfraRampy_nInfraDopravny_Mf"),
                            QStringLiteral("InfraRampyNove"), &CRsInfraRampy::m_nInfraDopravny, kPorRampy, ramps);
    // The ramp's track is found by its number among the tracks of the same point.
    rampEntry->m_pInfraKoleje->SetUsed();
    rampEntry->m_pInfraKoleje->Initialize();
    // This name is the prefix of the column InfraKolejeRampy.PorKoleje on the ramps page. It
    // differs from InfraKolejeNove, so the track of a ramp is kept apart from the track being
    // entered on the tracks page.
    rampEntry->m_pInfraKoleje->SetSourceName(QStringLiteral("InfraKolejeRampy"));
    m_pRampsList = new CInfraRampyList(ramps);
    AddDetailList(m_pRampsList)->EmbedInForm(kRampyList);
    return true;
}

// The base class begins the edit first, and then the type of the contact is shown in kTypSpoje. It
// relies on m_contacts, so PrepareRecord must have run before.
void CInfraDopravnyForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    QelShowContactEntryType(*this, m_contacts, kTypSpoje);
}

// Asks for a check of the map object's name alone, and just when something is typed in it: an
// empty name gives false, and so does any other control. The cast also gives false when the
// control is absent or is not a bound edit.
bool CInfraDopravnyForm::NeedsCodeListCheck(int nCtrlId)
{
    if (nCtrlId != kNazShp)
        return false;
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nCtrlId));
    return edit && !edit->GetText().isEmpty();
}

bool CInfraDopravnyForm::OnCommand(int nId, qintptr argument)
{
    // The recordset is tested first because Record() is used in the arguments, and the test keeps
    // them from being evaluated without one. The helper returns false for ids it does not know,
    // and these go on to the switch.
    if (GetRecordset() && QelInfraMapObjectCommand(*this, nId, Record().m_pShp, Record().m_nShp, kMapDataDopravny,
                                                   QStringLiteral("InfraDopravny")))
        return true;
    // Each button becomes the general command kCmdNew for one list: kNovaRampa, for example,
    // starts a new row in the ramps list. The list pointers are null until PrepareRecord has run.
    // Other ids go to the base class.
    switch (nId) {
    case kNoveSpojeni:
        return ZyrSendCommand(m_pContactsList, kCmdNew);
    case kNovaKolej:
        return ZyrSendCommand(m_pTracksList, kCmdNew);
    case kNovaRampa:
        return ZyrSendCommand(m_pRampsList, kCmdNew);
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

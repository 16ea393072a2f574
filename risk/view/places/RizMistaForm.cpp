/*
 * Runs the form of one place: Controls declares the fields and buttons of its five tabs,
 * PrepareRecord joins the tables they read, and OnCommand sends each button to its work.
 * Calculations and lists go by the stored key, so they do nothing for a place that is not stored
 * yet. The pdf and the Word document sit in joined file records, and inserting or removing one
 * saves the place at once. A Word copy opened for editing is remembered in m_strPendingDoc until
 * SaveRecord loads it back, so each method that replaces or drops the document has to clear that
 * path first.
 */
#include "risk/view/places/RizMistaForm.h"

#include "codelists/RsOrp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/evaluation/TrRizHodn.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/TrOhrozOsoby.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/QelEditMemberCodes.h"

#include <QFileInfo>
#include <QUrl>

namespace {

using L = EZyrControlLink;

// Positions in the .tabs list of the constructor: kMapa = 2 is its third entry, "Mapa". Reordering
// one without the other puts the controls on the wrong page.
constexpr int kRizika = 0;
constexpr int kBudovy = 1;
constexpr int kMapa = 2;
constexpr int kDokumenty = 3;
constexpr int kOdpovednost = 4;

// Several ids do not tell what they stand for on this form, so go by the label: kNoBuilding edits
// the Word document, kKodKoefDopad lists the liquidation measures, and kNazShpSkup holds the name
// of the map point. OnCommand, NeedsCodeListCheck and ExchangeSingleControl use the same ids.
std::vector<CZyrControlDecl> Controls()
{
    // A row value is the id of the control whose line is shared; 0 shares none. So kMnoOsobPrac,
    // given kMnoOsobBydl, stands beside that count.
    const auto shown = [](int id, const char* column, const char* label, int tab, int row = 0) {
        return CZyrControlDecl{
            .id = id, .field = ZyrReadOnlyField, .column = column, .label = label, .tab = tab, .row = row};
    };
    const auto button = [](int id, const char* label, int tab, int row = 0) {
        return CZyrControlDecl{.id = id, .field = ZyrCommandButtonField, .label = label, .tab = tab, .row = row};
    };
    // The edit id is used twice: it puts the button on that field's line and names the field the
    // pick fills.
    const auto picker = [](int id, int tab, int edit) {
        return CZyrControlDecl{
            .id = id, .field = ZyrCommandButtonField, .label = "...", .tab = tab, .row = edit, .picks = edit};
    };
    // A reference takes a group of controls: the name field, its picker, the button that opens the
    // entry's own form, and read-only fields that follow the name as dependents. A new reference
    // also needs its pair in ExchangeSingleControl, its case in NeedsCodeListCheck and its join in
    // PrepareRecord.
    return {
        {.id = kNazRizMista,
         .field = ZyrEditField,
         .column = "NazRizMista",
         .label = "Název místa vzniku:",
         .required = kCapNazRizMista,
         .resize = EZyrResize::Right},
        {.id = kNazRizMistaSkup,
         .field = QelField<QE::NazRizMistaSkup>,
         .column = "RizMistaSkup.NazRizMistaSkup",
         .label = "Název skupiny míst vzniku:",
         .resize = EZyrResize::Right},
        {.id = kJeKritInfra, .field = ZyrCheckField, .column = "JeKritInfra", .label = "Kritická infrastruktura?"},
        {.id = kCtrlPopisKpObjRizMista,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = "Doc.DataDoc",
         .label = "Popis místa vzniku:",
         .resize = EZyrResize::BottomRight},

        button(kEvaluate, "Vyhodnotit", kRizika),
        shown(kUrovRizRokSum, "UrovRizRokSum", "Úroveň rizika roční celková:", kRizika),
        shown(kUrovRizDenSum, "UrovRizDenSum", "Úroveň rizika denní celková:", kRizika),
        {.id = kIndexRizRizMista,
         .field = ZyrReadOnlyLongField,
         .column = "RizHodnSumRizMista.IndexRiz",
         .label = "Index rizika celkový:",
         .tab = kRizika},
        shown(kTextRizRizMista, "RizHodnSumRizMista.TextRizRizMista", "Hodnocení rizika celkové:", kRizika),
        shown(kDopadSum, "DopadSum", "Odhadnutá velikost dopadu celková:", kRizika),
        button(kCmdThreats, "Seznam ohrožení k místu vzniku", kRizika),
        button(kRescueMeasures, "Seznam záchranných opatření k místu vzniku", kRizika),
        button(kPreventiveMeasures, "Seznam preventivních opatření k místu vzniku", kRizika),
        button(kKodKoefDopad, "Seznam likvidačních opatření k místu vzniku", kRizika),

        {.id = kNazBudovy,
         .field = QelField<QE::NazBudovy>,
         .column = "Budovy.NazBudovy",
         .label = "Název budovy (areálu):",
         .tab = kBudovy},
        picker(kPickBudovy, kBudovy, kNazBudovy),
        {.id = kBudovaVice,
         .field = ZyrCommandButtonField,
         .label = "O budově (areálu) více",
         .tab = kBudovy,
         .row = kNazBudovy,
         .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
        shown(kUlice, "Adresy.Ulice", "Ulice:", kBudovy),
        shown(kPSC, "Adresy.PSC", "PSČ:", kBudovy),
        shown(kMisto, "Adresy.Misto", "Obec:", kBudovy),
        shown(kNazOrp, "Orp.NazOrp", "Obec s r.p.:", kBudovy),
        // The counts go two to a row, so that the page, the longest, leaves the window and its list on the screen.
        shown(kMnoOsobBydl, "MnoOsobBydl", "Počet ohrožených bydlících osob:", kBudovy),
        shown(kMnoOsobPrac, "MnoOsobPrac", "Počet ohrožených pracujících osob:", kBudovy, kMnoOsobBydl),
        shown(kMnoOsobDalsi, "MnoOsobDalsi", "Počet dalších ohrožených osob:", kBudovy),
        shown(kMnoOsobMax, "MnoOsobMax", "Počet maximálně ohrožených osob:", kBudovy, kMnoOsobDalsi),
        shown(kMnoBudovy, "MnoBudovy", "Počet ohrožených budov (areálů):", kBudovy),
        {.id = kPlocha,
         .field = ZyrEditField,
         .column = "Plocha",
         .label = "Ohrožená plocha [m2]:",
         .tab = kBudovy,
         .row = kMnoBudovy},
        button(kCmdRecountBuildingPersons, "Přepočítat počty ohrožených osob v budovách", kBudovy),
        button(kCmdThreatsAsCause, "Seznam ohrožených budov k místu vzniku", kBudovy),

        {.id = kNazShpSkup,
         .field = QelField<QE::NazShpBod>,
         .column = "ShpBod.NazShp",
         .label = "Název map.bodu:",
         .tab = kMapa},
        picker(kPickSkladu, kMapa, kNazShpSkup),
        {.id = kSkladVice,
         .field = ZyrCommandButtonField,
         .label = "O map.bodu více",
         .tab = kMapa,
         .row = kNazShpSkup,
         .more = {.templateId = kTplShpForm, .field = kNazShpSkup, .itsNode = true}},
        {.id = kIdeShpBod,
         .field = QelReadOnlyMember<QE::IdeShp>,
         .column = "ShpBod.IdeShp",
         .label = "Ident.:",
         .tab = kMapa,
         .follows = kNazShpSkup,
         .link = L::Dependent},
        button(kShowShpBod, "Zobrazit v mapě", kMapa, kIdeShpBod),
        {.id = kNazSkladu,
         .field = QelField<QE::NazShpUsek>,
         .column = "ShpUsek.NazShp",
         .label = "Název map.úseku:",
         .tab = kMapa},
        picker(kPickSkupiny, kMapa, kNazSkladu),
        {.id = kSkupinaVice,
         .field = ZyrCommandButtonField,
         .label = "O map.úseku více",
         .tab = kMapa,
         .row = kNazSkladu,
         .more = {.templateId = kTplShpForm, .field = kNazSkladu, .itsNode = true}},
        {.id = kIdeSkladu,
         .field = QelReadOnlyMember<QE::IdeShp>,
         .column = "ShpUsek.IdeShp",
         .label = "Ident.:",
         .tab = kMapa,
         .follows = kNazSkladu,
         .link = L::Dependent},
        button(kZakresVMape, "Zobrazit v mapě", kMapa, kIdeSkladu),
        {.id = kNazShp,
         .field = QelField<QE::NazShpPlocha>,
         .column = "Shp.NazShp",
         .label = "Název map.plochy:",
         .tab = kMapa},
        picker(kPickShp, kMapa, kNazShp),
        {.id = kShpVice,
         .field = ZyrCommandButtonField,
         .label = "O map.ploše více",
         .tab = kMapa,
         .row = kNazShp,
         .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
        {.id = kIdeShp,
         .field = QelReadOnlyMember<QE::IdeShp>,
         .column = "Shp.IdeShp",
         .label = "Ident.:",
         .tab = kMapa,
         .follows = kNazShp,
         .link = L::Dependent},
        button(kVrstvaVMape, "Zobrazit v mapě", kMapa, kIdeShp),

        button(kCmdInsert, "Vložit dokument Microsoft Word", kDokumenty),
        button(kNoBuilding, "Opravit dokument Microsoft Word", kDokumenty),
        button(kCmdRead, "Otevřít dokument Microsoft Word pro čtení", kDokumenty),
        button(kRemoveDoc, "Odstranit dokument Microsoft Word", kDokumenty),
        button(kInsertPdf, "Vložit pdf dokument", kDokumenty),
        button(kShowPdf, "Zobrazit pdf dokument", kDokumenty),
        button(kRemovePdf, "Odstranit pdf dokument", kDokumenty),

        {.id = kPrijmeni,
         .field = QelField<QE::Prijmeni>,
         .column = "Osoby.Prijmeni",
         .label = "Příjmení:",
         .tab = kOdpovednost},
        picker(kPickOsoby, kOdpovednost, kPrijmeni),
        {.id = kOsobaVice,
         .field = ZyrCommandButtonField,
         .label = "O osobě více",
         .tab = kOdpovednost,
         .row = kPrijmeni,
         .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .saveFirst = true}},
        {.id = kJmeno,
         .field = QelField<QE::Jmeno>,
         .column = "Osoby.Jmeno",
         .label = "Jméno:",
         .tab = kOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent},
        {.id = kIdeOsoby,
         .field = QelReadOnlyMember<QE::IdeOsoby>,
         .column = "Osoby.IdeOsoby",
         .label = "Ident.os.:",
         .tab = kOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent},
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .tab = kOdpovednost,
         .follows = kPrijmeni,
         .link = L::Dependent},
    };
}

// SetUsed marks the lookup as needed, so that RemoveUnusedLookups at the end of PrepareRecord
// leaves it in.
void Join(CZyrRecordset* lookup)
{
    lookup->SetUsed();
    lookup->Initialize();
}

// The extension a Word file is written with: its own when it names a Word format, else "doc"; the
// stored one may come from another node and the desktop opens the file by it.
QString WordExtension(const QString& stored)
{
    const QString extension = stored.toLower();
    // The letters test keeps dots and separators out of the file name: "DOCX" gives "docx", while
    // "pdf", "doc.exe" and an empty text all give "doc".
    const bool letters =
        !extension.isEmpty() && std::all_of(extension.begin(), extension.end(), [](QChar c) { return c.isLetter(); });
    return letters && extension.startsWith(QLatin1String("doc")) ? extension : QStringLiteral("doc");
}

} // namespace

CRizMistaForm::CRizMistaForm()
    : CEntityForm({.templateId = kTplRizMistaForm,
                   .newTemplateId = kTplRizMistaFormAdd,
                   .focusId = kNazRizMista,
                   .controls = Controls(),
                   .tabs = {{.captionId = kCapTabRizika, .caption = "Rizika"},
                            {.captionId = kCapTabBudovy, .caption = "Budovy"},
                            {.captionId = kCapTabMapa, .caption = "Mapa"},
                            {.captionId = kCapTabDokumenty, .caption = "Dokumenty"},
                            {.captionId = kCapTabOdpovednost, .caption = "Odpovědnost"}}})
{
    SetHasFormatBar();
}

CRizMistaFormAdd::CRizMistaFormAdd()
{
    SetAddForm(true);
}

// Joins what the controls show and sets which joined tables may be written. The order counts:
// lookups first, then the tables that hang on them, and the removal of unused lookups last.
bool CRizMistaForm::PrepareRecord(CRsRizMista& place)
{
    // An open recordset has its joins already, so a second call leaves it as it is.
    if (place.IsOpen())
        return true;
    place.Initialize();
    place.m_pDocPopRizMista->SetUsed();
    // All three map references are of the same class; only the data type tells a point from a
    // section or an area. It is turned into the default object kind of each lookup.
    const struct
    {
        CRsShp* shape;
        long dataType;
    } shapes[] = {{place.m_pShp, kMapDataPlocha}, {place.m_pShpBod, kMapDataBod}, {place.m_pShpUsek, kMapDataUsek}};
    for (const auto& [shape, dataType] : shapes) {
        Join(shape);
        shape->SetDefaultMapObjKind(DataTypeToMapObjKind(dataType));
    }
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{place.m_pRizHodnSum.get(), place.m_pRizMistaSkup.get(),
                                               place.m_pOsoby.get(), place.m_pSoubPdf.get(), place.m_pSoubDoc.get()})
        Join(joined);
    // The organisation is reached through the person, so it is joined after the loop has joined
    // m_pOsoby. It only feeds the read-only kNazOrg, hence the read-only mark on the next line.
    Join(place.m_pOsoby->m_pOrg);
    place.m_pOsoby->m_pOrg->SetReadOnly(true);
    // The building is shown with its address and municipality; the place never writes them.
    CRsBudovy& building = *place.m_pBudovy;
    // The building takes JoinWithAddress instead of Join because kUlice, kPSC and kMisto read its
    // address; the municipality for kNazOrp is then joined behind that address.
    building.JoinWithAddress();
    Join(building.m_pAdresy->m_pOrp);
    building.m_pAdresy->SetReadOnly(true);
    // The summary is only displayed, by kIndexRizRizMista and kTextRizRizMista, so saving the
    // place must not write to it.
    place.m_pRizHodnSum->SetReadOnly(true);
    // Has to stay last: a lookup not marked as used by now is dropped, and a control bound to its
    // columns would lose its source.
    place.RemoveUnusedLookups();
    return true;
}

// A cast gives null when the control is absent or of another class; without the surname control
// the link is skipped.
void CRizMistaForm::OnInitialUpdate()
{
    // The surname keeps the organisation field as its organisation.
    if (auto* person = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni)))
        person->m_pOrgNameEdit = dynamic_cast<CZyrEdit*>(GetControl(kNazOrg));
    // Called after the link is set, so that the surname already knows its organisation field when
    // the base class does the first update.
    CEntityForm::OnInitialUpdate();
}

// Reads what stands in the control now, which during editing may differ from the record.
QString CRizMistaForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// Returns 0 for "nothing stored": no recordset, a new place, or a key that is not set. Callers
// therefore test the result as a condition and need no check of their own.
long CRizMistaForm::StoredKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    return ZyrIsSetKey(Record().m_nRizMista) ? Record().m_nRizMista : 0;
}

// The key is tested first, so a new place is turned down without being saved. When this returns
// true, pending edits have been saved and a calculation that starts from the key works with the
// values the user sees.
bool CRizMistaForm::StoredAndSaved()
{
    return StoredKey() && SaveIfEditing();
}

// A record being edited or added passes without the node test; one that is only browsed has to
// belong to this node. The recordset is tested first, so callers may use Record() once this
// returns true.
bool CRizMistaForm::MayChangeFiles()
{
    return GetRecordset() && (GetState() != kBrowse || IsOwnNodeRecord());
}

void CRizMistaForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The check below belongs to saving the whole form. Filling the controls, or exchanging a
    // single one after a pick, must not complain about a surname the user has yet to enter.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // A first name alone does not identify a person: with kJmeno filled and kPrijmeni empty the
    // surname is required, with both empty the place simply has no person.
    if (!ControlText(kJmeno).isEmpty())
        DDV_Required(pDX, ControlText(kPrijmeni), kCapPrijmeni, GetControl(kPrijmeni));
}

// An empty field means no reference, so there is nothing to look up.
bool CRizMistaForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazShpSkup:
    case kNazSkladu:
    case kNazShp:
    case kNazBudovy:
        return !ControlText(nCtrlId).isEmpty();
    // The surname alone is not enough to tell people apart. Once kIdeOsoby is filled the person is
    // known and needs no check; a typed surname with an empty identifier does.
    case kPrijmeni:
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    default:
        return false;
    }
}

// Translates the id of a "more" button to the picker of the same row and leaves the rest to the
// base class; other ids pass unchanged.
bool CRizMistaForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from a row's own form, its field is refreshed as after a pick.
    static const std::pair<int, int> kMoreToPicker[] = {{kBudovaVice, kPickBudovy},
                                                        {kSkladVice, kPickSkladu},
                                                        {kSkupinaVice, kPickSkupiny},
                                                        {kShpVice, kPickShp},
                                                        {kOsobaVice, kPickOsoby}};
    for (const auto& [more, picker] : kMoreToPicker) {
        // The loop goes on with the replaced id, so no picker id may also appear on the left side
        // of the table, or it would be translated a second time.
        if (nCtrlId == more)
            nCtrlId = picker;
    }
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Brings an edited Word copy back before the base class saves, so that the document and the other
// fields go into the same save. With no pending path it is a plain save.
bool CRizMistaForm::SaveRecord()
{
    if (!m_strPendingDoc.isEmpty() && GetRecordset() && Record().m_pSoubDoc) {
        // The edited Word file comes back into the record; while it cannot be read it stays pending.
        if (!Record().m_pSoubDoc->LoadFile(m_strPendingDoc, false))
            return false;
        // The copy is deleted only after its content has been loaded. The leading :: is needed,
        // since the member RemoveFile(bool, bool) hides the global function of that name.
        if (FileExists(m_strPendingDoc))
            ::RemoveFile(m_strPendingDoc);
        // Cleared so that the next save doesn't try to load the copy deleted above.
        m_strPendingDoc.clear();
    }
    return CEntityForm::SaveRecord();
}

// Decides which of the seven file buttons are visible from three facts: whether the place has a
// pdf, whether it has a Word document, and whether this node and user may change it. Outside
// browsing all seven are hidden.
void CRizMistaForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // The later conditions start with this flag, so Record() is read only when there is a current
    // row.
    const bool browsing = GetState() == kBrowse && GetRecordset() && !GetRecordset()->IsEOF();
    const bool pdf = browsing && ZyrIsSetKey(Record().m_nSoubPdf);
    const bool doc = browsing && ZyrIsSetKey(Record().m_nSoubDoc);
    CQelParam* param = QelGetParam();
    const bool own = browsing && param && Record().m_nUzlu == param->GetOwnNode() && !IsReadOnlyForUser();
    // Two examples: an own place with a pdf and no Word document shows kCmdInsert, kShowPdf and
    // kRemovePdf; another node's place with both files shows only kCmdRead and kShowPdf.
    const std::pair<int, bool> shown[] = {
        {kCmdInsert, own && !doc}, {kNoBuilding, own && doc}, {kCmdRead, doc},          {kRemoveDoc, own && doc},
        {kInsertPdf, own && !pdf}, {kShowPdf, pdf},           {kRemovePdf, own && pdf},
    };
    for (const auto& [id, visible] : shown) {
        if (QWidget* button = GetControl(id))
            button->setVisible(browsing && visible);
    }
}

// The file keys and the node differ from place to place, so the buttons are worked out again for
// each record shown.
void CRizMistaForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    UpdateControlStates();
}

// The list gets its place through the parameter object, since OpenDocument is given only the
// template; the setter must therefore run first. Passing the setter as a member pointer lets three
// commands share kTplOpatreniList and differ only in which parameter receives the key. A place not
// stored yet opens nothing.
void CRizMistaForm::OpenPlaceList(int nTemplateId, void (CQelParam::*setPlace)(long))
{
    const long key = StoredKey();
    if (!key)
        return;
    (QelGetParam()->*setPlace)(key);
    OpenDocument(nTemplateId, nullptr);
}

// The place name is free text, so it goes through TextToFileName before it becomes part of a file
// name. The pdf and the Word copy of one place differ in their extension.
QString CRizMistaForm::TempName(const QString& extension) const
{
    return QStringLiteral("RizMisto ") + TextToFileName(Record().m_strNazRizMista) + QLatin1Char('.') + extension;
}

// Returns true for each command it knows, even when a condition kept it from doing anything; the
// rest goes to the base class.
bool CRizMistaForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kEvaluate:
        if (StoredAndSaved() && CTrRizHodnRizMista(StoredKey(), this).Execute()) {
            ZyrShowMessage(EZyrMessage::Information,
                           QStringLiteral("Všechna rizika v místě vzniku byla vyhodnocena !"));
            // The calculation works from the key, so the form has to read the record again to show
            // the new sums.
            Requery(false);
        }
        return true;
    case kCmdRecountBuildingPersons:
        if (StoredAndSaved() && CTrOhrozOsobyMista(StoredKey(), this, -1, false).Execute()) {
            ZyrWarn(QStringLiteral("Počty ohrožených osob v budovách byly přepočítány !"));
            Requery(false);
        }
        return true;
    case kCmdThreats:
        OpenPlaceList(kTplOhrozeniList, &CQelParam::SetCurRizMista);
        return true;
    case kRescueMeasures:
        OpenPlaceList(kTplOpatreniList, &CQelParam::SetCurRizMista);
        return true;
    case kPreventiveMeasures:
        OpenPlaceList(kTplOpatreniList, &CQelParam::SetCurRizMistaPrev);
        return true;
    case kKodKoefDopad:
        OpenPlaceList(kTplOpatreniList, &CQelParam::SetCurRizMistaLikv);
        return true;
    case kCmdThreatsAsCause:
        OpenPlaceList(kTplOhrozeniBudovyList, &CQelParam::SetCurRizMista);
        return true;
    case kShowShpBod:
        if (GetRecordset())
            QelShowRecordInMap(*this, Record().m_pShpBod, Record().m_nShpBod, kMapDataBod, QStringLiteral("RizMista"),
                               QStringLiteral("nShpBod"));
        return true;
    case kZakresVMape:
        if (GetRecordset())
            QelShowRecordInMap(*this, Record().m_pShpUsek, Record().m_nShpUsek, kMapDataUsek,
                               QStringLiteral("RizMista"), QStringLiteral("nShpUsek"));
        return true;
    case kVrstvaVMape:
        if (GetRecordset())
            QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataPlocha, QStringLiteral("RizMista"));
        return true;
    // Both inserts share the dialog and differ in its extension and filter, then part again by
    // kind.
    case kInsertPdf:
    case kCmdInsert: {
        // Tested before the dialog opens, so that the user doesn't choose a file for a place that
        // can't take it. InsertPdf and InsertDoc test again for themselves.
        if (!MayChangeFiles())
            return true;
        const bool pdf = nId == kInsertPdf;
        CZyrFileDialog dialog(true, pdf ? QStringLiteral("pdf") : QStringLiteral("doc"), QString(), false,
                              pdf ? QStringLiteral("PDF soubor|*.pdf||")
                                  : QStringLiteral("MS Word soubor|*.doc|MS Word soubor|*.docx||"),
                              this);
        if (dialog.DoModal() != IDOK)
            return true;
        const QString path = dialog.GetPathName();
        if (pdf)
            InsertPdf(path);
        else
            InsertDoc(path);
        return true;
    }
    case kShowPdf:
        ShowPdf();
        return true;
    case kNoBuilding:
    case kCmdRead:
        OpenDoc(nId == kNoBuilding);
        return true;
    case kRemovePdf:
    case kRemoveDoc: {
        if (!MayChangeFiles())
            return true;
        const bool pdf = nId == kRemovePdf;
        // The answer is handed over as a plain flag, so RemoveFile itself shows no question;
        // anything but Yes leaves the file in place.
        RemoveFile(pdf, ZyrAsk(EZyrMessage::Question,
                               QStringLiteral("Přejete si opravdu odstranit %1 soubor z místa vzniku: '")
                                       .arg(pdf ? QStringLiteral("pdf") : QStringLiteral("doc")) +
                                   Record().m_strNazRizMista + QStringLiteral("' ?"),
                               EZyrButtons::YesNo) == EZyrAnswer::Yes);
        return true;
    }
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// Checks the file before touching the record, so a refused pdf leaves the place out of editing.
void CRizMistaForm::InsertPdf(const QString& path)
{
    if (!MayChangeFiles() || !Record().m_pSoubPdf)
        return;
    if (!QelAcceptPdfFile(path))
        return;
    // The order of the conditions matters: a browsed record must enter editing before the file is
    // loaded into it, and the place is saved only when the load succeeded.
    if ((GetState() != kBrowse || BeginEdit()) && Record().m_pSoubPdf->LoadFile(path, false))
        SaveRecord();
}

void CRizMistaForm::InsertDoc(const QString& path)
{
    if (!MayChangeFiles() || !Record().m_pSoubDoc)
        return;
    // Only the part after the last dot counts, in any case: "plan.DOCX" passes, "plan.doc.pdf" is
    // refused with the warning.
    if (!QFileInfo(path).suffix().toLower().startsWith(QLatin1String("doc"))) {
        ZyrWarn(QStringLiteral("Soubor dokumentu '") + path + QStringLiteral("' nemá příponu 'doc' nebo 'docx' !"));
        return;
    }
    // A copy still pending from an earlier edit has to be forgotten here, or SaveRecord would load
    // it over the document just inserted.
    m_strPendingDoc.clear();
    if ((GetState() != kBrowse || BeginEdit()) && Record().m_pSoubDoc->LoadFile(path, false))
        SaveRecord();
}

// Removes the pdf or the Word document once the caller has the user's consent; without it nothing
// changes.
void CRizMistaForm::RemoveFile(bool pdf, bool confirmed)
{
    if (!confirmed || !MayChangeFiles())
        return;
    CRsSoub* file = pdf ? Record().m_pSoubPdf.get() : Record().m_pSoubDoc.get();
    // Otherwise the save below would load the pending copy and bring the removed document back.
    if (!pdf)
        m_strPendingDoc.clear();
    if (!file || (GetState() == kBrowse && !BeginEdit()))
        return;
    // Both steps are needed: the first empties the file record, the second cuts the place's
    // reference to it, which UpdateControlStates reads to choose the buttons.
    file->ClearFileData();
    (pdf ? Record().m_nSoubPdf : Record().m_nSoubDoc) = kPseudoNullLong;
    SaveRecord();
}

// Writes the stored pdf to a temporary file and hands that to the desktop. Nothing is read back,
// so the record stays as it is.
void CRizMistaForm::ShowPdf()
{
    if (!GetRecordset() || !Record().m_pSoubPdf || !Record().m_pSoubPdf->HasFileData())
        return;
    // Whatever extension the row names, the file is written as a pdf.
    const QString name = TempName(QStringLiteral("pdf"));
    const QString path = SaveLongBinaryToTempFile(Record().m_pSoubPdf->m_DataSoub, name);
    // An empty path means that the file could not be written; the user is told and no viewer is
    // started.
    if (path.isEmpty()) {
        ZyrWarn(QStringLiteral("Nepodařilo se vytvořit dočasný soubor '") + name + QStringLiteral("' !"));
        return;
    }
    if (!QelOpenUrl(QUrl::fromLocalFile(path)))
        ZyrWarn(QString::fromUtf8(kPdfViewerFailedText));
}

// Opens a copy of the stored Word document, for reading or for editing. Editing puts the place
// into edit state first and remembers the copy's path, which the next SaveRecord picks up. A place
// without file data is left alone.
void CRizMistaForm::OpenDoc(bool forEditing)
{
    if (!GetRecordset() || !Record().m_pSoubDoc || !Record().m_pSoubDoc->HasFileData())
        return;
    // Reading is open for a place of any node; only editing needs the right to change files.
    if (forEditing && !MayChangeFiles())
        return;
    const QString name = TempName(WordExtension(Record().m_pSoubDoc->m_strExtSoub));
    if (forEditing) {
        // Starting a new edit gives up the path of an earlier copy, so that a failure further down
        // leaves nothing pending.
        m_strPendingDoc.clear();
        if (GetState() == kBrowse && !BeginEdit())
            return;
    }
    const SQelWordCopy copy = QelOpenWordCopy(Record().m_pSoubDoc->m_DataSoub, name, false);
    // No copy was made, so there is nothing to edit. The save ends the editing begun above; with
    // the pending path empty it loads no file.
    if (copy.path.isEmpty()) {
        if (forEditing)
            SaveRecord();
        return;
    }
    // The copy exists but was not opened, so its path is not remembered and a later save won't
    // read it back.
    if (!copy.opened)
        return;
    // Only a copy opened for editing is to return to the record; changes made in a reading copy
    // are never loaded.
    if (forEditing)
        m_strPendingDoc = copy.path;
    else
        m_strPendingDoc.clear();
}

/*
 * Shows and edits one means of the catalogue, with its codes, pictures, parameters, further units
 * and set elements on separate tabs. The constructor declares the controls and binds them to
 * columns; PrepareRecord sets up the lookups and the three child recordsets those columns refer
 * to, and embeds their lists. UpdateControlStates and ExchangeSingleControl together hold back the
 * catalogue's own fields of a TPKV item, while DoDataExchange checks half-filled child rows on
 * save. OnCommand starts the copying of parameters, the related list and the catalogue sheet.
 */
#include "registers/resources/view/catalogue/ProstrForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObr.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/view/classifications/CodeEd.h"
#include "codelists/view/units/MJCb.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/resources/RsProstrObr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsProstrSoupr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/catalogue/ProstrObrListCtrl.h"
#include "registers/resources/view/catalogue/ProstrParList.h"
#include "registers/resources/view/catalogue/ProstrSouprList.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"
#include "registers/resources/view/catalogue/WrdProstrPage.h"
#include "registers/resources/view/means/ParameterListCommands.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QComboBox>

namespace {

const QString kCatalogueSheet = QStringLiteral("Vytvořit dokument katalogový list");

// The fields an item of the client authority's catalogue keeps as that catalogue gives them.
constexpr int kTpkvLocked[] = {kKodSkp,   kJkpov,    kNazProstr, kIdeMJ,     kIdeNd,    kIdeCzCpa,
                               kIdeMJPom, kIdeMJMan, kKoefMJPom, kKoefMJMan, kJeZruseno};

// The list of further pictures above their rows, the zoom buttons beside the identifier.
using L = EZyrControlLink;

// Handed to the base with the picture tabs at the end of the constructor's arguments.
constexpr CPictureTabsForm::CFurtherPicturesLayout kPictureRows = {.listAbove = true, .zoomBesideIdent = true};

} // namespace

// The prefix of a column is the name of a lookup set up in PrepareRecord: "MJPom.IdeMJ" needs the
// alias "MJPom" given there, so the two must be renamed together. The order of the tabs matters as
// well, because WriteCatalogueSheet compares the kTab constants with the index of the current tab.
CProstrForm::CProstrForm()
    : CEntityForm(
          {.templateId = kTplProstrForm,
           .newTemplateId = kTplProstrFormAdd,
           .focusId = kTypProstr,
           .controls =
               {
                   {.id = kTypProstr,
                    .field = QelField<QS::NazTypuProstr>,
                    .column = "nTypuProstr",
                    .label = "Typ prostředku:",
                    .resize = EZyrResize::Right},
                   {.id = kNazProstr,
                    .field = ZyrEditField,
                    .column = "NazProstr",
                    .label = "Název prostředku:",
                    .required = kCapNazProstr,
                    .resize = EZyrResize::Right},
                   {.id = kIdeMJ,
                    .field = QelField<QS::IdeMJProstr>,
                    .column = "MJ.IdeMJ",
                    .label = "MJ:",
                    .required = kCapIdeMJ,
                    .row = kNazProstr},
                   {.id = kJeZruseno,
                    .field = ZyrCheckField,
                    .column = "JeZruseno",
                    .label = "Zrušeno",
                    .row = kNazProstr},
                   {.id = kZdrojeSil, .field = ZyrCommandButtonField, .label = "Zdroje prostředků"},
                   {.id = kKatalogovyList, .field = ZyrCommandButtonField, .label = kCatalogueSheet, .row = kZdrojeSil},

                   {.id = kUzivKod,
                    .field = ZyrEditField,
                    .column = "UzivKod",
                    .label = "Uživ.kód:",
                    .tab = kTabIdentifikace},
                   {.id = kUzivRozlis,
                    .field = ZyrEditField,
                    .column = "UzivRozlis",
                    .label = "Uživ.rozlišení:",
                    .tab = kTabIdentifikace},
                   {.id = kKodSkp,
                    .field = QelField<QE::KodSkp>,
                    .column = "Skp.KodSkp",
                    .label = "SKP:",
                    .tab = kTabIdentifikace},
                   {.id = kJkpov, .field = ZyrEditField, .column = "Jkpov", .label = "JKPOV:", .tab = kTabIdentifikace},
                   {.id = kIdeNd,
                    .field = QelField<QE::IdeNd>,
                    .column = "Nd.IdeNd",
                    .label = "Kód CND:",
                    .tab = kTabIdentifikace},
                   {.id = kPickNd,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = kTabIdentifikace,
                    .row = kIdeNd,
                    .picks = kIdeNd},
                   {.id = kNazNd,
                    .field = QelReadOnlyMember<QE::NazNd>,
                    .column = "Nd.NazNd",
                    .tab = kTabIdentifikace,
                    .follows = kIdeNd,
                    .link = L::Dependent,
                    .row = kIdeNd},
                   {.id = kNazRezortu,
                    .field = ZyrReadOnlyField,
                    .column = "Rezorty.NazRezortu",
                    .label = "Odpovědnost za CND:",
                    .tab = kTabIdentifikace,
                    .follows = kIdeNd,
                    .link = L::Dependent},
                   {.id = kJeTpkv,
                    .field = ZyrCheckField,
                    .column = "JeTpkv",
                    .label = "Je TPKV?",
                    .tab = kTabIdentifikace},
                   {.id = kIdeCzCpa,
                    .field = QelField<QE::IdeCzCpa>,
                    .column = "CzCpa.IdeCzCpa",
                    .label = "Kód CZ-CPA:",
                    .tab = kTabIdentifikace},
                   {.id = kPickCzCpa,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = kTabIdentifikace,
                    .row = kIdeCzCpa,
                    .picks = kIdeCzCpa},
                   {.id = kNazCzCpa,
                    .field = QelReadOnlyMember<QE::NazCzCpa>,
                    .column = "CzCpa.NazCzCpa",
                    .tab = kTabIdentifikace,
                    .follows = kIdeCzCpa,
                    .link = L::Dependent,
                    .row = kIdeCzCpa},
                   {.id = kIdeNomen,
                    .field = QelField<QE::IdeNomenProstr>,
                    .column = "Nomen.IdeNomen",
                    .label = "Ident. nomenklatury:",
                    .tab = kTabIdentifikace},
                   {.id = kPickNomen,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = kTabIdentifikace,
                    .row = kIdeNomen,
                    .picks = kIdeNomen},
                   {.id = kNazNomen,
                    .field = QelReadOnlyMember<QE::NazNomen>,
                    .column = "Nomen.NazNomen",
                    .tab = kTabIdentifikace,
                    .follows = kIdeNomen,
                    .link = L::Dependent,
                    .row = kIdeNomen},
                   {.id = kZajTech,
                    .field = ZyrCheckField,
                    .column = "JeZajTech",
                    .label = "Je vozidlo nebo zájmová technika?",
                    .tab = kTabIdentifikace},
                   {.id = kInsertPdf,
                    .field = ZyrCheckField,
                    .column = "JeSukl",
                    .label = "Spadá pod SÚKL?",
                    .tab = kTabIdentifikace,
                    .shown = QelShownOnTpkvNode},
                   {.id = kNazTypuPar,
                    .field = QelField<QS::NazTypuPar>,
                    .column = "ProstrPar.nTypuPar",
                    .label = "Parametr:",
                    .tab = kTabParametry},
                   {.id = kHodnPar,
                    .field = ZyrEditField,
                    .column = "ProstrPar.HodnParText",
                    .label = "Hodnota:",
                    .tab = kTabParametry},
                   {.id = kPozn,
                    .field = ZyrEditField,
                    .column = "ProstrPar.Pozn",
                    .label = "Poznámka:",
                    .tab = kTabParametry},
                   {.id = kNovyParametr,
                    .field = ZyrCommandButtonField,
                    .label = "Nový parametr",
                    .tab = kTabParametry,
                    .row = kPozn},
                   {.id = kSmazatParametr,
                    .field = ZyrCommandButtonField,
                    .label = "Smazat parametr",
                    .tab = kTabParametry,
                    .row = kPozn},
                   {.id = kGroupHodnoty, .field = ZyrListPlaceField, .tab = kTabParametry},
                   {.id = kParametryDoPameti,
                    .field = ZyrCommandButtonField,
                    .label = "Parametry do paměti",
                    .tab = kTabParametry},
                   {.id = kParametryZPameti,
                    .field = ZyrCommandButtonField,
                    .label = "Parametry z paměti",
                    .tab = kTabParametry,
                    .row = kParametryDoPameti},

                   {.id = kPopisProstr,
                    .field = ZyrFieldOf<CZyrRichEditCtrl>,
                    .column = "Doc.DataDoc",
                    .tab = kTabPopis,
                    .fill = EZyrFill::Page},

                   {.id = kIdeMJMan,
                    .field = QelField<QS::IdeMJDalsi>,
                    .column = "MJMan.IdeMJ",
                    .label = "Manipulační MJ:",
                    .tab = kTabDalsiMJ},
                   {.id = kKoefMJMan,
                    .field = ZyrEditField,
                    .column = "KoefMJMan",
                    .label = "Man. násobící koef.:",
                    .tab = kTabDalsiMJ},
                   {.id = kJeZaokrMJMan,
                    .field = ZyrCheckField,
                    .column = "JeZaokrMJMan",
                    .label = "Na celá čísla?",
                    .tab = kTabDalsiMJ,
                    .row = kKoefMJMan},
                   {.id = kIdeMJPom,
                    .field = QelField<QS::IdeMJDalsi>,
                    .column = "MJPom.IdeMJ",
                    .label = "Pomocná MJ:",
                    .tab = kTabDalsiMJ},
                   {.id = kKoefMJPom,
                    .field = ZyrEditField,
                    .column = "KoefMJPom",
                    .label = "Pom. násobící koef.:",
                    .tab = kTabDalsiMJ},
                   {.id = kJeZaokrMJPom,
                    .field = ZyrCheckField,
                    .column = "JeZaokrMJPom",
                    .label = "Na celá čísla?",
                    .tab = kTabDalsiMJ,
                    .row = kKoefMJPom},

                   {.id = kNazPrvku,
                    .field = QelField<QE::NazProstr>,
                    .column = "ProstrNiz.NazProstr",
                    .label = "Název prvku soupravy:",
                    .tab = kTabSoupravy},
                   {.id = kPickPrvku,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = kTabSoupravy,
                    .row = kNazPrvku,
                    .picks = kNazPrvku},
                   {.id = kMnoPrvku,
                    .field = ZyrEditField,
                    .column = "ProstrSoupr.Mno",
                    .label = "Množství v soupravě:",
                    .tab = kTabSoupravy},
                   {.id = kIdeMJPrvku,
                    .field = QelReadOnlyMember<QE::IdeMJ>,
                    .column = "MJSoupr.IdeMJ",
                    .label = "MJ:",
                    .tab = kTabSoupravy,
                    .follows = kNazPrvku,
                    .link = L::Dependent,
                    .row = kMnoPrvku},
                   {.id = kProstrVice,
                    .field = ZyrCommandButtonField,
                    .label = "O prvku více",
                    .tab = kTabSoupravy,
                    .row = kNazPrvku},
                   {.id = kNovyPrvek,
                    .field = ZyrCommandButtonField,
                    .label = "Nový prvek do soupravy",
                    .tab = kTabSoupravy,
                    .row = kMnoPrvku},
                   {.id = kPrvkyList, .field = ZyrListPlaceField, .tab = kTabSoupravy},
               },
           .tabs = {{.captionId = kCapTabIdentifikace, .caption = "Identifikace"},
                    {.captionId = kCapTabHlavniObrazek, .caption = "Hlavní obrázek"},
                    {.captionId = kCapTabDalsiObrazky, .caption = "Další obrázky"},
                    {.captionId = kCapTabParametry, .caption = "Parametry"},
                    {.captionId = kCapTabPopis, .caption = "Popis"},
                    {.captionId = kCapTabDalsiMj, .caption = "Další měrné jednotky"},
                    {.captionId = kCapTabSoupravy, .caption = "Soupravy"}}},
          {.mainTab = kTabHlavniObrazek,
           .furtherTab = kTabDalsiObrazky,
           .orderColumn = QStringLiteral("ProstrObr.PorProstrObr"),
           .layout = kPictureRows})
{
    // The means types are read whole.
    if (auto* kinds = qobject_cast<QComboBox*>(ZyrFindControl(GetContent(), kTypProstr)))
        kinds->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// Works in two stages: first the lookups of the means itself, then one child recordset with an
// edit row and a list for parameters, for pictures and for set elements. The controls bound to
// child columns edit the sub-record, while the list shows the child rows.
bool CProstrForm::PrepareRecord(CRsProstr& item)
{
    // Has to come before the marks below, which reach into the lookups through the item's
    // pointers.
    item.Initialize();
    ResourcesUseLookup(item.m_pDocPopProstr);
    ResourcesUseLookup(item.m_pNd);
    ResourcesUseLookup(item.m_pNd->m_pRezorty);
    // Trims the lookups of the CND entry itself. The department was marked just above, so it stays
    // for the "Rezorty.NazRezortu" control; marking it after this call would be too late.
    item.m_pNd->RemoveUnusedLookups();
    ResourcesUseLookup(item.m_pCzCpa);
    ResourcesUseLookup(item.m_pNomen);
    ResourcesUseLookup(item.m_pMJ);
    ResourcesUseLookup(item.m_pSkp);
    // The item refers to units three times, so the second and third get aliases of their own.
    // "MJPom" and "MJMan" keep their columns apart from the plain "MJ.IdeMJ" of the basic unit.
    ResourcesUseLookup(item.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(item.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(item.m_pObr);
    ResourcesUseLookup(item.m_pTypy);
    // The kind list is the code tree's; the form never changes it.
    item.m_pTypy->SetReadOnly(true);
    // Comes after the last mark on the item: a lookup added to the form later must be marked above
    // this line.
    item.RemoveUnusedLookups();
    CZyrDatabase* database = item.GetDatabase();

    // The child rows are tied to the shown means by nProstr. The recordset added here feeds the
    // list, and a second one of the same class, created next, serves as the edit row.
    auto* parameters = item.AddChild(QStringLiteral("nProstr"), QStringLiteral("ProstrPar_nProstr_Mf"),
                                     std::make_unique<CRsProstrPar>(database));
    auto parameter = std::make_unique<CRsProstrPar>(database);
    parameter->Initialize();
    // The kind combo sets the kind's key itself: a used kind lookup that it leaves empty would drop the key.
    parameter->RemoveUnusedLookups();
    // The address is taken before the move because the unique_ptr is empty afterwards and the
    // order in which arguments are evaluated is not fixed. The record itself stays where it is on
    // the heap, so the pointer remains good after the handover. Pictures and elements follow the
    // same pattern.
    long* parameterOwner = &parameter->m_nProstr;
    item.AddSubRecord(parameters, std::move(parameter), parameterOwner, kNazTypuPar);
    // Kept in a member because OnCommand and ParametersToMemory address the list later; both test
    // it for null first.
    m_pParameterList = new CProstrParList(parameters);
    AddDetailList(m_pParameterList)->EmbedInForm(kGroupHodnoty);

    auto* pictures = item.AddChild(QStringLiteral("nProstr"), QStringLiteral("Obr_nProstr_Mf"),
                                   std::make_unique<CRsProstrObr>(database));
    auto picture = std::make_unique<CRsProstrObr>(database);
    picture->Initialize();
    // The alias keeps the picture of a child row apart from the main picture, which the item
    // itself reads through its own m_pObr.
    ResourcesUseLookup(picture->m_pObr, QStringLiteral("ObrDalsi"));
    picture->RemoveUnusedLookups();
    long* pictureOwner = &picture->m_nProstr;
    // The returned row is kept, since the picture sources below need the lookup inside it.
    m_pPictureRow = item.AddSubRecord(pictures, std::move(picture), pictureOwner, kNazObr2);
    m_pPictureList = new CProstrObrListCtrl(pictures);
    AddDetailList(m_pPictureList)->EmbedInForm(kObrazkyList);
    // Passes the addresses of the two lookup pointers, not their values, so the item and the
    // picture row must outlive their use by the picture tabs.
    SetPictureSources(&item.m_pObr, &m_pPictureRow->m_pObr, m_pPictureList);

    // A set row refers to two means. nProstrVys is the set, here the means on the form, and
    // m_pProstr is the element in it; joining by nProstr instead would list the sets this means
    // belongs to.
    auto* elements = item.AddChild(QStringLiteral("nProstrVys"), QStringLiteral("ProstrSoupr_nProstr_Mf"),
                                   std::make_unique<CRsProstrSoupr>(database));
    auto element = std::make_unique<CRsProstrSoupr>(database);
    element->Initialize();
    ResourcesUseLookup(element->m_pProstr, QStringLiteral("ProstrNiz"));
    // The unit is reached through the element and not through the set. Its alias matches the
    // "MJSoupr.IdeMJ" column of the read-only unit beside the amount.
    ResourcesUseLookup(element->m_pProstr->m_pMJ, QStringLiteral("MJSoupr"));
    // Clears the element's own lookups down to the unit marked above, before the set row is
    // trimmed in its turn below.
    element->m_pProstr->RemoveUnusedLookups();
    // Marked so that the lookup of the set survives RemoveUnusedLookups on the next line, although
    // no control of the form is bound to it.
    element->m_pProstrVys->SetUsed();
    element->RemoveUnusedLookups();
    long* elementOwner = &element->m_nProstrVys;
    item.AddSubRecord(elements, std::move(element), elementOwner, kNazPrvku);
    m_pElementList = new CProstrSouprList(elements);
    AddDetailList(m_pElementList)->EmbedInForm(kPrvkyList);
    return true;
}

// Decides once, as the form opens, whether the CND, CZ-CPA and nomenclature codes must come from
// their code lists.
void CProstrForm::OnInitialUpdate()
{
    const bool strict = UsesTpkvStockFields();
    for (const int id : {kIdeNd, kIdeCzCpa, kIdeNomen}) {
        // The cast gives null for an absent control as well as for one of another class, and both
        // are passed over.
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->SetCodeListOnly(strict);
    }
    // Runs last so that the base update already meets the edits in their final mode.
    CEntityForm::OnInitialUpdate();
}

// Tests for a record first, because Record() is used right after it. Any value other than exactly
// "A", an empty one included, counts as an ordinary item.
bool CProstrForm::IsTpkvItem() const
{
    return GetRecordset() && Record().m_strJeTpkv == QLatin1String("A");
}

// This override does nothing but disable. Giving the fields back when the form moves from a TPKV
// item to an ordinary one is left to the base call, which therefore has to come first.
void CProstrForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // The flag is shown for information on every item, so it is switched off before the test for a
    // TPKV item.
    if (QWidget* flag = GetControl(kJeTpkv))
        flag->setEnabled(false);
    if (!IsTpkvItem())
        return;
    // Fields outside the list, such as the user code and the nomenclature, keep the state the base
    // gave them. The pickers of CND and CZ-CPA are not in the list either; ExchangeSingleControl
    // turns those down.
    for (const int id : kTpkvLocked) {
        if (QWidget* control = GetControl(id))
            control->setEnabled(false);
    }
}

// Moves the values through the base first, then adds the checks of the child rows, which depend on
// several controls at once.
void CProstrForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!GetRecordset())
        return;
    // The checks belong to a full save. While a single control is exchanged the user may still be
    // in the middle of a row, and loading has nothing to check.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange()) {
        // A value needs a parameter kind: "12" with an empty kind is reported at the kind combo.
        // The reverse passes, so a kind may be stored without a value.
        if (!ControlText(kHodnPar).isEmpty())
            DDV_Required(pDX, ControlText(kNazTypuPar), kCapParametr, GetControl(kNazTypuPar));
        CheckPictureNames(pDX);
        // A set element is named, counted and measured, or not given at all.
        if (!ControlText(kNazPrvku).isEmpty() || !ControlText(kMnoPrvku).isEmpty() ||
            !ControlText(kIdeMJPrvku).isEmpty()) {
            // An amount of 4 with no name is reported at the name first. The unit is read-only and
            // follows the element, so it comes from choosing a named element and not from typing.
            DDV_Required(pDX, ControlText(kNazPrvku), kCapNazPrvku, GetControl(kNazPrvku));
            DDV_Required(pDX, ControlText(kMnoPrvku), kCapMnozstvi, GetControl(kMnoPrvku));
            DDV_Required(pDX, ControlText(kIdeMJPrvku), kCapIdeMJ, GetControl(kIdeMJPrvku));
        }
    }
    // Stands outside the save block because pictures are exchanged in both directions, and for a
    // single control too.
    ExchangePictures(pDX);
}

// Returns false for an empty code, so that one of these four fields can be cleared without a
// search for a blank entry in its list.
bool CProstrForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeNd:
    case kIdeCzCpa:
    case kIdeNomen:
    case kNazPrvku:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return CEntityForm::NeedsCodeListCheck(nCtrlId);
    }
}

// Carries one picked or looked-up value between a control and a record. The base does the
// exchange; what follows it fills the display texts beside the code, which a pick would otherwise
// leave showing the previous entry.
bool CProstrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The client authority's item keeps its CND and CZ-CPA codes.
    if ((nCtrlId == kPickNd || nCtrlId == kPickCzCpa) && IsTpkvItem())
        return true;
    // Both buttons stand for the element's name, so the base is given the id of that field's
    // target in place of the button's. The replaced id matches none of the picker tests further
    // down.
    if (nCtrlId == kProstrVice || nCtrlId == kPickPrvku)
        nCtrlId = QE::NazProstr.targetId;
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // The texts are refreshed just when a value is brought to the form; on saving, or with no
    // value, there is nothing to show.
    if (bSave || !pValue)
        return exchanged;
    // The names beside a picked code come with it.
    if (auto* entry = dynamic_cast<CRsNd*>(pValue); entry && nCtrlId == kPickNd) {
        // Starts empty and stays so if the key is not set or the read finds no row. The control is
        // then cleared and does not keep the department of the code picked before.
        QString department;
        if (ZyrIsSetKey(entry->m_nNd)) {
            // The entry is read again by its key in a recordset of its own, with the department
            // lookup marked, so the picked record keeps its position and filter.
            CRsNd read(entry->GetDatabase());
            read.Initialize();
            ResourcesUseLookup(read.m_pRezorty);
            read.SetKeyFilter(entry->m_nNd);
            if (read.Open() && !read.IsEOF())
                department = read.m_pRezorty->m_strNazRezortu;
        }
        ZyrSetWindowText(GetControl(kNazNd), entry->m_strNazNd);
        ZyrSetWindowText(GetControl(kNazRezortu), department);
    } else if (auto* code = dynamic_cast<CRsCzCpa*>(pValue); code && nCtrlId == kPickCzCpa) {
        // CZ-CPA and the nomenclature have their name in the picked record itself, so no second
        // read is needed.
        ZyrSetWindowText(GetControl(kNazCzCpa), code->m_strNazCzCpa);
    } else if (auto* nomenclature = dynamic_cast<CRsNomen*>(pValue); nomenclature && nCtrlId == kPickNomen) {
        ZyrSetWindowText(GetControl(kNazNomen), nomenclature->m_strNazNomen);
    }
    // The base's answer goes back unchanged; filling the names, or failing to find a department,
    // does not alter it.
    return exchanged;
}

// Remembers the key of the means, not its rows. The parameters are read when they are pasted, so
// changes saved to the source in between are copied too.
void CProstrForm::ParametersToMemory()
{
    // A list not yet created counts as no rows and leads to the same message as an empty one. In
    // that case the key remembered earlier is kept.
    const int count = m_pParameterList ? m_pParameterList->GetRowCount() : 0;
    if (count == 0 || !GetRecordset()) {
        ZyrWarn(QStringLiteral("Prostředek neobsahuje žádné parametry,\nnelze je proto dát do paměti pro "
                               "kopírování !"));
        return;
    }
    QelGetParam()->SetMemoryProstrPar(Record().m_nProstr);
    ZyrWarn(QStringLiteral("Parametry prostředku byly přidány do paměti (%1).").arg(count));
}

// Copies the parameters of the remembered means to the one shown. The conditions are tested in
// turn, each with its own message, and the user is asked once they all hold, so a refusal leaves
// the database untouched.
void CProstrForm::ParametersFromMemory()
{
    const long source = QelGetParam()->GetMemoryProstrPar();
    // A key of 0 or below means that nothing has been remembered.
    if (source <= 0) {
        ZyrWarn(QStringLiteral("V paměti nejsou uloženy žádné parametry prostředku pro převzetí !"));
        return;
    }
    // The new rows are written directly to the table under the key of the shown means, so pending
    // changes must be saved before, and a new record must already exist.
    if (GetState() != kBrowse) {
        ZyrWarn(QStringLiteral("Před přidáním parametrů prostředků z paměti je nutné záznam uložit !"));
        return;
    }
    // The copies take over the node of the shown record, so that record has to belong to the own
    // node.
    if (!GetRecordset() || Record().m_nUzlu != QelGetParam()->GetOwnNode()) {
        ZyrWarn(QStringLiteral("Nelze převzít parametry prostředků z paměti do cizího uzlu !"));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QStringLiteral(
            "Na formuláři nelze editovat. Proto převzetí parametrů prostředku z paměti není povoleno !"));
        return;
    }
    if (ZyrAsk(EZyrMessage::Question, QStringLiteral("Přejete si převzít parametry prostředku z paměti ?"),
               EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return;
    CRsProstrPar from(Record().GetDatabase());
    // The copy needs the plain columns and keys of the parameter rows, so the joins to other
    // tables are left out on both sides.
    from.InitializeWithoutLookups();
    from.SetFilter(QStringLiteral("nProstr = ") + QString::number(source));
    if (!from.Open() || from.IsEOF()) {
        ZyrWarn(QStringLiteral("Pro prostředek v paměti nebyl nalezen žádný parametr !"));
        return;
    }
    CRsProstrPar to(Record().GetDatabase());
    to.InitializeWithoutLookups();
    // The condition holds for no row, so the recordset opens empty and serves for adding alone.
    to.SetFilter(QStringLiteral("1 = 0"));
    int copied = 0;
    // Each row is saved alone: a refused row does not undo the rows before it.
    if (to.Open()) {
        // The step forward sits in the loop header, so the continue after a successful save still
        // moves to the next source row.
        for (; !from.IsEOF(); from.MoveNext()) {
            to.AddNew();
            // Node and owner come from the shown record, the other four values from the source.
            // With source 17 and the shown means 42, a row of 17 is repeated with nProstr 42 and
            // the row of 17 stays as it was.
            to.m_nUzlu = Record().m_nUzlu;
            to.m_nProstr = Record().m_nProstr;
            to.m_nTypuPar = from.m_nTypuPar;
            to.m_strHodnParNum = from.m_strHodnParNum;
            to.m_strHodnParText = from.m_strHodnParText;
            to.m_strPozn = from.m_strPozn;
            QString refused;
            try {
                // A save can be turned down in two ways, by a false result or by a CDBException.
                // Both end at the CancelUpdate below; the exception also supplies the text for the
                // question.
                if (to.Update()) {
                    ++copied;
                    continue;
                }
            } catch (const CDBException& e) {
                refused = e.m_strError;
            }
            // Drops the row begun by AddNew before the question is asked, so the next round can
            // begin a new one.
            to.CancelUpdate();
            // Of five rows with the third refused, going on gives four copies if the rest are
            // accepted, and stopping gives two.
            if (ZyrAsk(EZyrMessage::Question,
                       refused + QStringLiteral("\n\nPřejete si pokračovat v kopírování parametrů ?"),
                       EZyrButtons::YesNo) != EZyrAnswer::Yes)
                break;
        }
        to.Close();
    }
    from.Close();
    // Reported in every case that gets this far, so 0 also appears when the target recordset did
    // not open.
    ZyrWarn(QStringLiteral("Počet zkopírovaných parametrů: ") + QString::number(copied));
    // The rows were added past the list's own recordset, so the form has to reload to show them.
    // With nothing copied the reload is spared.
    if (copied > 0)
        ZyrSendCommand(this, kCmdReload);
}

// Handles the form's own buttons and leaves the rest to the base. A true result says that the
// command was dealt with, also when a condition kept it from doing anything.
bool CProstrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNovyParametr:
        // The command is sent to the list and not to the form, so it starts a new parameter row
        // and not a new means. The result is the list's answer, or false if there is no list; the
        // set elements work alike.
        return m_pParameterList && ZyrSendCommand(m_pParameterList, kCmdNew);
    case kNovyPrvek:
        return m_pElementList && ZyrSendCommand(m_pElementList, kCmdNew);
    case kSmazatParametr:
        ResourcesDeleteParameter(m_pParameterList);
        return true;
    case kParametryDoPameti:
        ParametersToMemory();
        return true;
    case kParametryZPameti:
        ParametersFromMemory();
        return true;
    case kProstrVice:
        if (!ControlText(kNazProstr).isEmpty() && m_pElementList)
            if (auto* element = dynamic_cast<CRsProstrSoupr*>(m_pElementList->GetRecordset()))
                OpenLinkedWithSet(kTplProstrForm, kProstrVice, element->m_pProstr);
        return true;
    case kZdrojeSil:
        // A means not yet saved has no key that other records could refer to, so the button then
        // does nothing.
        if (GetRecordset() && GetState() != kNew && ZyrIsSetKey(Record().m_nProstr)) {
            // The key is stored in the shared parameters before the list opens, so that it is
            // already in place at that moment.
            QelGetParam()->SetCurProstr(Record().m_nProstr);
            OpenRelated(kTplZdrojeProstrList, false, nullptr);
        }
        return true;
    case kKatalogovyList:
        // Pending edits are saved first, because the sheet is given the key of the means and not
        // the values on screen. If the save does not go through, no sheet is written.
        if (GetState() != kBrowse && !SaveRecord())
            return true;
        WriteCatalogueSheet();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// Sets up the sheet from the state of the form: the starting section, the role of the node and the
// key. Execute comes last, since it runs with what was set before it.
void CProstrForm::WriteCatalogueSheet()
{
    if (!GetRecordset())
        return;
    CTrQelWrdProstr word(this);
    // The tab shown chooses the one section the sheet starts with.
    constexpr std::pair<int, int> kTabSections[] = {{kTabIdentifikace, kWrdZakladniIdentifikace},
                                                    {kTabParametry, kWrdObecneParametry},
                                                    {kTabPopis, kWrdTextovyPopis},
                                                    {kTabSoupravy, kWrdObsahSoupravy}};
    // Without tabs the index is -1, which equals none of the pairs. The tabs for pictures and
    // further units have no pair either, so no section is switched on from here.
    const int tab = GetTabs() ? GetTabs()->currentIndex() : -1;
    for (const auto& [tabIndex, section] : kTabSections)
        if (tab == tabIndex)
            word.GetPage().SetOn(section, true);
    // The two roles are tested separately, so a node that has both passes both on to the sheet.
    if (GetNodeRole().m_bQmtNode)
        word.SetQmtNode();
    if (GetNodeRole().m_bZukaNode)
        word.SetZukaNode();
    word.SetMeansKey(Record().m_nProstr);
    word.Execute();
}

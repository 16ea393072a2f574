/*
 * Builds and runs the form of a material-means resource. One shared table declares the family's
 * controls, and a constructor call picks groups, rows, labels and locked fields from it, so a
 * variant is described by data. PrepareRecord joins the lookups that the fields read, and their
 * aliases must match the column names in the table. Picked rows come in through
 * ExchangeSingleControl, which also fills fields that depend on them, while OnCommand opens the
 * related views. ShowComputed refreshes the texts without a column of their own after a record is
 * shown, saved or given another catalogue item.
 */
#include "registers/resources/view/means/ZdrojeProstrForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/NumberText.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ResourcesTypedName.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"
#include "registers/resources/view/groups/SkupinyEd.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/NazOrgZprNullCb.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <map>

namespace {

// Quantities converted into a further unit: whole numbers under the catalogue's rounding flag.
constexpr int kDefaultDecimals = 5;

const QString kCatalogueSheet = QStringLiteral("Vytvořit dokument katalogový list");

QWidget* QuantityField(const CZyrControlDecl& declaration)
{
    QWidget* edit = ZyrEditField(declaration);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setAlignment(Qt::AlignRight);
    return edit;
}

// Read only since these figures are shown, not typed: some come from a column, such as MnoUct,
// while kMnoMan and kMnoPom are written by ShowComputed.
QWidget* ConvertedQuantityField(const CZyrControlDecl& declaration)
{
    QWidget* edit = ZyrReadOnlyField(declaration);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setAlignment(Qt::AlignRight);
    return edit;
}

// The "..." pickers and the fields that their picked rows fill.
constexpr std::pair<int, int> kPickers[] = {
    {kPickUcelUziti, kIdeUcelUziti}, {kPickProstr, kNazProstr}, {kPickSkupiny, kIdeSkupiny}, {kPickOrg, kNazOrg},
    {kPickOrgStrukt, kNazOrgStrukt}, {kPickSkladu, kNazSkladu}, {kPickSmlouvy, kIdeSmlouvy},
};

// The field that the picker fills; 0 for another command.
int FieldOf(int nPicker)
{
    // The search goes by the first member: kPickSkladu gives kNazSkladu, the field beside that
    // picker.
    const auto found = std::ranges::find(kPickers, nPicker, &std::pair<int, int>::first);
    // 0 serves as "no field", so no pair may name a control with id 0.
    return found != std::end(kPickers) ? found->second : 0;
}

// The picker command whose single-control exchange an "O ... více" button's row takes.
int PickerOf(int nCommand)
{
    // After the mapping, a warehouse's form and its picker take the same path: kSkladVice becomes
    // kPickSkladu and ends at kNazSkladu. kBudovaVice and kOrgStruktVice have no entry and pass
    // through unchanged, as a picker command does.
    switch (nCommand) {
    case kProstrVice:
        return kPickProstr;
    case kSkupinaVice:
        return kPickSkupiny;
    case kOrgVice:
        return kPickOrg;
    case kSkladVice:
        return kPickSkladu;
    case kSmlouvaVice:
        return kPickSmlouvy;
    default:
        return nCommand;
    }
}

// The group boxes of the left column, which take what the frame gains in width.
constexpr int kWideningGroups[] = {kIdentifikace, kDodavatel, kUmisteniOrgStrukt};

// Every control of the family once, outside any group; each form places the ones it has. A form
// that lays out a control joining a row lays out the row's head too.
const std::vector<CZyrControlDecl>& FamilyControls()
{
    using L = EZyrControlLink;
    // Built on the first call and shared from then on, so Declaration copies an entry before
    // changing it. Go by column and label rather than by id: kIdeVerKp edits Sarze, and
    // kCenJednProdSml is the pictures button. A prefix such as MJMan or OrgZpr is an alias set in
    // PrepareRecord. The row, picks and follows entries refer to other controls by id.
    static const std::vector<CZyrControlDecl> controls = {
        {.id = kNazAnZdroje, .field = QelField<QE::NazAnZdroje>, .column = "NazAnZdroje", .label = "Název zdroje:"},
        {.id = kIdeAnZdroje, .field = QelField<QE::IdeAnZdroje>, .column = "IdeAnZdroje", .label = "Ident.zdroje:"},
        {.id = kIdeUcelUziti,
         .field = QelField<QE::IdeUcelUziti>,
         .column = "UcelUziti.IdeUcelUziti",
         .label = "Kód PKW:"},
        {.id = kPickUcelUziti,
         .field = ZyrCommandButtonField,
         .label = "...",
         .row = kIdeUcelUziti,
         .picks = kIdeUcelUziti},
        {.id = kNazUcelUziti,
         .field = QelReadOnlyMember<QE::NazUcelUziti>,
         .column = "UcelUziti.NazUcelUziti",
         .follows = kIdeUcelUziti,
         .link = L::Dependent,
         .row = kIdeUcelUziti},
        {.id = kObchNazAnZdroje, .field = ZyrEditField, .column = "ObchNazAnZdroje", .label = "Obch. název:"},
        {.id = kPoznAnZdroje, .field = ZyrEditField, .column = "PoznAnZdroje", .label = "Poznámka:"},
        {.id = kIdeAnZdrojePoz, .field = ZyrReadOnlyField, .column = "IdeAnZdrojePoz", .label = "Ident.zdroje pož.:"},
        {.id = kUcetniPolozka, .field = ZyrCommandButtonField, .label = "Účetní položka"},
        {.id = kCenJednProdSml, .field = ZyrCommandButtonField, .label = "Obrázky zdroje"},
        {.id = kPopisStavu, .field = ZyrCommandButtonField, .label = "Popis stavu zdroje"},
        {.id = kParametryZdrojeProstr, .field = ZyrCommandButtonField, .label = "Parametry zdroje"},

        {.id = kTypProstr,
         .field = QelField<QS::NazTypuProstr>,
         .column = "Prostr.nTypuProstr",
         .label = "Typ prostředku:"},
        {.id = kNazChar, .field = ZyrReadOnlyField, .row = kTypProstr},
        {.id = kNazProstr,
         .field = QelField<QE::NazProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:"},
        {.id = kPickProstr, .field = ZyrCommandButtonField, .label = "...", .row = kNazProstr, .picks = kNazProstr},
        {.id = kProstrVice, .field = ZyrCommandButtonField, .label = "O prostředku více", .row = kNazProstr},
        {.id = kIdeSkupiny,
         .field = QelField<QE::IdeSkupiny>,
         .column = "Skupiny.IdeSkupiny",
         .label = "Skupina kriz.řízení:"},
        {.id = kPickSkupiny, .field = ZyrCommandButtonField, .label = "...", .row = kIdeSkupiny, .picks = kIdeSkupiny},
        {.id = kNazSkupiny,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = "Skupiny.NazSkupiny",
         .follows = kIdeSkupiny,
         .link = L::Dependent,
         .row = kIdeSkupiny},
        {.id = kSkupinaVice, .field = ZyrCommandButtonField, .label = "O skupině více", .row = kIdeSkupiny},
        {.id = kNazOrg, .field = QelField<QE::NazOrg>, .column = "Org.NazOrg", .label = "Název organizace:"},
        {.id = kPickOrg, .field = ZyrCommandButtonField, .label = "...", .row = kNazOrg, .picks = kNazOrg},
        {.id = kOrgVice, .field = ZyrCommandButtonField, .label = "O org. více", .row = kNazOrg},
        {.id = kNazOrgStrukt,
         .field = QelField<QE::NazOrgStruktZdr>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .follows = kNazOrg,
         .link = L::Linked},
        {.id = kPickOrgStrukt,
         .field = ZyrCommandButtonField,
         .label = "...",
         .row = kNazOrgStrukt,
         .picks = kNazOrgStrukt},
        {.id = kOrgStruktVice, .field = ZyrCommandButtonField, .label = "O org. jedn. více", .row = kNazOrgStrukt},

        {.id = kNazSkladu, .field = QelField<QE::NazSkladu>, .column = "Sklady.NazSkladu", .label = "Název skladu:"},
        {.id = kPickSkladu, .field = ZyrCommandButtonField, .label = "...", .row = kNazSkladu, .picks = kNazSkladu},
        {.id = kIdeSkladu,
         .field = QelReadOnlyMember<QE::IdeSkladu>,
         .column = "Sklady.IdeSkladu",
         .follows = kNazSkladu,
         .link = L::Dependent,
         .row = kNazSkladu},
        {.id = kSkladVice, .field = ZyrCommandButtonField, .label = "O skladu více", .row = kNazSkladu},
        {.id = kNazBudovy,
         .field = QelReadOnlyMember<QE::NazBudovy>,
         .column = "Budovy.NazBudovy",
         .label = "Název budovy (areálu):",
         .follows = kNazSkladu,
         .link = L::Dependent},
        {.id = kBudovaVice, .field = ZyrCommandButtonField, .label = "O budově (areálu) více", .row = kNazBudovy},

        {.id = kMnoStav, .field = QuantityField, .column = "MnoStav", .label = "Aktuální:"},
        {.id = kMnoStavPoz, .field = QuantityField, .column = "MnoStavPoz", .label = "Požad.:"},
        {.id = kMnoDod, .field = QuantityField, .column = "MnoDod", .label = "Maxim.:"},
        {.id = kMnoDodPoz, .field = QuantityField, .column = "MnoDodPoz", .label = "Požad.:"},
        {.id = kMnoUct, .field = ConvertedQuantityField, .column = "MnoUct", .label = "Účetní:"},
        {.id = kMnoUlozeniNL, .field = ConvertedQuantityField, .column = "MnoPoc", .label = "Počáteční:"},
        {.id = kIdeMJ,
         .field = QelReadOnlyMember<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .follows = kNazProstr,
         .link = L::Dependent},
        {.id = kMnoMan, .field = ConvertedQuantityField, .label = "Množ. man.:"},
        {.id = kIdeMJMan, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJMan.IdeMJ", .row = kMnoMan},
        {.id = kMnoPom, .field = ConvertedQuantityField, .label = "Množ. pom.:"},
        {.id = kIdeMJPom, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJPom.IdeMJ", .row = kMnoPom},
        {.id = kPlocha, .field = ZyrLongField, .column = "Plocha", .label = "Skl.plocha [m2]:"},

        {.id = kMnoDodSml, .field = QuantityField, .column = "MnoDodSml", .label = "Smluvní množ.:"},
        {.id = kIdeSmlouvy, .field = QelField<QE::IdeSmlouvy>, .column = "Smlouvy.IdeSmlouvy", .label = "Čís. sml.:"},
        {.id = kPickSmlouvy, .field = ZyrCommandButtonField, .label = "...", .row = kIdeSmlouvy, .picks = kIdeSmlouvy},
        {.id = kSmlouvaVice, .field = ZyrCommandButtonField, .label = "O sml. více", .row = kIdeSmlouvy},
        {.id = kPodpol, .field = QelField<QE::Podpol>, .column = "Podpol", .label = "Podpoložka:"},
        {.id = kPartie, .field = QelField<QE::Partie>, .column = "Partie", .label = "Partie:"},
        {.id = kIdeVerKp, .field = QelField<QE::Sarze>, .column = "Sarze", .label = "Šarže:"},
        {.id = kUmisteniText, .field = QelField<QE::Umisteni>, .column = "Umisteni", .label = "Umístění:"},
        {.id = kIdeNomen,
         .field = QelReadOnlyMember<QE::IdeNomen>,
         .column = "Nomen.IdeNomen",
         .label = "Nomenklatura:",
         .follows = kNazProstr,
         .link = L::Dependent},

        {.id = kNazOrgZpr,
         .field = QelField<QS::NazOrgZprNull>,
         .column = "OrgZpr.NazOrg",
         .label = "Organizace zpracovatele:"},
        {.id = kZprVice, .field = ZyrCommandButtonField, .label = "O zpracovateli více", .row = kNazOrgZpr},
        {.id = kPozadavekOss, .field = ZyrCommandButtonField, .label = "Požadavek OSS"},
        {.id = kNaskladneni, .field = ZyrCommandButtonField, .label = "Naskladnění"},
        {.id = kVyskladneni, .field = ZyrCommandButtonField, .label = "Vyskladnění"},
        {.id = kEditovatAktualni, .field = ZyrCommandButtonField, .label = "Editovat aktuální množství"},
        {.id = kKatalogovyList, .field = ZyrCommandButtonField, .label = kCatalogueSheet},
    };
    return controls;
}

const QString& FamilyGroupCaption(int nId)
{
    // Held in a static map because the result is a reference; a temporary would be gone when the
    // caller reads it.
    static const std::map<int, QString> captions = {
        {kIdentifikace, QStringLiteral("Identifikace zdroje věcného prostředku")},
        {kDodavatel, QStringLiteral("Identifikace dodavatele a prostředku")},
        {kUmisteniOrgStrukt, QStringLiteral("Umístění")},
        {kDostupne, QStringLiteral("Množství, které je dostupné")},
        {kZabezpecit, QStringLiteral("Množství, které lze dodat")},
        {kJednotka, QStringLiteral("MJ")},
        {kDalsiMnozstvi, QStringLiteral("Další množství")},
        {kSmlouva, QStringLiteral("Smlouva")},
        {kKompetence, QStringLiteral("Kompetence")},
        {kDalsiUdaje, QStringLiteral("Další údaje")},
    };
    static const QString none;
    const auto found = captions.find(nId);
    return found != captions.end() ? found->second : none;
}

// The variant's declaration: its group boxes with the family's controls that each holds, with the
// variant's own rows and labels.
CZyrFormDecl Declaration(int nTemplateId, int nNewTemplateId, const std::vector<SZdrojeProstrGroup>& groups,
                         const CZyrGroupColumns& columns, const std::map<int, int>& rows,
                         const std::map<int, QString>& labels)
{
    // Boxes and controls go out as two flat lists; a control's group id is what ties it to its
    // box, and both keep the order given by the variant.
    std::vector<CZyrControlDecl> controls;
    std::vector<CZyrGroupDecl> boxes;
    for (const SZdrojeProstrGroup& group : groups) {
        // The group's own caption wins over the family's. Boxes in kWideningGroups grow to the
        // right, for example kDodavatel, while kDostupne keeps its width.
        boxes.push_back({.id = group.id,
                         .caption = group.caption.isEmpty() ? FamilyGroupCaption(group.id) : group.caption,
                         .resize = std::ranges::find(kWideningGroups, group.id) != std::end(kWideningGroups)
                                       ? EZyrResize::Right
                                       : EZyrResize::None});
        for (const int id : group.controls) {
            const auto found = std::ranges::find(FamilyControls(), id, &CZyrControlDecl::id);
            // An id missing from the family table is a programming error, and qFatal ends the
            // program here before the end iterator is read.
            if (found == FamilyControls().end())
                qFatal("The means resource form has no control %d", id);
            // A copy, so that one variant's group, row and label do not leak into the shared table
            // and the next form. The reference lasts only until the next emplace_back, which may
            // move the elements.
            CZyrControlDecl& control = controls.emplace_back(*found);
            control.group = group.id;
            // Keeps the family's row unless the variant has one: the default form moves
            // kUcetniPolozka into the row of kPoznAnZdroje.
            if (const auto own = rows.find(id); own != rows.end())
                control.row = own->second;
            if (const auto own = labels.find(id); own != labels.end())
                control.label = own->second;
        }
    }
    return {.templateId = nTemplateId,
            .newTemplateId = nNewTemplateId,
            .focusId = kNazAnZdroje,
            .controls = controls,
            .groups = boxes,
            .columns = columns};
}

} // namespace

// The default variant, with the crisis group among the supplier's controls: nine boxes, four in
// the left column and five in the right. Each box listed as a group also stands in one of the
// columns, so a new one needs both entries. The last map puts three buttons in the note's row;
// labels and locked fields take their defaults.
CZdrojeProstrForm::CZdrojeProstrForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrForm, kTplZdrojeProstrFormAdd,
          {{kIdentifikace,
            {kNazAnZdroje, kIdeAnZdroje, kIdeUcelUziti, kPickUcelUziti, kNazUcelUziti, kObchNazAnZdroje, kPoznAnZdroje,
             kUcetniPolozka, kPopisStavu, kParametryZdrojeProstr}},
           {kDodavatel, SupplierControls(true)},
           {kUmisteniOrgStrukt, StoreControls()},
           {kDostupne, {kMnoStav, kMnoStavPoz}},
           {kZabezpecit, {kMnoDod, kMnoDodPoz}},
           {kJednotka, {kIdeMJ}},
           {kDalsiMnozstvi, {kMnoMan, kIdeMJMan, kMnoPom, kIdeMJPom, kPlocha}},
           {kSmlouva, {kMnoDodSml, kIdeSmlouvy, kPickSmlouvy, kSmlouvaVice, kIdeVerKp}},
           {kKompetence, {kNazOrgZpr, kZprVice, kKatalogovyList}}},
          {{kIdentifikace, kDodavatel, kUmisteniOrgStrukt, kKompetence},
           {kDostupne, kZabezpecit, kJednotka, kDalsiMnozstvi, kSmlouva}},
          {{kUcetniPolozka, kPoznAnZdroje}, {kPopisStavu, kPoznAnZdroje}, {kParametryZdrojeProstr, kPoznAnZdroje}})
{
}

// The declaration has to be complete before the base class is constructed, which is why a free
// function makes it; the body then adjusts the controls that came out of it.
CZdrojeProstrForm::CZdrojeProstrForm(int nTemplateId, int nNewTemplateId, const std::vector<SZdrojeProstrGroup>& groups,
                                     const CZyrGroupColumns& columns, const std::map<int, int>& rows,
                                     const std::map<int, QString>& labels, const std::set<int>& readOnly)
    : CEntityForm(Declaration(nTemplateId, nNewTemplateId, groups, columns, rows, labels))
{
    QWidget* content = GetContent();
    // A locked line edit keeps its text selectable, while a control of another kind is disabled
    // outright. An id this variant does not lay out is passed over.
    for (const int id : readOnly) {
        QWidget* control = ZyrFindControl(content, id);
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setReadOnly(true);
        else if (control)
            control->setEnabled(false);
    }
    // The means types are read whole.
    if (auto* kinds = qobject_cast<QComboBox*>(ZyrFindControl(content, kTypProstr)))
        kinds->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Another kind empties the catalogue item and what the form shows of it.
    if (QWidget* kind = GetControl(kTypProstr)) {
        // These links come on top of those in the family table, where kIdeMJ and kIdeNomen follow
        // kNazProstr. A follower may be missing: the default variant has no kIdeNomen, for
        // instance.
        for (const int id : {kNazProstr, kIdeMJ, kIdeNomen}) {
            if (QWidget* follower = GetControl(id))
                ZyrLinkControls(kind, follower, EZyrControlLink::Dependent);
        }
    }
    // A unit beside a converted quantity is a few letters, a group's or warehouse's identifier a short code; one
    // shown for reading only is still read whole.
    for (const auto& [id, chars] :
         {std::pair{kIdeMJ, 12}, {kIdeMJMan, 12}, {kIdeMJPom, 12}, {kIdeSkupiny, 16}, {kIdeSkladu, 16}}) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(ZyrFindControl(content, id)))
            edit->SetNaturalChars(chars);
    }
}

// The order matters, since Declaration keeps it: each head, such as kNazProstr, comes before the
// picker and button that join its row. Without the group, the four controls of the kIdeSkupiny row
// drop out together, so none is left joined to a missing head.
std::vector<int> CZdrojeProstrForm::SupplierControls(bool withGroup)
{
    std::vector<int> controls = {kTypProstr, kNazChar, kNazProstr, kPickProstr, kProstrVice};
    if (withGroup)
        controls.insert(controls.end(), {kIdeSkupiny, kPickSkupiny, kNazSkupiny, kSkupinaVice});
    controls.insert(controls.end(), {kNazOrg, kPickOrg, kOrgVice, kNazOrgStrukt, kPickOrgStrukt, kOrgStruktVice});
    return controls;
}

// The building controls travel with the warehouse ones because kNazBudovy follows kNazSkladu.
std::vector<int> CZdrojeProstrForm::StoreControls()
{
    return {kNazSkladu, kPickSkladu, kIdeSkladu, kSkladVice, kNazBudovy, kBudovaVice};
}

// Sets with lookups are handled alike: those that the form reads are switched on first, then the
// rest is removed, with the nested sets pruned before the resource itself. A joined column of the
// family table needs its lookup here, so adding one such as Nomen.IdeNomen takes an entry in both
// places.
bool CZdrojeProstrForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    means.Initialize();
    ResourcesUseLookup(means.m_pUcelUziti);
    ResourcesUseLookup(means.m_pSkupiny);
    // Organisations are joined three times: here without an alias, then as OrgStruktOrg and
    // OrgZpr. Without the aliases, Org.NazOrg would not tell them apart.
    ResourcesUseLookup(means.m_pOrg);
    CRsOrgStrukt& unit = *means.m_pOrgStrukt;
    ResourcesUseLookup(&unit);
    unit.SetAutoRootUnit(true);
    // The unit's own organisation, which a unit added here belongs to.
    ResourcesUseLookup(unit.m_pOrg, QStringLiteral("OrgStruktOrg"));
    unit.RemoveUnusedLookups();
    ResourcesUseLookup(means.m_pOrgZpr, QStringLiteral("OrgZpr"));
    CRsSklady& warehouse = *means.m_pSklady;
    ResourcesUseLookup(&warehouse);
    ResourcesUseLookup(warehouse.m_pBudovy);
    warehouse.m_pBudovy->SetReadOnly(true);
    warehouse.RemoveUnusedLookups();
    CRsProstr& item = *means.m_pProstr;
    ResourcesUseLookup(&item);
    item.SetNoDefaultType();
    ResourcesUseLookup(item.m_pMJ);
    // Units of measure too are joined three times, and kIdeMJPom and kIdeMJMan read their columns
    // by these aliases.
    ResourcesUseLookup(item.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(item.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(item.m_pSkp);
    ResourcesUseLookup(item.m_pCzCpa);
    ResourcesUseLookup(item.m_pNomen);
    item.RemoveUnusedLookups();
    ResourcesUseLookup(means.m_pSmlouvy);
    means.RemoveUnusedLookups();
    // A new resource opened in a group's context starts in that group.
    if (const long group = m_context.CurSkupiny; group > 0) {
        // Only the group's own code and name are needed, so the extra set goes without lookups. If
        // the group cannot be read, the record simply starts without a preset.
        CRsSkupiny groups(means.GetDatabase());
        groups.InitializeWithoutLookups();
        groups.SetKeyFilter(group);
        if (groups.Open() && !groups.IsEOF()) {
            means.m_pSkupiny->m_strPresetIdeSkupiny = groups.m_strIdeSkupiny;
            means.m_pSkupiny->m_strPresetNazSkupiny = groups.m_strNazSkupiny;
        }
    }
    return true;
}

void CZdrojeProstrForm::OnInitialUpdate()
{
    // The answer holds for the six fields listed; kIdeSkupiny is not among them and keeps its own
    // setting.
    const bool strict = UsesTpkvStockFields();
    for (const int id : {kIdeUcelUziti, kNazOrg, kNazOrgStrukt, kNazProstr, kNazSkladu, kIdeSmlouvy}) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->SetCodeListOnly(strict);
    }
    // Gives the name field the type combo of the same form; in a variant without the combo the
    // pointer is null.
    if (auto* item = dynamic_cast<CNazProstrEd*>(GetControl(kNazProstr)))
        item->m_pTypeCombo = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kTypProstr));
    CEntityForm::OnInitialUpdate();
}

QString CZdrojeProstrForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// A control that is absent or is no CZyrEdit is passed over, which lets ShowComputed and the Take
// methods name fields that a variant leaves out.
void CZdrojeProstrForm::SetControlText(int nId, const QString& text)
{
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(nId)))
        edit->setText(text);
}

void CZdrojeProstrForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The required checks belong to saving the whole form; on loading, or when a single control is
    // exchanged, a half-filled form must pass.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // A unit name alone is refused: the unit needs its organisation, and ValidateRecord gives the
    // unit's row its owner from that same field.
    if (!ControlText(kNazOrgStrukt).isEmpty())
        DDV_Required(pDX, ControlText(kNazOrg), kCapNazOrg, GetControl(kNazOrg));
    // A form without the resource's name identifies it by its catalogue item alone.
    if (GetControl(kNazAnZdroje) && ControlText(kNazProstr).isEmpty())
        DDV_Required(pDX, ControlText(kNazAnZdroje), kCapNazAnZdroje, GetControl(kNazAnZdroje));
}

void CZdrojeProstrForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // kNazChar, kMnoMan and kMnoPom have no column in the family table, so they are filled by hand
    // after the base class has shown the rest.
    ShowComputed();
}

void CZdrojeProstrForm::OnAfterSave()
{
    CEntityForm::OnAfterSave();
    // The saved row's kind and quantities as the database computes them, without reopening the form.
    ShowComputed();
}

// Called after showing, after saving and from TakeItem. It writes to the controls alone and leaves
// the record as it is, so it can be repeated whenever the computed values may have changed.
void CZdrojeProstrForm::ShowComputed()
{
    if (!GetRecordset())
        return;
    const CRsAnZdrojeProstr& means = Record();
    SetControlText(kNazChar, means.m_varNazChar);
    // The designation-5 node converts the requested quantity, the others the current one; a
    // catalogue item's rounding flag shows the converted quantity as a whole number.
    const bool requested = ConvertsRequestedQuantity();
    const CRsProstr* item = means.m_pProstr;
    // No quantity shows nothing rather than a bare ".00000".
    const auto converted = [item](const QString& quantity, const QString CRsProstr::*flag) {
        // With 12.3456789 and the flag at A the text is rounded to 0 decimals; with another flag,
        // or without a catalogue item, to 5.
        return quantity.isEmpty()
                   ? quantity
                   : RoundNumberText(quantity, item && item->*flag == QLatin1String("A") ? 0 : kDefaultDecimals);
    };
    SetControlText(kMnoMan, converted(requested ? means.m_varMnoStavPozMan : means.m_varMnoStavMan,
                                      &CRsProstr::m_strJeZaokrMJMan));
    SetControlText(kMnoPom, converted(requested ? means.m_varMnoStavPozPom : means.m_varMnoStavPom,
                                      &CRsProstr::m_strJeZaokrMJPom));
}

bool CZdrojeProstrForm::ConvertsRequestedQuantity() const
{
    return GetNodeRole().m_nDesignation == 5;
}

// The name is checked against its type first, and a misfit ends validation before the unit's
// organisation is touched. That organisation is then set or cleared ahead of the base class's own
// validation, which therefore works on the final row.
bool CZdrojeProstrForm::ValidateRecord()
{
    if (GetRecordset() &&
        !ResourcesNameFitsType(*Record().m_pProstr, QStringLiteral("NazProstr"), QStringLiteral("nTypuProstr"),
                               ControlText(kNazProstr), dynamic_cast<CZyrComboBoxWithN*>(GetControl(kTypProstr)),
                               Record().m_nUzlu))
        return false;
    CRsOrgStrukt* unit = GetRecordset() ? Record().m_pOrgStrukt.get() : nullptr;
    if (unit && unit->m_pOrg) {
        // A unit added from the form belongs to the organisation typed beside it.
        if (!unit->m_strNazOrgStrukt.isEmpty())
            QelSetRowText(unit->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrg));
        else
            QelClearRowTexts(unit->m_pOrg);
    }
    return CEntityForm::ValidateRecord();
}

// An empty field is exempt, as there is no entry to look up. These are the seven fields that
// kPickers fills, so a new picker field has to be considered for both lists.
bool CZdrojeProstrForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeUcelUziti:
    case kIdeSkupiny:
    case kNazOrg:
    case kNazOrgStrukt:
    case kNazProstr:
    case kNazSkladu:
    case kIdeSmlouvy:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

// Returning true for a skipped row reports it as handled. Otherwise the base class makes its
// exchange first, and the steps below add what the picked row implies elsewhere on the form.
bool CZdrojeProstrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The processor's organisation form hands nothing back.
    if (nCtrlId == kZprVice)
        return true;
    // Has to precede the FieldOf test, which knows pickers only: kOrgVice would give 0 and slip
    // past the layout check.
    nCtrlId = PickerOf(nCtrlId);
    // A row for a field that this form does not lay out changes nothing.
    if (const int field = FieldOf(nCtrlId); field && !GetControl(field))
        return true;
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    if (bSave || !GetRecordset() || !pValue)
        return exchanged;
    if (auto* picked = dynamic_cast<CRsProstr*>(pValue); picked && nCtrlId == kPickProstr)
        TakeItem(picked->m_nProstr);
    if (auto* picked = dynamic_cast<CRsOrgStrukt*>(pValue); picked && nCtrlId == kPickOrgStrukt)
        TakeUnitOrganisation(picked->m_nOrgStrukt);
    if (auto* picked = dynamic_cast<CRsSklady*>(pValue); picked && nCtrlId == kPickSkladu) {
        // The warehouse is read again because the picked set need not have its building joined;
        // this one switches that lookup on first.
        CRsSklady warehouse(picked->GetDatabase());
        warehouse.Initialize();
        ResourcesUseLookup(warehouse.m_pBudovy);
        warehouse.SetKeyFilter(picked->m_nSkladu);
        // An unset key, a failed open or a vanished row leaves the building and identifier texts
        // as they are.
        if (ZyrIsSetKey(picked->m_nSkladu) && warehouse.Open() && !warehouse.IsEOF()) {
            QelSetRowText(Record().m_pSklady->m_pBudovy, QStringLiteral("NazBudovy"),
                          warehouse.m_pBudovy->m_strNazBudovy);
            SetControlText(kNazBudovy, warehouse.m_pBudovy->m_strNazBudovy);
            SetControlText(kIdeSkladu, warehouse.m_strIdeSkladu);
        }
    }
    return exchanged;
}

// Fills the type, unit and nomenclature that go with a catalogue item. The item is read before the
// form's record is changed, so one that cannot be read changes nothing.
void CZdrojeProstrForm::TakeItem(long nProstr)
{
    CRsProstr& shown = *Record().m_pProstr;
    if (!ZyrIsSetKey(nProstr))
        return;
    CRsProstr item(shown.GetDatabase());
    item.Initialize();
    ResourcesUseLookup(item.m_pMJ);
    ResourcesUseLookup(item.m_pNomen);
    item.SetKeyFilter(nProstr);
    if (!item.Open() || item.IsEOF())
        return;
    shown.m_nTypuProstr = item.m_nTypuProstr;
    QelSetRowText(shown.m_pMJ, QStringLiteral("IdeMJ"), item.m_pMJ->m_strIdeMJ);
    SetControlText(kIdeMJ, item.m_pMJ->m_strIdeMJ);
    QelSetRowText(shown.m_pNomen, QStringLiteral("IdeNomen"), item.m_pNomen->m_strIdeNomen);
    SetControlText(kIdeNomen, item.m_pNomen->m_strIdeNomen);
    if (auto* combo = dynamic_cast<QComboBox*>(GetControl(kTypProstr))) {
        // The combo is searched by the type key in its item data. findData gives -1 for a type it
        // does not offer, and the selection then stays as it is.
        const int index = combo->findData(QVariant::fromValue(qlonglong(item.m_nTypuProstr)));
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
    // The kind's text beside the combo: capacity or consumption means.
    Record().RecalculateFields();
    // Reads m_varNazChar, so it must come after the recalculation.
    ShowComputed();
}

// Picking a unit settles the organisation field too, from the organisation joined to that unit. A
// key that finds no row leaves the typed organisation standing.
void CZdrojeProstrForm::TakeUnitOrganisation(long nOrgStrukt)
{
    if (!ZyrIsSetKey(nOrgStrukt))
        return;
    CRsOrgStrukt unit(Record().GetDatabase());
    unit.Initialize();
    ResourcesUseLookup(unit.m_pOrg);
    unit.SetKeyFilter(nOrgStrukt);
    if (!unit.Open() || unit.IsEOF())
        return;
    const QString name = unit.m_pOrg->m_strNazOrg;
    // Set on the resource's own organisation, not on the one joined to the unit, which
    // ValidateRecord fills from the control.
    QelSetRowText(Record().m_pOrg, QStringLiteral("NazOrg"), name);
    SetControlText(kNazOrg, name);
}

void CZdrojeProstrForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // Every view opened from here keeps the group the form was opened in.
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(m_context.CurSkupiny);
    // Called only once the parameter carries the group; in the other order the view would be
    // opened before the group was handed over.
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

// Nothing opens for an empty field, even if the row object exists, as there would be no related
// record to show.
void CZdrojeProstrForm::OpenRelatedRow(int nFieldId, int nTemplateId, int nCommand, CZyrRecordset* pRow)
{
    if (ControlText(nFieldId).isEmpty() || !GetRecordset() || !pRow)
        return;
    // The related row's node, or the form's for a row not stored yet.
    const long node = pRow->GetFieldTextByName(QStringLiteral("nUzlu")).toLong();
    // A row at node 12 opens there; one with 0 or no number takes the resource's own node. It is
    // set before OpenLinkedWithSet, so that it is in place for the opening.
    m_nNextNode = node > 0 ? node : Record().m_nUzlu;
    OpenLinkedWithSet(nTemplateId, nCommand, pRow);
}

// Commands answered here return true, also when nothing was opened, so the base class gets only
// the ids that no case takes.
bool CZdrojeProstrForm::OnCommand(int nId, qintptr argument)
{
    CRsAnZdrojeProstr* means = GetRecordset() ? &Record() : nullptr;
    switch (nId) {
    case kProstrVice:
        // The command id goes along so that a row handed back reaches ExchangeSingleControl under
        // it, where PickerOf turns it into the picker's.
        OpenRelatedRow(kNazProstr, kTplProstrForm, nId, means ? means->m_pProstr.get() : nullptr);
        return true;
    case kSkupinaVice:
        OpenRelatedRow(kIdeSkupiny, kTplSkupinyForm, nId, means ? means->m_pSkupiny.get() : nullptr);
        return true;
    case kOrgVice:
        OpenRelatedRow(kNazOrg, kTplOrgExtForm, nId, means ? means->m_pOrg.get() : nullptr);
        return true;
    case kZprVice:
        OpenRelatedRow(kNazOrgZpr, kTplOrgExtForm, nId, means ? means->m_pOrgZpr.get() : nullptr);
        return true;
    case kSkladVice:
        OpenRelatedRow(kNazSkladu, kTplSkladyForm, nId, means ? means->m_pSklady.get() : nullptr);
        return true;
    case kBudovaVice:
        OpenRelatedRow(kNazBudovy, kTplBudovyForm, nId, means ? means->m_pSklady->m_pBudovy.get() : nullptr);
        return true;
    case kSmlouvaVice:
        OpenRelatedRow(kIdeSmlouvy, kTplSmlouvyForm, nId, means ? means->m_pSmlouvy.get() : nullptr);
        return true;
    case kOrgStruktVice: {
        if (ControlText(kNazOrgStrukt).isEmpty() || !means)
            return true;
        // Pending edits are saved first, since the organisation key read below must belong to the
        // saved record; a failed save ends the command.
        if (GetState() != kBrowse && !SaveRecord())
            return true;
        const long org = Record().m_nOrg;
        QelGetParam()->SetCurOrg(org);
        // The organisation's node applies when it has one: 12 stays 12, while 0 falls back to the
        // resource's node.
        m_nNextNode = Record().m_pOrg->m_nUzlu > 0 ? Record().m_pOrg->m_nUzlu : Record().m_nUzlu;
        OpenRelated(kTplOrgStruktTreeOrg, false, nullptr);
        return true;
    }
    case kUcetniPolozka:
        OpenLinkedWithOwnSet(kTplEvidUctForm);
        return true;
    case kPopisStavu:
        OpenLinkedWithOwnSet(kTplZdrojeProstrPopisForm);
        return true;
    case kParametryZdrojeProstr:
        OpenLinkedWithOwnSet(kTplZdrojeProstrParForm);
        return true;
    case kKatalogovyList:
        // The document is requested by record keys, so pending edits are saved first and a failed
        // save ends the command.
        if (!means || (GetState() != kBrowse && !SaveRecord()))
            return true;
        // The key is tested after saving, and without one there is no catalogue item for the sheet
        // to describe.
        if (!ZyrIsSetKey(Record().m_nProstr)) {
            ZyrWarn(QStringLiteral("Není vyplněn název prostředku, katalogový list nemůže být vytvořen!"));
            return true;
        }
        {
            // The braces around this keep the object inside the case; C++ does not let the jump to
            // default pass its initialisation.
            CTrQelWrdProstr word(this);
            // Two different keys: the sheet describes the catalogue item, while the options are
            // preset from the resource.
            word.SetMeansKey(Record().m_nProstr);
            word.PresetOptions(Record().m_nAnZdroje);
            MarkCatalogueNode(word);
            word.Execute();
        }
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

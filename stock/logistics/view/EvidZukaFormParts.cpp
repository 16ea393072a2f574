/*
 * Builds the declaration tables that a form is put together from; no widget is made here except in
 * CompleteField, a factory that a declaration stores for later. Small helpers fill in single
 * declarations, the section functions gather these into vectors, and OnTab finally stamps a whole
 * section with its tab. The controls refer to each other by id alone: row names the control to
 * stand beside, follows the master, and picks the field a button fills. An id changed in one
 * declaration must therefore be changed in those that point at it, also across sections.
 * Everything is returned by value, so a form can alter its copy without touching another form.
 */
#include "stock/logistics/view/EvidZukaFormParts.h"

#include "framework/ui/controls/ZyrControls.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/logistics/view/LogisticsCb.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/LogisticsEd.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace EvidZukaParts {

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// Serves as the field factory in Complete. A factory gets nothing but the declaration, so the
// caption is put on the button here, and the new button is handed to the caller without a parent.
QWidget* CompleteField(const CZyrControlDecl& declaration)
{
    auto* button = new CJeStavAktBt;
    button->setText(declaration.label);
    return button;
}

// The person pickers open their list themselves: the person fields have no lookup of their own.
CZyrControlDecl PersonPicker(int id, int edit)
{
    // Leaves picks unset, which is the one difference from Picker; setting it would tie the button
    // to a lookup that the person field does not have.
    return {.id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove};
}

// A field that its master refills or clears.
CZyrControlDecl Following(CZyrControlDecl control, int master, L link)
{
    // The control came in by value, so the caller's declaration stays as it was and the call can
    // be nested straight into an initializer list. A master or link set earlier is overwritten.
    control.follows = master;
    control.link = link;
    return control;
}

} // namespace

// Carries an id and a place but no column, pick or detail template, so the declaration alone does
// not say what a click does; the code that handles the id does.
CZyrControlDecl Button(int id, const char* label, int row)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = label, .row = row, .resize = R::RightMove};
}

// The edit id is used twice: as row it puts the button beside the field, as picks it names the
// field whose lookup opens. The two have to be the same field for the "..." to make sense to the
// user.
CZyrControlDecl Picker(int id, int edit)
{
    return {
        .id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove, .picks = edit};
}

// The row also decides how the field resizes. With row 0 it starts a row of its own and stretches
// to the right; beside another control it only moves, so that the two do not grow over each other.
// In Branch, PSC2 is given no row and stretches, while Misto2 is given kPSC2 and moves.
CZyrControlDecl Plain(int id, const char* column, const char* label, int row)
{
    return {.id = id,
            .field = ZyrEditField,
            .column = column,
            .label = label,
            .row = row,
            .resize = row ? R::RightMove : R::Right};
}

// The id and the column are fixed, so the forms differ only in caption and position, and code that
// looks for the check box finds it under the same id in each of them. It goes through
// CompleteField because a standard field would lack the click behaviour of CJeStavAktBt.
CZyrControlDecl Complete(const char* label, int row)
{
    return {.id = kJeStavAktDokl,
            .field = CompleteField,
            .column = "JeStavAkt",
            .label = label,
            .row = row,
            .resize = R::RightMove};
}

// The date stands on the identifier's row through its id, so the two belong together: a form that
// drops the identifier has to give the date another row.
std::vector<CZyrControlDecl> Identity(const char* identifierLabel, const char* dateLabel)
{
    return {
        {.id = kIdeEvidDokl, .field = QelField<QE::IdeEvidDokl>, .column = "IdeEvidDokl", .label = identifierLabel},
        {.id = kDatEvidDokl,
         .field = ZyrDateField,
         .column = "DatEvidDokl",
         .label = dateLabel,
         .row = kIdeEvidDokl,
         .resize = R::RightMove},
    };
}

// Binds to IdeEvidDokl2 and DatEvidDokl2, the document's own columns for the request, which are
// separate from the IdeEvidDokl and DatEvidDokl of Identity; a form can therefore show both
// sections at once. The required value is passed on unchanged and concerns the identifier only;
// the date has no such demand here.
std::vector<CZyrControlDecl> Request(int required)
{
    return {
        {.id = kIdePozOss,
         .field = QelField<QE::IdePozOSS>,
         .column = "IdeEvidDokl2",
         .label = "Ident. požad. OSS:",
         .required = required},
        {.id = kDatEvidDoklZdroj,
         .field = ZyrDateField,
         .column = "DatEvidDokl2",
         .label = "Datum pož. OSS:",
         .row = kIdePozOss,
         .resize = R::RightMove},
        Button(kPozadavekVice, "O požadavku OSS více", kIdePozOss),
    };
}

// The unit and the three address fields follow the OSS, so a change of the OSS reaches them,
// whereas a change of the unit leaves the address alone. The period takes four controls but only
// two columns: the date and the time control from are both bound to DatZac, those to are both
// bound to DatKon. Each pair edits one value, so neither half may be treated as a column of its
// own.
std::vector<CZyrControlDecl> Oss()
{
    return {
        {.id = kNazOrgOss, .field = QelField<QS::NazOrgOss>, .column = "NazOrg1", .label = "OSS:", .resize = R::Right},
        Button(kOssVice, "O OSS více", kNazOrgOss),
        {.id = kNazOrgOjOss,
         .field = QelField<QS::NazOrgOjOss>,
         .column = "NazOrgStrukt1",
         .label = "OJ OSS:",
         .follows = kNazOrgOss,
         .link = L::Linked,
         .resize = R::Right},
        Button(kOjOssVice, "O OJ OSS více", kNazOrgOjOss),
        Following(Plain(kUlice1, "Ulice1", "Adresa:"), kNazOrgOss, L::Linked),
        Following(Plain(kPSC1, "PSC1"), kNazOrgOss, L::Linked),
        Following(Plain(kMisto1, "Misto1", "", kPSC1), kNazOrgOss, L::Linked),
        Plain(kPozn, "Pozn", "Poznámka:"),
        {.id = kDatZacDokl, .field = QelField<QE::DatZac>, .column = "DatZac", .label = "Datum od:"},
        {.id = kDatZacHod,
         .field = QelField<QE::DatZacHod>,
         .column = "DatZac",
         .label = "Čas od:",
         .row = kDatZacDokl,
         .resize = R::RightMove},
        {.id = kDatKonDokl, .field = QelField<QE::DatKon>, .column = "DatKon", .label = "Datum do:"},
        {.id = kDatKonHodDokl,
         .field = QelField<QE::DatKonHod>,
         .column = "DatKon",
         .label = "Čas do:",
         .row = kDatKonDokl,
         .resize = R::RightMove},
    };
}

// The branch's organisation and address follow the branch, the organisation being shown only. The
// contact person's name, identifier, connection and function carry no link in this table, so it
// does not by itself make them change with the branch.
std::vector<CZyrControlDecl> Branch(bool manager)
{
    // Fixes the master to the branch for the fields wrapped in it. Following overwrites follows
    // and link, so wrapping is enough and the inner declarations leave them out.
    const auto fromBranch = [](CZyrControlDecl control) { return Following(control, kNazOrgStruktPob, L::Linked); };
    std::vector<CZyrControlDecl> controls{
        {.id = kNazOrgStruktPob,
         .field = QelField<QS::NazOrgStruktPob>,
         .column = "NazOrgStrukt2",
         .label = "Pobočka:",
         .resize = R::Right},
        Button(kPobVice, "O pob. více", kNazOrgStruktPob),
        fromBranch({.id = kNazOrg2,
                    .field = QelShownOnlyMember<QE::NazOrg2>,
                    .column = "NazOrg2",
                    .label = "Organ. pob.:",
                    .resize = R::Right}),
        Button(kOrgPobVice, "O org. pob. více", kNazOrg2),
        fromBranch(Plain(kUlice2, "Ulice2", "Adresa:")),
        fromBranch(Plain(kPSC2, "PSC2")),
        fromBranch(Plain(kMisto2, "Misto2", "", kPSC2)),
        {.id = kNazOsoby2,
         .field = QelField<QE::NazOsoby2>,
         .column = "NazOsoby2",
         .label = "Osoba pob.:",
         .resize = R::Right},
        PersonPicker(kPickNazOsoby2, kNazOsoby2),
        Button(kOsoba2Vice, "O osobě více", kNazOsoby2),
        Plain(kIdeOsoby2, "IdeOsoby2", "Ident. osoby:"),
        Plain(kKodSpoje2, "KodSpoje2", "", kIdeOsoby2),
        Plain(kNazFunkce2, "NazFunkce2", "Funkce:"),
    };
    // Without a manager the table ends at the contact person, and the NazOsoby3, IdeOsoby3,
    // KodSpoje3 and NazFunkce3 columns have no control from this section.
    if (!manager)
        return controls;
    // Repeats the contact person's layout with the ids and columns ending in 3: name with picker
    // and detail button, identifier with connection beside it, then function. A change to one
    // block usually has its counterpart in the other.
    controls.insert(controls.end(), {
                                        {.id = kNazOsoby3,
                                         .field = QelField<QE::NazOsoby3>,
                                         .column = "NazOsoby3",
                                         .label = "Manažer:",
                                         .resize = R::Right},
                                        PersonPicker(kPickNazOsoby3, kNazOsoby3),
                                        Button(kOsoba3Vice, "O manažeru více", kNazOsoby3),
                                        Plain(kIdeOsoby3, "IdeOsoby3", "Ident. manažera:"),
                                        Plain(kKodSpoje3, "KodSpoje3", "", kIdeOsoby3),
                                        Plain(kNazFunkce3, "NazFunkce3", "Funkce manažera:"),
                                    });
    return controls;
}

// The columns carry the EvidDoklOsoby prefix because they belong to the person's record, not to
// the document's. The prefix is also what tells EvidDoklOsoby.NazOrgStrukt1 here from the
// document's NazOrgStrukt1 in Oss. The list place stands last and is the one control that resizes
// to the bottom right, so the list takes the space that the fields above leave.
std::vector<CZyrControlDecl> Persons()
{
    return {
        {.id = kNazOrgStruktPov1,
         .field = QelField<QS::NazOrgStruktPov1>,
         .column = "EvidDoklOsoby.NazOrgStrukt1",
         .label = "OJ pov. osob:",
         .resize = R::Right},
        {.id = kNazOrgStruktPov2,
         .field = QelField<QS::NazOrgStruktPov2>,
         .column = "EvidDoklOsoby.NazOrgStrukt2",
         .label = "OJ2 pov. osob:",
         .resize = R::Right},
        {.id = kNazOsobyPov,
         .field = QelField<QE::NazOsobyPov>,
         .column = "EvidDoklOsoby.NazOsoby",
         .label = "Pověř. osoba:",
         .resize = R::Right},
        PersonPicker(kPickNazOsobyPov, kNazOsobyPov),
        Button(kOsobaPovVice, "O osobě více", kNazOsobyPov),
        Plain(kIdeOsobyPov, "EvidDoklOsoby.IdeOsoby", "", kNazOsobyPov),
        {.id = kPorCisOsobyPov,
         .field = ZyrLongField,
         .column = "EvidDoklOsoby.PorCisEvidDoklOsoby",
         .label = "Poř. os.:"},
        Button(kNovaOsobaPov, "Nová pov. osoba", kPorCisOsobyPov),
        Plain(kKodSpojePov, "EvidDoklOsoby.KodSpoje", "Spojení:"),
        {.id = kEvidDoklOsobyPlace, .field = ZyrListPlaceField, .resize = R::BottomRight},
    };
}

// The flag switches the name and the identifier together, so that the store cannot be typed
// through one while the other is locked. The code and the area keep the same field either way.
std::vector<CZyrControlDecl> Store(bool picker)
{
    // Without the picker the store is the resource's and is only shown.
    std::vector<CZyrControlDecl> controls{
        {.id = kNazSkladu,
         .field = picker ? QelField<QE::NazSkladu> : QelReadOnlyMember<QE::NazSkladu>,
         .column = "Sklady.NazSkladu",
         .label = "Sklad:",
         .resize = R::Right},
    };
    // Goes in right after the name and before the detail button, which gives the order that Items
    // uses too: field, picker, detail button.
    if (picker)
        controls.push_back(Picker(kPickSkladu, kNazSkladu));
    // The detail button names its target in more: the form template and the field that tells which
    // record is meant. The buttons made by Button have no such target.
    controls.insert(controls.end(),
                    {
                        {.id = kSkladVice,
                         .field = ZyrCommandButtonField,
                         .label = "O skladu více",
                         .row = kNazSkladu,
                         .resize = R::RightMove,
                         .more = {.templateId = kTplSkladyForm, .field = kNazSkladu, .itsNode = true}},
                        {.id = kIdeSkladu,
                         .field = picker ? QelField<QE::IdeSkladu> : QelReadOnlyMember<QE::IdeSkladu>,
                         .column = "Sklady.IdeSkladu",
                         .label = "Ident. skladu:",
                         .resize = R::RightMove},
                        {.id = kKodSkladuZuka,
                         .field = QelField<QL::KodSkladuOrEmpty>,
                         .column = "Sklady.KodSkladu",
                         .label = "",
                         .row = kIdeSkladu,
                         .resize = R::RightMove},
                        {.id = kPlocha, .field = ZyrLongField, .column = "EvidDoklPol.Plocha", .label = "Plocha [m2]:"},
                    });
    return controls;
}

// The means, its type, the unit and the resource come from joined tables, hence the Prostr, Typy,
// MJ and AnZdroje prefixes; only the quantity is a column of EvidDoklPol itself. Four buttons
// share the row of the resource identifier, in the order in which they are listed.
std::vector<CZyrControlDecl> Items(std::vector<CZyrControlDecl> own)
{
    std::vector<CZyrControlDecl> controls{
        {.id = kNazProstr,
         .field = QelField<QE::NazPozProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .resize = R::Right},
        Picker(kPickProstr, kNazProstr),
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .row = kNazProstr,
         .resize = R::RightMove,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr, .itsNode = true}},
        {.id = kTypProstr,
         .field = QelField<QE::NazTypu>,
         .column = "Typy.NazTypu",
         .label = "Typ prostředku:",
         .resize = R::Right},
        {.id = kMnoPol, .field = QelField<QE::Mno>, .column = "EvidDoklPol.Mno", .label = "Množství:"},
        {.id = kIdeMJ,
         .field = QelField<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .label = "MJ:",
         .row = kMnoPol,
         .resize = R::RightMove},
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeAnZdrojeProstrZuka>,
         .column = "AnZdroje.IdeAnZdroje",
         .label = "Ident.zdr.:"},
        Picker(kPickIdeProstr, kIdeAnZdroje),
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O zdroji více",
         .row = kIdeAnZdroje,
         .resize = R::RightMove,
         .more = {.templateId = kTplZdrojeProstrForm, .field = kIdeAnZdroje, .itsNode = true}},
        Button(kParametryZdrojeProstr, "Parametry zdroje", kIdeAnZdroje),
        Button(kNovaPolozkaDokl, "Nový prostředek", kIdeAnZdroje),
    };
    // The form's own controls go between the item fields and the list, so the list place stays
    // last. Items(Store(true)) gives 11 item controls, 6 of the store and the list place, 18 in
    // all; with Store(false) the picker is missing and there are 17.
    controls.insert(controls.end(), own.begin(), own.end());
    controls.push_back({.id = kEvidDoklPolPlace, .field = ZyrListPlaceField, .resize = R::BottomRight});
    return controls;
}

// Collects pairs of id and caption and leaves the layout to StockButtonRow, so the order of the
// pairs is the order of the buttons. There are 4 fixed ones, 3 more with attachments, then the
// form's own: with attachments and two own buttons the row has 9. The pairs copy the caption
// pointers, not the text, so own captions are best given as literals.
std::vector<CZyrControlDecl> Buttons(int wordButton, const char* wordLabel, bool attachments,
                                     const std::vector<std::pair<int, const char*>>& own)
{
    std::vector<std::pair<int, const char*>> buttons{
        {wordButton, wordLabel},
        {kInsertPdf, "Vložit pdf dokument"},
        {kShowPdf, "Zobrazit pdf dokument"},
        {kRemovePdf, "Odstranit pdf dokument"},
    };
    if (attachments)
        buttons.insert(buttons.end(), {{kInsertAttachments, "Vložit pdf příloh"},
                                       {kShowAttachments, "Zobrazit pdf příloh"},
                                       {kRemoveAttachments, "Odstranit pdf příloh"}});
    buttons.insert(buttons.end(), own.begin(), own.end());
    return StockButtonRow(buttons);
}

// None of the section functions sets a tab, so a section must pass through here to get one. Every
// control receives the same number, list places included, and a tab set before is overwritten;
// controls meant for another tab have to be joined afterwards.
std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls)
{
    for (CZyrControlDecl& control : controls)
        control.tab = tab;
    return controls;
}

} // namespace EvidZukaParts

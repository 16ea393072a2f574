/*
 * Builds the declarations of the plan chapters that list resources of forces, means and services,
 * and hands each to CKpObjDeclForm, which gets its controls, boxes, lookups and overview lists as
 * plain data. Each builder collects rows with Append and fills a CDecl; the chapters bound to a
 * group then pass through WithGroup, which adds the group picker. ByPurpose and Reports are shared
 * skeletons that differ only by their arguments. Control ids and the columns Log001 to Log020,
 * Int001 and Char001 are reused between chapters with different meanings, so a pairing holds only
 * inside its own builder.
 */
#include "plan/forms/view/KpObjZdrojeForms.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "plan/documents/view/KodSestavy.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

using F = CKpObjDeclForm;
using Rows = std::vector<CZyrControlDecl>;

// The radio buttons of the grouping and of the sort order.
constexpr int kGroupings[] = {6765, 6766, 6771, 6772};
// Captions take these ids by position and may be fewer than four. ServicesByGroup passes three
// sort captions, so 6783 gets no button there; Forces passes three groupings and leaves out 6772.
constexpr int kSorts[] = {6780, 6781, 6782, 6783};

// Shared by ByPurpose and Reports. The group must match exactly, while the text parts beside it
// use Contains. The control it reads belongs to the group picker, so a declaration with this part
// has to go through WithGroup.
const SKpFilterPart kGroupPart{.control = kIdeSkupiny, .column = "Skupiny.IdeSkupiny", .kind = EKpFilterPart::Equals};

// The report kinds of the form's dialog.
template <int Group> QWidget* ReportKindField(const CZyrControlDecl& declaration)
{
    // The builder receives only the declaration, so the group comes in as a template argument.
    // Reports passes its own dialog id, which gives each report chapter its own set of report
    // kinds.
    auto* combo = new CKodSestavyCb(declaration.column);
    combo->SetGroup(Group);
    return combo;
}

// Copies the rows to the end, so the order of the Append calls is the order of the controls in the
// declaration. The second argument must not be the same vector as the first, because insert may
// not take a range from the vector it grows.
void Append(Rows& rows, const Rows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

// Used for the grouping and for the sort order alike. Both bind to Int001, so a form can have one
// of the two sets but not both.
Rows Grouping(std::initializer_list<const char*> captions, const int* ids)
{
    std::vector<std::pair<int, const char*>> buttons;
    // The size before the insertion is the index of the next id: with kGroupings the third caption
    // finds size 2 and gets 6771. The pointer carries no length, so more captions than ids would
    // read past the array.
    for (const char* caption : captions)
        buttons.emplace_back(ids[buttons.size()], caption);
    // One column for the whole set, as the buttons are alternatives of a single stored choice.
    return F::Radios(buttons, "Int001");
}

// The five quantities of the resources, control 6616 + i on Log008 + i.
Rows Quantities()
{
    // Captions and columns run in parallel by index, and the ids must stay consecutive. For i = 3
    // the row is control 6619 on Log011 with the caption about the current amount for own tasks.
    static constexpr const char* kCaptions[] = {
        "Zobrazit max. množství pro externí úkoly ?",       "Zobrazit pož. množství pro externí úkoly ?",
        "Zobrazit smluvní množství pro externí úkoly ?",    "Zobrazit aktuální množství pro vlastní úkoly ?",
        "Zobrazit požadované množství pro vlastní úkoly ?",
    };
    // A form that appends these rows has Log008 to Log012 taken and must not bind another flag to
    // them.
    static const char* const kColumns[] = {"Log008", "Log009", "Log010", "Log011", "Log012"};
    Rows rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(F::Flag(6616 + i, kColumns[i], kCaptions[i]));
    return rows;
}

// The overview button in its box "Zdroje".
Rows OverviewButton(const char* caption)
{
    // The button id is the same for forces, means and services. Which list it opens is set by the
    // entry in the form's overviews with this button, so a form that adds the button needs that
    // entry, and also kResourcesBox among its groups.
    return {F::Button(kZdrojeSil, caption, kCtrlRegisterGroup)};
}

// Captions hold Czech letters and arrive as plain char pointers, so they are decoded as UTF-8
// explicitly.
CZyrGroupDecl Group(int id, const char* caption, EZyrResize resize = EZyrResize::None)
{
    return {.id = id, .caption = QString::fromUtf8(caption), .resize = resize};
}

// This box and the next are copied into the declarations when a form is constructed. They are set
// up at program start, so a form must not be constructed as a global object of another source
// file, where they might not be initialised yet.
const CZyrGroupDecl kResourcesBox{.id = kCtrlRegisterGroup, .caption = QStringLiteral("Zdroje")};
const CZyrGroupDecl kGroupBox{.id = kCtrlGroupGroup, .caption = QStringLiteral("Vyberte skupinu krizového řízení")};

// Plain list of forces without a group picker: the group is only printed, by the flags on Log019
// and Log020.
F::CDecl Forces()
{
    // The order here follows the form, not the column numbers. The column decides where a value is
    // stored, so moving a row is harmless to stored chapters, but changing its column would make
    // them show another flag's value.
    Rows rows{
        F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
        F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
        F::Flag(6608, "Log019", "Zobrazit ident. skupiny ?"),
        F::Flag(6635, "Log020", "Zobrazit název skupiny ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
        F::Flag(6627, "Log004", "Zobrazit název org. jednotky ?"),
        F::Flag(6622, "Log005", "Zobrazit název funkce ?"),
        F::Flag(6643, "Log006", "Zobrazit jméno a příjmení osoby ?"),
        F::Flag(6607, "Log007", "Zobrazit identifikátor osoby ?"),
    };
    Append(rows, Quantities());
    // Continues at Log013, after the five columns used by the quantities.
    Append(rows, {F::Flag(6629, "Log013", "Zobrazit název pracoviště ?"),
                  F::Flag(6602, "Log014", "Zobrazit adresu pracoviště ?"),
                  F::Flag(6667, "Log017", "Jenom zdroje se zpracovatelem ?")});
    // Three captions only; the fourth grouping, by type, exists for means and services.
    Append(rows, Grouping({"Bez seskupení", "Seskupit podle dodavatele", "Seskupit podle krajů a orp"}, kGroupings));
    Append(rows, OverviewButton("Přehled zdrojů sil ..."));
    Append(rows, F::TextButtons());
    // The overview has no filter parts, so nothing typed on this form narrows the list it opens.
    return {.dialogId = CKpObjZdrojeSilyForm::kDialog,
            .kind = 29,
            .controls = rows,
            .groups = {Group(kCtrlPartsGroup, "Které části zdrojů sil a jak je vygenerovat do dokumentu MS Word ?"),
                       kResourcesBox},
            .lookups = kKpLookupZpr,
            .overviews = {{.button = kZdrojeSil, .templateId = kTplZdrojeSilyList}}};
}

// Close to Forces but not interchangeable with it: control 6627 for the organisational unit is
// bound to Log018 here, because Log004 holds the type of the means.
F::CDecl Means()
{
    Rows rows{
        F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
        F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
        F::Flag(6608, "Log019", "Zobrazit ident. skupiny ?"),
        F::Flag(6635, "Log020", "Zobrazit název skupiny ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
        F::Flag(6627, "Log018", "Zobrazit název org. jednotky ?"),
        F::Flag(6661, "Log004", "Zobrazit typ prostředku ?"),
        F::Flag(6632, "Log005", "Zobrazit název prostředku ?"),
        F::Flag(6664, "Log006", "Zobrazit uživatelský kód ?"),
        F::Flag(6612, "Log007", "Zobrazit SKP ?"),
    };
    Append(rows, Quantities());
    Append(rows,
           {F::Flag(6634, "Log013", "Zobrazit název skladu ?"), F::Flag(6603, "Log014", "Zobrazit adresu skladu ?"),
            F::Flag(6667, "Log017", "Jenom zdroje se zpracovatelem ?")});
    Append(rows, Grouping({"Bez seskupení", "Seskupit podle dodavatele", "Seskupit podle krajů a orp",
                           "Seskupit podle typu prostředku"},
                          kGroupings));
    // These two texts are stored with the chapter in Char001 and Char002 and also narrow the
    // overview list. They sit in the same box as the overview button for that reason.
    Append(rows, {{.id = kIdeAnZdroje,
                   .field = F::PlainEdit,
                   .column = QStringLiteral("Char001"),
                   .label = QStringLiteral("Ident. zdroje:"),
                   .group = kCtrlRegisterGroup},
                  {.id = kUzivRozlis,
                   .field = F::PlainEdit,
                   .column = QStringLiteral("Char002"),
                   .label = QStringLiteral("Uživ. rozliš.:"),
                   .group = kCtrlRegisterGroup}});
    Append(rows, OverviewButton("Přehled zdrojů věcných prostředků ..."));
    Append(rows, F::TextButtons());
    // The filter parts name the controls of the two edits above, so an id changed in one place
    // must be changed in both. Contains lets a fragment match: "12" typed as the identifier also
    // finds a resource with "A125".
    return {.dialogId = CKpObjZdrojeProstrForm::kDialog,
            .kind = 30,
            .controls = rows,
            .groups = {Group(kCtrlPartsGroup,
                             "Které části zdrojů věcných prostředků a jak je vygenerovat do dokumentu MS Word ?"),
                       kResourcesBox},
            .lookups = kKpLookupZpr,
            .overviews = {
                {.button = kZdrojeSil,
                 .templateId = kTplZdrojeProstrList,
                 .parts = {{.control = kIdeAnZdroje, .column = "AnZdroje.IdeAnZdroje", .kind = EKpFilterPart::Contains},
                           {.control = kUzivRozlis, .column = "Prostr.UzivRozlis", .kind = EKpFilterPart::Contains}}}}};
}

// Services take neither the quantities nor the flags for the group and the organisational unit, so
// Log008 to Log012 and Log018 to Log020 stay unbound in this chapter.
F::CDecl Services()
{
    Rows rows{
        F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
        F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
        F::Flag(6663, "Log004", "Zobrazit typ sluzby ?"),
        F::Flag(6636, "Log005", "Zobrazit název služby ?"),
        F::Flag(6664, "Log006", "Zobrazit uživatelský kód ?"),
        F::Flag(6612, "Log007", "Zobrazit SKP ?"),
        F::Flag(6629, "Log013", "Zobrazit název pracoviště ?"),
        F::Flag(6602, "Log014", "Zobrazit adresu pracoviště ?"),
        F::Flag(6667, "Log017", "Jenom zdroje se zpracovatelem ?"),
    };
    // The fourth caption falls on 6772, the same button and stored choice that Means uses for its
    // own type.
    Append(rows, Grouping({"Bez seskupení", "Seskupit podle dodavatele", "Seskupit podle krajů a orp",
                           "Seskupit podle typu služby"},
                          kGroupings));
    Append(rows, OverviewButton("Přehled zdrojů služeb ..."));
    Append(rows, F::TextButtons());
    return {.dialogId = CKpObjZdrojeSluzbyForm::kDialog,
            .kind = 31,
            .controls = rows,
            .groups = {Group(kCtrlPartsGroup, "Které části zdrojů služeb a jak je vygenerovat do dokumentu MS Word ?"),
                       kResourcesBox},
            .lookups = kKpLookupZpr,
            .overviews = {{.button = kZdrojeSil, .templateId = kTplZdrojeSluzbyList}}};
}

// A member with the group picker in its box: the group's lookup is shown and a typed identifier must name a group.
F::CDecl WithGroup(F::CDecl decl, int groupBox)
{
    // The picker's rows go before the member's own, so the group comes first in the declaration.
    // The box itself is not added here: the caller must already have the groupBox id among its
    // groups, as kGroupBox or as a box that the picker shares with other controls.
    Rows rows = F::GroupPicker(groupBox);
    Append(rows, decl.controls);
    decl.controls = rows;
    // Added to the lookups the caller has set; a plain assignment would drop kKpLookupZpr.
    decl.lookups |= kKpLookupSkupiny;
    decl.codeListChecks.push_back(kIdeSkupiny);
    // Ties the picker's details button to the identifier field and opens the group's form on the
    // row of that group.
    decl.moreAbouts.push_back(
        {.button = kSkupinaVice, .field = kIdeSkupiny, .templateId = kTplSkupinyForm, .row = EKpRowOf::Group});
    return decl;
}

// Unlike Forces, this chapter binds Log008 to the person's address and Log009 to the notes, so
// Quantities() cannot be appended here. The one amount it offers, control 6619, keeps the column
// Log011 that it has there.
F::CDecl ForcesByGroup()
{
    Rows rows{
        F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
        F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
        F::Flag(6627, "Log004", "Zobrazit název org. jednotky ?"),
        F::Flag(6602, "Log014", "Zobrazit adresu pracoviště ?"),
        F::Flag(6658, "Log017", "Zobrazit spojení na pracoviště ?"),
        F::Flag(6622, "Log005", "Zobrazit název funkce ?"),
        F::Flag(6643, "Log006", "Zobrazit jméno a příjmení osoby ?"),
        F::Flag(6607, "Log007", "Zobrazit identifikátor osoby ?"),
        F::Flag(6601, "Log008", "Zobrazit adresu osoby ?"),
        F::Flag(6656, "Log016", "Zobrazit spojení na osobu ?"),
        F::Flag(6619, "Log011", "Zobrazit aktuální množství ?"),
        F::Flag(6620, "Log018", "Zobrazit oprávnění ?"),
        F::Flag(6778, "JeSpojRadky", "Každé spojení na novém řádku ?"),
        F::Flag(6667, "Log009", "Zobrazit poznámky ve spojení ?"),
    };
    // Here Int001 holds the sort order instead of a grouping. The fourth choice, the order within
    // the group, makes sense because the chapter prints one chosen group.
    Append(rows, Grouping({"Třídít podle názvu zdroje", "Třídit podle názvu organizace", "Třídit podle příjmení osoby",
                           "Třídit podle pořadí ve skupině"},
                          kSorts));
    Append(rows, F::TextButtons());
    // The picker has the box kGroupBox to itself, hence kCtrlGroupGroup both in the groups and as
    // the argument. There is no overview button, so kResourcesBox is left out too.
    return WithGroup(
        {.dialogId = CKpObjZdrojeSilySkupForm::kDialog,
         .kind = 32,
         .controls = rows,
         .groups = {kGroupBox,
                    Group(kCtrlPartsGroup, "Které části zdrojů sil a jak je vygenerovat do dokumentu MS Word ?")},
         .lookups = kKpLookupZpr},
        kCtrlGroupGroup);
}

// Same pattern as ForcesByGroup with the service's type and name in place of the person. Log018
// means the contractual level here, but the authorisation there.
F::CDecl ServicesByGroup()
{
    Rows rows{
        F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
        F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
        F::Flag(6663, "Log004", "Zobrazit typ služby ?"),
        F::Flag(6636, "Log005", "Zobrazit název služby ?"),
        F::Flag(6602, "Log014", "Zobrazit adresu pracoviště ?"),
        F::Flag(6658, "Log017", "Zobrazit spojení na pracoviště ?"),
        F::Flag(6778, "JeSpojRadky", "Každé spojení na novém řádku ?"),
        F::Flag(6613, "Log018", "Zobrazit smluvní úroveň ?"),
    };
    // Three captions, as there is no sorting by the order within the group for services.
    Append(rows, Grouping({"Třídít podle názvu zdroje", "Třídit  podle názvu organizace", "Třídit  podle názvu služby"},
                          kSorts));
    Append(rows, F::TextButtons());
    return WithGroup(
        {.dialogId = CKpObjZdrojeSluzbySkupForm::kDialog,
         .kind = 37,
         .controls = rows,
         .groups = {kGroupBox,
                    Group(kCtrlPartsGroup, "Které části zdrojů služby a jak je vygenerovat do dokumentu MS Word ?")},
         .lookups = kKpLookupZpr},
        kCtrlGroupGroup);
}

// The organisation's and the resource's name can each be printed at the start or at the end, so
// each has two independent flags: Log003 and Log007 for the organisation, Log019 and Log020 for
// the resource. Control 6640 is therefore on Log019 and not on Log002, which holds the
// organisation's address. No sort order is offered, and Int001 stays unbound.
F::CDecl ForceContacts()
{
    Rows rows{
        F::Flag(6640, "Log019", "Zobrazit název zdroje (roli) na začátku ?"),
        F::Flag(6625, "Log003", "Zobrazit název organizace na začátku ?"),
        F::Flag(6655, "Log001", "Zobrazit spojení na organizaci ?"),
        F::Flag(6600, "Log002", "Zobrazit adresu organizace ?"),
        F::Flag(6628, "Log013", "Zobrazit název pracoviště ?"),
        F::Flag(6658, "Log017", "Zobrazit spojení na pracoviště ?"),
        F::Flag(6602, "Log014", "Zobrazit adresu pracoviště ?"),
        F::Flag(6643, "Log006", "Zobrazit jméno a příjmení osoby ?"),
        F::Flag(6656, "Log016", "Zobrazit spojení na osobu ?"),
        F::Flag(6601, "Log008", "Zobrazit adresu osoby ?"),
        F::Flag(6651, "Log018", "Zobrazit poznámku k osobě ?"),
        F::Flag(6622, "Log005", "Zobrazit název funkce ?"),
        F::Flag(6627, "Log004", "Zobrazit název org. jednotky ?"),
        F::Flag(6626, "Log007", "Zobrazit název organizace na konci ?"),
        F::Flag(6642, "Log020", "Zobrazit název zdroje (roli) na konci ?"),
        F::Flag(6657, "Log009", "Zobrazit poznámku ke spojení ?"),
    };
    Append(rows, F::TextButtons());
    return WithGroup(
        {.dialogId = CKpObjZdrojeSilySpojForm::kDialog,
         .kind = 44,
         .controls = rows,
         .groups = {kGroupBox,
                    Group(kCtrlPartsGroup, "Které části zdrojů sil a jak je vygenerovat do dokumentu MS Word ?")},
         .lookups = kKpLookupZpr},
        kCtrlGroupGroup);
}

// The purpose-of-use members: the group and the code in the box of which resources, the flags in the box of their
// parts.
F::CDecl ByPurpose(int dialog, long kind, const char* resources, const char* parts, Rows flags, int listTemplate,
                   const char* overview)
{
    // The flags come by value, so this changes only the local copy. It must run before they are
    // appended to the rows, since Append copies them; later changes would not reach the
    // declaration.
    for (CZyrControlDecl& flag : flags)
        flag.group = kCtrlListGroup;
    // The code can be typed or picked. The button names the edit in its row member, which places
    // it on the same line. Char001 holds the purpose code here, while in Means it holds the
    // resource identifier and in Reports the organisation's name.
    Rows rows{{.id = kIdeUcelUziti,
               .field = F::PlainEdit,
               .column = QStringLiteral("Char001"),
               .label = QStringLiteral("Kód PKW:"),
               .group = kCtrlPartsGroup},
              {.id = kPickUcelUziti,
               .field = ZyrCommandButtonField,
               .label = QStringLiteral("..."),
               .group = kCtrlPartsGroup,
               .row = kIdeUcelUziti}};
    Append(rows, flags);
    Append(rows, OverviewButton(overview));
    Append(rows, F::TextButtons());
    // The list opened by the button is narrowed by the group and by the purpose code. Only the
    // group is entered among the code list checks, by WithGroup; the code is not, and it is
    // compared with Contains, so a part of a code can be used. The picker writes the IdeUcelUziti
    // of the chosen row back to the edit. The group picker shares the box kCtrlPartsGroup with the
    // code, so that id is passed on at the end.
    return WithGroup({.dialogId = dialog,
                      .kind = kind,
                      .controls = rows,
                      .groups = {Group(kCtrlPartsGroup, resources, EZyrResize::Right),
                                 Group(kCtrlListGroup, parts, EZyrResize::Right), kResourcesBox},
                      .lookups = kKpLookupZpr,
                      .overviews = {{.button = kZdrojeSil,
                                     .templateId = listTemplate,
                                     .parts = {kGroupPart,
                                               {.control = kIdeUcelUziti,
                                                .column = "UcelUziti.IdeUcelUziti",
                                                .kind = EKpFilterPart::Contains}}}},
                      .codePickers = {{.button = kPickUcelUziti,
                                       .field = kIdeUcelUziti,
                                       .templateId = kTplUcelUzitiList,
                                       .column = "UcelUziti.IdeUcelUziti",
                                       .sort = "IdeUcelUziti",
                                       .pickedColumn = "IdeUcelUziti"}}},
                     kCtrlPartsGroup);
}

// Only the flags and texts are given here. The controlling workplace is control 6629 on Log016,
// whereas ServicesByPurpose uses 6630 for it and keeps 6629 for the workplace on Log013.
F::CDecl MeansByPurpose()
{
    return ByPurpose(CKpObjZdrojeProstrUcelUziForm::kDialog, 48,
                     "Které zdroje věcných prostředků vygenerovat do dokumentu MS Word ?",
                     "Které části zdrojů věcných prostředků vygenerovat do dokumentu MS Word ?",
                     {
                         F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
                         F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
                         F::Flag(6619, "Log011", "Zobrazit aktuální množství pro vlastní úkoly ?"),
                         F::Flag(6644, "Log019", "Zobrazit parametry prostředku ?"),
                         F::Flag(6645, "Log020", "Zobrazit parametry zdroje ?"),
                         F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
                         F::Flag(6627, "Log018", "Zobrazit název org. jednotky ?"),
                         F::Flag(6634, "Log013", "Zobrazit název skladu ?"),
                         F::Flag(6629, "Log016", "Zobrazit název řídícího pracoviště ?"),
                         F::Flag(6666, "Log017", "Zobrazit je-li železniční doprava ?"),
                     },
                     kTplZdrojeProstrList, "Přehled zdrojů věcných prostředků ...");
}

// Controls 6616 and 6618 keep the columns Log008 and Log010 they have in Quantities(), but with
// captions of their own, so they are declared one by one.
F::CDecl ServicesByPurpose()
{
    return ByPurpose(CKpObjZdrojeSluzbyUcelUziForm::kDialog, 49,
                     "Které zdroje služeb vygenerovat do dokumentu MS Word ?",
                     "Které části zdrojů služeb vygenerovat do dokumentu MS Word ?",
                     {
                         F::Flag(6640, "Log002", "Zobrazit název zdroje ?"),
                         F::Flag(6609, "Log001", "Zobrazit ident. zdroje ?"),
                         F::Flag(6616, "Log008", "Zobrazit množství k dodání ?"),
                         F::Flag(6618, "Log010", "Zobrazit množství smluvní ?"),
                         F::Flag(6644, "Log019", "Zobrazit parametry služby ?"),
                         F::Flag(6625, "Log003", "Zobrazit název organizace ?"),
                         F::Flag(6629, "Log013", "Zobrazit název pracoviště ?"),
                         F::Flag(6630, "Log016", "Zobrazit název řídícího pracoviště ?"),
                         F::Flag(6666, "Log017", "Zobrazit je-li železniční doprava ?"),
                     },
                     kTplZdrojeSluzbyList, "Přehled zdrojů služeb prostředků ...");
}

// The report members: the report kind, for forces and means the processor's organisation, and the group.
template <int Dialog>
F::CDecl Reports(long kind, const char* resources, bool organisation, int listTemplate, const char* overview)
{
    // Dialog serves twice, as the dialog id and as the group of the report kinds, so the combo
    // cannot offer another form's reports by a mistaken argument.
    Rows rows{{.id = kCtrlId,
               .field = ReportKindField<Dialog>,
               .column = QStringLiteral("KodSestavy"),
               .label = QStringLiteral("Sestava:"),
               .group = kCtrlListGroup,
               .resize = EZyrResize::Right}};
    // Collected beside the rows because the organisation's control and its filter part must appear
    // together. With organisation true the list gets two parts, the organisation's name and the
    // group; with false it gets the group alone, and Char001 is not bound.
    std::vector<SKpFilterPart> parts;
    if (organisation) {
        rows.push_back({.id = kNazOrgZpr,
                        .field = F::PlainEdit,
                        .column = QStringLiteral("Char001"),
                        .label = QStringLiteral("Organizace zpracovatele:"),
                        .group = kCtrlPartsGroup,
                        .resize = EZyrResize::Right});
        parts.push_back({.control = kNazOrgZpr, .column = "OrgZpr.NazOrg", .kind = EKpFilterPart::Contains});
    }
    parts.push_back(kGroupPart);
    Append(rows, OverviewButton(overview));
    Append(rows, F::TextButtons());
    // The report kind has its own box, while the group and the optional organisation share
    // kCtrlPartsGroup, the box passed on to WithGroup.
    return WithGroup({.dialogId = Dialog,
                      .kind = kind,
                      .controls = rows,
                      .groups = {Group(kCtrlListGroup, "Výběr sestavy", EZyrResize::Right),
                                 Group(kCtrlPartsGroup, resources, EZyrResize::Right), kResourcesBox},
                      .lookups = kKpLookupZpr,
                      .overviews = {{.button = kZdrojeSil, .templateId = listTemplate, .parts = parts}}},
                     kCtrlPartsGroup);
}

} // namespace

// The constructors only choose a builder. It runs anew for each form constructed, so the forms
// share no declaration and one can be changed without effect on another.
CKpObjZdrojeSilyForm::CKpObjZdrojeSilyForm() : CKpObjDeclForm(Forces()) {}

CKpObjZdrojeProstrForm::CKpObjZdrojeProstrForm() : CKpObjDeclForm(Means()) {}

CKpObjZdrojeSluzbyForm::CKpObjZdrojeSluzbyForm() : CKpObjDeclForm(Services()) {}

CKpObjZdrojeSilySkupForm::CKpObjZdrojeSilySkupForm() : CKpObjDeclForm(ForcesByGroup()) {}

CKpObjZdrojeSluzbySkupForm::CKpObjZdrojeSluzbySkupForm() : CKpObjDeclForm(ServicesByGroup()) {}

CKpObjZdrojeSilySpojForm::CKpObjZdrojeSilySpojForm() : CKpObjDeclForm(ForceContacts()) {}

CKpObjZdrojeProstrUcelUziForm::CKpObjZdrojeProstrUcelUziForm() : CKpObjDeclForm(MeansByPurpose()) {}

CKpObjZdrojeSluzbyUcelUziForm::CKpObjZdrojeSluzbyUcelUziForm() : CKpObjDeclForm(ServicesByPurpose()) {}

// The unqualified kDialog is the class's own constant. As a template argument it must be known at
// compile time.
CKpObjZdrojeSilySestavyForm::CKpObjZdrojeSilySestavyForm()
    : CKpObjDeclForm(Reports<kDialog>(35, "Které zdroje sil vygenerovat do dokumentu MS Word ?", true,
                                      kTplZdrojeSilyList, "Přehled zdrojů sil ..."))
{
}

CKpObjZdrojeProstrSestavyForm::CKpObjZdrojeProstrSestavyForm()
    : CKpObjDeclForm(Reports<kDialog>(36, "Které zdroje věcných prostředků vygenerovat do dokumentu MS Word ?", true,
                                      kTplZdrojeProstrList, "Přehled zdrojů věcných prostředků ..."))
{
}

// Passes false for the organisation: services are narrowed by the group only, without an edit for
// the processor's organisation.
CKpObjZdrojeSluzbySestavyForm::CKpObjZdrojeSluzbySestavyForm()
    : CKpObjDeclForm(Reports<kDialog>(47, "Které zdroje služeb vygenerovat do dokumentu MS Word ?", false,
                                      kTplZdrojeSluzbyList, "Přehled zdrojů služeb ..."))
{
}

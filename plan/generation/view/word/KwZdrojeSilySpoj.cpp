/*
 * Exports the force resources of the chapter's group as a Word table whose columns follow the
 * chapter's options. The recordset is prepared with its filter, contact parts and sort, then
 * handed to the table. Columns are added from left to right: order number, role and organisation
 * at the beginning, the middle columns, then role or organisation at the end if they were not
 * placed before.
 */
#include "plan/generation/view/word/KwZdrojeSilySpoj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "registers/resources/RsAnZdroje.h"

#include <memory>

namespace {

// The chapter's options by the number of their column (Log001 is 1).
enum : int
{
    // The numbers are those of the option columns and say nothing about the order in the table,
    // which comes from the order of the AddColumn calls.
    kOrgContacts = 1,
    kOrgAddress = 2,
    // The organisation's name has two options, this one for the beginning and kOrgNameLast for the
    // end; the role has the same pair in kRoleFirst and kRoleLast.
    kOrgNameFirst = 3,
    kUnitName = 4,
    kFunctionName = 5,
    kPersonName = 6,
    kOrgNameLast = 7,
    kPersonAddress = 8,
    kContactNotes = 9,
    kWorkplaceName = 13,
    kWorkplaceAddress = 14,
    kPersonContacts = 16,
    kWorkplaceContacts = 17,
    kPersonNote = 18,
    kRoleFirst = 19,
    kRoleLast = 20,
};

constexpr int kLeft = 0;
constexpr int kCentred = 1;
constexpr int kOrderWidth = 1200;
constexpr int kPersonContactsNarrow = 4300;
constexpr int kPersonContactsWide = 5300;

// Describes one optional column: the option that shows it, the field it reads, its header and its
// width.
struct SForceColumn
{
    // The column is shown when this option is on.
    int option;
    const char* field;
    const char* header;
    int width;
    // True for a value the recordset composes under a variable's name instead of a plain table
    // field; it needs the other column class.
    bool computed = false;
};

// Write tests the role's two options itself and uses this one description for both places, so the
// option stored here is not what decides.
const SForceColumn kRoleColumn = {
    .option = kRoleFirst, .field = "AnZdroje.NazAnZdroje", .header = "Role", .width = 2500};
const SForceColumn kOrgNameColumn = {
    .option = kOrgNameFirst, .field = "Org.NazOrg", .header = "Název organizace", .width = 3500};

// Between the names at the beginning and at the end; the person's contacts get their width from the options.
const SForceColumn kMiddleColumns[] = {
    {.option = kOrgContacts,
     .field = "varOrgSpojeFullLine",
     .header = "Spojení na organizaci",
     .width = 5300,
     .computed = true},
    {.option = kOrgAddress,
     .field = "varOrgAdresyFull",
     .header = "Adresa organizace",
     .width = 5000,
     .computed = true},
    {.option = kWorkplaceName, .field = "Prac.NazPracov", .header = "Název pracoviště", .width = 2500},
    {.option = kWorkplaceContacts,
     .field = "varPracovSpojeFullLine",
     .header = "Spojení na pracoviště",
     .width = 5300,
     .computed = true},
    {.option = kWorkplaceAddress,
     .field = "varPracovAdresyFull",
     .header = "Adresa pracoviště",
     .width = 5000,
     .computed = true},
    {.option = kPersonName, .field = "varOsobyFull", .header = "Osoba", .width = 2500, .computed = true},
    {.option = kPersonContacts,
     .field = "varOsobySpojeFullLine",
     .header = "Spojení na osobu",
     .width = 0,
     .computed = true},
    {.option = kPersonAddress,
     .field = "varOsobyAdresyFull",
     .header = "Adresa osoby",
     .width = 5000,
     .computed = true},
    {.option = kPersonNote, .field = "Osoby.PoznOsoby", .header = "Poznámka k osobě", .width = 3500},
    {.option = kFunctionName, .field = "Funkce.NazFunkce", .header = "Název funkce", .width = 3500},
    {.option = kUnitName, .field = "varOrgStruktNazIde", .header = "Název org.jedn.", .width = 3500, .computed = true},
};

// The width is a parameter of its own because the person's contacts do not take theirs from the
// description.
void AddColumn(CZyrMsWordTable& table, const SForceColumn& column, int width)
{
    const QString field = QString::fromLatin1(column.field);
    const QString header = QString::fromUtf8(column.header);
    if (column.computed)
        table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(field, header, width, kLeft));
    else
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, header, width, kLeft));
}

} // namespace

void CKwZdrojeSilySpoj::Write()
{
    const CRsKpObj& chapter = Chapter();
    // Without a group there is nothing to list, and the chapter stays without a table.
    if (!ZyrIsSetKey(chapter.m_nSkupiny))
        return;
    const auto on = [&chapter](int option) { return WrdKpFlag(chapter, option); };
    auto forces = std::make_unique<CRsAnZdrojeSily>(GetDatabase());
    forces->Initialize();
    forces->AddFilter(SqlKeyTerm(QStringLiteral("AnZdroje.nSkupiny"), QLatin1StringView(" = "), chapter.m_nSkupiny));
    // The contact and address parts are requested whatever columns the chapter shows; only the
    // contact notes depend on an option.
    forces->UseOsobyFull();
    forces->UseOsobyAdresy();
    forces->UseOsobySpoje();
    forces->UsePracovAdresy();
    forces->UsePracovSpoje();
    forces->UseOrgStruktNazIde();
    if (on(kContactNotes))
        forces->UseSpojePopis();
    // The joins follow the requests above, so a new contact part has to be requested before this
    // call.
    forces->JoinContactLookups();
    forces->SetSort(QStringLiteral("AnZdroje.PorSkupiny"));

    CWtKpDoc table(GetWord(), &chapter);
    // From here the table owns the recordset and the local pointer is empty, so filter and sort
    // must be complete.
    table.SetRecordset(std::move(forces));
    // The order number is the one column that no option controls; its suffix prints 3 as "3.".
    table
        .AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("AnZdroje.PorSkupiny"), QStringLiteral("Poř."),
                                                      kOrderWidth, kCentred))
        ->SetSuffix(QStringLiteral("."));
    if (on(kRoleFirst))
        AddColumn(table, kRoleColumn, kRoleColumn.width);
    if (on(kOrgNameFirst))
        AddColumn(table, kOrgNameColumn, kOrgNameColumn.width);
    // Beside the function, the unit and the organisation the person's contacts have less room.
    const bool crowded = on(kFunctionName) && on(kUnitName) && (on(kOrgNameLast) || on(kOrgNameFirst));
    // The order of the array is the order of the columns in the table.
    for (const SForceColumn& column : kMiddleColumns) {
        if (!on(column.option))
            continue;
        // The description of this column holds width 0, which is never passed on. With options 4,
        // 5 and 7 on it gets 4300; with option 4 off it gets 5300.
        const bool personContacts = column.option == kPersonContacts;
        AddColumn(table, column,
                  personContacts ? (crowded ? kPersonContactsNarrow : kPersonContactsWide) : column.width);
    }
    // When both options are on, the beginning wins, so the name appears once.
    if (on(kOrgNameLast) && !on(kOrgNameFirst))
        AddColumn(table, kOrgNameColumn, kOrgNameColumn.width);
    // The role follows the same rule and, placed last, stands to the right of the organisation's
    // name.
    if (on(kRoleLast) && !on(kRoleFirst))
        AddColumn(table, kRoleColumn, kRoleColumn.width);
    if (!table.Export())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vložit spojení na zdroje sil !"));
}

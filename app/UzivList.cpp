/*
 * Shows the users as a list whose columns come from one table, used twice: the constructor adds
 * the captions to the string table, and DefineColumns later refers to them by id. Opening, adding
 * and reporting go to the users' templates. Adding and deleting need the right to administer users
 * as well as the base list's consent.
 */
#include "app/UzivList.h"

#include "app/UzivForm.h"
#include "app/core/RsUziv.h"
#include "framework/ui/ZyrListViewCol.h"
#include "framework/ui/ZyrUiStrings.h"

namespace {

// One column of the list. The caption is UTF-8 because of its Czech letters, while the column name
// is plain ASCII and can be read as Latin-1.
struct CColumn
{
    const char* name;
    int captionId;
    const char* caption;
    int format;
    int width;
};

// In the order of the list; the columns of the person, processor and solver come with their
// registers.
constexpr CColumn kColumns[] = {
    {"Uziv.JeAktivni", 5280, "Akt?", kColumnCentre, 60},
    {"Uziv.NazUziv", 5279, "Přihlašovací jméno", kColumnLeft, 120},
    {"Uziv.JeRead", 5333, "Čtení?", kColumnCentre, 60},
    {"Uziv.JeZakl", 5553, "Základna?", kColumnCentre, 70},
    {"Uziv.JeDisp", 5556, "Dispečer?", kColumnCentre, 70},
    {"Uziv.JeWrite", 5283, "Zápis?", kColumnCentre, 60},
    {"Uziv.JeManag", 5334, "Manažer?", kColumnCentre, 70},
    {"Uziv.JeAdmin", 5335, "Admin?", kColumnCentre, 60},
    {"Uziv.w_datupd", 5031, "Datum aktualizace", kColumnLeft, 120},
    {"Uziv.w_osoupd", 5032, "Osoba aktualizace", kColumnLeft, 120},
};

} // namespace

CUzivList::CUzivList()
{
    QHash<int, QString> captions;
    // The form adds caption 5279 too, with the same text; a change of the wording has to be made
    // in both places.
    for (const CColumn& column : kColumns)
        captions.insert(column.captionId, QString::fromUtf8(column.caption));
    ZyrAddStrings(captions);
    SetDetailTemplateId(kTplUzivForm);
    SetNewTemplateId(kTplUzivFormAdd);
    SetReportTemplateId(kRptUzivReport);
}

void CUzivList::DefineColumns()
{
    // The base's columns come first, and the table's follow in its order.
    CBaseList::DefineColumns();
    for (const CColumn& column : kColumns)
        AddColumn(QString::fromLatin1(column.name), column.captionId, column.format, column.width);
}

bool CUzivList::CanDelete()
{
    // The user's right is tested first; without it the base is not asked at all.
    return CRsUziv::MayAdministerUsers() && CBaseList::CanDelete();
}

bool CUzivList::CanAddNew()
{
    return CRsUziv::MayAdministerUsers() && CBaseList::CanAddNew();
}

bool CUzivList::AcceptRecordset(CZyrRecordset* pSet)
{
    // Null and recordsets of another class are turned down before the base sees them.
    return dynamic_cast<CRsUziv*>(pSet) && CBaseList::AcceptRecordset(pSet);
}

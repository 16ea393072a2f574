/*
 * Seeds the mobile resource "Hlídka 1" with the rows it refers to and gives the derived tests
 * short ways to run SQL and to read lists and queries as text. Derived classes call SetUp first
 * and add rows that build on these keys.
 */
#include "notify/mobile/view/tests/MobileTestSupport.h"

#include "framework/platform/tests/support/TestDatabase.h"

using namespace Qt::StringLiterals;

void MobileViewTest::SetUp()
{
    EntityBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Each row comes after those it refers to: organisation, units, function, person and means
    // precede the resource that names them all.
    for (const QString& statement : {
             u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', #, 'Hasiči')"_s,
             u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) VALUES (4, "
             "'G-OS-4', #, 1, 'Hasiči', NULL), (5, 'G-OS-5', #, 1, 'Směna A', 4)"_s,
             u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (6, 'G-F-6', #, 5, "
             "'Velitel')"_s,
             u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni, TitulPred) VALUES (2, "
             "'G-P-2', #, 1, 'OS2', 'Jan', 'Novák', 'Ing.')"_s,
             u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES (3, 'G-PF-3', #, "
             "2, 6)"_s,
             u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (8, 'G-PR-8', #, 'Radiostanice')"_s,
             u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrg, "
             "nOrgStrukt, nFunkce, nOsoby, nProstr, KodMobEmail, KodMobSpoje, JeEmail, JeMobil, JeEmailVyr, "
             "JeMobilVyr, JeVzdAkt) VALUES (10, 'G-A-10', #, 4, 'IMEI-1', 'Hlídka 1', 1, 5, 6, 2, 8, "
             "'hlidka@example.cz', '+420600100200', 'A', 'N', 'A', 'N', 'A')"_s,
         })
        Sql(statement);
    Param().SetCurNode(m_nOwnNode);
}

void MobileViewTest::Sql(QString statement)
{
    // The signs are replaced everywhere, also inside quoted texts, so a statement whose data holds
    // "#" or "$" must go to ExecuteSQL directly.
    Db().ExecuteSQL(statement.replace(u'#', QString::number(m_nOwnNode)).replace(u'$', QString::number(m_nOtherNode)));
}

QStringList MobileViewTest::Rows(CZyrListView* list, std::initializer_list<const char*> columns)
{
    // All rows are loaded first, so that the count below covers the whole list.
    list->LoadAllRows();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const char* column : columns) {
            // An unknown column gives a cell that names it, so a misspelt name shows in the
            // comparison and the other cells keep their places.
            const int index = list->FindColumn(QLatin1String(column));
            cells << (index < 0 ? u"<no column %1>"_s.arg(QLatin1String(column)) : list->GetCellText(row, index));
        }
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList MobileViewTest::Query(QString sql)
{
    // Uses the same two signs as Sql, with the same limit on texts that contain them.
    return QueryRows(Db(), sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'$', QString::number(m_nOtherNode)));
}

/*
 * Exchanges the node's resources of means with a sheet, one resource to a row, on top of the
 * matching and look-up rules of its base. The column list ties plain cells to members of the
 * record, and CreateSet prepares the record with the look-ups those cells need. Store then fills
 * that record from the row: first the tied cells, then the look-ups that need a step of their own.
 */
#include "sheets/view/means/ExcelTableQelZdrojeProstr.h"

#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsSklady.h"

// The list is built at the first call and shared by later ones, so nothing in it may depend on one
// sheet or row. A column added without a tie to a member, as "NazSkladu" is, also needs a step in
// Store.
const CExcelTableQelZdrojeProstr::Columns& CExcelTableQelZdrojeProstr::GetColumns() const
{
    using Resource = CRsAnZdroje;
    // The means, the purpose, the store, the group and the unit are named by the sheet's own rules.
    static const Columns columns{
        Column::Field("IdeAnZdroje", "Ident.zdr.", 65).Mandatory().Renamed(&Resource::m_strIdeAnZdroje),
        Column::ImportOnly("IdeAnZdrojeNew", "Nový ident.zdr.", 65),
        Column::Field("NazAnZdroje", "Název zdroje", 350).Text(&Resource::m_strNazAnZdroje),
        Column::Field("ObchNazAnZdroje", "Obchodní název zdroje", 150).Text(&Resource::m_strObchNazAnZdroje),
        Column::Field("NazProstr", "Název prostředku", 300),
        Column::Field("Podpol", "Podpol.", 100).Text(&Resource::m_strPodpol),
        Column::Field("Partie", "Partie", 100).Text(&Resource::m_strPartie),
        Column::Field("Sarze", "Šarže", 100).Text(&Resource::m_strSarze),
        Column::Field("IdeUcelUziti", "Kód PKW", 100),
        Column::Field("NazSkladu", "Název skladu", 200),
        Column::Field("MnoStav", "Mno akt.", 80).Right().Decimal(&Resource::m_strMnoStav),
        Column::Field("Org.NazOrg", "Název organizace", 300).Text({&Resource::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::UnitCode().Mandatory(false),
        Column::UnitTreeName().Mandatory(false),
        Column::Field("OrgZpr.NazOrg", "Organizace zpracovatele", 200)
            .Text({&Resource::m_pOrgZpr, &CRsOrg::m_strNazOrg}),
        Column::Field("IdeSkupiny", "Ident. skupiny", 100),
        Column::Field("IdeSmlouvy", "Číslo smlouvy", 100).Text({&Resource::m_pSmlouvy, &CRsSmlouvy::m_strIdeSmlouvy}),
        Column::Field("MnoStavPoz", "Mno akt. pož.", 80).Right().Decimal(&Resource::m_strMnoStavPoz),
        Column::Field("MnoDod", "Mno k dod.", 80).Right().Decimal(&Resource::m_strMnoDod),
        Column::Field("MnoDodPoz", "Mno dod. pož.", 80).Right().Decimal(&Resource::m_strMnoDodPoz),
        Column::Field("MnoDodSml", "Mno dod. sml.", 80).Right().Decimal(&Resource::m_strMnoDodSml),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableQelZdrojeProstr::CreateSet()
{
    auto set = NewSet();
    UseSharedLookups(*set);
    UseFoundOrMade(*set->m_pProstr);
    // The sheet has no column for the unit of measure, but a means brings its own, so this nested
    // look-up is prepared too.
    UseFoundOrMade(*set->m_pProstr->m_pMJ);
    UseFoundOrMade(*set->m_pSklady);
    UseFoundOrMade(*set->m_pUcelUziti);
    // Stays last, after the look-ups the sheet works with have been set up.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelZdrojeProstr::GetExportOrderBy()
{
    // "NazOrg" needs its prefix: the processor and the unit's organisation have a column of that
    // name too.
    return QStringLiteral("NazProstr, IdeSkupiny, Org.NazOrg, NazOrgStrukt");
}

std::vector<CZyrRecordset*> CExcelTableQelZdrojeProstr::GetMemoLookups()
{
    return {Set().m_pProstr, Set().m_pSklady, Set().m_pUcelUziti, Set().m_pSkupiny, Set().m_pSmlouvy};
}

void CExcelTableQelZdrojeProstr::Store(CRsAnZdrojeProstr& set)
{
    ReadCells(set);
    SetProstrWithUnit(Cell("NazProstr"), *set.m_pProstr);
    SetLookupTextWhenFilled(*set.m_pUcelUziti, set.m_pUcelUziti->m_strIdeUcelUziti, Cell("IdeUcelUziti"));
    SetLookupTextWhenFilled(*set.m_pSkupiny, set.m_pSkupiny->m_strIdeSkupiny, Cell("IdeSkupiny"));
    // An empty tree name ends this step at once, even with a code filled in. A tree name without
    // an organisation or code throws, and the store below is not reached.
    SetUnit(set);
    SetLookupTextWhenFilled(*set.m_pSklady, set.m_pSklady->m_strNazSkladu, Cell("NazSkladu"));
}

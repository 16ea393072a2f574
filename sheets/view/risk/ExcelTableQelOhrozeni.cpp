#include "sheets/view/risk/ExcelTableQelOhrozeni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOhrozeniColumn : size_t
{
    kOhrozeniNaz,
    kOhrozeniNazNew,
    kOhrozeniIde,
    kOhrozeniOrg,
    kOhrozeniZpr,
    kOhrozeniTyp,
    kOhrozeniRizMista,
    kOhrozeniSkup,
    kOhrozeniPlocha,
    kOhrozeniShp,
    kOhrozeniMnoRok,
    kOhrozeniNazMnoRok,
    kOhrozeniKoefNas,
    kOhrozeniKoefDel,
    kOhrozeniJeZachOpa,
    kOhrozeniIdeAnPrj,
    kOhrozeniNazAnPrj,
    kOhrozeniOrgOsoby,
    kOhrozeniIdeOsoby,
    kOhrozeniPrijmeni,
    kOhrozeniJmeno,
};

// The map data type whose kind a map area made here gets.
constexpr long kThreatAreaDataType = 6;

void UseLookup(CZyrRecordset& lookup)
{
    lookup.SetUsed();
    lookup.Initialize();
}

} // namespace

void CExcelTableQelOhrozeni::DefineColumns()
{
    AddColumn(SheetColumn("NazOhrozeni", "Název ohrožení", 300, true));
    AddColumn(RenameColumn("NazOhrozeniNew", "Nový název ohrožení", 100));
    AddColumn(SheetColumn("IdeOhrozeni", "Ident. ohrož.", 80));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace zpracovatele", 100, true));
    AddColumn(SheetColumn("Zpr.NazZpr", "Název zpracovatele", 100, true));
    AddColumn(SheetColumn("TypyOhrozeni.NazTypu", "Typový plán", 100));
    AddColumn(SheetColumn("NazRizMista", "Název místa vzniku", 200));
    AddColumn(SheetColumn("NazOhrozSkup", "Název skupiny ohrožení", 100));
    AddColumn(SheetColumn("Ohrozeni.Plocha", "Ohrož.plocha[m2]", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("Shp.NazShp", "Název mapové plochy", 300));
    AddColumn(SheetColumn("Ohrozeni.MnoRok", "Roční četnost", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoRok.NazMnoRok", "Název roční četnosti", 150));
    AddColumn(SheetColumn("KoefDopadNas.NazKoefDopad", "Násobící koeficientu dopadu", 150));
    AddColumn(SheetColumn("KoefDopadDel.NazKoefDopad", "Dělící koeficientu dopadu", 150));
    AddColumn(SheetColumn("JeZachOpa", "Přijím. op.", 55, false, kZyrAlignCenter));
    AddColumn(SheetColumn("IdeAnPrj", "Ident. opatření", 80));
    AddColumn(SheetColumn("NazAnPrj", "Název záchranného opatření", 150));
    AddColumn(SheetColumn("OrgOsoby.NazOrg", "Název organizace osoby", 100));
    AddColumn(SheetColumn("IdeOsoby", "Ident.os.", 60));
    AddColumn(SheetColumn("Prijmeni", "Příjmení", 120));
    AddColumn(SheetColumn("Jmeno", "Jméno", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOhrozeni::CreateRecordset()
{
    auto set = std::make_unique<CRsOhrozeni>(GetExchange()->GetDatabase());
    set->Initialize();
    // Only the processor and the name identify a threat here.
    set->SkipIdentifierKey();
    // The type plan is shown; the import writes its key itself.
    UseLookup(*set->m_pTypyOhrozeni);
    set->m_pTypyOhrozeni->SetLookupPolicy(EZyrLookupPolicy::Find);
    set->m_pTypyOhrozeni->SetReadOnly(true);
    UseProcessor(*set->m_pZpr);
    UseLookup(*set->m_pRizMista);
    UseLookup(*set->m_pMnoRok);
    UseLookup(*set->m_pOsoby);
    UseOrgByName(*set->m_pOsoby->m_pOrg);
    set->m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    UseMeasure(set->m_pAnPrj);
    UseLookup(*set->m_pOhrozSkup);
    UseLookup(*set->m_pKoefDopadNas);
    UseLookup(*set->m_pKoefDopadDel);
    UseMapObject(*set->m_pShp, kThreatAreaDataType);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozeni::GetExportOrderBy()
{
    return QStringLiteral("NazOhrozeni, Org.NazOrg, Zpr.NazZpr");
}

QString CExcelTableQelOhrozeni::GetRecordCondition()
{
    return SqlAnd(SqlAnd(NodeCondition(),
                         m_pRecordset->GetSourceName() + QStringLiteral(".nZpr = ") + KeyOfZprByName(At(kOhrozeniZpr))),
                  NodeTextCondition("NazOhrozeni", At(kOhrozeniNaz)));
}

void CExcelTableQelOhrozeni::SetTypOhrozeni()
{
    const QString name = At(kOhrozeniTyp)->GetValue();
    if (!At(kOhrozeniTyp)->IsFound() || name.isEmpty())
        return;
    auto& set = static_cast<CRsOhrozeni&>(*m_pRecordset);
    // The type plans are the program's, not the node's.
    CRsTypyOhrozeni kinds(GetExchange()->GetDatabase());
    kinds.InitializeWithoutLookups();
    const long key = FirstKey(kinds, SqlTextEquals(kinds.GetSourceName() + QStringLiteral(".NazTypu"), name));
    kinds.Close();
    if (key == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Hodnota '") + name + QStringLiteral("' není pro typ přípustná !"));
    set.m_nTypuOhrozeni = key;
    set.SetFieldNull(&set.m_nTypuOhrozeni, false);
}

void CExcelTableQelOhrozeni::CheckPerson() const
{
    if (At(kOhrozeniIdeOsoby)->GetValue().isEmpty() && At(kOhrozeniPrijmeni)->GetValue().isEmpty() &&
        At(kOhrozeniJmeno)->GetValue().isEmpty())
        return;
    if (At(kOhrozeniOrgOsoby)->GetValue().isEmpty())
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněn název organizace !"));
    if (At(kOhrozeniIdeOsoby)->GetValue().isEmpty())
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněn identifikátor osoby !"));
    if (At(kOhrozeniPrijmeni)->GetValue().isEmpty())
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněno příjmení osoby !"));
}

void CExcelTableQelOhrozeni::StoreRow()
{
    auto& set = static_cast<CRsOhrozeni&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazOhrozeni, At(kOhrozeniNaz), At(kOhrozeniNazNew));
    GetCellText(set.m_strIdeOhrozeni, At(kOhrozeniIde));
    GetCellText(set.m_pZpr->m_pOrg->m_strNazOrg, At(kOhrozeniOrg));
    GetCellText(set.m_pZpr->m_strNazZpr, At(kOhrozeniZpr));
    SetTypOhrozeni();
    GetCellText(set.m_pRizMista->m_strNazRizMista, At(kOhrozeniRizMista));
    GetCellText(set.m_pOhrozSkup->m_strNazOhrozSkup, At(kOhrozeniSkup));
    GetCellDecimal(set.m_strPlocha, At(kOhrozeniPlocha), set);
    SetMapObjectByName(*set.m_pShp, At(kOhrozeniShp));
    GetCellDecimal(set.m_strMnoRok, At(kOhrozeniMnoRok), set);
    GetCellText(set.m_pMnoRok->m_strNazMnoRok, At(kOhrozeniNazMnoRok));
    set.ComputePravdOhrozeni();
    GetCellText(set.m_pKoefDopadNas->m_strNazKoefDopad, At(kOhrozeniKoefNas));
    GetCellText(set.m_pKoefDopadDel->m_strNazKoefDopad, At(kOhrozeniKoefDel));
    SetFlagField(set.m_strJeZachOpa, At(kOhrozeniJeZachOpa));
    StoreMeasure(set.m_pAnPrj, At(kOhrozeniIdeAnPrj), At(kOhrozeniNazAnPrj), At(kOhrozeniZpr),
                 "Pokud je při vkládání ohrožení vyplněn identifikátor opatření, musí být vyplněn také název "
                 "opatření !");
    CheckPerson();
    GetCellText(set.m_pOsoby->m_pOrg->m_strNazOrg, At(kOhrozeniOrgOsoby));
    GetCellText(set.m_pOsoby->m_strIdeOsoby, At(kOhrozeniIdeOsoby));
    GetCellText(set.m_pOsoby->m_strPrijmeni, At(kOhrozeniPrijmeni));
    GetCellText(set.m_pOsoby->m_strJmeno, At(kOhrozeniJmeno));
}

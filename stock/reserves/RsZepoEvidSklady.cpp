/*
 * Binds the reference record stores to table ZepoEvidSklady, lets an identifier occur once per
 * node and takes the pairing rows and store states along on deletion. Both dependants refer to the
 * store by the same key column.
 */
#include "stock/reserves/RsZepoEvidSklady.h"

#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoStavSklady.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoEvidSklady::CRsZepoEvidSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoEvidSklady"));
    AddKeyColumn(QStringLiteral("nZepoEvidSkladu"), &m_nZepoEvidSkladu);
    AddGuidColumn(QStringLiteral("gZepoEvidSkladu"), &m_gZepoEvidSkladu);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    // Two nodes may each hold the same IdeEvidSkladu, one node may not hold it twice.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeEvidSkladu"));
    AddColumn(QStringLiteral("NazEvidSkladu"), &m_strNazEvidSkladu);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu);
    AddColumn(QStringLiteral("IdeDruhZasob"), &m_strIdeDruhZasob);
    AddColumn(QStringLiteral("gUzlu"), &m_gUzlu);
    // This member is not declared in the class itself but inherited through CRsZepoReference.
    AddColumn(QStringLiteral("JeRucne"), &m_strJeRucne);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsZepoEvidSklady::GetDeleteQuestion() const
{
    // The named groups are plain text; a dependant added in InitForDelete does not show up in the
    // question by itself.
    return ZepoDeleteQuestion(QStringLiteral("Přejete si opravdu odstranit záznam referenčního evidenčního skladu,\n"),
                              {"- stavů Zepo\n", "- kontrol na Zepo\n"});
}

QString CRsZepoEvidSklady::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu vymazat záznam v referenčních evidenčních skladech !\n\n");
}

void CRsZepoEvidSklady::ClearLookupText()
{
    m_strIdeEvidSkladu.clear();
}

void CRsZepoEvidSklady::InitForDelete()
{
    CRsBase::InitForDelete();
    // Dependants are added only when the store is the row being deleted and deletion of dependants
    // is on.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    const QString column = QStringLiteral("nZepoEvidSkladu");
    // Each dependant has its own relation name next to the shared column.
    AddDeleteDependant<CRsZepoEvidSkladySpar>(column,
                                              QStringLiteral("ZepoEvidSkladyZepoEvidSkladySpar_nZepoEvidSkladu"));
    AddDeleteDependant<CRsZepoStavSklady>(column, QStringLiteral("ZepoEvidSkladyZepoStavSklady_nZepoEvidSkladu"));
}

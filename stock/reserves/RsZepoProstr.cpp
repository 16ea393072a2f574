/*
 * Maps a reference means of ZepoProstr to its members, declares its name unique within a node and
 * takes the find-or-insert lookup policy. The base class supplies the mark bound to JeRucne and
 * fills it before a save. A delete that starts here registers the means' materials and its two
 * kinds of pairing rows as dependants.
 */
#include "stock/reserves/RsZepoProstr.h"

#include "stock/StockDecimals.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoProstr::CRsZepoProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoProstr"));
    AddKeyColumn(QStringLiteral("nZepoProstr"), &m_nZepoProstr);
    AddGuidColumn(QStringLiteral("gZepoProstr"), &m_gZepoProstr);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    // The same name may stand in two nodes, but a second row with that name in one node breaks the
    // rule.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazProstr"));
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddColumn(QStringLiteral("IdeMJMan"), &m_strIdeMJMan);
    AddColumn(QStringLiteral("IdeMJPom"), &m_strIdeMJPom);
    AddDecimalTextColumn(QStringLiteral("KoefMJMan"), &m_strKoefMJMan, kStockCoefficientDecimals);
    AddDecimalTextColumn(QStringLiteral("KoefMJPom"), &m_strKoefMJPom, kStockCoefficientDecimals);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("CntStavZepo"), &m_nCntStavZepo);
    AddColumn(QStringLiteral("CntStavQel"), &m_nCntStavQel);
    // The member belongs to CRsZepoReference, whose BeforeSave writes the pending mark into it;
    // without this binding the mark would not reach the table.
    AddColumn(QStringLiteral("JeRucne"), &m_strJeRucne);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsZepoProstr::GetDeleteQuestion() const
{
    return ZepoDeleteQuestion(QStringLiteral("Přejete si opravdu referenční prostředek odstranit,\n"),
                              {"- ve vazbách Zepo na referenční katalog\n",
                               "- v katalogu referenčních prostředků ochraňovatele\n", "- kontrol na Zepo\n"});
}

QString CRsZepoProstr::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání referenčního prostředku !\n\n");
}

void CRsZepoProstr::ClearLookupText()
{
    // Only the name is emptied, the text the unique rule is declared on; the units, codes and
    // coefficients keep what they hold.
    m_strNazProstr.clear();
}

void CRsZepoProstr::InitForDelete()
{
    CRsBase::InitForDelete();
    // As a cascade child the recordset adds none of the three dependants below.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    // All three dependent classes carry the means under this one column name, so a renamed key
    // column has to be changed in each of them too.
    const QString column = QStringLiteral("nZepoProstr");
    AddDeleteDependant<CRsZepoMat>(column, QStringLiteral("ZepoProstrZepoMat_nZepoProstr"));
    AddDeleteDependant<CRsZepoMatSpar>(column, QStringLiteral("ZepoProstrZepoMatSpar_nZepoProstr"));
    AddDeleteDependant<CRsZepoProstrSpar>(column, QStringLiteral("ZepoProstrZepoProstrSpar_nZepoProstr"));
}

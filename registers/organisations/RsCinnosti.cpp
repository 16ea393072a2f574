/*
 * Maps the classification of activities to the table Cinnosti; the name is unique within a node,
 * while category and section take no part in that rule.
 */
#include "registers/organisations/RsCinnosti.h"

CRsCinnosti::CRsCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Cinnosti"));
    AddKeyColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddGuidColumn(QStringLiteral("gCinnosti"), &m_gCinnosti);
    AddColumn(QStringLiteral("Kategorie"), &m_strKategorie);
    AddColumn(QStringLiteral("Oddil"), &m_strOddil);
    AddColumn(QStringLiteral("NazCinnosti"), &m_strNazCinnosti);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazCinnosti"));
}

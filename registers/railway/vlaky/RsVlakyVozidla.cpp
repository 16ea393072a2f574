/*
 * Maps a traction vehicle series, a node's own list to which CRsVlakySpecVozidla rows refer. It
 * has no lookups, and clearing and uniqueness both rest on its code and description.
 */
#include "registers/railway/vlaky/RsVlakyVozidla.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"

CRsVlakyVozidla::CRsVlakyVozidla(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyVozidla"));
    AddKeyColumn(QStringLiteral("nVlakyVozidla"), &m_nVlakyVozidla);
    AddGuidColumn(QStringLiteral("gVlakyVozidla"), &m_gVlakyVozidla);
    AddColumn(QStringLiteral("IdeRadyVozidla"), &m_strIdeRadyVozidla);
    SetIdentifierColumn(QStringLiteral("IdeRadyVozidla"));
    AddColumn(QStringLiteral("NazRadyVozidla"), &m_strNazRadyVozidla);
    AddColumn(QStringLiteral("VyskaVozidla"), &m_nVyskaVozidla);
    AddColumn(QStringLiteral("SirkaVozidla"), &m_nSirkaVozidla);
    AddColumn(QStringLiteral("HmoVozidla"), &m_nHmoVozidla);
    AddColumn(QStringLiteral("MaxRychlostVozidla"), &m_nMaxRychlostVozidla);
    AddColumn(QStringLiteral("DelkaVozidla"), &m_nDelkaVozidla);
    AddColumn(QStringLiteral("MnoMistSezeni"), &m_nMnoMistSezeni);
    AddColumn(QStringLiteral("MnoMistStani"), &m_nMnoMistStani);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}

void CRsVlakyVozidla::ClearLookupText()
{
    m_strIdeRadyVozidla.clear();
    m_strNazRadyVozidla.clear();
}

void CRsVlakyVozidla::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    QelAddUniqueKey(code, &m_nUzlu, QStringLiteral("nUzlu"));
    code.AddText(&m_strIdeRadyVozidla, QStringLiteral("IdeRadyVozidla"));
    // The code filter is added before the check below, so it applies in both modes.
    AddUniqueFilter(code);
    // While unique columns are being collected, the code alone identifies a series; a differing
    // description must not prevent a match.
    if (IsCollectingUnique())
        return;
    // A separate filter makes the description unique by itself: codes "A" and "B" in one node
    // cannot share one description.
    CZyrUniqFilter description(this);
    QelAddUniqueKey(description, &m_nUzlu, QStringLiteral("nUzlu"));
    description.AddText(&m_strNazRadyVozidla, QStringLiteral("NazRadyVozidla"));
    AddUniqueFilter(description);
}

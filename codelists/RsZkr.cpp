/*
 * Maps table Zkr and supports a search in three steps: LoadIdeSet collects the known
 * abbreviations, FindAbbreviationsInText keeps those a text contains, and BuildIdeFilter selects
 * their rows. The built-in sets can serve as the known set too.
 */
#include "codelists/RsZkr.h"

#include "framework/data/ZyrSqlText.h"

namespace {

void Insert(CRsZkr::CIdeSet& ides, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        ides.insert(QString::fromUtf8(text));
}

} // namespace

CRsZkr::CRsZkr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zkr"));
    AddKeyColumn(QStringLiteral("nZkr"), &m_nZkr);
    AddGuidColumn(QStringLiteral("gZkr"), &m_gZkr);
    AddColumn(QStringLiteral("IdeZkr"), &m_strIdeZkr);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeZkr"));
    AddColumn(QStringLiteral("NazZkr"), &m_strNazZkr);
}

QString CRsZkr::OwnNodeCondition()
{
    return QStringLiteral("nUzlu = ") + QString::number(GetOwnNode());
}

// Adds to the set without clearing it. The recordset's own filter and sort are replaced, and it is
// left closed.
void CRsZkr::LoadIdeSet(CIdeSet& ides)
{
    if (IsOpen())
        Close();
    SetFilter(OwnNodeCondition());
    SetSort(QStringLiteral("IdeZkr"));
    OpenOrThrow();
    for (; !IsEOF(); MoveNext())
        ides.insert(m_strIdeZkr);
    Close();
}

QString CRsZkr::BuildIdeFilter(const CIdeSet& ides)
{
    QStringList terms;
    for (const QString& ide : ides)
        terms << QStringLiteral("IdeZkr = ") + SqlTextLiteral(ide);
    // An empty set still needs a condition that no row meets; without one the whole node would be
    // selected.
    const QString any = terms.isEmpty() ? QStringLiteral("IdeZkr < ''") : terms.join(QStringLiteral(" OR "));
    // AND binds tighter than OR, so without the brackets later terms would escape the node
    // condition.
    return QStringLiteral("(") + OwnNodeCondition() + QStringLiteral(") AND (") + any + QStringLiteral(")");
}

void FindAbbreviationsInText(const QString& text, const CRsZkr::CIdeSet& known, CRsZkr::CIdeSet& found)
{
    found.clear();
    for (const QString& ide : known) {
        // Each abbreviation is tested by itself, so overlapping ones such as VS and "VS ČR" can
        // both be found.
        if (text.contains(ide, Qt::CaseSensitive))
            found.insert(ide);
    }
}

void FillKnownAbbreviations(CRsZkr::CIdeSet& ides)
{
    // "CBS " ends in a blank, so as a substring it matches only where a blank follows.
    Insert(ides, {"AČR",    "BIS",    "BZS",   "CBS ", "CS",  "ČBÚ",   "ČHMÚ",  "ČIŽP",  "ČNB",  "ČTÚ",  "ERÚ",
                  "GŠ AČR", "GŘ HZS", "GŘ VS", "GŘC",  "KPR", "KaPS",  "KaSen", "KCP",   "KrSÚ", "KrÚ",  "QBV",
                  "MF",     "MK",     "MMR",   "MO",   "MPO", "MPSV",  "MS",    "PKLT",  "MV",   "MZd",  "Mze",
                  "MZV",    "MŽP",    "MI",    "NBÚ",  "ObÚ", "ORP",   "PČR",   "PP ČR", "TPKV", "SÚJB", "SVS",
                  "SZ",     "ÚřV",    "ÚZSI",  "VKPR", "VP",  "VS ČR", "VZ",    "ZprS",  "ZÚ"});
}

void FillCrisisStateAbbreviations(CRsZkr::CIdeSet& ides)
{
    Insert(ides, {"NS", "SOS", "VS", "SRN", "NSDH", "SN"});
}

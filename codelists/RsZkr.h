#pragma once

#include "framework/data/system/RsBase.h"

#include <set>

// The abbreviations of a node and their meanings (table Zkr), with the helpers that find the
// abbreviations used in a text and select their rows.
class CRsZkr : public CZyrDynCreate<CRsZkr, CRsBase>
{
public:
    using CIdeSet = std::set<QString>;

    explicit CRsZkr(CZyrDatabase* pDatabase = nullptr);

    // The abbreviations of the own node.
    void LoadIdeSet(CIdeSet& ides);
    // The own node's rows of the abbreviations; no row at all for an empty set.
    QString BuildIdeFilter(const CIdeSet& ides);

    long m_nZkr = 0;
    QString m_gZkr;
    QString m_strIdeZkr;
    QString m_strNazZkr;

private:
    QString OwnNodeCondition();
};

// The abbreviations of the known set that occur in the text, as plain case-sensitive substrings.
void FindAbbreviationsInText(const QString& text, const CRsZkr::CIdeSet& known, CRsZkr::CIdeSet& found);
// The built-in abbreviations of public bodies.
void FillKnownAbbreviations(CRsZkr::CIdeSet& ides);
// The built-in abbreviations of crisis states.
void FillCrisisStateAbbreviations(CRsZkr::CIdeSet& ides);

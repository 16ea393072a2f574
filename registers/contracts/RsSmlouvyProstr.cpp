/*
 * Maps the items of a contract, each tied to its contract by a lookup, and offers a catalogue
 * search whose implementation is plugged in from outside. SetCatalogueFinder stores the function
 * and CatalogueMeans calls it.
 */
#include "registers/contracts/RsSmlouvyProstr.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "registers/contracts/RsSmlouvy.h"

namespace {

// A local static is created on first use, so the finder can be set during another unit's static
// initialisation.
CRsSmlouvyProstr::CatalogueFinder& Finder()
{
    static CRsSmlouvyProstr::CatalogueFinder finder;
    return finder;
}

} // namespace

CRsSmlouvyProstr::CRsSmlouvyProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SmlouvyProstr"));
    AddKeyColumn(QStringLiteral("nSmlouvyProstr"), &m_nSmlouvyProstr);
    AddGuidColumn(QStringLiteral("gSmlouvyProstr"), &m_gSmlouvyProstr);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("NazProstrSml"), &m_strNazProstrSml);
    // An item's name has to be unique within its contract, not across the node.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazProstrSml"), {QStringLiteral("nSmlouvy")});
    AddColumn(QStringLiteral("IdeMJSml"), &m_strIdeMJSml);
    AddColumn(QStringLiteral("CenJednNakSml"), &m_strCenJednNakSml);
    AddColumn(QStringLiteral("CenJednProdSml"), &m_strCenJednProdSml);
    AddColumn(QStringLiteral("CenIndexSml"), &m_nCenIndexSml);
    AddColumn(QStringLiteral("IdeUcelUzitiSml"), &m_strIdeUcelUzitiSml);
    // The contract's constructor creates no item in turn, so the two classes do not build each
    // other endlessly.
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSmlouvyProstr::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.parents = {QStringLiteral("Smlouvy")}});
}

long CRsSmlouvyProstr::CatalogueMeans(CZyrDatabase* pDatabase, long node, const QString& name, const QString& unit,
                                      const Ask& ask)
{
    const CatalogueFinder& find = Finder();
    // Without a finder the answer is 0 and ask is never called.
    return find ? find(pDatabase, node, name, unit, ask) : 0;
}

// Replaces any earlier finder; an empty one switches the search off again.
void CRsSmlouvyProstr::SetCatalogueFinder(CatalogueFinder finder)
{
    Finder() = std::move(finder);
}

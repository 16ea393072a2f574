#include "app/entity/NodeRole.h"

#include "app/core/QelParam.h"

namespace {

constexpr int kNone = 0;

// The stock views that differ by the role of the node: the requested template, then its variant
// for a TPKV, a QMT and a ZUKA node (kNone: the requested one serves).
struct CTemplateVariant
{
    int requested;
    int tpkv;
    int qmt;
    int zuka;
};

constexpr CTemplateVariant kVariants[] = {
    {1513, 1827, 1681, 1785},   // Zdroj věcného prostředku
    {1514, 1828, 1682, 1786},   // Nový zdroj věcného prostředku
    {1515, kNone, 1683, 1787},  // Zdroje - zdroje věcných prostředků základní přehled
    {1054, kNone, 1665, 1705},  // Přehled příjmů
    {1056, kNone, 1669, 1707},  // Přehled výdejů
    {1060, kNone, 1667, 1699},  // Příjem
    {1062, kNone, 1671, 1703},  // Výdej
    {1768, kNone, 1769, 1697},  // Přehled příjmů po dokladech
    {1770, kNone, 1771, 1701},  // Přehled výdejů po dokladech
    {1071, kNone, 1684, kNone}, // Evidenční sklady
    {1073, kNone, 1660, kNone}, // Účetní položka
    {1075, kNone, 1662, kNone}, // Evidence - účetní položky
};

} // namespace

CNodeRole::CNodeRole(CQelParam& param, long node)
    : m_nDesignation(param.GetNodeDesignation(node)), m_bTpkvNode(param.IsTpkvNode(node)),
      m_bQmtNode(param.IsQmtNode(node)), m_bZukaNode(param.IsZukaNode(node)),
      m_bGoverningNode(param.IsGoverningNode(node))
{
}

int CNodeRole::MapTemplate(int nTemplateId) const
{
    for (const CTemplateVariant& variant : kVariants) {
        if (variant.requested != nTemplateId)
            continue;
        for (const auto& [applies, id] : {std::pair{m_bTpkvNode, variant.tpkv}, std::pair{m_bQmtNode, variant.qmt},
                                          std::pair{m_bZukaNode, variant.zuka}}) {
            if (applies && id != kNone)
                return id;
        }
        return nTemplateId;
    }
    return nTemplateId;
}

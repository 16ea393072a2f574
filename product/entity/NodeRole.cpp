/*
 * Picks, for a stock template id, the variant that suits the node's role. The constructor asks the
 * param object once for the node's designation and flags, and MapTemplate then works only from
 * those stored flags and the table below. A later change of the node's role therefore doesn't
 * reach an existing object.
 */
#include "product/entity/NodeRole.h"

#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"

namespace {

// Zero marks an empty variant slot, so no template id used as a variant may be 0.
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

// Each requested id needs one row only, because MapTemplate stops at the first match and would
// never reach a second.
constexpr CTemplateVariant kVariants[] = {
    {kTplZdrojeProstrForm, kTplZdrojeProstrPzForm, kTplZdrojeProstrQmtForm, kTplZdrojeProstrZukaForm},
    {kTplZdrojeProstrFormAdd, kTplZdrojeProstrPzFormAdd, kTplZdrojeProstrQmtFormAdd, kTplZdrojeProstrZukaFormAdd},
    {kTplZdrojeProstrList, kNone, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
    {kTplEvidDoklPolPriList, kNone, kTplEvidDoklPolPriQmtList, kTplEvidZukaNasklPolList},
    {kTplEvidDoklPolVydList, kNone, kTplEvidDoklPolVydQmtList, kTplEvidZukaVysklPolList},
    {kTplEvidDoklPriForm, kNone, kTplEvidDoklPriQmtForm, kTplEvidZukaNasklForm},
    {kTplEvidDoklVydForm, kNone, kTplEvidDoklVydQmtForm, kTplEvidZukaVysklForm},
    {kTplEvidDoklPriList, kNone, kTplEvidDoklPriQmtList, kTplEvidZukaNasklList},
    {kTplEvidDoklVydList, kNone, kTplEvidDoklVydQmtList, kTplEvidZukaVysklList},
    {kTplEvidSkladyForm, kNone, kTplEvidSkladyQmtForm, kNone},
    {kTplEvidUctForm, kNone, kTplEvidUctQmtForm, kNone},
    {kTplEvidUctList, kNone, kTplEvidUctQmtList, kNone},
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
        // The order decides when several flags hold: TPKV, then QMT, then ZUKA. An empty slot
        // passes the turn on, so kTplZdrojeProstrList on a node that is both TPKV and QMT gives
        // kTplZdrojeProstrListQmt.
        for (const auto& [applies, id] : {std::pair{m_bTpkvNode, variant.tpkv}, std::pair{m_bQmtNode, variant.qmt},
                                          std::pair{m_bZukaNode, variant.zuka}}) {
            if (applies && id != kNone)
                return id;
        }
        return nTemplateId;
    }
    return nTemplateId;
}

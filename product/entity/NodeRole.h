#pragma once

class CQelParam;

// The role of the node a view works on, taken once when the view is constructed: its designation
// code and the TPKV, QMT, ZUKA and governing tests. It switches the template ids of the stock
// views to their variant for that role.
struct CNodeRole
{
    CNodeRole() = default;
    CNodeRole(CQelParam& param, long node);

    // The variant of the template for this role; ids without one stay.
    int MapTemplate(int nTemplateId) const;

    long m_nDesignation = 0;
    bool m_bTpkvNode = false;
    bool m_bQmtNode = false;
    bool m_bZukaNode = false;
    bool m_bGoverningNode = false;
};

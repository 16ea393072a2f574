#pragma once

#include "query/view/pages/WizQPage.h"

// The computed plans of procedures and of tasks of measures (Kp) and of event solutions (MuRes):
// a measure is picked first, then one of its procedures, whose outline number then replaces the
// search by the measure's name.
class CWizQOpaPostupy : public CWizQPage
{
public:
    // The picked procedure's outline number, which the page keeps without a control.
    static constexpr int kWbsKod = 1;

    // wbsColumn: the outline number's column in the list; tail: the criteria after the procedure's.
    CWizQOpaPostupy(const SWizQPageDecl& decl, const QString& wbsColumn, const std::vector<SWizQCriterion>& tail);

    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const QString m_strWbsColumn;
    const std::vector<SWizQCriterion>& m_tail;
};

class CWizQKpOpaSlozky : public CWizQOpaPostupy
{
public:
    CWizQKpOpaSlozky();
};

class CWizQMuResSlozky : public CWizQOpaPostupy
{
public:
    CWizQMuResSlozky();
};

class CWizQKpOpaUkoly : public CWizQOpaPostupy
{
public:
    CWizQKpOpaUkoly();
};

class CWizQMuResUkoly : public CWizQOpaPostupy
{
public:
    CWizQMuResUkoly();
};

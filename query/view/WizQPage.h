#pragma once

#include "framework/ui/ZyrPropertyPageEx.h"

#include <QString>
#include <vector>

class CZyrBoundEdit;
class CZyrComboBox;

// A criteria page of the search wizard: when the wizard finishes, it joins the conditions of its
// criteria fields with " AND " and keeps that condition as text for whoever opens the result.
class CWizQPage : public CZyrPropertyPageEx
{
public:
    using CZyrPropertyPageEx::CZyrPropertyPageEx;

    bool OnWizardFinish() override;
    // The condition composed when the wizard last finished; empty before.
    const QString& GetQueryText() const { return m_strQueryText; }

    // The fields whose conditions narrow the search, in the order they are joined.
    void AddCriterion(CZyrComboBox* combo) { m_combos.push_back(combo); }
    void AddCriterion(CZyrBoundEdit* edit) { m_edits.push_back(edit); }

private:
    QString ComposeCondition() const;

    std::vector<CZyrComboBox*> m_combos;
    std::vector<CZyrBoundEdit*> m_edits;
    QString m_strQueryText;
};

#define ZYR_WIZ_Q_PAGE(Name)                                                                                           \
    class Name : public CWizQPage                                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        using CWizQPage::CWizQPage;                                                                                    \
    }

// Organisations, buildings, stores, places of origin, workplaces and threatened areas.
ZYR_WIZ_Q_PAGE(CWizQDzOrg);
ZYR_WIZ_Q_PAGE(CWizQKpBudovy);
ZYR_WIZ_Q_PAGE(CWizQDzSklady);
ZYR_WIZ_Q_PAGE(CWizQDzRizMista);
ZYR_WIZ_Q_PAGE(CWizQDzPracov);
ZYR_WIZ_Q_PAGE(CWizQKpOhrozeni);
// The railway: stations, line sections, bridges, tunnels, trains, lines and sidings.
ZYR_WIZ_Q_PAGE(CWizQInfraDopravny);
ZYR_WIZ_Q_PAGE(CWizQInfraUseky);
ZYR_WIZ_Q_PAGE(CWizQInfraMosty);
ZYR_WIZ_Q_PAGE(CWizQInfraTunely);
ZYR_WIZ_Q_PAGE(CWizQVlaky);
ZYR_WIZ_Q_PAGE(CWizQInfraTrate);
ZYR_WIZ_Q_PAGE(CWizQInfraVlecky);

// Map objects of one kind: 0 points, 1 segments, 2 areas.
class CWizQMapShp : public CWizQPage
{
public:
    explicit CWizQMapShp(long objectKind) : m_nObjectKind(objectKind) {}
    long GetObjectKind() const { return m_nObjectKind; }

private:
    long m_nObjectKind;
};

#pragma once

#include "framework/report/ZyrReportState.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrRecordset;
class CZyrReportBar;
class CZyrReportDrawInfo;
class CZyrReportTemplate;

// A run of bands over one main recordset: the layout walks them in order, prints the detail band
// once per row, and opens and closes group levels around the rows of each group value.
class CZyrReportSection
{
public:
    CZyrReportSection();
    ~CZyrReportSection();

    CZyrReportBar* AddBar(CZyrReportBar* pBand);
    const std::vector<std::unique_ptr<CZyrReportBar>>& GetBands() const { return m_bands; }

    int GetWidth() const;
    int GetPageHeadHeight() const;
    int GetPageFootHeight() const;

    int PlaceBar(int height, CZyrReportBar* pBand, CZyrReportDrawInfo* pInfo);
    int PlaceDetail(int height, CZyrReportBar* pBand, CZyrReportDrawInfo* pInfo);
    int Layout(int height, CZyrReportDrawInfo* pInfo);
    int PlacePageHeads(int height, CZyrReportDrawInfo* pInfo);
    int PlacePageFoots(int height, CZyrReportDrawInfo* pInfo);

    void OpenGroup(CZyrReportBar* pHead);
    void CloseGroup();
    QString ComputeGroupKey() const;
    bool IsGroupBreak() const;
    const std::vector<CZyrReportGroupState>& GetGroupStates() const { return m_groups; }
    void SetGroupStates(const std::vector<CZyrReportGroupState>& groups);

    CZyrReportBar* FirstBodyBar() const;
    CZyrReportBar* FirstPageHead() const;
    CZyrReportBar* FirstPageFoot() const;

    void SetTemplate(CZyrReportTemplate* pTemplate) { m_pTemplate = pTemplate; }
    CZyrReportTemplate* GetTemplate() const { return m_pTemplate; }
    bool IsFinished() const { return m_bFinished; }
    void SetFinished(bool on) { m_bFinished = on; }
    // The band the layout stands at; none past the section's last band.
    CZyrReportBar* GetCurrentBand() const { return m_pCurrentBand; }
    void SetCurrentBand(CZyrReportBar* pBand) { m_pCurrentBand = pBand; }
    CZyrRecordset* GetMainRecordset() const { return m_pMainRecordset; }

private:
    size_t IndexOf(const CZyrReportBar* pBand) const;
    void RebuildGroupKey();
    // Page-head or page-foot bands, from the current band on.
    int PlacePageBands(int height, CZyrReportDrawInfo* pInfo, bool heads);
    static bool IsEnd(const CZyrRecordset* pRecordset);

    CZyrReportTemplate* m_pTemplate = nullptr;
    bool m_bFinished = false;
    QString m_strGroupKey;
    CZyrReportBar* m_pCurrentBand = nullptr;
    std::vector<std::unique_ptr<CZyrReportBar>> m_bands;
    std::vector<CZyrReportGroupState> m_groups;
    CZyrRecordset* m_pMainRecordset = nullptr;
};

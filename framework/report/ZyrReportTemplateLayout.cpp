/*
 * Lays the report out as one strip, section after section, and keeps the place it has reached in
 * m_layoutState, so that a later call can go on from there. BeginReport or BeginSection sets that
 * place to a section's start; LayoutPage loads it into the section, lets the section fill the
 * given height and saves the new place. DrawRect runs LayoutPage twice, first to pass over what
 * lies above the clip, then to draw.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportVariable.h"

bool CZyrReportTemplate::BeginReport()
{
    return !m_sections.empty() && BeginSection(m_sections.front().get());
}

// Returns false for a section without bands and leaves the saved place as it was.
bool CZyrReportTemplate::BeginSection(CZyrReportSection* pSection)
{
    if (pSection->GetBands().empty())
        return false;
    for (const auto& recordset : m_recordsets) {
        if (recordset->IsOpen())
            recordset->MoveFirstRow();
    }
    CZyrReportState state;
    state.CaptureRecordsetMarks(m_recordsets);
    // Must follow the rewind: CZyrRVSumWithConst takes its start value from the row current at the
    // reset, here the first one. The capture comes after it, so that the saved values are the
    // fresh ones.
    ResetVariables(nullptr);
    state.CaptureVariables(m_variables);
    state.m_pSection = pSection;
    state.m_pBand = pSection->FirstBodyBar();
    m_layoutState = std::move(state);
    return true;
}

void CZyrReportTemplate::SaveSectionState(CZyrReportSection* pSection)
{
    CZyrReportState state;
    state.CaptureRecordsetMarks(m_recordsets);
    state.CaptureVariables(m_variables);
    state.m_pSection = pSection;
    state.m_pBand = pSection->GetCurrentBand();
    state.m_nResumeOffset = state.m_pBand ? state.m_pBand->GetResumeOffset() : 0;
    state.m_groups = pSection->GetGroupStates();
    state.m_bSectionFinished = pSection->IsFinished();
    m_layoutState = std::move(state);
}

void CZyrReportTemplate::RestoreSectionState(CZyrReportSection* pSection)
{
    m_layoutState.RestoreRecordsetMarks(m_recordsets);
    m_layoutState.RestoreVariables(m_variables);
    pSection->SetCurrentBand(m_layoutState.m_pBand);
    if (m_layoutState.m_pBand)
        m_layoutState.m_pBand->SetResumeOffset(m_layoutState.m_nResumeOffset);
    pSection->SetGroupStates(m_layoutState.m_groups);
    pSection->SetFinished(m_layoutState.m_bSectionFinished);
}

// Returns the height left over, 0 when the page is full. With 1000 to fill and a first section
// that uses 700, the next one begins at its first row and gets 300.
int CZyrReportTemplate::LayoutPage(int height, CZyrReportDrawInfo* pInfo)
{
    size_t i = 0;
    while (i < m_sections.size() && m_sections[i].get() != m_layoutState.m_pSection)
        ++i;
    bool first = true;
    for (; i < m_sections.size() && height > 0; ++i) {
        CZyrReportSection* section = m_sections[i].get();
        // The section resumed from the saved place must not be begun again, as that would rewind
        // it.
        if (!first && !BeginSection(section))
            break;
        first = false;
        RestoreSectionState(section);
        height = section->Layout(height, pInfo);
        if (height == 0 || section->IsFinished())
            SaveSectionState(section);
        if (height == 0)
            break;
    }
    return height;
}

// Continues from the saved place without rewinding, so the clip's top counts from there. If the
// strip ends 200 short of that top, the clip moves up by those 200.
void CZyrReportTemplate::DrawRect(CZyrReportDrawInfo& info)
{
    const int above = LayoutPage(info.GetClip().top, nullptr);
    info.Clip().MoveUp(above);
    LayoutPage(info.GetClip().Height(), &info);
}

void CZyrReportTemplate::LayoutPageBands(CZyrReportDrawInfo& info, bool heads)
{
    CZyrReportSection* section = m_layoutState.m_pSection;
    if (!section)
        return;
    // The recordsets and the variables stay where they stand; the section starts at its first
    // page band without a group level.
    m_layoutState.m_pBand = heads ? section->FirstPageHead() : section->FirstPageFoot();
    m_layoutState.m_nResumeOffset = 0;
    m_layoutState.ClearRowState();
    section->SetCurrentBand(m_layoutState.m_pBand);
    if (m_layoutState.m_pBand)
        m_layoutState.m_pBand->SetResumeOffset(0);
    section->SetGroupStates({});
    section->SetFinished(m_layoutState.m_bSectionFinished);
    auto place = [&](int height, CZyrReportDrawInfo* pInfo) {
        return heads ? section->PlacePageHeads(height, pInfo) : section->PlacePageFoots(height, pInfo);
    };
    info.Clip().MoveUp(place(info.GetClip().top, nullptr));
    place(info.GetClip().Height(), &info);
}

void CZyrReportTemplate::LayoutPageHeads(CZyrReportDrawInfo& info)
{
    LayoutPageBands(info, true);
}

void CZyrReportTemplate::LayoutPageFoots(CZyrReportDrawInfo& info)
{
    // The foots print the values saved with the layout place, not those the variables hold at the
    // call; the heads do without this step.
    m_layoutState.RestoreVariables(m_variables);
    LayoutPageBands(info, false);
}

// Null resets every variable; with a band, those whose reset band is a page band are left to
// ResetPageVariables.
void CZyrReportTemplate::ResetVariables(const CZyrReportBar* pBand)
{
    for (const auto& variable : m_variables) {
        if (pBand)
            variable->ResetIfBand(pBand);
        else
            variable->Reset();
    }
}

void CZyrReportTemplate::ResetPageVariables()
{
    for (const auto& variable : m_variables)
        variable->ResetIfPageBand();
}

void CZyrReportTemplate::AccumulateVariables(const CZyrReportItem* pItem)
{
    for (const auto& variable : m_variables)
        variable->AccumulateIfTriggered(pItem);
}

int CZyrReportTemplate::GetReportWidth() const
{
    int width = 0;
    for (const auto& section : m_sections)
        width = qMax(width, section->GetWidth());
    return width;
}

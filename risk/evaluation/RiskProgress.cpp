/*
 * Holds the installed maker of progress windows and keeps the row counter shown in such a window,
 * where Start sets up a pass and then Next and Step bracket each row.
 */
#include "risk/evaluation/RiskProgress.h"

#include "framework/data/errors/ZyrDbError.h"

namespace {

CRiskProgressFactory& Factory()
{
    static CRiskProgressFactory factory;
    return factory;
}

} // namespace

void SetRiskProgressFactory(CRiskProgressFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<CZyrProgressCallback> CreateRiskProgress(const QString& caption, QObject* parent)
{
    return Factory() ? Factory()(caption, parent) : nullptr;
}

CRiskProgress::CRiskProgress(CZyrProgressCallback* window) : m_pWindow(window) {}

void CRiskProgress::Start(const QString& text, long rows, const QString& item)
{
    m_strText = text;
    m_strItem = item.isEmpty() ? item : item + QLatin1Char(' ');
    m_nRows = rows;
    m_nRow = 0;
    m_pWindow->SetText(text);
    m_pWindow->SetRange(0, int(rows));
    m_pWindow->SetPos(0);
    m_pWindow->SetStep(1);
}

void CRiskProgress::Next()
{
    ++m_nRow;
    // With 12 rows and the item Budova the third call appends (Budova 3/12); without an item it
    // appends (3/12).
    m_pWindow->SetText(m_strText + QStringLiteral("(%1%2/%3)").arg(m_strItem).arg(m_nRow).arg(m_nRows));
}

void CRiskProgress::Step()
{
    // The cancel is taken before the bar moves, so a cancelled row throws without its step.
    if (m_pWindow->TakeCancel())
        ZyrThrowUserAbort();
    m_pWindow->StepIt();
}

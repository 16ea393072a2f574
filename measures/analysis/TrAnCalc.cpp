#include "measures/analysis/TrAnCalc.h"

#include "measures/network/ZyrAnalysisException.h"

CTrAnCheck::CTrAnCheck(long mainKey, QObject* parentWindow) : CTrAnalysis(mainKey, parentWindow) {}

bool CTrAnCheck::Exec()
{
    Analyse(false);
    // A quiet check is a step of another command, which reports its own outcome.
    if (!IsQuiet())
        SetResultText(QStringLiteral("Kontrola vazeb proběhla úspěšně !"));
    return true;
}

CTrAnCalc::CTrAnCalc(long mainKey, QObject* parentWindow) : CTrAnalysis(mainKey, parentWindow)
{
    // The plan rows refer to the projects, tasks and resources that the computation has read.
    SetRefersOnlyToRowsRead();
}

bool CTrAnCalc::Exec()
{
    CTrAnalysis::Exec();
    if (m_bSuccessShown)
        SetResultText(QStringLiteral("Výpočet plánů proběhl úspěšně !"));
    return true;
}

CTrAnVazby::CTrAnVazby(long mainKey, QObject* parentWindow) : CTrAnalysis(mainKey, parentWindow) {}

bool CTrAnVazby::Exec()
{
    bool loaded = false;
    try {
        m_nCatchSubPrjErrors = 1;
        LoadMainPrj();
        m_nCatchEdgeErrors = 1;
        LoadEdges();
        loaded = true;
    } catch (const CZyrAnalysisException& refusal) {
        // Only a refusal of the main project itself gets here: there is no overview to write.
        ReportRefusal(refusal);
    }
    if (loaded) {
        DeleteLinkPlan();
        WriteLinkPlan();
    }
    if (!m_bRefusalReported)
        SetResultText(QStringLiteral("Vytvoření přehledu vazeb proběhlo úspěšně !"));
    return true;
}

CTrAnReadPrj::CTrAnReadPrj(long mainKey, CZyrTransaction* parent) : CTrAnalysis(mainKey, parent) {}

bool CTrAnReadPrj::Exec()
{
    try {
        LoadMainPrj();
    } catch (const CZyrAnalysisException& refusal) {
        SetErrorText(refusal.GetText());
        return false;
    }
    return true;
}

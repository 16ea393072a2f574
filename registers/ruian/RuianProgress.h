#pragma once

#include <QString>

class CZyrProgressCallback;

// The progress of an import over its window (none in a run without one): phases of a text and a
// count of steps, the cancel request taken at every step.
class CRuianProgress
{
public:
    explicit CRuianProgress(CZyrProgressCallback* window = nullptr) : m_pWindow(window) {}

    void SetWindow(CZyrProgressCallback* window) { m_pWindow = window; }
    // Shows the text, the bar at 0 of the count.
    void StartProgressPhase(const QString& text, long count);
    void SetText(const QString& text);
    // The phase's text followed by "(i/n)".
    void ShowStep(const QString& phaseText, long i, long n);
    // Fails with the user's cancel; otherwise steps the bar.
    void StepOrCancel();

private:
    CZyrProgressCallback* m_pWindow;
};

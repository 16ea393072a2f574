#pragma once

#include "framework/util/ZyrProgressCallback.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

// The progress window of the risk commands, made over the calling window; null when none can be
// made. The risk view installs the program's window; without one the commands that need a window
// do not run.
using CRiskProgressFactory =
    std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject* parent)>;
void SetRiskProgressFactory(CRiskProgressFactory factory);
std::unique_ptr<CZyrProgressCallback> CreateRiskProgress(const QString& caption, QObject* parent);

// Counts the rows of one pass in a progress window: "text(i/N)" before each row, and after it the
// cancel test, which throws the command's cancel text, and a step of the bar.
class CRiskProgress
{
public:
    explicit CRiskProgress(CZyrProgressCallback* window);

    // Shows the text, the range 0 to rows and the bar at its start; the counter names what it
    // counts when given an item ("(Budova i/N)").
    void Start(const QString& text, long rows, const QString& item = QString());
    // The next row's counter in the text.
    void Next();
    void Step();

private:
    CZyrProgressCallback* m_pWindow;
    QString m_strText;
    QString m_strItem;
    long m_nRows = 0;
    long m_nRow = 0;
};

#pragma once

#include "framework/data/ZyrTransaction.h"
#include "framework/util/ZyrProgressCallback.h"

#include <QString>
#include <memory>

// Recomputes the computed impact of many threat consequences at once, each row as its own form
// would: every consequence whose row belongs to a node (CTrDopadyCalc), or every consequence of
// the threats of one processor (CTrDopadyCalcZpr). Asks first with the count; a cancel undoes the
// whole run.
class CTrDopadyCalc : public CZyrTransaction
{
public:
    // The string ids of the texts the recalculations show.
    static constexpr int kStrNodeDone = 3088;
    static constexpr int kStrNodeCaption = 3075;
    static constexpr int kStrProcessorDone = 3264;
    static constexpr int kStrProcessorCaption = 3265;

    CTrDopadyCalc(long nUzlu, QObject* parent);

    bool DoPrepare() override;
    bool Exec() override;

protected:
    CTrDopadyCalc(QObject* parent, int doneId);
    // The count is asked about; none is said and ends the command.
    bool AskCount();
    // The progress window of the run under the caption; null when none can be made.
    std::unique_ptr<CZyrProgressCallback> CreateWindow(int captionId);
    // "Důsledek: i / N", the cancel test and the step.
    void ShowRow(CZyrProgressCallback& window, long row);

    long m_nKey = 0;
    long m_nCount = 0;
    QString m_strFilter;
};

class CTrDopadyCalcZpr : public CTrDopadyCalc
{
public:
    CTrDopadyCalcZpr(long nZpr, QObject* parent);

    bool DoPrepare() override;
    bool Exec() override;
};

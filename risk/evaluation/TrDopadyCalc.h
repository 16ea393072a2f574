#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrProgressCallback.h"

#include <QString>
#include <memory>

class CRsOhrozDusl;

// Recomputes the computed impact of many threat consequences at once, each row as its own form
// would: every consequence whose row belongs to a node (CTrDopadyCalc), or every consequence of
// the threats of one processor (CTrDopadyCalcZpr). Asks first with the count; a cancel undoes the
// whole run.
class CTrDopadyCalc : public CZyrTransaction
{
public:
    CTrDopadyCalc(long nUzlu, QObject* parent);

    bool DoPrepare() override;
    bool Exec() override;

protected:
    CTrDopadyCalc(long key, QObject* parent, const QString& caption, const QString& done);
    // The count is asked about; none is said and ends the command.
    bool AskCount();
    // The progress window of the run; null when none can be made.
    std::unique_ptr<CZyrProgressCallback> CreateWindow();
    // "Důsledek: i / N", the cancel test and the step.
    void ShowRow(CZyrProgressCallback& window, long row);

    long m_nKey;
    long m_nCount = 0;
    QString m_strFilter;
    // The progress window's caption and the message after success.
    QString m_strCaption;
    QString m_strDone;
};

class CTrDopadyCalcZpr : public CTrDopadyCalc
{
public:
    CTrDopadyCalcZpr(long nZpr, QObject* parent);

    bool DoPrepare() override;
    bool Exec() override;

private:
    // The processor's consequences with their threat joined, read in bulk.
    void PrepareList(CRsOhrozDusl& list) const;
};

#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// The ministry's internal commands that rebuild one crisis group of forces in its node 1 from
// the ministry's persons whose main function matches the group's selection, numbering the
// members from 001. One run replaces the whole group; any failure leaves the previous group.
class CTrInterniQBVSkupina : public CZyrTransaction
{
public:
    static constexpr long kNode = 1;

protected:
    bool Exec() override;
    // Appends the SQL condition that selects the person functions of the group.
    virtual void GetSelectionCondition(QString& condition) const = 0;
    virtual void GetGroupTexts(QString& caption, QString& code, QString& prefix) const = 0;

private:
    void DeleteOldMembers(const QString& code);
};

// Command 1394: the important contacts of the ministry's heads, secretariats and garages.
class CTrInterniQBVSpojZvl : public CTrInterniQBVSkupina
{
protected:
    void GetSelectionCondition(QString& condition) const override;
    void GetGroupTexts(QString& caption, QString& code, QString& prefix) const override;
};

// Command 1393: the crisis management department 030.
class CTrInterniQBVSpoj030 : public CTrInterniQBVSkupina
{
protected:
    void GetSelectionCondition(QString& condition) const override;
    void GetGroupTexts(QString& caption, QString& code, QString& prefix) const override;
};

// Command 1395: the contacts for vaccination.
class CTrInterniQBVSpojZvlOck : public CTrInterniQBVSpojZvl
{
protected:
    void GetSelectionCondition(QString& condition) const override;
    void GetGroupTexts(QString& caption, QString& code, QString& prefix) const override;
};

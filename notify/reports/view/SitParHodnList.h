#pragma once

#include "notify/reports/RsSitParHodn.h"
#include "product/entity/bases/EntityList.h"

// The allowed values of one situation parameter inside its form, by their order: the texts and
// the numbers each in a list of its own, without the node's columns.
class CSitParHodnList : public CEntityList<CRsSitParHodn>
{
public:
    CSitParHodnList() = default;
    explicit CSitParHodnList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSitParHodn& values) override;

protected:
    // The value column that orders the rows after their order number.
    virtual QString ValueColumn() const = 0;
};

class CSitParHodnTextList : public CSitParHodnList
{
public:
    using CSitParHodnList::CSitParHodnList;
    void DefineColumns() override;

protected:
    QString ValueColumn() const override { return QStringLiteral("HodnParText"); }
};

class CSitParHodnNumList : public CSitParHodnList
{
public:
    using CSitParHodnList::CSitParHodnList;
    void DefineColumns() override;

protected:
    QString ValueColumn() const override { return QStringLiteral("HodnParNum"); }
};

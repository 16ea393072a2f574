#pragma once

#include "product/entity/fields/QelEdit.h"
#include "product/entity/fields/QelEditMember.h"

class CQelDbBase;
class CZyrComboBoxWithN;

// The values of typed parameters: of a threat's parameter and of a resource's.
namespace QelEditSpecs {
extern const E HodnPar;
extern const E HodnZdrojePar;
} // namespace QelEditSpecs

// The value of a parameter, of the kind its type chosen in the linked combo has: a text or a
// number.
class CHodnParEd : public CQelEditUniv
{
public:
    explicit CHodnParEd(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    void Exchange(CDataExchange* pDX) override;

    CZyrComboBoxWithN* m_pParamTypeCombo = nullptr;

protected:
    // The value kind for the chosen parameter type.
    virtual int KindOfType(const CQelDbBase& db, long nType) const;
};

// The value of a resource parameter: a text, a number, a date or a yes/no flag.
class CHodnZdrojeParEd : public CHodnParEd
{
public:
    using CHodnParEd::CHodnParEd;

protected:
    int KindOfType(const CQelDbBase& db, long nType) const override;
};

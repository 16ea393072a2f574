#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"

// A named group of resources (table AnZdrojeSkup); a map profile shows the positions of the
// members of a group of mobile resources as one layer. KodTypuSkup is the kind of the resources it
// holds, coded as the kind of a resource.
class CRsAnZdrojeSkup : public CZyrDynCreate<CRsAnZdrojeSkup, CRsBase>
{
public:
    explicit CRsAnZdrojeSkup(CZyrDatabase* pDatabase = nullptr);

    // Lists only the groups of the kind, and a saved group takes it.
    void SetKindFilter(long kind) { m_nKindFilter = kind; }
    long GetKindFilter() const { return m_nKindFilter; }

    QString GetBaseFilter() const override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The members go with the group; their resources stay.
    void InitForDelete() override;

    long m_nAnZdrojeSkup = 0;
    QString m_gAnZdrojeSkup;
    QString m_strNazAnZdrojeSkup;
    long m_nKodTypuSkup = 0;

protected:
    bool BeforeSave() override;
    // Per node and kind of resources: the name.
    void DefineUniqueKey() override;

private:
    bool HasKindFilter() const { return m_nKindFilter != kPseudoNullLong; }

    long m_nKindFilter = kPseudoNullLong;
};

// The groups of mobile resources.
class CRsAnZdrojeSkupMobily : public CZyrDynCreate<CRsAnZdrojeSkupMobily, CRsAnZdrojeSkup>
{
public:
    static constexpr long kMobileKind = 4;

    explicit CRsAnZdrojeSkupMobily(CZyrDatabase* pDatabase = nullptr);
};

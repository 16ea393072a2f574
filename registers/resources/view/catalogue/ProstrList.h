#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsProstr.h"

// The catalogue of means by overview kind: one row per item, per item and parameter, per set and
// element, per item and further picture, or per distinct name and main unit (whose row opens the
// items of that name and unit).
class CProstrList : public CEntityList<CRsProstr>
{
public:
    static constexpr long kOverviewBasic = 0;
    static constexpr long kOverviewParameters = 9;
    static constexpr long kOverviewSets = 11;
    static constexpr long kOverviewPictures = 17;
    static constexpr long kOverviewNames = 20;

    CProstrList();

    bool AcceptRecord(CRsProstr& items) override;
    void DefineColumns() override;
    bool CanOpenDetail() override;
    void OpenDetail() override;
    void ExportToWord() override;
    // A picker of an empty catalogue tells where the catalogue is filled.
    void OnInitialUpdate() override;
    QString GetSettingsVersion() override;

    long GetOverviewKind() const { return m_nOverviewKind; }
    // The condition of the items of the selected names row.
    QString NamesRowFilter() const;

protected:
    // A list of a fixed overview kind.
    explicit CProstrList(long overviewKind);

private:
    long m_nOverviewKind;
};

// The catalogue with one row per item and parameter.
class CProstrKodParList : public CProstrList
{
public:
    CProstrKodParList() : CProstrList(kOverviewParameters) {}
};

// The sets of the catalogue with one row per element.
class CProstrKodSouprList : public CProstrList
{
public:
    CProstrKodSouprList() : CProstrList(kOverviewSets) {}
};

// The catalogue with one row per item and further picture.
class CProstrKodObrList : public CProstrList
{
public:
    CProstrKodObrList() : CProstrList(kOverviewPictures) {}
};

// The distinct names of the catalogue with their main units.
class CProstrKodKatList : public CProstrList
{
public:
    CProstrKodKatList() : CProstrList(kOverviewNames) {}
};

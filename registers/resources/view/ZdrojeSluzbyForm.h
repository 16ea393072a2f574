#pragma once

#include "registers/resources/view/ZdrojeForm.h"

// One services resource: a service of the catalogue that a supplier can deliver in a crisis, with
// its type and unit, the quantities and persons, the reserve code, the group, the contract, the
// processor and the workplace.
class CZdrojeSluzbyForm : public CZdrojeForm
{
public:
    static constexpr int kNazAnZdroje = 7148;
    static constexpr int kIdeAnZdroje = 6444;
    static constexpr int kIdeUcelUziti = 6558;
    static constexpr int kPickUcelUziti = 7720;
    static constexpr int kNazUcelUziti = 7433;
    static constexpr int kIdeSkupiny = 6542;
    static constexpr int kPickSkupiny = 7712;
    static constexpr int kNazSkupiny = 7375;
    static constexpr int kNazOrg = 7286;
    static constexpr int kPickOrg = 7673;
    static constexpr int kNazOrgStrukt = 7316;
    static constexpr int kPickOrgStrukt = 7688;
    static constexpr int kTypSluzby = 7420;
    static constexpr int kNazSluzby = 7379;
    static constexpr int kPickSluzby = 7714;
    static constexpr int kMnoDod = 7042;
    static constexpr int kMnoDodPoz = 7044;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kMnoDodSml = 7046;
    static constexpr int kIdeSmlouvy = 6547;
    static constexpr int kPickSmlouvy = 7715;
    static constexpr int kPocetOsobSluzba = 7048;
    static constexpr int kPocetOsobHome = 7050;
    static constexpr int kPocetDnuVypadek = 7052;
    static constexpr int kNazOrgZpr = 7334;
    static constexpr int kNazPracov = 7351;
    static constexpr int kPickPracov = 7703;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kSkupinaVice = 6270;
    static constexpr int kOrgVice = 6235;
    static constexpr int kOrgStruktVice = 8563;
    static constexpr int kSluzbaVice = 6272;
    static constexpr int kSmlouvaVice = 6274;
    static constexpr int kZprVice = 6248;
    static constexpr int kPracovVice = 6260;
    static constexpr int kBudovaVice = 6203;
    // The group boxes.
    static constexpr int kZdroj = 8156;
    static constexpr int kDodavatel = 6503;
    static constexpr int kMnozstvi = 6309;
    static constexpr int kMJ = 7028;
    static constexpr int kSmlouva = 7970;
    static constexpr int kOstatni = 7971;
    static constexpr int kKompetence = 8164;
    static constexpr int kUmisteni = 8165;

    CZdrojeSluzbyForm();

    bool PrepareRecordset(CZyrRecordset* pSet) override;
    void OnInitialUpdate() override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CZyrRecordset* LookupOfPicker(int nPickerId) const override;
    std::span<const SPicker> Pickers() const override;
    std::span<const SMoreAbout> MoreAbouts() const override;
};

// The same form opened for a new services resource; New adds the next one in place.
class CZdrojeSluzbyFormAdd : public CZdrojeSluzbyForm
{
public:
    CZdrojeSluzbyFormAdd() { SetAddForm(true); }
};

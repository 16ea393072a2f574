#pragma once

#include "framework/ui/ZyrFormBuilder.h"
#include "product/entity/EntityForm.h"
#include "registers/resources/RsAnZdroje.h"

#include <map>
#include <set>
#include <vector>

// One group box of a variant of the means resource form: the controls of the family's table that
// it holds, in order, and its caption when the variant's differs from the family's.
struct SZdrojeProstrGroup
{
    int id;
    std::vector<int> controls;
    QString caption = {};
};

// One means resource of a node: its catalogue item, supplier and unit, group, PKW code, place,
// quantities in the main and the further units, contract and processor organisation.
class CZdrojeProstrForm : public CEntityForm<CRsAnZdrojeProstr>
{
public:
    static constexpr int kIdentifikace = 8156;
    static constexpr int kNazAnZdroje = 7148;
    static constexpr int kIdeAnZdroje = 6444;
    static constexpr int kIdeUcelUziti = 6558;
    static constexpr int kPickUcelUziti = 7720;
    static constexpr int kNazUcelUziti = 7433;
    static constexpr int kObchNazAnZdroje = 9182;
    static constexpr int kPoznAnZdroje = 9037;
    static constexpr int kUcetniPolozka = 6218;
    static constexpr int kPopisStavu = 6291;
    static constexpr int kParametry = 6290;

    static constexpr int kDodavatel = 6503;
    static constexpr int kNazTypu = 7415;
    static constexpr int kNazChar = 6431;
    static constexpr int kNazProstr = 7355;
    static constexpr int kPickProstr = 7705;
    static constexpr int kProstrVice = 6265;
    static constexpr int kIdeSkupiny = 6542;
    static constexpr int kPickSkupiny = 7712;
    static constexpr int kNazSkupiny = 7375;
    static constexpr int kSkupinaVice = 6270;
    static constexpr int kNazOrg = 7286;
    static constexpr int kPickOrg = 7673;
    static constexpr int kOrgVice = 6235;
    static constexpr int kNazOrgStrukt = 7316;
    static constexpr int kPickOrgStrukt = 7688;
    static constexpr int kOrgStruktVice = 8563;

    static constexpr int kUmisteni = 8165;
    static constexpr int kNazSkladu = 7374;
    static constexpr int kPickSkladu = 7711;
    static constexpr int kIdeSkladu = 6540;
    static constexpr int kSkladVice = 6269;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kBudovaVice = 6203;

    static constexpr int kDostupne = 7988;
    static constexpr int kMnoStav = 7094;
    static constexpr int kMnoStavPoz = 7100;
    static constexpr int kLzeDodat = 6309;
    static constexpr int kMnoDod = 7042;
    static constexpr int kMnoDodPoz = 7044;
    static constexpr int kJednotka = 7028;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kDalsiMnozstvi = 8065;
    static constexpr int kMnoMan = 7098;
    static constexpr int kIdeMJMan = 9059;
    static constexpr int kMnoPom = 7099;
    static constexpr int kIdeMJPom = 6487;
    static constexpr int kPlocha = 7567;

    static constexpr int kSmlouva = 7970;
    static constexpr int kMnoDodSml = 7046;
    static constexpr int kIdeSmlouvy = 6547;
    static constexpr int kPickSmlouvy = 7715;
    static constexpr int kSmlouvaVice = 6274;
    static constexpr int kSarze = 6564;

    static constexpr int kKompetence = 8164;
    static constexpr int kNazOrgZpr = 7334;
    static constexpr int kZprVice = 6248;
    static constexpr int kKatalogovyList = 8709;

    // Controls that only the node-role variants lay out.
    static constexpr int kDalsiUdaje = 6832;
    static constexpr int kMnoUct = 7106;
    static constexpr int kPodpol = 6560;
    static constexpr int kPartie = 6562;
    static constexpr int kUmisteniText = 8086;
    static constexpr int kIdeNomen = 8829;
    static constexpr int kIdeAnZdrojePoz = 9137;
    static constexpr int kObrazky = 9031;
    static constexpr int kMnoPoc = 7108;
    static constexpr int kPozadavekOss = 8865;
    static constexpr int kNaskladneni = 8549;
    static constexpr int kVyskladneni = 8551;
    static constexpr int kEditovatAktualni = 6205;

    CZdrojeProstrForm();

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    // A variant's form: its templates and its group boxes of controls in the columns given, laid
    // out from the family's one table, so that every rule of the form serves the fields that the
    // variant has; rows holds the variant's own rows (a control and the head of the row it joins),
    // labels its own labels, and the read-only controls show their columns without taking input.
    // A control that the family shows beside a field stands beside it here too.
    CZdrojeProstrForm(int nTemplateId, int nNewTemplateId, const std::vector<SZdrojeProstrGroup>& groups,
                      const CZyrGroupColumns& columns, const std::map<int, int>& rows,
                      const std::map<int, QString>& labels = {}, const std::set<int>& readOnly = {});

    // The catalogue item with its kind and the supplying organisation and unit, the group
    // between them when asked; the warehouse with its building.
    static std::vector<int> SupplierControls(bool withGroup);
    static std::vector<int> StoreControls();

    void OnRecordShown() override;
    // The further units show the requested quantity converted instead of the current one.
    virtual bool ConvertsRequestedQuantity() const;
    QString ControlText(int nId) const;

private:
    // The texts the resource computes: the kind's character and the converted quantities.
    void ShowComputed();
    void SetControlText(int nId, const QString& text);
    // The kind, the main unit and the nomenclature of the picked catalogue item.
    void TakeItem(long nProstr);
    // The organisation of the picked unit.
    void TakeUnitOrganisation(long nOrgStrukt);
    // Opens the form of a looked-up row when its field holds text.
    void OpenRelatedRow(int nFieldId, int nTemplateId, int nCommand, CZyrRecordset* pRow);
};

// The means resource form opened on a new resource.
class CZdrojeProstrFormAdd : public CZdrojeProstrForm
{
public:
    CZdrojeProstrFormAdd() { SetAddForm(true); }
};

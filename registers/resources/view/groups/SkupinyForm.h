#pragma once

#include "product/entity/EntityForm.h"
#include "registers/resources/RsSkupiny.h"

// One crisis-management group: identifier, name, kind, note and description, the numbers of its
// forces, means and services with the buttons that list them, and the commands that copy force
// resources from another group or remove them by another group.
class CSkupinyForm : public CEntityForm<CRsSkupiny>
{
public:
    static constexpr int kNazSkupiny = 7375;
    static constexpr int kIdeSkupiny = 6542;
    static constexpr int kTypSkupiny = 7419;
    static constexpr int kPozn = 7795;
    static constexpr int kPopis = 7621;
    static constexpr int kZdrojeSily = 8592;
    static constexpr int kZdrojeProstr = 8593;
    static constexpr int kZdrojeSluzby = 8581;
    static constexpr int kPridatSily = 8595;
    static constexpr int kOdstranitSily = 8594;
    static constexpr int kMnoSily = 8643;
    static constexpr int kMnoProstr = 8644;
    static constexpr int kMnoSluzby = 8645;
    static constexpr int kIdentifikace = 6504;
    static constexpr int kPopisGroup = 7598;
    static constexpr int kZdroje = 8157;

    CSkupinyForm();

    bool PrepareRecord(CRsSkupiny& group) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The group's key, 0 while the new group is not saved.
    long SavedKey() const;
    void OpenResources(int nTemplateId);
};

// The same form opened for a new group; New adds the next one in place.
class CSkupinyFormAdd : public CSkupinyForm
{
public:
    CSkupinyFormAdd() { SetAddForm(true); }
};

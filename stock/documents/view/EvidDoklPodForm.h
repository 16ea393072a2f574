#pragma once

#include "stock/documents/view/EvidDoklForm.h"
#include "stock/operations/view/TrCopyEvidDokl.h"

// The transfer: each item takes its quantity out of a source account item of the source store and
// group and puts it into a target account item of the target store and group, which is found or
// made on save. Checked whole before it is saved; reversed into a new transfer.
class CEvidDoklPodForm : public CEvidDoklForm
{
public:
    CEvidDoklPodForm();

    bool ValidateRecord() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The target account item of the current item in the target store and group: found, or with
    // create also made; shown once it can be read. Nothing is done while the target store or group
    // is not chosen.
    bool FindTargetAccountItem(long sourceKey, bool create);
    // The target item of the current item let go of and looked for in the target store and group
    // chosen now.
    void ForgetTargetItem();
    // The new link and target item of an item row that is no item, which the document does not write.
    void ForgetNewTargetSide();
    // The current item's target item, carried by its link.
    CRsEvidDoklPol* GetTargetItem() const;

    // The question of the reverse transfer; the command's own dialog unless given.
    void SetReverseQuestion(CTrCopyEvidDokl::Ask ask) { m_reverseQuestion = std::move(ask); }

private:
    // The target identifier or, when none is typed, the source's counter item in the target.
    bool CheckTarget(const QString& sourceIdentifier, const QString& targetIdentifier, const QString& store,
                     const QString& group);
    void CreateReverse();

    CTrCopyEvidDokl::Ask m_reverseQuestion;
};

class CEvidDoklPodFormAdd : public CEvidDoklPodForm
{
public:
    CEvidDoklPodFormAdd() { SetAddForm(true); }
};

#pragma once

#include "product/entity/bases/EntityForm.h"
#include "risk/places/RsRizMista.h"

// One risk place: name, group, critical-infrastructure mark and description; on its tabs the risk
// figures with the evaluation and the lists of its threats and measures, the building with the
// threatened persons and their recount, the map point, segment and area, the attached Word and pdf
// files and the responsible person.
class CRizMistaForm : public CEntityForm<CRsRizMista>
{
public:
    // The map data types of a risk place's map objects.
    static constexpr long kMapDataPlocha = 3;
    static constexpr long kMapDataBod = 5;
    static constexpr long kMapDataUsek = 7;

    CRizMistaForm();

    bool PrepareRecord(CRsRizMista& place) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    // A Word file taken out for editing comes back into the record first.
    bool SaveRecord() override;

    // The file commands, apart from the file dialog and the question.
    void InsertPdf(const QString& path);
    void InsertDoc(const QString& path);
    void RemoveFile(bool pdf, bool confirmed);
    // The Word file written to the temporary folder and opened; with forEditing it comes back on
    // the next save.
    void OpenDoc(bool forEditing);
    void ShowPdf();
    QString GetPendingDocument() const { return m_strPendingDoc; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    void OnRecordShown() override;

private:
    QString ControlText(int nId) const;
    // The place has a key: it is stored, and saved first when it is being edited.
    bool StoredAndSaved();
    long StoredKey() const;
    bool MayChangeFiles();
    void OpenPlaceList(int nTemplateId, void (CQelParam::*setPlace)(long));
    // "RizMisto <name>.<ext>" of a file of the place.
    QString TempName(const QString& extension) const;

    QString m_strPendingDoc;
};

// The same form opened for a new risk place.
class CRizMistaFormAdd : public CRizMistaForm
{
public:
    CRizMistaFormAdd();
};

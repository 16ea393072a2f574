#pragma once

#include "maps/RsMapPodkl.h"
#include "product/entity/bases/EntityForm.h"

#include <QStringList>
#include <functional>
#include <vector>

class CMapPodklDatListCtrl;
class CMapPodklSoubListCtrl;
class CMapPodklZdrojeListCtrl;
class CRsMapPodklDat;
class CRsMapPodklSoub;
class CRsMapPodklZdroje;

// A map profile with its background files, data layers and groups of mobile resources on three
// tabs: each tab lists its entries and shows the chosen one in its fields, with the main colours of
// its style. Background files are found on disk several at a time, carried between profiles
// through the file memory and switched on and off in bulk. The background-layer form is the same
// form without the groups, the coordinate system, the scales and the file memory.
class CMapProfilForm : public CEntityForm<CRsMapPodkl>
{
public:
    // The group a new layer starts with.
    static inline const QString kDefaultGroup = QStringLiteral("_Implicitní skupina");

    // Chooses the files of the file search; the dialog when not set (tests set it).
    using FileChooser = std::function<QStringList(QWidget* parent, const QString& current)>;
    static void SetFileChooser(FileChooser chooser);

    CMapProfilForm();

    bool PrepareRecord(CRsMapPodkl& profile) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CRsMapPodklSoub* GetFileRow() const { return m_pFileRow; }
    CRsMapPodklDat* GetDataRow() const { return m_pDataRow; }
    CRsMapPodklZdroje* GetGroupRow() const { return m_pGroupRow; }
    CMapPodklSoubListCtrl* GetFileList() const { return m_pFileList; }
    CMapPodklDatListCtrl* GetDataList() const { return m_pDataList; }
    CMapPodklZdrojeListCtrl* GetGroupList() const { return m_pGroupList; }

    void OnShowInMap();
    void OnSearchFiles();
    void OnFilesToMemory();
    void OnFilesFromMemory();
    void SetSelectedFilesShown(const QString& shown);

protected:
    // The background-layer form: no groups, coordinate system, scales, file note or memory.
    struct SLayerForm
    {
    };
    explicit CMapProfilForm(SLayerForm);

    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMapProfilForm(bool bProfile, int templateId, int newTemplateId);
    bool IsOwnProfile() const;
    std::vector<long> SelectedFileKeys() const;
    // Both scale bounds set: the upper one above the lower one.
    void CheckScaleRange(CDataExchange* pDX);
    // Whether the profile of the file holds a file of its name (in any case) and scale range.
    bool IsFileTaken(const CRsMapPodklSoub& file) const;
    // Opens the style form on the style that the entry shown in the form carries.
    void EditStyle(int templateId, int nCtrlId, CZyrRecordset* style);

    bool m_bProfile;
    CRsMapPodklSoub* m_pFileRow = nullptr;
    CRsMapPodklDat* m_pDataRow = nullptr;
    CRsMapPodklZdroje* m_pGroupRow = nullptr;
    CMapPodklSoubListCtrl* m_pFileList = nullptr;
    CMapPodklDatListCtrl* m_pDataList = nullptr;
    CMapPodklZdrojeListCtrl* m_pGroupList = nullptr;
};

// The profile form started on a new profile.
class CMapProfilFormAdd : public CMapProfilForm
{
public:
    CMapProfilFormAdd() { SetAddForm(true); }
};

// A background layer: the profile's name, identifier and note, its files and data layers.
class CMapPodklForm : public CMapProfilForm
{
public:
    CMapPodklForm() : CMapProfilForm(SLayerForm{}) {}
};

class CMapPodklFormAdd : public CMapPodklForm
{
public:
    CMapPodklFormAdd() { SetAddForm(true); }
};

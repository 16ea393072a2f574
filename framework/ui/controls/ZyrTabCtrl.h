#pragma once

#include <QList>
#include <QString>
#include <QTabBar>
#include <memory>
#include <vector>

class CDataExchange;
class CZyrTabCtrl;

// One tab of a form's tab control: a caption and the ids of the form's own controls that the
// tab shows.
class CZyrTabCtrlItem
{
public:
    explicit CZyrTabCtrlItem(int nCaptionId);

    int AddControl(int nCtrlId);
    void HideControls() const;
    void ShowControls() const;

    QString m_strCaption;
    int m_nCaptionId;
    QList<int> m_listCtrlIds;
    CZyrTabCtrl* m_pTabCtrl = nullptr;

private:
    void SetVisible(bool bVisible) const;
};

// A form's tab control: it owns no pages; switching tabs hides the controls of the old tab and
// shows those of the new one. It takes the place of the form's control with its id at the
// form's first data exchange.
class CZyrTabCtrl : public QTabBar
{
public:
    CZyrTabCtrl();
    ~CZyrTabCtrl() override;

    void SetView(QWidget* pForm, int nCtrlId);
    // The control takes the item.
    CZyrTabCtrlItem* AddItem(CZyrTabCtrlItem* pItem);
    virtual void ExchangeControl(CDataExchange* pDX);

    void HideAll();
    void ShowItem(int n);
    void HideCurrent();
    CZyrTabCtrlItem* GetCurrentItem() const;
    void SetCurFocus(int n);
    int GetCurrent() const { return m_nCurrent; }
    QWidget* GetForm() const { return m_pForm; }

private:
    void OnTabChanged(int nIndex);

    std::vector<std::unique_ptr<CZyrTabCtrlItem>> m_arrItems;
    int m_nCurrent = 0;
    int m_nCtrlId = 0;
    bool m_bAttached = false;
    bool m_bFirstExchange = true;
    QWidget* m_pForm = nullptr;
};

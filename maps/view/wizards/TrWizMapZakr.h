#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>
#include <vector>

class CWizMapZakr;
struct CZyrParamCreate;
class CZyrListView;
class CKodTypuDatQueryCb;
class QWidget;

// "Zobrazit v mapě": shows register rows, map objects or a drawing in the map window, which it
// opens or updates. The context's map-object kind names the layer's data type and its map object
// the object the map centres on; a negative kind lets the user choose in the wizard.
class CTrWizMapZakr : public CZyrTransaction
{
public:
    explicit CTrWizMapZakr(QWidget* caller = nullptr);
    ~CTrWizMapZakr() override;

    void SetCondition(const QString& condition) { m_strCondition = condition; }
    void SetSourceList(CZyrListView* list) { m_pSourceList = list; }
    // Not owned; outlives Execute.
    void SetKeyList(const std::vector<long>* keys) { m_pKeys = keys; }

    bool DoPrepare() override;
    bool Exec() override;
    // The layers of the condition, once per key that replaces its "%".
    virtual bool AddEntityLayers(long dataType, const QString& condition, long node, CKodTypuDatQueryCb* combo,
                                 long drawingLayer, long drawnDataType);
    // The layers of the drawing page's drawing, or of each drawing selected in the source list.
    bool AddSelectedDrawings();

    CWizMapZakr* GetWizard() const { return m_pWizard.get(); }

private:
    // Opens a map window with what was collected, or hands it to the open one.
    bool ShowInMap(bool newWindow, long scale, double centreX, double centreY);

    QWidget* m_pCaller;
    // The context's map-object kind and object, taken over (and reset there) when the run starts.
    long m_nKind = -1;
    long m_nMapObject = 0;
    QString m_strCondition;
    CZyrListView* m_pSourceList = nullptr;
    const std::vector<long>* m_pKeys = nullptr;
    std::unique_ptr<CWizMapZakr> m_pWizard;
};

// Runs the command for a request of the router: the caller's window, and the condition, key list
// and source list of a show-in-map request.
bool QelRunShowInMap(CZyrParamCreate* pRequest);

#pragma once

#include "plan/kinds/KpKinds.h"
#include "plan/kinds/KpObjParam.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class CRsKp;
class CRsKpObj;
class CZyrProgressCallback;

// One node of a chapter outline: a title, a GUID that names the item within its outline, a comment (rich text) and
// its own settings block; it creates its chapter row and those of its subtree.
class CKpTemplateItem
{
public:
    CKpTemplateItem(QString title, QString guid, QString comment = QString(), const CKpObjParam& param = {});
    virtual ~CKpTemplateItem();
    CKpTemplateItem(const CKpTemplateItem&) = delete;
    CKpTemplateItem& operator=(const CKpTemplateItem&) = delete;

    // Appended after the children there are; the item owns it. Returns the child.
    CKpTemplateItem* AddChild(std::unique_ptr<CKpTemplateItem> child);
    // The items below this one at any depth.
    int CountDescendants() const;
    const std::vector<std::unique_ptr<CKpTemplateItem>>& GetChildren() const { return m_children; }
    QString GetTitle() const { return m_strTitle; }
    QString GetGuid() const { return m_strGuid; }
    QString GetComment() const { return m_strComment; }
    const CKpObjParam& GetParam() const { return m_param; }

    // Writes the item's settings into the chapter row being edited.
    virtual void ApplyParam(CRsKpObj& chapter);
    // Hooks after the settings, before the row is saved.
    virtual void PrepareKpObj(CRsKpObj& chapter);
    virtual void FinishKpObj(CRsKpObj& chapter);
    // Saves the item's chapter in the document's current row below the parent at the position, then its children
    // below it at positions 1, 2, ... One progress step per saved row; a cancel asked for ends the run after the
    // row with the database error "Předčasné ukončení !". Without a progress the rows are made without cancel.
    virtual void CreateKpObj(CZyrProgressCallback* progress, CRsKp* document, long parent, long position);
    virtual QString GetCaption() const = 0;
    virtual long GetKindCode() const = 0;

private:
    std::vector<std::unique_ptr<CKpTemplateItem>> m_children;
    QString m_strTitle;
    QString m_strGuid;
    QString m_strComment;
    CKpObjParam m_param;
};

// The item of one chapter kind.
template <long Code> class CKpTi : public CKpTemplateItem
{
    static_assert(QelFindKpKind(Code) != nullptr);

public:
    using CKpTemplateItem::CKpTemplateItem;
    QString GetCaption() const override { return QString::fromUtf8(QelFindKpKind(Code)->caption); }
    long GetKindCode() const override { return Code; }
};

// The kinds by the names the outlines build their trees with.
using CKpTiPopis = CKpTi<0>;
using CKpTiUdajeZprac = CKpTi<1>;
using CKpTiSpojeZprac = CKpTi<2>;
using CKpTiFunkceOso = CKpTi<3>;
using CKpTiPopisStav = CKpTi<4>;
using CKpTiUdajeOrg = CKpTi<5>;
using CKpTiOrgStrukt = CKpTi<6>;
using CKpTiZprBudovy = CKpTi<7>;
using CKpTiZprNebLatky = CKpTi<8>;
using CKpTiZprZdroje = CKpTi<9>;
using CKpTiZprTechnika = CKpTi<10>;
using CKpTiZprSluzby = CKpTi<11>;
using CKpTiOhrPrehled = CKpTi<12>;
using CKpTiOhrAnalyza = CKpTi<13>;
using CKpTiOhrPrevopa = CKpTi<14>;
using CKpTiOpaAll = CKpTi<15>;
using CKpTiSmlAll = CKpTi<16>;
using CKpTiTpKsTyp = CKpTi<17>;
using CKpTiTpKsChar = CKpTi<18>;
using CKpTiTpKsDopad = CKpTi<19>;
using CKpTiTpOpa = CKpTi<20>;
using CKpTiTpKsOdp = CKpTi<21>;
using CKpTiTpZprident = CKpTi<22>;
using CKpTiTpKsTyp2 = CKpTi<23>;
using CKpTiRizMista = CKpTi<24>;
using CKpTiPriciny = CKpTi<25>;
using CKpTiDusledky = CKpTi<26>;
using CKpTiObr = CKpTi<27>;
using CKpTiOhrPrehledMr = CKpTi<28>;
using CKpTiZdrojeSily = CKpTi<29>;
using CKpTiZdrojeProstr = CKpTi<30>;
using CKpTiZdrojeSluzby = CKpTi<31>;
using CKpTiZdrojeSilySkup = CKpTi<32>;
using CKpTiMapZakr = CKpTi<33>;
using CKpTiOpaSestavy = CKpTi<34>;
using CKpTiZdrojeSilySestavy = CKpTi<35>;
using CKpTiZdrojeProstrSestavy = CKpTi<36>;
using CKpTiZdrojeSluzbySkup = CKpTi<37>;
using CKpTiPracov = CKpTi<38>;
using CKpTiBudovy = CKpTi<39>;
using CKpTiSmlouvy = CKpTi<40>;
using CKpTiJmenovky = CKpTi<41>;
using CKpTiTpOpaAll = CKpTi<42>;
using CKpTiKl = CKpTi<43>;
using CKpTiZdrojeSilySpoj = CKpTi<44>;
using CKpTiOpaPro = CKpTi<45>;
using CKpTiSkupiny = CKpTi<46>;
using CKpTiZdrojeSluzbySestavy = CKpTi<47>;
using CKpTiZdrojeProstrUcelUzi = CKpTi<48>;
using CKpTiZdrojeSluzbyUcelUzi = CKpTi<49>;
using CKpTiDoc = CKpTi<50>;
using CKpTiOrg = CKpTi<51>;
using CKpTiKo = CKpTi<52>;
using CKpTiOpravneni = CKpTi<53>;
using CKpTiKonsrk = CKpTi<54>;
using CKpTiPrnsrk = CKpTi<55>;
using CKpTiKl24 = CKpTi<56>;
using CKpTiTab = CKpTi<100>;

// An item of the kind of the code; null for a code no kind has.
std::unique_ptr<CKpTemplateItem> QelCreateKpItem(long code, const QString& title = QString(),
                                                 const QString& guid = QString(), const QString& comment = QString(),
                                                 const CKpObjParam& param = {});

#pragma once

#include "framework/data/ZyrParamGlobal.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/QelShellApp.h"

#include <QHash>
#include <QList>
#include <QString>

// One accessor pair of a context field: SetX stores its argument, GetX returns it.
#define QEL_CONTEXT_FIELD(type, name)                                                                                  \
public:                                                                                                                \
    void Set##name(type value)                                                                                         \
    {                                                                                                                  \
        m_context.name = value;                                                                                        \
    }                                                                                                                  \
    type Get##name() const                                                                                             \
    {                                                                                                                  \
        return m_context.name;                                                                                         \
    }

// One accessor pair of a memory field, which no reset touches.
#define QEL_MEMORY_FIELD(name)                                                                                         \
public:                                                                                                                \
    void Set##name(long value)                                                                                         \
    {                                                                                                                  \
        m_memory.name = value;                                                                                         \
    }                                                                                                                  \
    long Get##name() const                                                                                             \
    {                                                                                                                  \
        return m_memory.name;                                                                                          \
    }

// The global context of the product: this installation's node, the current records that one view
// hands over to the next (set by the opener, copied by the new view, cleared by its reset), and
// the record keys that lists keep in memory for copying, which survive every reset.
class QTreeWidget;
class QTreeWidgetItem;

class CQelParam : public CZyrParamGlobal, public CQelShellContext
{
public:
    // Clears the context fields; memory and the own node stay.
    void Reset() override;
    // System value 100001 without leading blanks; a new GUID is made and stored when it is empty.
    QString GetOwnNodeGuid() override;
    // The key of the node row with the own GUID; looked up again while there is none (0).
    long GetOwnNode() override;
    bool Initialize() override;
    // Clear, then Initialize: a context that is initialised again, not left empty.
    void Reinitialize() override;

    void LoadOwnNode();
    // Sets the context from a clicked main-tree item: the chain runs from the item to the root.
    void SetFromTreeItem(const QList<CTreeItem>& chain) override;

    // Designation, name and GUID of every node, read again from the node table.
    void LoadCaches() override;
    // The designation of the node (0: this installation's node); pseudo-null when unknown.
    int GetNodeDesignation(long nNode) const;
    int GetNodeDesignation() const override { return GetNodeDesignation(0); }
    QString GetNodeName(long nNode) const { return m_mapNodeName.value(nNode); }
    // The node whose name is exactly the text; 0 when no node has it.
    long FindNodeByName(const QString& name) const;
    // The name of the node that the next view is for.
    QString GetNodeName() const override { return GetNodeName(GetCurNode()); }
    QString GetNodeGuid(long nNode) const { return m_mapNodeGuid.value(nNode); }

    // The readable identifiers of the rows of one processor or solver start with the prefix and
    // are at most the length long (0: no limit).
    struct CIdentifierSeries
    {
        QString prefix;
        long maxLength = 0;
    };
    // The series of "Zpr" or "Res" followed by the decimal key; an empty entry is made on first
    // access. Saves of processors and solvers refresh their entries, a delete leaves them.
    CIdentifierSeries& IdentifierSeries(const QString& key) { return m_mapIdentifierSeries[key]; }
    // The series of the key as it stands, none when no entry has that exact key.
    const CIdentifierSeries* FindIdentifierSeries(const QString& key) const
    {
        const auto found = m_mapIdentifierSeries.constFind(key);
        return found == m_mapIdentifierSeries.constEnd() ? nullptr : &*found;
    }
    // Fills the series of this installation's processors and solvers.
    void LoadIdentifierSeries();

    QList<long> m_arrMemoryZakrVrstvy;
    QList<long> m_arrMemoryPodklSoub;
    QList<long> m_arrMemorySily;
    QList<long> m_arrMemoryProstr;
    // The item of the plan-document tree that the next chapter form belongs to, with its tree; not
    // cleared by reset.
    QTreeWidgetItem* m_pKpTreeItem = nullptr;
    QTreeWidget* m_pKpTree = nullptr;

    // The node tests by designation (0 meaning this installation's node); an unknown node passes
    // none. A TPKV node exists only in the TPKV edition.
    bool IsTpkvNode(long node);
    bool IsQmtNode(long node);
    bool IsZukaNode(long node);
    bool IsGoverningNode(long node);
    // The designations of a QMT node (2, 3) and of a ZUKA node (4, 5).
    static bool IsQmtDesignation(long code) { return code == 2 || code == 3; }
    static bool IsZukaDesignation(long code) { return code == 4 || code == 5; }

    // The context fields as one value: what a view copies when it is constructed.
    struct CContext
    {
        long MainTreeItem = 0;
        long CurRizMista = 0;
        long CurRizMistaLikv = 0;
        long CurRizMistaPrev = 0;
        long CurPriciny = 0;
        long CurDusledky = 0;
        long CurOrgStrukt = 0;
        long CurFunkce = 0;
        long CurOrg = 0;
        long CurOrgMaj = 0;
        long CurOrgUziv = 0;
        long CurOsoby = 0;
        long CurNode = 0;
        long CurZpr = 0;
        long CurKp = 0;
        long CurKpObj = 0;
        long CurAnPrj = 0;
        long CurVzdAkt = 0;
        long CurSluzby = 0;
        long CurSklad = 0;
        long CurDuslSkup = 0;
        long CurRizMistaSkup = 0;
        long CurOhrozSkup = 0;
        long CurSkupiny = 0;
        long CurProstr = 0;
        long CurBudovy = 0;
        long CurBudovyPopis = 0;
        long CurBudovyAdresy = 0;
        long CurRes = 0;
        long ZakrGroup = 0;
        long ZakrId = 0;
        long CurMapZakrSkup = 0;
        long ZakrFlag = 0;
        // The page of the map-drawing wizard it opens on: 0 the choice, 1 data types, 2 a drawing.
        long ZakrMode = 0;
        long MapObjId = 0;
        long CurSmlouvy = 0;
        long OverviewKind = 0;
        long CurAnZdroje = 0;
        long CurInfraUseky = 0;
        long CurVlakyVozy = 0;
        long CurWagonType = 0;
        long CurCinnosti = 0;
        long CurOpaSkup = 0;
        long CurObrSkup = 0;
        long CurOpaKpUkol = 0;
        long CurInvent = 0;
        long CurInventSkup = 0;
        // The record store whose accounting items and documents the next stock list shows.
        long CurEvidSklad = 0;
        long Year = 0;
        long MapObjKind = -1;
        CZyrDateTime PeriodFrom = CZyrDateTime::NullDate();
        CZyrDateTime PeriodTo = CZyrDateTime::NullDate();
        bool PeriodOption = false;
        long EventKind = 0;
        bool TreeItemFlag = false;
    };
    const CContext& GetContext() const { return m_context; }

private:
    long m_nOwnNode = 0;
    QHash<long, int> m_mapNodeDesignation;
    QHash<long, QString> m_mapNodeName;
    QHash<long, QString> m_mapNodeGuid;
    QHash<QString, CIdentifierSeries> m_mapIdentifierSeries;
    CContext m_context;

    struct CMemory
    {
        long MemoryHlas = 0;
        long MemoryMapProfil = 0;
        long MemoryProstrPar = 0;
        long MemoryOpatreni = 0;
        long MemoryOsoby = 0;
        long MemoryZdrojeProstr = 0;
        long MemoryDoklPri = 0;
        long MemoryDoklVyd = 0;
        long MemoryDoklPod = 0;
        long MemoryPlanPri = 0;
        long MemoryPlanVyd = 0;
        long MemoryOhrozeni = 0;
        long MemoryOpaKp = 0;
        long MemoryKpObj = 0;
        long MemoryOpaKpMode = 0;
        // A task of a measure network, and the node of the whole measure held in MemoryOpatreni.
        long MemoryAnHrany = 0;
        long MemoryAnPrjNode = 0;
        // A background layer, copied from memory in the background-layer list.
        long MemoryMapPodkl = 0;
    } m_memory;

    QEL_CONTEXT_FIELD(long, MainTreeItem)
    QEL_CONTEXT_FIELD(long, CurRizMista)
    QEL_CONTEXT_FIELD(long, CurRizMistaLikv)
    QEL_CONTEXT_FIELD(long, CurRizMistaPrev)
    QEL_CONTEXT_FIELD(long, CurPriciny)
    QEL_CONTEXT_FIELD(long, CurDusledky)
    QEL_CONTEXT_FIELD(long, CurOrgStrukt)
    QEL_CONTEXT_FIELD(long, CurFunkce)
    QEL_CONTEXT_FIELD(long, CurOrg)
    QEL_CONTEXT_FIELD(long, CurOrgMaj)
    QEL_CONTEXT_FIELD(long, CurOrgUziv)
    QEL_CONTEXT_FIELD(long, CurOsoby)
    QEL_CONTEXT_FIELD(long, CurKp)
    QEL_CONTEXT_FIELD(long, CurKpObj)
    QEL_CONTEXT_FIELD(long, CurAnPrj)
    QEL_CONTEXT_FIELD(long, CurVzdAkt)
    QEL_CONTEXT_FIELD(long, CurSluzby)
    QEL_CONTEXT_FIELD(long, CurSklad)
    QEL_CONTEXT_FIELD(long, CurDuslSkup)
    QEL_CONTEXT_FIELD(long, CurRizMistaSkup)
    QEL_CONTEXT_FIELD(long, CurOhrozSkup)
    QEL_CONTEXT_FIELD(long, CurSkupiny)
    QEL_CONTEXT_FIELD(long, CurProstr)
    QEL_CONTEXT_FIELD(long, CurBudovy)
    QEL_CONTEXT_FIELD(long, CurBudovyPopis)
    QEL_CONTEXT_FIELD(long, CurBudovyAdresy)
    QEL_CONTEXT_FIELD(long, ZakrGroup)
    QEL_CONTEXT_FIELD(long, ZakrId)
    QEL_CONTEXT_FIELD(long, CurMapZakrSkup)
    QEL_CONTEXT_FIELD(long, ZakrFlag)
    QEL_CONTEXT_FIELD(long, ZakrMode)
    QEL_CONTEXT_FIELD(long, MapObjId)
    QEL_CONTEXT_FIELD(long, CurSmlouvy)
    QEL_CONTEXT_FIELD(long, OverviewKind)
    QEL_CONTEXT_FIELD(long, CurAnZdroje)
    QEL_CONTEXT_FIELD(long, CurInfraUseky)
    QEL_CONTEXT_FIELD(long, CurVlakyVozy)
    QEL_CONTEXT_FIELD(long, CurWagonType)
    QEL_CONTEXT_FIELD(long, CurCinnosti)
    QEL_CONTEXT_FIELD(long, CurOpaSkup)
    QEL_CONTEXT_FIELD(long, CurObrSkup)
    QEL_CONTEXT_FIELD(long, CurOpaKpUkol)
    QEL_MEMORY_FIELD(MemoryHlas)
    QEL_MEMORY_FIELD(MemoryMapProfil)
    QEL_MEMORY_FIELD(MemoryProstrPar)
    QEL_MEMORY_FIELD(MemoryOpatreni)
    QEL_MEMORY_FIELD(MemoryOsoby)
    QEL_MEMORY_FIELD(MemoryZdrojeProstr)
    QEL_MEMORY_FIELD(MemoryDoklPri)
    QEL_MEMORY_FIELD(MemoryDoklVyd)
    QEL_MEMORY_FIELD(MemoryDoklPod)
    QEL_MEMORY_FIELD(MemoryPlanPri)
    QEL_MEMORY_FIELD(MemoryPlanVyd)
    QEL_MEMORY_FIELD(MemoryOhrozeni)
    QEL_MEMORY_FIELD(MemoryOpaKp)
    QEL_MEMORY_FIELD(MemoryKpObj)
    QEL_MEMORY_FIELD(MemoryOpaKpMode)
    QEL_MEMORY_FIELD(MemoryAnHrany)
    QEL_MEMORY_FIELD(MemoryAnPrjNode)
    QEL_MEMORY_FIELD(MemoryMapPodkl)
    QEL_CONTEXT_FIELD(long, CurInvent)
    QEL_CONTEXT_FIELD(long, CurInventSkup)
    QEL_CONTEXT_FIELD(long, CurEvidSklad)
    QEL_CONTEXT_FIELD(long, MapObjKind)
    QEL_CONTEXT_FIELD(const CZyrDateTime&, PeriodFrom)
    QEL_CONTEXT_FIELD(const CZyrDateTime&, PeriodTo)
    QEL_CONTEXT_FIELD(bool, PeriodOption)
    QEL_CONTEXT_FIELD(long, EventKind)
    QEL_CONTEXT_FIELD(bool, TreeItemFlag)

    // The context fields that the shell's windows reach through CQelShellContext as well.
public:
    void SetCurNode(long value) override { m_context.CurNode = value; }
    long GetCurNode() const { return m_context.CurNode; }
    void SetCurZpr(long value) { m_context.CurZpr = value; }
    long GetCurZpr() const override { return m_context.CurZpr; }
    void SetCurRes(long value) { m_context.CurRes = value; }
    long GetCurRes() const override { return m_context.CurRes; }
    void SetYear(long value) { m_context.Year = value; }
    long GetYear() const override { return m_context.Year; }
};

// The global context of the running program; null when the core has none of this product.
CQelParam* QelGetParam();
// The context fields that the opener of a view set; empty without a global context.
CQelParam::CContext QelGetContext();

// The global context of this program.
class CQelZyrParam : public CQelParam
{
};

#undef QEL_CONTEXT_FIELD
#undef QEL_MEMORY_FIELD

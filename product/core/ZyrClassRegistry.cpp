#include "product/core/ZyrClassRegistry.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsZyrEvent.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelRsUzle.h"

#include <QHash>

namespace {

// The classes of one kind and who registered each.
template <typename T> struct Classes
{
    explicit Classes(const QString& kind) : registrants(kind) {}

    QHash<QString, T> classes;
    CZyrRegistrants registrants;

    void Register(const QString& name, T runtimeClass)
    {
        registrants.Claim(name);
        classes.insert(name, std::move(runtimeClass));
    }

    T Replace(const QString& name, T runtimeClass)
    {
        T replaced = classes.take(name);
        if (runtimeClass)
            classes.insert(name, std::move(runtimeClass));
        return replaced;
    }
};

Classes<CZyrViewFactory>& ViewClasses()
{
    static Classes<CZyrViewFactory> views(QStringLiteral("třídy pohledu"));
    return views;
}

Classes<const CZyrRecordsetClass*>& RecordsetClasses()
{
    static Classes<const CZyrRecordsetClass*> recordsets = [] {
        Classes<const CZyrRecordsetClass*> framework(QStringLiteral("třídy recordsetu"));
        // The framework's own recordsets are there from the start, entered before the registry answers anyone,
        // so under names written out. The nodes keep the framework's class name, which templates and stored
        // files give them, for the product's class that adds their designation text.
        const CZyrRegistrant registrant(QStringLiteral("product/core"));
        framework.Register(QStringLiteral("CRsUzle"), ZyrRecordsetClassOf<CQelRsUzle>());
        framework.Register(QStringLiteral("CRsZyrEvent"), ZyrRecordsetClassOf<CRsZyrEvent>());
        return framework;
    }();
    return recordsets;
}

} // namespace

void ZyrRegisterViewClass(const QString& name, CZyrViewFactory factory)
{
    ViewClasses().Register(name, std::move(factory));
}

CZyrViewFactory ZyrFindViewClass(const QString& name)
{
    return ViewClasses().classes.value(name);
}

CZyrViewFactory ZyrReplaceViewClass(const QString& name, CZyrViewFactory factory)
{
    return ViewClasses().Replace(name, std::move(factory));
}

void ZyrRegisterRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass)
{
    RecordsetClasses().Register(name, runtimeClass);
}

const CZyrRecordsetClass* ZyrFindRecordsetClass(const QString& name)
{
    return RecordsetClasses().classes.value(name, nullptr);
}

std::unique_ptr<CZyrRecordset> ZyrCreateRecordsetOfClass(const QString& name, CZyrDatabase* database)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(name);
    return runtimeClass ? runtimeClass->CreateObject(database) : nullptr;
}

const CZyrRecordsetClass* ZyrReplaceRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass)
{
    return RecordsetClasses().Replace(name, runtimeClass);
}

/*
 * Keeps the frame classes that templates name and the functions that build the bars of a layout.
 * The generic classes are entered when the table is first used, so they are present before a
 * module can add its own. Lookups by name hand out pointers into the table, while builders are
 * returned by value.
 */
#include "product/entity/ZyrFrameClass.h"

#include "framework/util/ZyrRegistrant.h"
#include "framework/util/ZyrRegistry.h"

#include <unordered_map>

namespace {

using L = EZyrFrameLayout;
using C = EZyrFrameCaption;

struct SFrameClasses
{
    CZyrRegistrants registrants{QStringLiteral("třídy rámce")};
    // Its elements stay where they are as further classes come in: a template holds on to the class it found.
    std::unordered_map<QString, CZyrFrameClass> byName;

    void Register(const CZyrFrameClass& frameClass)
    {
        // The claim has to come before emplace, which would leave the earlier class in place for a
        // repeated name and report nothing.
        registrants.Claim(frameClass.name);
        byName.emplace(frameClass.name, frameClass);
    }
};

SFrameClasses& FrameClasses()
{
    // The table is filled through the local object, since a call of FrameClasses() or
    // ZyrRegisterFrameClasses() from inside this initialiser would enter the static's own
    // initialisation again, which is undefined.
    static SFrameClasses classes = [] {
        SFrameClasses shared;
        // The framework's family and the product's generic frames, which the shell's own templates name.
        const CZyrRegistrant registrant(QStringLiteral("product/entity"));
        // The element type is spelled out because it cannot be deduced from braces with designated
        // members. Members left out keep the defaults of CZyrFrameClass: CBaseListFrame differs
        // from CZyrListFrame in its caption alone, with the same layout and list toolbar. The
        // members must follow the order in which the struct declares them.
        for (const CZyrFrameClass& frameClass : std::initializer_list<CZyrFrameClass>{
                 {.name = QStringLiteral("CZyrListFrame"), .layout = L::List},
                 {.name = QStringLiteral("CZyrListOnlyDetailFrame"),
                 .layout = L::ListOnlyDetail,
                 .listToolBar = kToolBarListOnlyDetail},
                 {.name = QStringLiteral("CZyrFormReadListFrame"), .layout = L::FormReadList},
                 {.name = QStringLiteral("CZyrTreeFrame"), .layout = L::Tree},
                 {.name = QStringLiteral("CZyrTreePrjFrame"), .layout = L::TreePrj},
                 {.name = QStringLiteral("CZyrFormReadTreeFrame"), .layout = L::FormReadTree},
                 {.name = QStringLiteral("CZyrFormReadTreePrjFrame"), .layout = L::FormReadTreePrj},
                 {.name = QStringLiteral("CZyrFormFrame"), .layout = L::Form},
                 {.name = QStringLiteral("CZyrFormListFrame"), .layout = L::FormList},
                 {.name = QStringLiteral("CZyrDetailFrame"), .layout = L::Detail},
                 {.name = QStringLiteral("CZyrDetailIndepFrame"), .layout = L::DetailIndep},
                 {.name = QStringLiteral("CZyrDetailSaveFrame"), .layout = L::DetailSave},
                 {.name = QStringLiteral("CZyrRichEditFrame"), .layout = L::RichEdit},
                 {.name = QStringLiteral("CZyrReportFrame"), .layout = L::Report},
                 {.name = QStringLiteral("CBaseListFrame"), .layout = L::List, .caption = C::List},
                 {.name = QStringLiteral("CBaseTreeFrame"), .layout = L::Tree, .caption = C::Node},
                 {.name = QStringLiteral("CBaseFormFrame"), .layout = L::Form, .caption = C::Node},
                 {.name = QStringLiteral("CBaseFormKpFrame"),
                 .layout = L::Form,
                 .caption = C::Node,
                 .extraToolBars = {kToolBarKp},
                 .wordMenu = kMenuKpFormWord},
                 {.name = QStringLiteral("CBaseFormListFrame"), .layout = L::FormList, .caption = C::Node},
                 {.name = QStringLiteral("CBaseFormReadListFrame"), .layout = L::FormReadList, .caption = C::Node},
                 {.name = QStringLiteral("CBaseFormReadTreeFrame"), .layout = L::FormReadTree, .caption = C::Node},
                 {.name = QStringLiteral("CBaseFormReadTreePrjFrame"),
                 .layout = L::FormReadTreePrj,
                 .caption = C::Node,
                 .toolsMenu = kMenuTreePrjTools},
                 {.name = QStringLiteral("CBaseDetailSaveFrame"), .layout = L::DetailSave, .caption = C::Node},
             })
            shared.Register(frameClass);
        return shared;
    }();
    return classes;
}

CZyrRegistry<int, CZyrFrameBars>& FrameBars()
{
    // The registry's key is an int, so registering and finding both cast the layout the same way.
    static CZyrRegistry<int, CZyrFrameBars> bars(QStringLiteral("lišt rozvržení rámce"));
    return bars;
}

} // namespace

void ZyrRegisterFrameClasses(std::initializer_list<CZyrFrameClass> classes)
{
    // The classes are entered one by one: if a name in the middle of the list throws, those before
    // it stay registered and those after it are not reached.
    for (const CZyrFrameClass& frameClass : classes)
        FrameClasses().Register(frameClass);
}

const CZyrFrameClass* ZyrFindFrameClass(const QString& name)
{
    const auto& byName = FrameClasses().byName;
    const auto found = byName.find(name);
    // The pointer stays good through later registrations, because an unordered_map moves no
    // elements when it grows and no class is taken out here. An iterator would not survive that
    // growth.
    return found != byName.end() ? &found->second : nullptr;
}

void ZyrRegisterFrameBars(EZyrFrameLayout layout, CZyrFrameBars bars)
{
    FrameBars().Register(int(layout), std::move(bars));
}

CZyrFrameBars ZyrFindFrameBars(EZyrFrameLayout layout)
{
    // Test the result before calling it: an empty std::function throws std::bad_function_call.
    return FrameBars().Find(int(layout));
}

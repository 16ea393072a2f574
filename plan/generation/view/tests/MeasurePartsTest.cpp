#include "measures/RsAnPrj.h"
#include "plan/generation/view/tests/MeasureChapterTestSupport.h"

#include <iostream>

namespace {

class MeasurePartsTest : public MeasureChapterTest
{
};

TEST_P(MeasurePartsTest, Explore34)
{
    for (int layout = 0; layout <= 8; ++layout) {
        SetChapter(kReportChapter, u"KodSestavy = %1"_s.arg(layout));
        const bool done = Run(1, kReportChapter);
        for (const auto& m : m_messages.m_messages) std::cout << m.second.toStdString() << "\n";
        std::cout << "==== layout " << layout << " " << done << " " << m_strError.toStdString() << "\n";
        std::cout << Outline().join(u"\n"_s).toStdString() << "\n----\n";
        for (const STable& t : Tables()) {
            std::cout << t.header.join(u" | "_s).toStdString() << "  @";
            for (int w : t.widths) std::cout << " " << w;
            std::cout << "\n";
            for (const QStringList& r : t.rows) std::cout << "   " << r.join(u" | "_s).toStdString() << "\n";
        }
    }
}

TEST_P(MeasurePartsTest, Explore)
{
    SetChapter(kPartsChapter, u"JeOpaList = 'A', JeSloList = 'A', JeOpaUko = 'A', JeSloUko = 'A', JeUkoList = 'A', "
                              "JeUkoHarm = 'A', JeSilyList = 'A', JeSilyBil = 'A', JeSilyHarm = 'A', JeProstrList = 'A', "
                              "JeProstrBil = 'A', JeProstrHarm = 'A', Log009 = 'A', Log007 = 'A'"_s);
    const bool done = Run(1, kPartsChapter);
    for (const auto& m : m_messages.m_messages) std::cout << m.second.toStdString() << "\n";
    ASSERT_TRUE(done) << m_strError.toStdString();
    std::cout << Outline().join(u"\n"_s).toStdString() << "\n----\n";
    for (const STable& t : Tables()) {
        std::cout << t.header.join(u" | "_s).toStdString() << "  @";
        for (int w : t.widths) std::cout << " " << w;
        std::cout << "\n";
        for (const QStringList& r : t.rows) std::cout << "   " << r.join(u" | "_s).toStdString() << "\n";
    }
    std::cout << Text().toStdString() << "\n";
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(MeasurePartsTest);

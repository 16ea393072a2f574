// Writes the program's document template, which the build puts beside the program.
#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrDocxWriter.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: zyr_make_template OUTPUT.dotx\n", stderr);
        return 2;
    }
    if (!CZyrDocxWriter::Write(ZyrProgramTemplate(), QString::fromLocal8Bit(argv[1]), true)) {
        std::fprintf(stderr, "zyr_make_template: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

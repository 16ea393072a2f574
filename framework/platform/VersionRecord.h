#pragma once

// The version record of a program file: its file version and language, which the installer reads
// from the file's bytes without running it. A program embeds it once, in its main source:
//     ZYR_VERSION_RECORD("8.30");
// The language is Czech in the Central European code page.
#define ZYR_VERSION_RECORD(version)                                                                                    \
    [[gnu::used]] static const char kZyrVersionRecord[] = "\x1bZYR-VERSION-RECORD\x1b"                                 \
                                                          "Translation=0405 04e2\n"                                    \
                                                          "FileVersion=" version "\n"

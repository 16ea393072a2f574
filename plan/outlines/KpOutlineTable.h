#pragma once

#include <initializer_list>
#include <span>

// One item of a built-in outline as its table lists it, in chapter order: its depth (0 for the root; an item is the
// last child of the nearest item above it one level higher), its kind code, its caption and its fixed GUID. Its
// settings: preset 1 to 18 of the outline base, or one flag Log001 to Log020 set alone over cleared flags, or
// neither (the block defaults). comment: the number (from 1) of the outline's comment text, 0 for none.
struct SKpOutlineRow
{
    int depth;
    long kind;
    const char16_t* caption;
    const char* guid;
    int preset = 0;
    int log = 0;
    int comment = 0;
};

// A guidance comment of an outline item: the number at the head of the item's caption, its paragraphs (an empty one
// for an empty line) and the closing paragraphs it shares with other comments.
struct SKpOutlineComment
{
    const char16_t* item;
    std::initializer_list<const char16_t*> paragraphs;
    std::span<const char16_t* const> tail = {};
};

// An outline's items and the comment texts they refer to.
struct SKpOutlineTable
{
    std::span<const SKpOutlineRow> rows;
    std::span<const SKpOutlineComment> comments = {};
};

// The tables of the built-in outlines, each in the file of its outline.
extern const SKpOutlineTable kKpTaEmptyTable;
extern const SKpOutlineTable kKpTaKpQbvs1Table;
extern const SKpOutlineTable kKpTaKp462Table;
extern const SKpOutlineTable kKpTaKp462_2003_9Table;
extern const SKpOutlineTable kKpTaPkpSud1Table;
extern const SKpOutlineTable kKpTaPkp462Table;
extern const SKpOutlineTable kKpTaTp1Table;
extern const SKpOutlineTable kKpTaTp2Table;

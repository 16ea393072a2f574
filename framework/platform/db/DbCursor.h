#pragma once

// How a statement's result is read.
enum class DbCursor
{
    ForwardOnly,
    Static, // scrollable: FetchScroll and prior rowsets
    // Forward-only and read to the end by one reader: a back-end that would hand over a whole
    // result at once (psqlODBC) reads it in parts through a cursor of the server instead.
    Streamed,
};

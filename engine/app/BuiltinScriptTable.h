#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The built-in script modules, compiled and marshalled at build time
// (tools/scripttable/make_script_table.py) and linked into the program.
struct SBuiltinScript
{
    const char* name;
    const unsigned char* code; // marshalled code object
    std::size_t size;
};

// The interpreter magic number the tables were compiled with.
uint32_t GetBuiltinScriptMagic();
// The root modules (served by rootlib) and the layout modules (served by uiscriptlib), in
// table order.
std::span<const SBuiltinScript> GetBuiltinScriptTable_rootlib();
std::span<const SBuiltinScript> GetBuiltinScriptTable_uiscriptlib();

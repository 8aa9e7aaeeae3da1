/*
 * Defines the module's string table and the count published with it.
 */
#include "resources/resource_ids.h"
#include "resources/tables.h"

const StringResource ProgramStrings[] = {
    {0, ""},
};
const std::size_t ProgramStringCount = 0;

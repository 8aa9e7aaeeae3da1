#include "resources/resource_ids.h"
#include "resources/tables.h"

const PictureResource ProgramIcons[] = {
    {0, nullptr, nullptr},
};
const std::size_t ProgramIconCount = 0;
const PictureResource ProgramBitmaps[] = {
    {0, nullptr, nullptr},
};
const std::size_t ProgramBitmapCount = 0;

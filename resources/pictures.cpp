// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures, drawn for Vantrel as XPM text (see
// pictures/draw_pictures.py): the class icon, the button faces and their gray
// versions, the name picture, the authors' strip and the background tile.
#include "resources/resource_ids.h"
#include "resources/tables.h"

#include "resources/pictures/authors.xpm"
#include "resources/pictures/face1_telephone.xpm"
#include "resources/pictures/face2_cap.xpm"
#include "resources/pictures/face3_envelope.xpm"
#include "resources/pictures/face4_labels.xpm"
#include "resources/pictures/face5_page.xpm"
#include "resources/pictures/face6_tools.xpm"
#include "resources/pictures/face7_door.xpm"
#include "resources/pictures/face8_reports.xpm"
#include "resources/pictures/face9_question.xpm"
#include "resources/pictures/grayface1_telephone.xpm"
#include "resources/pictures/grayface2_cap.xpm"
#include "resources/pictures/grayface3_envelope.xpm"
#include "resources/pictures/grayface4_labels.xpm"
#include "resources/pictures/grayface5_page.xpm"
#include "resources/pictures/grayface6_tools.xpm"
#include "resources/pictures/grayface7_door.xpm"
#include "resources/pictures/grayface8_reports.xpm"
#include "resources/pictures/grayface9_question.xpm"
#include "resources/pictures/tile.xpm"
#include "resources/pictures/vantrel_icon.xpm"
#include "resources/pictures/vantrel_name.xpm"

// An entry is identified either by name, with number 0, or by number, with a null name. Face n is
// numbered IDI_FIRSTFACE + n - 1 and its gray version lies 100 higher: the question mark, face 9,
// is 608 and 708. Keep the two runs in the same order, or a face and its gray version would no
// longer match.
const PictureResource ProgramIcons[] = {
    {0, "VANTREL", vantrel_icon_xpm},
    // Faces 1 to 9 of the picture buttons, then the same faces in gray.
    {IDI_FIRSTFACE + 0, nullptr, face1_telephone_xpm},
    {IDI_FIRSTFACE + 1, nullptr, face2_cap_xpm},
    {IDI_FIRSTFACE + 2, nullptr, face3_envelope_xpm},
    {IDI_FIRSTFACE + 3, nullptr, face4_labels_xpm},
    {IDI_FIRSTFACE + 4, nullptr, face5_page_xpm},
    {IDI_FIRSTFACE + 5, nullptr, face6_tools_xpm},
    {IDI_FIRSTFACE + 6, nullptr, face7_door_xpm},
    {IDI_FIRSTFACE + 7, nullptr, face8_reports_xpm},
    {IDI_FIRSTFACE + 8, nullptr, face9_question_xpm},
    {IDI_FIRSTGRAYFACE + 0, nullptr, grayface1_telephone_xpm},
    {IDI_FIRSTGRAYFACE + 1, nullptr, grayface2_cap_xpm},
    {IDI_FIRSTGRAYFACE + 2, nullptr, grayface3_envelope_xpm},
    {IDI_FIRSTGRAYFACE + 3, nullptr, grayface4_labels_xpm},
    {IDI_FIRSTGRAYFACE + 4, nullptr, grayface5_page_xpm},
    {IDI_FIRSTGRAYFACE + 5, nullptr, grayface6_tools_xpm},
    {IDI_FIRSTGRAYFACE + 6, nullptr, grayface7_door_xpm},
    {IDI_FIRSTGRAYFACE + 7, nullptr, grayface8_reports_xpm},
    {IDI_FIRSTGRAYFACE + 8, nullptr, grayface9_question_xpm},
};
// Has to be worked out in this file, since tables.h declares the array without a size and sizeof
// would not compile there. It follows the table: 1 class icon + 9 faces + 9 gray faces = 19.
const std::size_t ProgramIconCount = sizeof ProgramIcons / sizeof ProgramIcons[0];

// These entries are told apart by name alone, as the number is 0 in each. VANTREL also names the
// class icon; the two do not collide because icons and bitmaps are separate tables with separate
// counts.
const PictureResource ProgramBitmaps[] = {
    {0, "VANTREL", vantrel_name_xpm},
    {0, "BRINDLESW", authors_xpm},
    {0, "TILEBMP", tile_xpm},
};
// tables.h declares this extern, which a const object needs to be visible to module.cpp.
const std::size_t ProgramBitmapCount = sizeof ProgramBitmaps / sizeof ProgramBitmaps[0];

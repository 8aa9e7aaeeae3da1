// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/module.h"

#include "resources/tables.h"

namespace {

// Gathers the dialog templates into an array and joins it with the string, accelerator, picture
// and help tables, each with its count. A template not listed here is missing from the module.
const DialogTemplate* const Templates[] = {
    &VantrelTemplate,      &SplashTemplate,    &AboutTemplate,      &DialTemplate,          &SetupTemplate,
    &FindCustomerTemplate, &FindOrderTemplate, &PrintLabelTemplate, &PrintEnvelopeTemplate, &DateTemplate,
    &ReportTemplate,       &SpendingTemplate,  &TransferTemplate,   &RestoreBackupTemplate, &TransitTemplate,
};

} // namespace

// The counts defined in other files are not compile-time constants here, so no static initialiser
// elsewhere may rely on this object being filled.
const ModuleObject VantrelModule = {
    "Vantrel",
    Templates,
    sizeof Templates / sizeof Templates[0],
    ProgramStrings,
    ProgramStringCount,
    ProgramAccelerators,
    ProgramAcceleratorCount,
    ProgramIcons,
    ProgramIconCount,
    ProgramBitmaps,
    ProgramBitmapCount,
    ProgramHelpTopics,
    ProgramHelpTopicCount,
    VANTREL_APPLICATION_ID,
};

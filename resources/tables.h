// SPDX-License-Identifier: GPL-3.0-or-later
// The tables that make up the program's resource module. Each lives in its
// own file; module.cpp gathers them.
#pragma once

#include "platform/resource_format.h"

#include <cstddef>

extern const DialogTemplate VantrelTemplate;       // templates/vantrel.cpp
extern const DialogTemplate SplashTemplate;        // templates/splash.cpp
extern const DialogTemplate AboutTemplate;         // templates/about.cpp
extern const DialogTemplate DialTemplate;          // templates/dial.cpp
extern const DialogTemplate SetupTemplate;         // templates/setup.cpp
extern const DialogTemplate FindCustomerTemplate;  // templates/findcustomer.cpp
extern const DialogTemplate FindOrderTemplate;     // templates/findorder.cpp
extern const DialogTemplate PrintLabelTemplate;    // templates/printlabel.cpp
extern const DialogTemplate PrintEnvelopeTemplate; // templates/printenvelope.cpp
extern const DialogTemplate DateTemplate;          // templates/date.cpp
extern const DialogTemplate ReportTemplate;        // templates/report.cpp
extern const DialogTemplate SpendingTemplate;      // templates/spending.cpp
extern const DialogTemplate TransferTemplate;      // templates/transfer.cpp
extern const DialogTemplate RestoreBackupTemplate; // templates/restorebackup.cpp
extern const DialogTemplate TransitTemplate;       // templates/transit.cpp

extern const StringResource ProgramStrings[]; // strings.cpp
extern const std::size_t ProgramStringCount;
extern const AcceleratorTable ProgramAccelerators[]; // accelerators.cpp
extern const std::size_t ProgramAcceleratorCount;
extern const PictureResource ProgramIcons[]; // pictures.cpp
extern const std::size_t ProgramIconCount;
extern const PictureResource ProgramBitmaps[];
extern const std::size_t ProgramBitmapCount;
extern const HelpTopic ProgramHelpTopics[]; // help_topics.cpp
extern const std::size_t ProgramHelpTopicCount;

// SPDX-License-Identifier: GPL-3.0-or-later
// A step that every profile call over WIN.INI takes first: the printer
// refresh under way is written before anyone reads or writes the file
// (qt/printing/printer_ports_soon.cpp). Internal to platform/.
#pragma once

using SystemProfileGate = void (*)();
void SetSystemProfileGate(SystemProfileGate gate);

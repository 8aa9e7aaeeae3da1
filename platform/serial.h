// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports COM1 to COM4, as the dialer drives a modem through them.
//
// Contract:
// - A port name is "COM1" to "COM4", without regard to case. Each stands for a
//   serial device: by default COM1 is /dev/ttyS0, COM2 /dev/ttyS1, COM3
//   /dev/ttyS2 and COM4 /dev/ttyS3. The section [ports] of WIN.INI changes
//   that, one key per port, read at every OpenComm:
//       [ports]
//       COM2=/dev/ttyACM0
// - OpenComm opens the port exclusively and returns its handle (0 or more),
//   or a negative error:
//       IE_BADID     the name is not COM1 to COM4
//       IE_OPEN      the port is held open by another program (exclusive use
//                    or a lock on the device), or is already open here
//       IE_HARDWARE  the device cannot be opened: missing, not permitted, or
//                    not a serial line
//   The queue sizes are accepted for the program's shape; the system's own
//   buffers serve.
// - BuildCommDCB reads a device definition "COMn:baud,parity,data bits,stop
//   bits" such as "COM2:1200,n,8,1" (parity n, o, e, m or s; 5 to 8 data
//   bits; 1, 1.5 or 2 stop bits). Returns 0, or -1 when the text is not such
//   a definition. It does not touch the port.
// - SetCommState applies a definition to the open port it names: raw bytes, no
//   flow control, modem lines ignored for reading. Returns 0, or a negative
//   error (IE_NOPEN, IE_BAUDRATE, IE_BYTESIZE, IE_DEFAULT, IE_HARDWARE).
// - WriteComm sends the bytes and returns their count; when the line takes
//   fewer (error, or a blocked line for more than two seconds) it returns the
//   count sent, negated.
// - CloseComm waits until the bytes written have left, gives the port up and
//   closes it. Returns 0, or -1 when the handle is not open.
#pragma once

#include "platform/types.h"

constexpr int IE_BADID = -1;
constexpr int IE_OPEN = -2;
constexpr int IE_NOPEN = -3;
constexpr int IE_MEMORY = -4;
constexpr int IE_DEFAULT = -5;
constexpr int IE_HARDWARE = -10;
constexpr int IE_BYTESIZE = -11;
constexpr int IE_BAUDRATE = -12;

constexpr BYTE NOPARITY = 0;
constexpr BYTE ODDPARITY = 1;
constexpr BYTE EVENPARITY = 2;
constexpr BYTE MARKPARITY = 3;
constexpr BYTE SPACEPARITY = 4;

constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE ONE5STOPBITS = 1;
constexpr BYTE TWOSTOPBITS = 2;

// A device definition: which port and how its line runs.
struct DCB {
    BYTE Id; // the port's handle: 0 for COM1 to 3 for COM4
    UINT BaudRate;
    BYTE ByteSize;
    BYTE Parity;
    BYTE StopBits;
};

int OpenComm(const char* portName, UINT inQueue, UINT outQueue);
int BuildCommDCB(const char* definition, DCB* dcb);
int SetCommState(const DCB* dcb);
int WriteComm(int port, const void* bytes, int count);
int CloseComm(int port);

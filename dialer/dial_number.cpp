// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialer/dial_number.h"

#include "app/app_state.h"
#include "platform/serial.h"
#include "platform/windows.h"
#include "store/settings.h"

#include <cstdio>
#include <cstring>

namespace {

// Dials a number through a modem on a serial port. DialNumber reads the port and prefix from the
// settings, opens and sets up the port, sends the dial command, waits for the user and then hangs
// up. Once the port is open, a CommPort closes it on every way out.
constexpr const char* Caption = "Vantrel";
constexpr UINT QueueSize = 150;

// The open port for the length of one call.
class CommPort {
public:
    explicit CommPort(int id) : id_(id) {}
    // A copy would close the same port a second time.
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;
    ~CommPort() { CloseComm(id_); }
    int id() const { return id_; }

private:
    int id_;
};

void ShowError(const char* text) {
    MessageBox(App.MainWindow, text, Caption, MB_OK | MB_ICONHAND);
}

void ShowOpenError(const char* port, int error) {
    char text[160];
    if (error == IE_OPEN) {
        std::snprintf(text, sizeof text, "Error opening port: '%s'\n\nCOM port is in use by another program.", port);
    } else {
        std::snprintf(text, sizeof text, "Error opening port: '%s'\n\nError #%i", port, error);
    }
    ShowError(text);
}

// 1200 baud, no parity, 8 data bits, 1 stop bit.
bool SetUpLine(const char* port) {
    char definition[32];
    std::snprintf(definition, sizeof definition, "%s:1200,n,8,1", port);
    DCB dcb{};
    // BuildCommDCB returns 0 on success, while SetCommState reports failure with a negative value,
    // hence the two different tests.
    return BuildCommDCB(definition, &dcb) == 0 && SetCommState(&dcb) >= 0;
}

void Send(const CommPort& port, const char* command) {
    WriteComm(port.id(), command, static_cast<int>(std::strlen(command)));
}

} // namespace

void DialNumber(const char* number) {
    // One more than the longest value, for the terminating zero.
    char portName[Setting::ModemPort.longestValue + 1];
    char prefix[Setting::DialingPrefix.longestValue + 1];
    ReadSetting(Setting::ModemPort, portName, sizeof portName);
    ReadSetting(Setting::DialingPrefix, prefix, sizeof prefix);
    if (portName[0] == '\0') {
        ShowError("Modem Port not defined.\nUse Setup to choose one.");
        return;
    }
    const int id = OpenComm(portName, QueueSize, QueueSize);
    // A negative result is the error code itself. CommPort is created only after this test, so it
    // never closes an invalid identifier.
    if (id < 0) {
        ShowOpenError(portName, id);
        return;
    }
    const CommPort port(id);
    if (!SetUpLine(portName)) {
        ShowError("Modem Port setup error.");
        return;
    }
    char dialString[100];
    std::snprintf(dialString, sizeof dialString, "%s%s", prefix, number);
    // `dialString` holds at most 99 characters; with "ATDT ", the line end and the terminating
    // zero that makes 107, so the command is never cut.
    char command[112];
    std::snprintf(command, sizeof command, "ATDT %s\r\n", dialString);
    Send(port, command);

    char confirmation[200];
    std::snprintf(confirmation, sizeof confirmation,
                  "Dialed: %c%s%c\n\nPick up phone and click\nOK when dialing stops.", '"', dialString, '"');
    // The box holds the port open while the modem dials. Hanging up before the user has picked up
    // the phone would drop the call.
    MessageBox(App.MainWindow, confirmation, Caption, MB_OK);
    Send(port, "ATH0\r\n");
}

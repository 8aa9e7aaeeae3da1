// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports over a real terminal line.
#include "platform/profile.h"
#include "platform/serial.h"
#include "tests/platform/files/files_folder.h"
#include "tests/platform/serial/serial_line.h"

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Drives the comm calls on the terminal end of a pseudo-terminal while each test looks at the line
// itself, so the checks see the bytes and settings that really arrived. SetUp maps COM2 to the
// pair's device path in the profile's "ports" section, and OpenComm finds the device through that
// entry. A test opens the port, applies a DCB where it needs one, writes, closes and compares.
// Reading a definition from text needs no port, so that test does without the fixture.
class SerialPorts : public FilesFolderTest {
protected:
    void SetUp() override {
        FilesFolderTest::SetUp();
        WriteProfileString("ports", "COM2", line.DevicePath().c_str());
    }

    // Opens COM2 and sets it up as the dialer does.
    int OpenDialLine() {
        const int port = OpenComm("COM2", 150, 150);
        // ASSERT_GE cannot stand in a function that returns a value, so a failed open is recorded
        // and its negative result still goes back to the test.
        EXPECT_GE(port, 0);
        DCB dcb{};
        EXPECT_EQ(BuildCommDCB("COM2:1200,n,8,1", &dcb), 0);
        // No port is passed: the Id that BuildCommDCB has just filled in, 1 for COM2, picks the
        // port to set.
        EXPECT_EQ(SetCommState(&dcb), 0);
        return port;
    }

    SerialLine line;
};

TEST_F(SerialPorts, BytesWrittenReachTheLineUnchanged) {
    const int port = OpenDialLine();
    // A terminal that processes its output may turn \n into \r\n, and this ending would then
    // arrive as \r\r\n.
    const std::string command = "ATDT 9,312-555-0147\r\n";
    EXPECT_EQ(WriteComm(port, command.data(), static_cast<int>(command.size())), static_cast<int>(command.size()));
    // Reading takes the bytes off the line, so the check after the close expects ATH0 alone.
    EXPECT_EQ(line.Received(), command);
    EXPECT_EQ(WriteComm(port, "ATH0\r\n", 6), 6);
    EXPECT_EQ(CloseComm(port), 0);
    EXPECT_EQ(line.Received(), "ATH0\r\n");
    EXPECT_EQ(CloseComm(port), -1);
}

TEST_F(SerialPorts, TheDefinitionSetsTheLine) {
    const int port = OpenDialLine();
    termios settings{};
    // The settings belong to the device, not to one descriptor, so the line's own handle shows
    // what the port set while it is still open.
    EXPECT_EQ(tcgetattr(line.TerminalEnd(), &settings), 0);
    CloseComm(port);
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B1200));
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
}

TEST_F(SerialPorts, APortInUseFailsDistinctly) {
    const int port = OpenComm("COM2", 150, 150);
    ASSERT_GE(port, 0);
    EXPECT_EQ(OpenComm("com2", 150, 150), IE_OPEN);
    CloseComm(port);

    // Another program holding the device for itself, either way it may do so.
    for (const bool exclusive : {true, false}) {
        const int other = open(line.DevicePath().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(other, 0);
        // TIOCEXCL makes the open itself fail for an ordinary user, but flock is only advisory:
        // the open succeeds, and the lock shows only to a program that asks for it.
        if (exclusive)
            ASSERT_EQ(ioctl(other, TIOCEXCL), 0);
        else
            ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(OpenComm("COM2", 150, 150), IE_OPEN) << "exclusive " << exclusive;
        // The exclusive mark stays with the terminal, which the line's own handle keeps alive past
        // this close, so it has to be cleared by hand; the flock goes with the descriptor.
        ioctl(other, TIOCNXCL);
        close(other);
    }

    // Given up, the port opens again.
    const int again = OpenComm("COM2", 150, 150);
    EXPECT_GE(again, 0);
    CloseComm(again);
}

TEST_F(SerialPorts, PortsThatCannotBeOpened) {
    WriteProfileString("ports", "COM3", PathOf("no-such-device").c_str());
    WriteWholeFile(PathOf("plain-file"), "not a line");
    WriteProfileString("ports", "COM4", PathOf("plain-file").c_str());
    EXPECT_EQ(OpenComm("COM3", 150, 150), IE_HARDWARE);
    EXPECT_EQ(OpenComm("COM4", 150, 150), IE_HARDWARE);
    // These fail by name, before any device matters, while COM3 and COM4 above are good names
    // mapped to something that is no terminal.
    EXPECT_EQ(OpenComm("LPT1", 150, 150), IE_BADID);
    EXPECT_EQ(OpenComm("COM5", 150, 150), IE_BADID);
    EXPECT_EQ(OpenComm("", 150, 150), IE_BADID);
}

TEST_F(SerialPorts, CallsOnAPortThatIsNotOpen) {
    DCB dcb{};
    ASSERT_EQ(BuildCommDCB("COM2:1200,n,8,1", &dcb), 0);
    EXPECT_EQ(SetCommState(&dcb), IE_NOPEN);
    EXPECT_EQ(WriteComm(1, "AT\r", 3), 0);
    EXPECT_EQ(CloseComm(1), -1);
    EXPECT_EQ(CloseComm(7), -1);
}

// Ids count from zero, so COM2 gives 1 and COM4 gives 3. Letter case and blanks after a separator
// make no difference.
TEST(DeviceDefinitions, AreReadFromTheirText) {
    struct Case {
        const char* text;
        int result;
        DCB dcb;
    } cases[] = {
        {"COM2:1200,n,8,1", 0, {1, 1200, 8, NOPARITY, ONESTOPBIT}},
        {"com1:9600,E,7,2", 0, {0, 9600, 7, EVENPARITY, TWOSTOPBITS}},
        {"COM4: 2400, o, 5, 1.5", 0, {3, 2400, 5, ODDPARITY, ONE5STOPBITS}},
        {"COM3:300,m,8,1", 0, {2, 300, 8, MARKPARITY, ONESTOPBIT}},
        {"COM5:1200,n,8,1", -1, {}},
        {"COM2 1200,n,8,1", -1, {}},
        {"COM2:1200,n,8", -1, {}},
        {"COM2:1200,n,8,1,x", -1, {}},
        {"COM2:fast,n,8,1", -1, {}},
        {"COM2:1200,x,8,1", -1, {}},
        {"COM2:1200,n,8,3", -1, {}},
        {"", -1, {}},
    };
    for (const Case& c : cases) {
        // No good case holds a 9, so a field that BuildCommDCB fails to fill shows up, as does an
        // Id changed by a refused text.
        DCB dcb{9, 9, 9, 9, 9};
        EXPECT_EQ(BuildCommDCB(c.text, &dcb), c.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(dcb.Id, c.dcb.Id) << c.text;
            EXPECT_EQ(dcb.BaudRate, c.dcb.BaudRate) << c.text;
            EXPECT_EQ(dcb.ByteSize, c.dcb.ByteSize) << c.text;
            EXPECT_EQ(dcb.Parity, c.dcb.Parity) << c.text;
            EXPECT_EQ(dcb.StopBits, c.dcb.StopBits) << c.text;
        } else {
            EXPECT_EQ(dcb.Id, 9) << c.text << ": left as it was";
        }
    }
}

TEST_F(SerialPorts, DefinitionsTheLineCannotTake) {
    const int port = OpenComm("COM2", 150, 150);
    ASSERT_GE(port, 0);
    struct Case {
        DCB dcb;
        // Each Id is 1, the open COM2, so the result turns on the other fields. One and a half
        // stop bits are refused with 8 data bits and taken with 5, and that last case also shows
        // that the refusals before it leave the port usable.
        int result;
    } cases[] = {
        {{1, 1234, 8, NOPARITY, ONESTOPBIT}, IE_BAUDRATE},  {{1, 1200, 9, NOPARITY, ONESTOPBIT}, IE_BYTESIZE},
        {{1, 1200, 4, NOPARITY, ONESTOPBIT}, IE_BYTESIZE},  {{1, 1200, 8, 7, ONESTOPBIT}, IE_DEFAULT},
        {{1, 1200, 8, NOPARITY, ONE5STOPBITS}, IE_DEFAULT}, {{1, 1200, 5, NOPARITY, ONE5STOPBITS}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetCommState(&c.dcb), c.result);
    CloseComm(port);
}

} // namespace

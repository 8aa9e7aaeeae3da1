// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports over POSIX terminals. A port is open in one slot per COM name;
// the handle is the slot's number, so a definition built from "COM2:..." names
// the port that OpenComm("COM2") returned.
#include "platform/serial.h"

#include "platform/profile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Raising this needs another -1 in OpenPorts: an element left out would start as 0, which is a
// valid descriptor.
constexpr int PortCount = 4;
// The limit for one wait in WriteComm, not for the whole call; each time the device takes bytes,
// the next wait starts afresh.
constexpr int WriteWaitMilliseconds = 2000;

// A file descriptor that closes itself unless it is released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Hands the descriptor to the caller, who must close it; the -1 left behind keeps the
    // destructor from closing it too.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Indexed by port handle; -1 marks a closed slot. OpenComm fills a slot and CloseComm empties it.
std::array<int, PortCount> OpenPorts = {-1, -1, -1, -1};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for a negative char, which a byte above 127 can
        // be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// 0 for "COM1" to 3 for "COM4"; -1 for anything else.
int PortIndex(std::string_view name) {
    for (int i = 0; i < PortCount; ++i) {
        if (EqualNoCase(name, "COM" + std::to_string(i + 1))) {
            return i;
        }
    }
    return -1;
}

// The device comes from the key COM1 to COM4 in the [ports] section of WIN.INI. COM numbers start
// at 1 and ttyS numbers at 0, so index 1 reads "COM2" and falls back to /dev/ttyS1.
std::string DevicePath(int index) {
    const std::string key = "COM" + std::to_string(index + 1);
    const std::string standard = "/dev/ttyS" + std::to_string(index);
    char path[256];
    GetProfileString("ports", key.c_str(), standard.c_str(), path, sizeof path);
    // An entry that is present but empty does not bring in the default, so it is replaced here.
    return path[0] != '\0' ? path : standard;
}

// Another program's claim on an open terminal: exclusive use (which does not
// stop a privileged opener, so it is asked for), or a lock on the device.
bool HeldElsewhere(int fd) {
    int exclusive = 0;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0) {
        return true;
    }
    // When the lock is free, this call takes it and keeps it. Only EWOULDBLOCK means another
    // holder; other failures are left for the caller's own flock to report.
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Returns an open descriptor that the caller owns, or a negative IE_ code. Every early return
// closes the device through Descriptor.
int OpenPortDevice(const std::string& path) {
    // Without O_NONBLOCK the open would wait for the modem's carrier.
    Descriptor fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == EBUSY ? IE_OPEN : IE_HARDWARE;
    }
    if (!::isatty(fd.get())) {
        return IE_HARDWARE;
    }
    if (HeldElsewhere(fd.get())) {
        return IE_OPEN;
    }
    // Repeating the lock on the same descriptor is harmless when HeldElsewhere already got it; a
    // failure here means the device cannot be locked at all.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        return IE_HARDWARE;
    }
    ::ioctl(fd.get(), TIOCEXCL);
    return fd.release();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The whole trimmed text must be one unsigned decimal number: " 9600 " gives 9600, while "96x",
// "-1", an empty field or an overflowing value fails.
bool ParseNumber(std::string_view text, UINT& value) {
    text = Trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseParity(std::string_view text, BYTE& parity) {
    text = Trimmed(text);
    if (text.size() != 1) {
        return false;
    }
    static constexpr struct {
        char letter;
        BYTE parity;
    } Parities[] = {{'n', NOPARITY}, {'o', ODDPARITY}, {'e', EVENPARITY}, {'m', MARKPARITY}, {'s', SPACEPARITY}};
    for (const auto& entry : Parities) {
        if (std::tolower(static_cast<unsigned char>(text.front())) == entry.letter) {
            parity = entry.parity;
            return true;
        }
    }
    return false;
}

bool ParseStopBits(std::string_view text, BYTE& stopBits) {
    text = Trimmed(text);
    if (text == "1") {
        stopBits = ONESTOPBIT;
    } else if (text == "1.5") {
        stopBits = ONE5STOPBITS;
    } else if (text == "2") {
        stopBits = TWOSTOPBITS;
    } else {
        return false;
    }
    return true;
}

// B0 stands for an unsupported rate; as a real setting it would hang up the line, so LineSettings
// must reject it.
speed_t SpeedOf(UINT baud) {
    static constexpr struct {
        UINT baud;
        speed_t speed;
    } Speeds[] = {{110, B110},   {300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},    {4800, B4800},
                  {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    for (const auto& entry : Speeds) {
        if (entry.baud == baud) {
            return entry.speed;
        }
    }
    return B0;
}

// Only sets bits, so the caller must have cleared the parity flags first. With CMSPAR the parity
// bit is constant: PARODD makes it mark, its absence space.
int ApplyParity(BYTE parity, termios& line) {
    switch (parity) {
    case NOPARITY:
        return 0;
    case ODDPARITY:
        line.c_cflag |= PARENB | PARODD;
        return 0;
    case EVENPARITY:
        line.c_cflag |= PARENB;
        return 0;
    case MARKPARITY:
        line.c_cflag |= PARENB | PARODD | CMSPAR;
        return 0;
    case SPACEPARITY:
        line.c_cflag |= PARENB | CMSPAR;
        return 0;
    default:
        return IE_DEFAULT;
    }
}

// The terminal settings of a definition; a negative error when it has none.
int LineSettings(const DCB& dcb, termios& line) {
    const speed_t speed = SpeedOf(dcb.BaudRate);
    if (speed == B0) {
        return IE_BAUDRATE;
    }
    // This check also keeps the index into Sizes within 0 to 3; 7 data bits pick Sizes[2], CS7.
    if (dcb.ByteSize < 5 || dcb.ByteSize > 8) {
        return IE_BYTESIZE;
    }
    static constexpr tcflag_t Sizes[] = {CS5, CS6, CS7, CS8};
    ::cfmakeraw(&line);
    // The structure starts from the port's current settings, so flags of an earlier definition
    // must go before new ones are added. This follows cfmakeraw, which itself sets CS8.
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem's carrier line, and CREAD turns the receiver on.
    line.c_cflag |= Sizes[dcb.ByteSize - 5] | CLOCAL | CREAD;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (ApplyParity(dcb.Parity, line) != 0) {
        return IE_DEFAULT;
    }
    // A line sends 1.5 stop bits only with 5 data bits, where the setting for
    // two gives them.
    if (dcb.StopBits == TWOSTOPBITS || (dcb.StopBits == ONE5STOPBITS && dcb.ByteSize == 5)) {
        line.c_cflag |= CSTOPB;
    } else if (dcb.StopBits != ONESTOPBIT) {
        return IE_DEFAULT;
    }
    // With both at zero a read returns at once with whatever has arrived, even nothing.
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    ::cfsetispeed(&line, speed);
    ::cfsetospeed(&line, speed);
    return 0;
}

// Turns any handle, valid or not, into a descriptor; -1 covers both an out-of-range number and a
// closed port.
int DescriptorOf(int port) {
    return port >= 0 && port < PortCount ? OpenPorts[static_cast<std::size_t>(port)] : -1;
}

} // namespace

int OpenComm(const char* portName, UINT, UINT) {
    const int index = PortIndex(portName != nullptr ? portName : "");
    if (index < 0) {
        return IE_BADID;
    }
    if (DescriptorOf(index) >= 0) {
        return IE_OPEN;
    }
    // A negative result is already an IE_ code and goes to the caller as it is, with the slot
    // still closed.
    const int fd = OpenPortDevice(DevicePath(index));
    if (fd < 0) {
        return fd;
    }
    OpenPorts[static_cast<std::size_t>(index)] = fd;
    return index;
}

// Takes apart "COM2:9600,n,8,1" into Id 1, 9600 baud, no parity, 8 data bits and 1 stop bit. The
// port need not be open, and *dcb is written only when every part parses.
int BuildCommDCB(const char* definition, DCB* dcb) {
    if (definition == nullptr || dcb == nullptr) {
        return -1;
    }
    const std::string_view text = definition;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return -1;
    }
    const int index = PortIndex(Trimmed(text.substr(0, colon)));
    std::string_view parts[4];
    std::string_view rest = text.substr(colon + 1);
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i == 3;
        // The first three fields must be followed by a comma and the fourth must not, so exactly
        // four fields pass.
        if ((comma == std::string_view::npos) != last) {
            return -1;
        }
        parts[i] = rest.substr(0, comma);
        rest = last ? std::string_view() : rest.substr(comma + 1);
    }
    DCB built{};
    UINT dataBits = 0;
    // The limit of 255 guards the narrowing to BYTE below, where 264 would turn into 8. Whether
    // the size suits a line is decided later by LineSettings.
    if (index < 0 || !ParseNumber(parts[0], built.BaudRate) || !ParseParity(parts[1], built.Parity) ||
        !ParseNumber(parts[2], dataBits) || dataBits > 255 || !ParseStopBits(parts[3], built.StopBits)) {
        return -1;
    }
    built.Id = static_cast<BYTE>(index);
    built.ByteSize = static_cast<BYTE>(dataBits);
    *dcb = built;
    return 0;
}

int SetCommState(const DCB* dcb) {
    if (dcb == nullptr) {
        return IE_DEFAULT;
    }
    const int fd = DescriptorOf(dcb->Id);
    if (fd < 0) {
        return IE_NOPEN;
    }
    // Changes are made to this copy, so a definition that LineSettings rejects leaves the port as
    // it was.
    termios line{};
    if (::tcgetattr(fd, &line) != 0) {
        return IE_HARDWARE;
    }
    if (const int error = LineSettings(*dcb, line); error != 0) {
        return error;
    }
    return ::tcsetattr(fd, TCSANOW, &line) == 0 ? 0 : IE_HARDWARE;
}

// Returns the full count on success. After an error or a wait that runs out it returns the bytes
// already taken, negated: 6 of 10 gives -6.
int WriteComm(int port, const void* bytes, int count) {
    const int fd = DescriptorOf(port);
    if (fd < 0 || count < 0 || (bytes == nullptr && count > 0)) {
        return 0;
    }
    const char* next = static_cast<const char*>(bytes);
    int sent = 0;
    while (sent < count) {
        const ssize_t written = ::write(fd, next + sent, static_cast<std::size_t>(count - sent));
        if (written > 0) {
            sent += static_cast<int>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno != EAGAIN) {
            return -sent;
        }
        // Reached when the non-blocking device accepts nothing for now; poll sleeps until there is
        // room instead of spinning.
        pollfd ready = {fd, POLLOUT, 0};
        if (::poll(&ready, 1, WriteWaitMilliseconds) <= 0) {
            return -sent;
        }
    }
    return sent;
}

int CloseComm(int port) {
    const int fd = DescriptorOf(port);
    if (fd < 0) {
        return -1;
    }
    ::tcdrain(fd);
    ::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    // The system may give the closed number to another file, so the slot must forget it; it also
    // lets OpenComm open the port again.
    OpenPorts[static_cast<std::size_t>(port)] = -1;
    return 0;
}
